#pragma once
// The generator dialogs' commands: each opener (a Customizers item, a right-button press, a
// counted item that asks for its count) shows its dialog, which only gathers options; the text
// built from them goes into the document through the insertion primitives.
#include "document/context.h"
#include "dialogs/dialogparts.h"
#include "dialogs/generatordialog.h"
#include "html/logic/quickelements.h"

#include <QObject>

namespace tavro {

class DocumentController;
class HtmlBarController;
class InsertionController;

class GeneratorController : public QObject {
    Q_OBJECT
public:
    GeneratorController(const Context &ctx, InsertionController &insertion, HtmlBarController &htmlBar,
                        DocumentController &document, QObject *parent = nullptr);
    ~GeneratorController() override;
    void wire();

    void mnuCusListsClick();
    void mnuCusFormClick();
    void mnuCusInputClick();
    void mnuCusTableClick();
    void mnuCusFramesetClick();
    void mnuCusAnchorClick();
    void mnuCusFontClick();
    // The page generator's page at the caret; the caret then goes into its body.
    void mnuOutlineMeClick();
    // The same page in a fresh document, once a modified one was offered for saving.
    void mnuPageMeClick();
    // The count prompt for a list or selection box, then the list of that many items.
    void askedListClick(ListKind kind);

protected:
    // The right button on the main toolbar's new-web-page button asks for a customized page.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Typed text as the document holds it.
    TextBytes documentBytes() const;
    // The check each generator dialog asks on OK: whether the document can hold what was typed.
    GeneratorDialog::TextCheck textCheck() const;
    DocumentFacts documentFacts() const;

    Context c_;
    InsertionController &insertion_;
    HtmlBarController &htmlBar_;
    DocumentController &document_;
};

} // namespace tavro
