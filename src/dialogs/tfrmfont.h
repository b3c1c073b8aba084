#pragma once
// The font generator: a FONT tag pair with optional U, I and B tags, shown on a sample; the
// generator controller wraps the selection in it or puts it around the caret.
#include "dialogs/dialogparts.h"
#include "dialogs/generatordialog.h"
#include "dialogs/logic/font.h"

#include <optional>
#include <string>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace tavro {

class ColorListBox;

class TfrmFont : public GeneratorDialog {
    Q_OBJECT
public:
    // selection: the editor's selected text; a style whose tags it carries is ticked and disabled.
    TfrmFont(const std::string &selection, TextBytes bytes = utf8Bytes, QWidget *parent = nullptr);
    static std::optional<FontOptions> ask(QWidget *parent, const std::string &selection, TextBytes bytes, const TextCheck &check = {});

    FontOptions options() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    QCheckBox *box(const char *caption, const QString &name, bool tabStop);
    void applySample();
    void chkEnableAllClick(bool on);

    TextBytes bytes_;
    QCheckBox *chkFace_ = nullptr;
    QComboBox *cbFace_ = nullptr;
    QCheckBox *chkSize_ = nullptr;
    QComboBox *cbSize_ = nullptr;
    QCheckBox *chkColor_ = nullptr;
    ColorListBox *cbColor_ = nullptr;
    QComboBox *cbEvents_ = nullptr;
    QLineEdit *edtEvents_ = nullptr;
    QComboBox *cbIcs_ = nullptr;
    QLineEdit *edtIcs_ = nullptr;
    QCheckBox *chkDir_ = nullptr;
    QComboBox *cbDir_ = nullptr;
    QCheckBox *chkLang_ = nullptr;
    QComboBox *cbLang_ = nullptr;
    QCheckBox *chkTitle_ = nullptr;
    QLineEdit *edtTitle_ = nullptr;
    QCheckBox *chkBold_ = nullptr;
    QCheckBox *chkItalic_ = nullptr;
    QCheckBox *chkUnderline_ = nullptr;
    QCheckBox *chkOne_ = nullptr;
    QCheckBox *chkEnableAll_ = nullptr;
    QLabel *Label1_ = nullptr;
    QLabel *Label2_ = nullptr;
};

} // namespace tavro
