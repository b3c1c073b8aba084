/*
 * Builds the table generator dialog with a group for the table's own attributes, one for the inner
 * cells, and one each for the attributes of <TR> and <TD>; most optional attributes sit behind a
 * check box that enables their controls. Border, rows, columns, spacing and padding are each a
 * Number record holding a field id, its edit, its step buttons and an optional check box.
 * numberRow wires these so that typing goes through numberChange and stepping through numberStep,
 * both using the table-field checks from the logic layer. Width and height are editable lists
 * whose text is checked against the chosen unit. options() copies every control into a
 * TableOptions once OK is accepted.
 */
#include "dialogs/tfrmtable.h"

#include "core/qtstrings.h"
#include "dialogs/colorlistbox.h"
#include "dialogs/dialogparts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace tavro {

namespace {

// Caption of the message box shown when a number field or size list holds text that is not a
// number.
constexpr char kNotANumberCaption[] = "Table - Tavro";

// Fixed lists take their entries from compile-time arrays and cannot be typed into.
template <std::size_t N>
QComboBox *fixedList(const std::array<const char *, N> &items, const char *name, QWidget *parent)
{
    auto *c = new QComboBox(parent);
    c->setObjectName(q(name));
    for (const char *item : items)
        c->addItem(q(item));
    greyWhenDisabled(c);
    return c;
}

// Editable lists offer preset sizes but accept any typed text, which cbWdChange and cbHtChange
// then check.
QComboBox *editableList(const std::vector<std::string> &items, const char *name, QWidget *parent)
{
    auto *c = new QComboBox(parent);
    c->setObjectName(q(name));
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert); // typed sizes are values, not new list items
    for (const std::string &item : items)
        c->addItem(QString::fromStdString(item));
    c->setMaxVisibleItems(12);
    c->setFixedWidth(70);
    greyWhenDisabled(c);
    return c;
}

QCheckBox *check(const char *caption, const char *name, QWidget *parent)
{
    auto *b = new QCheckBox(q(caption), parent);
    b->setObjectName(q(name));
    return b;
}

QString qs(const std::string &s) { return QString::fromStdString(s); }

} // namespace

