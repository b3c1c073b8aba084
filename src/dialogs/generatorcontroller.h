#pragma once
// The generator dialogs' commands: each opener (a Customizers item, a right-button press, a
// counted item that asks for its count) shows its dialog, which only gathers options; the text
// built from them goes into the document through the insertion primitives.
#include "core/windowframe.h"
#include "dialogs/dialogparts.h"
#include "html/logic/quickelements.h"

#include <QObject>

namespace tavro {

class HtmlBarController;
class InsertionController;

class GeneratorController : public QObject {
    Q_OBJECT
public:
    GeneratorController(const Context &ctx, InsertionController &insertion, HtmlBarController &htmlBar,
                        QObject *parent = nullptr);
    void wire();

    void mnuCusListsClick();
    void mnuCusFormClick();
    void mnuCusInputClick();
    void mnuCusTableClick();
    void mnuCusFramesetClick();
    // The count prompt for a list or selection box, then the list of that many items.
    void askedListClick(ListKind kind);

private:
    // Typed text as the document holds it.
    TextBytes documentBytes() const;

    Context c_;
    InsertionController &insertion_;
    HtmlBarController &htmlBar_;
};

} // namespace tavro
