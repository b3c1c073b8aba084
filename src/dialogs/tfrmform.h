#pragma once
// The form generator: a FORM start tag from ticked attribute rows, with its end tag; the
// generator controller wraps the selection in them or puts the caret between them.
#include "dialogs/dialogparts.h"
#include "dialogs/generatordialog.h"
#include "dialogs/logic/form.h"

#include <optional>

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace tavro {

class TfrmForm : public GeneratorDialog {
    Q_OBJECT
public:
    explicit TfrmForm(TextBytes bytes = utf8Bytes, QWidget *parent = nullptr);
    // Shows a fresh dialog modally; the options on OK, nothing on Cancel.
    static std::optional<FormOptions> ask(QWidget *parent, TextBytes bytes, const TextCheck &check = {});

    FormOptions options() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void chkEnableAllClick();
    void chkEnableAll2Click();
    void cbEvntsChange(QComboBox *changed, QComboBox *other, QLineEdit *script);

    TextBytes bytes_;
    QCheckBox *chkEnableAll_ = nullptr;
    QCheckBox *chkName_ = nullptr;
    QLineEdit *edtName_ = nullptr;
    QCheckBox *chkAction_ = nullptr;
    QLineEdit *edtAction_ = nullptr;
    QCheckBox *chkMethod_ = nullptr;
    QComboBox *cbMethod_ = nullptr;
    QCheckBox *chkEnctype_ = nullptr;
    QLineEdit *edtEnctype_ = nullptr;
    QCheckBox *chkEvnts_ = nullptr;
    QComboBox *cbEvnts_ = nullptr;
    QLineEdit *edtEvnts_ = nullptr;
    QCheckBox *chkEvnts2_ = nullptr;
    QComboBox *cbEvnts2_ = nullptr;
    QLineEdit *edtEvnts2_ = nullptr;
    QCheckBox *chkEnableAll2_ = nullptr;
    QCheckBox *chkClass_ = nullptr;
    QLineEdit *edtClass_ = nullptr;
    QCheckBox *chkStyle_ = nullptr;
    QLineEdit *edtStyle_ = nullptr;
    QCheckBox *chkTitle_ = nullptr;
    QLineEdit *edtTitle_ = nullptr;
    QCheckBox *chkTarget_ = nullptr;
    QComboBox *cbTarget_ = nullptr;
    QCheckBox *chkOneline_ = nullptr;
};

} // namespace tavro