TfrmTable::TfrmTable(QWidget *parent) : GeneratorDialog(q(kTableTitle), kTableHelpContext, parent)
{
    setObjectName(QStringLiteral("frmTable"));
    helpButton()->setObjectName(QStringLiteral("btnHlp"));
    auto *grid = new QGridLayout(body());

    // Table.
    auto *table = new QGroupBox(QStringLiteral(" Table "), body());
    auto *tg = new QGridLayout(table);
    // The check box must be set on the Number before numberRow runs, because numberRow connects
    // toggled only when a box is present.
    Number &border = number(TableField::Border);
    border.check = check("Border :", "chkBorder", table);
    tg->addWidget(border.check, 0, 0);
    tg->addWidget(numberRow(border, "edtBorder", table), 0, 1, 1, 2);

    cbWidth_ = check("Width  :", "cbWidth", table);
    cbWd_ = editableList(TableWidthItems(), "cbWd", table);
    cb1_ = fixedList(kTableUnits, "cb1", table);
    tg->addWidget(cbWidth_, 1, 0);
    tg->addWidget(cbWd_, 1, 1);
    tg->addWidget(cb1_, 1, 2);

    cbHeight_ = check("Height :", "cbHeight", table);
    cbHt_ = editableList(TableHeightItems(), "cbHt", table);
    cb15_ = fixedList(kTableUnits, "cb15", table);
    tg->addWidget(cbHeight_, 2, 0);
    tg->addWidget(cbHt_, 2, 1);
    tg->addWidget(cb15_, 2, 2);

    chkBgcolor_ = check("Bgcolor :", "chkBgcolor", table);
    cbBgcolor_ = new ColorListBox(table);
    cbBgcolor_->setObjectName(QStringLiteral("cbBgcolor"));
    tg->addWidget(chkBgcolor_, 3, 0);
    tg->addWidget(cbBgcolor_, 3, 1, 1, 2);

    cb2_ = fixedList(kTableAligns, "cb2", table);
    auto *alignLabel = new QLabel(QStringLiteral("Align    :"), table);
    alignLabel->setBuddy(cb2_);
    tg->addWidget(alignLabel, 4, 0);
    tg->addWidget(cb2_, 4, 1, 1, 2);
    grid->addWidget(table, 0, 0);

    // Inner cells.
    auto *cells = new QGroupBox(QStringLiteral(" Inner Cells "), body());
    auto *cg = new QGridLayout(cells);
    chkTd_ = check(kNbspCaption, "chkTd", cells);
    cg->addWidget(chkTd_, 0, 0, 1, 2);
    auto *rowsLabel = new QLabel(QStringLiteral("Rows :"), cells);
    cg->addWidget(rowsLabel, 1, 0);
    // Rows and columns have no check box, so they are always enabled and always hold a value.
    cg->addWidget(numberRow(number(TableField::Rows), "edtRows", cells), 1, 1);
    rowsLabel->setBuddy(number(TableField::Rows).edit);
    auto *colsLabel = new QLabel(QStringLiteral("Columns :"), cells);
    cg->addWidget(colsLabel, 2, 0);
    cg->addWidget(numberRow(number(TableField::Columns), "edtCols", cells), 2, 1);
    colsLabel->setBuddy(number(TableField::Columns).edit);
    Number &spacing = number(TableField::Spacing);
    spacing.check = check("Spacing :", "chkCS", cells);
    cg->addWidget(spacing.check, 3, 0);
    cg->addWidget(numberRow(spacing, "edtCS", cells), 3, 1);
    Number &padding = number(TableField::Padding);
    padding.check = check("Padding :", "chkCP", cells);
    cg->addWidget(padding.check, 4, 0);
    cg->addWidget(numberRow(padding, "edtCP", cells), 4, 1);
    grid->addWidget(cells, 0, 1);

    // Names go in the order attributeGroup reads them, check box then list, for valign, align and
    // bgcolor.
    static const char *const trNames[6] = {"chkTrvalign", "cbTrvalign", "chkTralign",
                                           "cbTralign",   "chkTrbgcolor", "cbTrbgcolor"};
    static const char *const tdNames[6] = {"chkValign", "cbTdvalign", "chkAlign", "cbTdalign", "chkTdbg", "cbTdbgcolor"};
    grid->addWidget(attributeGroup(tr_, QStringLiteral(" <TR> "), trNames), 1, 0);
    grid->addWidget(attributeGroup(td_, QStringLiteral(" <TD> "), tdNames), 1, 1);
    placeButtonsAfter(td_.bgcolorList);

    connect(cbWidth_, &QCheckBox::toggled, this, &TfrmTable::cbWidthClick);
    connect(cbHeight_, &QCheckBox::toggled, this, &TfrmTable::cbHeightClick);
    connect(cb1_, &QComboBox::activated, this, &TfrmTable::cb1Change);
    connect(cb15_, &QComboBox::activated, this, &TfrmTable::cb15Change);
    // editTextChanged fires both for typing and for the setEditText calls in this class, so every
    // change to a size text is checked.
    connect(cbWd_, &QComboBox::editTextChanged, this, &TfrmTable::cbWdChange);
    connect(cbHt_, &QComboBox::editTextChanged, this, &TfrmTable::cbHtChange);
    connect(chkBgcolor_, &QCheckBox::toggled, cbBgcolor_, &QWidget::setEnabled);
    connect(okButton(), &QPushButton::clicked, this, &QDialog::accept);

    // The defaults: every opening starts from them.
    border.check->setChecked(true);
    number(TableField::Rows).edit->setText(QStringLiteral("2"));
    number(TableField::Columns).edit->setText(QStringLiteral("2"));
    // Spacing and padding stay unchecked, which emits no toggled, so their handler is called
    // directly to disable and clear them.
    numberCheckClick(spacing);
    numberCheckClick(padding);
    // Toggling width on runs cbWidthClick, which picks the percent unit and its default width.
    // Height stays off, and its handler is called directly to disable and empty it.
    cbWidth_->setChecked(true);
    cbHeightClick();
    cbBgcolor_->setEnabled(false);
    cb2_->setCurrentIndex(3);
}

// Builds the edit with + and - buttons for one Number and fills in its pointers. The lambdas keep
// the Number's address, so the record must stay at the same place for the dialog's life.
QWidget *TfrmTable::numberRow(Number &n, const char *editName, QWidget *parent)
{
    auto *row = new QWidget(parent);
    auto *h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(1);
    n.edit = makeDigitsField(0, row);
    n.edit->setObjectName(q(editName));
    n.edit->setFixedWidth(44);
    n.edit->installEventFilter(this);
    greyWhenDisabled(n.edit);
    // Drops the three-letter prefix to name the buttons: edtBorder gives btnBorderPlus and
    // btnBorderMinus, and edtCS gives btnCSPlus and btnCSMinus.
    const QString base = q(editName).mid(3);
    n.plus = makeStepButton(QStringLiteral("+"), row);
    n.plus->setObjectName(QStringLiteral("btn") + base + QStringLiteral("Plus"));
    n.minus = makeStepButton(QStringLiteral("-"), row);
    n.minus->setObjectName(QStringLiteral("btn") + base + QStringLiteral("Minus"));
    h->addWidget(n.edit);
    h->addWidget(n.plus);
    h->addWidget(n.minus);
    h->addStretch(1);

    Number *p = &n;
    connect(n.edit, &QLineEdit::textChanged, this, [this, p] { numberChange(*p); });
    connect(n.plus, &QToolButton::clicked, this, [this, p] { numberStep(*p, true); });
    connect(n.minus, &QToolButton::clicked, this, [this, p] { numberStep(*p, false); });
    if (n.check)
        connect(n.check, &QCheckBox::toggled, this, [this, p] { numberCheckClick(*p); });
    return row;
}

