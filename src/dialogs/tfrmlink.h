#pragma once
// The link generator: an anchor from a protocol, an address and the ticked attributes. With a
// selection it gives the start tag to wrap it in; without one the user builds the whole element
// in a preview box, may edit it there, and OK gives the box's text.
#include "dialogs/dialogparts.h"
#include "dialogs/generatordialog.h"
#include "dialogs/logic/link.h"

#include <optional>
#include <string>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace tavro {

struct LinkResult {
    bool wrap = false;
    std::string start; // wrap mode: the start tag, to go around the selection with "</A>"
    std::string text;  // build mode: the preview's text in its "\r\n" form
};

class TfrmLink : public GeneratorDialog {
    Q_OBJECT
public:
    // wrap: the editor has a selection; fixed for the dialog's life.
    TfrmLink(DocumentFacts doc, bool wrap, QWidget *parent = nullptr);
    static std::optional<LinkResult> ask(QWidget *parent, DocumentFacts doc, bool wrap, const TextCheck &check = {});

    // The controls' state; typed texts through conv.
    LinkOptions options(const TextBytes &conv) const;
    LinkResult result() const;

    void btnBuildClick();
    void btnC2cClick();
    void btnResetClick();
    void Button1Click();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QCheckBox *row(const char *caption, const QString &name, QWidget *field);
    QComboBox *list(const QString &name, bool editable);
    void cbProtocolChange(int item);
    void chkFileClick();
    void chkLowerClick();
    void applyEnableAll(bool on);
    void cbClassChange(int item);
    // Build mode: OK (and Copy) wait for the next Build, and Enter builds.
    void awaitBuild();

    DocumentFacts doc_;
    bool wrap_ = false;
    QComboBox *cbProtocol_ = nullptr;
    QCheckBox *chkLower_ = nullptr;
    QCheckBox *chkFile_ = nullptr;
    QLabel *lblUrl_ = nullptr;
    QLineEdit *edtUrl_ = nullptr;
    QPushButton *Button1_ = nullptr;
    QLabel *lblTxt_ = nullptr;
    QLineEdit *edtTxt_ = nullptr;
    QCheckBox *chkTarget_ = nullptr;
    QComboBox *cbTarget_ = nullptr;
    QCheckBox *chkType_ = nullptr;
    QComboBox *cbType_ = nullptr;
    QCheckBox *chkRel_ = nullptr;
    QComboBox *cbRel_ = nullptr;
    QCheckBox *chkRev_ = nullptr;
    QComboBox *cbRev_ = nullptr;
    QCheckBox *chkName_ = nullptr;
    QLineEdit *edtName_ = nullptr;
    QCheckBox *chkTitle_ = nullptr;
    QLineEdit *edtTitle_ = nullptr;
    QCheckBox *chkLang_ = nullptr;
    QComboBox *cbLang_ = nullptr;
    QCheckBox *chkCharset_ = nullptr;
    QComboBox *cbCharset_ = nullptr;
    QCheckBox *chkOnclick_ = nullptr;
    QLineEdit *edtOnclick_ = nullptr;
    QComboBox *cbClass_ = nullptr;
    QLineEdit *edtClass_ = nullptr;
    QCheckBox *chkEnableAll_ = nullptr;
    QPushButton *btnBuild_ = nullptr;
    QPushButton *btnC2c_ = nullptr;
    QPushButton *btnReset_ = nullptr;
    QPlainTextEdit *memPreview_ = nullptr;
    LanguageList languages_;
};

} // namespace tavro
