#pragma once
// Typing aids in the editor: Return with Auto-break and Auto-indent, Auto-bracket, Shift+Space,
// line indent and unindent, the Insert and lock-key panels, and Go to line. Keys are caught by
// an event filter on the editor's widgets; the options are the Options menu's checks.
#include "document/context.h"

#include <QObject>

class QKeyEvent;

namespace tavro {

class InsertionController;

class TypingController : public QObject {
    Q_OBJECT
public:
    TypingController(const Context &ctx, InsertionController &insertion, QObject *parent = nullptr);
    void wire();

    void mnuGotoClick();
    // Ctrl+Shift+L (indent) and Ctrl+Shift+U (unindent) over the selected lines.
    void LineIndent(bool indent);
    bool shiftSpace() const { return shiftSpace_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool KeyDown(QKeyEvent *key);
    bool KeyPress(QKeyEvent *key);

    Context c_;
    InsertionController &insertion_;
    bool shiftSpace_ = false;
};

} // namespace tavro