// Builds a valign, align and bgcolor group; each list starts disabled and then follows its check
// box through toggled.
QWidget *TfrmTable::attributeGroup(Attributes &a, const QString &title, const char *const names[6])
{
    auto *group = new QGroupBox(title, body());
    auto *g = new QGridLayout(group);
    a.valign = check("valign", names[0], group);
    a.valignList = fixedList(kValignItems, names[1], group);
    a.align = check("align", names[2], group);
    a.alignList = fixedList(kCellAlignItems, names[3], group);
    a.bgcolor = check("bgcolor", names[4], group);
    a.bgcolorList = new ColorListBox(group);
    a.bgcolorList->setObjectName(q(names[5]));
    const std::pair<QCheckBox *, QComboBox *> rows[] = {
        {a.valign, a.valignList}, {a.align, a.alignList}, {a.bgcolor, a.bgcolorList}};
    int r = 0;
    for (const auto &[box, list] : rows) {
        g->addWidget(box, r, 0);
        g->addWidget(list, r, 1);
        list->setEnabled(false);
        connect(box, &QCheckBox::toggled, list, &QWidget::setEnabled);
        ++r;
    }
    return group;
}

std::optional<TableOptions> TfrmTable::ask(QWidget *parent, const TextCheck &check)
{
    // Each call builds a new dialog, so the constructor's defaults apply to every opening.
    TfrmTable dialog(parent);
    dialog.setTextCheck(check);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.options();
}

void TfrmTable::showEvent(QShowEvent *event)
{
    GeneratorDialog::showEvent(event);
    number(TableField::Rows).edit->setFocus();
}

// A field without a check box counts as enabled.
bool TfrmTable::numberEnabled(const Number &n) const { return !n.check || n.check->isChecked(); }

void TfrmTable::numberChange(Number &n)
{
    const QString text = n.edit->text();
    // CheckTableField gets the field's current enabled state. It returns the text to show, whether
    // to focus the edit, and whether to report an error.
    const FieldCheck c = CheckTableField(n.field, text.toStdString(), numberEnabled(n));
    if (c.focus)
        n.edit->setFocus();
    // Setting the text runs the checks again on it.
    if (qs(c.text) != text)
        n.edit->setText(qs(c.text));
    // The report quotes the text as it was typed, before any correction.
    if (c.error)
        reportNotAnInteger(q(kNotANumberCaption), text);
}

void TfrmTable::numberStep(Number &n, bool up)
{
    // A field that is switched off keeps its empty text; stepping it is ignored.
    if (!numberEnabled(n))
        return;
    // The stepped text is written back, so numberChange checks it like typed text.
    n.edit->setText(qs(StepTableField(n.field, n.edit->text().toStdString(), up)));
    n.edit->setFocus();
}

void TfrmTable::numberCheckClick(Number &n)
{
    const bool on = n.check->isChecked();
    n.edit->setEnabled(on);
    n.plus->setEnabled(on);
    n.minus->setEnabled(on);
    if (on) {
        // Turning a field on gives it a starting value: 1 for the border, 5 for spacing or
        // padding. Turning it off clears it, and numberChange then checks the empty text with the
        // field disabled.
        n.edit->setText(n.field == TableField::Border ? QStringLiteral("1") : QStringLiteral("5"));
        n.edit->setFocus();
    } else {
        n.edit->clear();
    }
}

void TfrmTable::cbWidthClick()
{
    const bool on = cbWidth_->isChecked();
    cbWd_->setEnabled(on);
    cb1_->setEnabled(on);
    if (on) {
        // Turning width on picks the percent unit and the default width that TableWidthForUnit
        // gives for it.
        cb1_->setCurrentIndex(kPercent);
        cbWd_->setEditText(qs(TableWidthForUnit(kPercent)));
        cbWd_->setFocus();
    } else {
        // Index -1 leaves the unit list with no selection while the width is off.
        cb1_->setCurrentIndex(-1);
        cbWd_->setEditText(QString());
    }
}

