#pragma once
// The INPUT generator: one form control from a type picked in a column of coloured labels and
// the ticked attribute rows; the generator controller puts the tag in place of the selection.
#include "dialogs/dialogparts.h"
#include "dialogs/generatordialog.h"
#include "dialogs/logic/input.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QFrame;
class QLineEdit;
class QToolButton;

namespace tavro {

// What the dialog needs of the document: its name, for the image picker's folder and the
// relative path it writes, and the conversion of typed text to the document's bytes.
struct InputDocument {
    std::string fileName;
    std::string pickerFolder; // where the picker starts when the document has no folder
    TextBytes bytes = utf8Bytes;
};

class TfrmInput : public GeneratorDialog {
    Q_OBJECT
public:
    explicit TfrmInput(InputDocument doc = {}, QWidget *parent = nullptr);
    // Shows a fresh dialog modally; the options on OK, nothing on Cancel.
    static std::optional<InputOptions> ask(QWidget *parent, InputDocument doc, const TextCheck &check = {});

    InputOptions options() const;
    int type() const { return type_; }
    void chooseType(int type);
    void btnSrcClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    struct Row {
        const InputRow *row;
        QCheckBox *box;
        QWidget *field; // a line edit or a list
    };
    void buildTypeColumn();
    QWidget *addRow(const InputRow &row, const char *hint);
    void chkDisableallClick();
    void paintTypes();

    InputDocument doc_;
    int type_ = 0;
    QFrame *types_ = nullptr;
    std::array<QLabel *, kInputTypes.size()> typeLabels_{};
    std::vector<Row> rows_;
    QCheckBox *chkCis_ = nullptr;
    QComboBox *cbCis_ = nullptr;
    QLineEdit *edtCis_ = nullptr;
    QLineEdit *edtSrc_ = nullptr;
    QToolButton *btnSrc_ = nullptr;
    QCheckBox *chkDisabled_ = nullptr;
    QCheckBox *chkReadCheck_ = nullptr;
    QCheckBox *chkDisableall_ = nullptr;
    QCheckBox *chkVert_ = nullptr;
};

} // namespace tavro
