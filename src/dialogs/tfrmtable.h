#pragma once
// The table generator: table, row and cell attributes and the number of rows and columns;
// the generator controller inserts the table built from them.
#include "dialogs/generatordialog.h"
#include "dialogs/logic/table.h"

#include <array>
#include <optional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QToolButton;

namespace tavro {

class ColorListBox;

class TfrmTable : public GeneratorDialog {
    Q_OBJECT
public:
    explicit TfrmTable(QWidget *parent = nullptr);
    // Shows a fresh dialog modally; the options on OK, nothing on Cancel.
    static std::optional<TableOptions> ask(QWidget *parent, const TextCheck &check = {});

    TableOptions options() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // One of the five numeric fields with its "+"/"-" buttons and, for Border, Spacing and
    // Padding, the check box that enables them.
    struct Number {
        TableField field;
        QCheckBox *check = nullptr;
        QLineEdit *edit = nullptr;
        QToolButton *plus = nullptr;
        QToolButton *minus = nullptr;
    };
    QWidget *numberRow(Number &n, const char *editName, QWidget *parent);
    Number &number(TableField field) { return numbers_[static_cast<std::size_t>(field)]; }
    bool numberEnabled(const Number &n) const;
    void numberChange(Number &n);
    void numberStep(Number &n, bool up);
    void numberCheckClick(Number &n);

    void cbWidthClick();
    void cbHeightClick();
    void cb1Change(int unit);
    void cb15Change();
    void cbWdChange(const QString &text);
    void cbHtChange(const QString &text);
    // A width or height that was no number: replaced, focused, then reported.
    void reportNotANumber(QComboBox *list, const QString &text);

    std::array<Number, 5> numbers_{Number{TableField::Border}, Number{TableField::Rows},
                                   Number{TableField::Columns}, Number{TableField::Spacing},
                                   Number{TableField::Padding}};
    QCheckBox *cbWidth_ = nullptr;
    QComboBox *cbWd_ = nullptr;
    QComboBox *cb1_ = nullptr;
    QCheckBox *cbHeight_ = nullptr;
    QComboBox *cbHt_ = nullptr;
    QComboBox *cb15_ = nullptr;
    QCheckBox *chkBgcolor_ = nullptr;
    ColorListBox *cbBgcolor_ = nullptr;
    QComboBox *cb2_ = nullptr;
    QCheckBox *chkTd_ = nullptr;

    // The <TR> group and the <TD> group.
    struct Attributes {
        QCheckBox *valign = nullptr;
        QComboBox *valignList = nullptr;
        QCheckBox *align = nullptr;
        QComboBox *alignList = nullptr;
        QCheckBox *bgcolor = nullptr;
        ColorListBox *bgcolorList = nullptr;
    };
    QWidget *attributeGroup(Attributes &a, const QString &title, const char *const names[6]);
    CellAttributes attributes(const Attributes &a) const;
    Attributes tr_;
    Attributes td_;
};

} // namespace tavro