void TfrmTable::cbHeightClick()
{
    const bool on = cbHeight_->isChecked();
    cbHt_->setEnabled(on);
    cb15_->setEnabled(on);
    if (on) {
        cb15_->setCurrentIndex(kPercent);
        // Height starts at 100 in percent when it is turned on.
        cbHt_->setEditText(QStringLiteral("100"));
        cbHt_->setFocus();
    } else {
        cb15_->setCurrentIndex(-1);
        cbHt_->setEditText(QString());
    }
}

// Choosing a unit replaces the typed width with that unit's default.
void TfrmTable::cb1Change(int unit) { cbWd_->setEditText(qs(TableWidthForUnit(unit))); }

// Choosing a unit sets the height to one fixed text, whichever unit is chosen.
void TfrmTable::cb15Change() { cbHt_->setEditText(q(kTableHeightOnUnit)); }

void TfrmTable::cbWdChange(const QString &text)
{
    // Width is checked against the unit now selected. Writing a corrected text fires
    // editTextChanged and re-enters this method with it.
    const FieldCheck c = CheckTableWidth(text.toStdString(), cb1_->currentIndex());
    if (qs(c.text) != text)
        cbWd_->setEditText(qs(c.text));
    if (c.error)
        reportNotANumber(cbWd_, text);
}

void TfrmTable::cbHtChange(const QString &text)
{
    // Height is checked without its unit; corrected text re-enters this method in the same way as
    // for width.
    const FieldCheck c = CheckTableHeight(text.toStdString());
    if (qs(c.text) != text)
        cbHt_->setEditText(qs(c.text));
    if (c.error)
        reportNotANumber(cbHt_, text);
}

void TfrmTable::reportNotANumber(QComboBox *list, const QString &text)
{
    // Focus and a full selection let the user retype the value at once after the message.
    list->setFocus();
    list->lineEdit()->selectAll();
    reportNotAnInteger(q(kNotANumberCaption), text);
}

bool TfrmTable::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Up and Down in any number edit step its value through StepTableField, as the + and -
        // buttons do; the key is consumed.
        if (key == Qt::Key_Up || key == Qt::Key_Down)
            for (Number &n : numbers_)
                if (watched == n.edit) {
                    n.edit->setText(qs(StepTableField(n.field, n.edit->text().toStdString(), key == Qt::Key_Up)));
                    return true;
                }
    }
    return GeneratorDialog::eventFilter(watched, event);
}

// Reads a <TR> or <TD> group. The selections are read even when their boxes are off; the flags say
// which ones apply.
CellAttributes TfrmTable::attributes(const Attributes &a) const
{
    CellAttributes c;
    c.valign = a.valign->isChecked();
    c.valignItem = a.valignList->currentIndex();
    c.align = a.align->isChecked();
    c.alignItem = a.alignList->currentIndex();
    c.bgcolor = a.bgcolor->isChecked();
    c.color = a.bgcolorList->choice();
    return c;
}

TableOptions TfrmTable::options() const
{
    // value converts a field's text through TableFieldValue. checked reads the field's check box,
    // so it is used only for border, spacing and padding, the fields that have one.
    auto value = [this](TableField f) {
        const Number &n = numbers_[static_cast<std::size_t>(f)];
        return TableFieldValue(f, n.edit->text().toStdString());
    };
    auto checked = [this](TableField f) { return numbers_[static_cast<std::size_t>(f)].check->isChecked(); };
    TableOptions o;
    o.border = checked(TableField::Border);
    o.borderValue = value(TableField::Border);
    o.width = cbWidth_->isChecked();
    // The size texts are passed on as typed; the unit index is -1 when that size is off.
    o.widthText = cbWd_->currentText().toStdString();
    o.widthUnit = cb1_->currentIndex();
    o.height = cbHeight_->isChecked();
    o.heightText = cbHt_->currentText().toStdString();
    o.heightUnit = cb15_->currentIndex();
    o.bgcolor = chkBgcolor_->isChecked();
    o.bgcolorColor = cbBgcolor_->choice();
    o.align = cb2_->currentIndex();
    o.nbsp = chkTd_->isChecked();
    o.rows = value(TableField::Rows);
    o.columns = value(TableField::Columns);
    o.spacing = checked(TableField::Spacing);
    o.spacingValue = value(TableField::Spacing);
    o.padding = checked(TableField::Padding);
    o.paddingValue = value(TableField::Padding);
    o.row = attributes(tr_);
    o.cell = attributes(td_);
    return o;
}

} // namespace tavro
