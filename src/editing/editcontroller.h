#pragma once
// The basic editing commands: undo, the clipboard, delete, select all, top and bottom, and
// the automatic copy and paste.
#include "document/context.h"

#include <QObject>

namespace tavro {

class DocumentController;

class EditController : public QObject {
    Q_OBJECT
public:
    EditController(const Context &ctx, DocumentController &document, QObject *parent = nullptr);
    void wire();

    void mnuTopClick();
    void mnuBottomClick();
    void SelectAllClick();
    // Auto-copy and Auto-paste: itemName is the item chosen, or empty to apply the current state.
    // Applies the Auto-copy/Auto-paste choice: Auto-paste forces CR LF and shows its icon on Paste.
    void applyAutoClip();
    void ClipboardChanged();
    // The selection changed: with Auto-copy on, the selection goes to the clipboard.
    void SelectionChanged();
    void InputReleased();

private:
    Context c_;
    DocumentController &document_;
    bool clipboardHasText_ = false;
    bool copyWhenReleased_ = false;
};

} // namespace tavro
