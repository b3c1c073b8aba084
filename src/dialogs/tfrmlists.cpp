/*
 * Builds the list generator dialog. A type combo chooses ordered or unordered, and so which styles
 * fill the style combo. A three-digit count field sets how many rows the one-column grid has, and
 * the grid holds each item's text. Count edits pass through Memo1Change, which normalises or
 * rejects the text before resizing the grid; the event filter handles the arrow keys in the field
 * and Enter in the grid. On OK the current cell is left, so a pending edit lands before options()
 * reads every control into a ListOptions.
 */
#include "dialogs/tfrmlists.h"

#include "core/qtstrings.h"
#include "dialogs/dialogparts.h"
#include "platform/desktop.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace tavro {

namespace {

// Makes a bold, centred, white-on-navy caption strip of fixed height, used for the section
// headings above the controls.
QLabel *header(const QString &text, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    l->setTextFormat(Qt::PlainText); // "<LI>" is a caption, not markup
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    l->setAutoFillBackground(true);
    QPalette pal = l->palette();
    pal.setColor(QPalette::Window, QColor(0, 0, 128));
    pal.setColor(QPalette::WindowText, Qt::white);
    l->setPalette(pal);
    l->setFixedHeight(18);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

} // namespace

TfrmLists::TfrmLists(QWidget *parent)
    : GeneratorDialog(QString::fromLatin1(kListsTitle), kListsHelpContext, parent)
{
    setObjectName(QStringLiteral("frmLists"));
    auto *g = new QGridLayout(body());
    g->addWidget(header(QStringLiteral("Type of List"), body()), 0, 0);
    g->addWidget(header(QStringLiteral("<LI>"), body()), 0, 1);
    g->addWidget(header(QStringLiteral("Numbering style"), body()), 0, 2);
    cbTol_ = new QComboBox(body());
    cbTol_->setObjectName(QStringLiteral("cbTol"));
    cbTol_->setMinimumWidth(200);
    for (const char *t : kListTypes)
        cbTol_->addItem(QString::fromLatin1(t));
    g->addWidget(cbTol_, 1, 0);
    memo1_ = new DigitsField(body());
    memo1_->setObjectName(QStringLiteral("Memo1"));
    memo1_->setMaxLength(3);
    memo1_->setAlignment(Qt::AlignCenter);
    memo1_->setFixedWidth(48);
    setActionHint(memo1_, q("Use the up or down arrow key on the keyboard to increase or decrease the value|"));
    // The filter steps the count with the arrow keys and swallows Ctrl+Tab in this field; see
    // eventFilter.
    memo1_->installEventFilter(this);
    g->addWidget(memo1_, 1, 1);
    cbSoli_ = new QComboBox(body());
    cbSoli_->setObjectName(QStringLiteral("cbSoli"));
    g->addWidget(cbSoli_, 1, 2);

    g->addWidget(header(QStringLiteral("Contents of List Items"), body()), 2, 0, 1, 3);
    // Starts with one row, to match the count field's initial value of 1.
    grid_ = new QTableWidget(1, 1, body());
    grid_->setObjectName(QStringLiteral("StringGrid1"));
    // One column of items, without headers or row numbers: the labels below count the rows.
    grid_->horizontalHeader()->hide();
    grid_->verticalHeader()->hide();
    grid_->horizontalHeader()->setStretchLastSection(true);
    grid_->verticalHeader()->setDefaultSectionSize(21);
    grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont gf = grid_->font();
    gf.setPointSize(10);
    grid_->setFont(gf);
    // Enter in the grid is handled by eventFilter, which moves down a row instead of leaving the
    // edit.
    grid_->installEventFilter(this);
    g->addWidget(grid_, 3, 0, 1, 3);
    g->setRowStretch(3, 1);

    auto *pos = new QHBoxLayout;
    lblCurr_ = new QLabel(QStringLiteral("1"), body());
    lblCurr_->setObjectName(QStringLiteral("lblCurr"));
    lblTot_ = new QLabel(QStringLiteral("1"), body());
    lblTot_->setObjectName(QStringLiteral("lblTot"));
    pos->addWidget(new QLabel(QStringLiteral("Item"), body()));
    pos->addWidget(lblCurr_);
    pos->addWidget(new QLabel(QStringLiteral("/"), body()));
    pos->addWidget(lblTot_);
    pos->addStretch(1);
    g->addLayout(pos, 4, 0, 1, 3);

    chkSline_ = new QCheckBox(QStringLiteral("Insert a single blank line between list items"), body());
    chkSline_->setObjectName(QStringLiteral("chkSline"));
    setActionHint(chkSline_, q("Insert <BR><BR> between each item to render a blank line|"));
    g->addWidget(chkSline_, 5, 0, 1, 3);
    auto *ci = new QHBoxLayout;
    chkCI_ = new QCheckBox(body());
    chkCI_->setObjectName(QStringLiteral("chkCI"));
    setActionHint(chkCI_, q("class, style or id attribute..|"));
    cbCI_ = new QComboBox(body());
    cbCI_->setObjectName(QStringLiteral("cbCI"));
    for (const char *a : kListAttributes)
        cbCI_->addItem(QString::fromLatin1(a));
    edtCI_ = new QLineEdit(body());
    edtCI_->setObjectName(QStringLiteral("edtCI"));
    ci->addWidget(chkCI_);
    ci->addWidget(cbCI_);
    ci->addWidget(edtCI_, 1);
    g->addLayout(ci, 6, 0, 1, 3);

    auto *reset = new QPushButton(QStringLiteral("&Reset"), this);
    reset->setObjectName(QStringLiteral("btnReset"));
    addButton(reset);

    connect(cbTol_, &QComboBox::activated, this, &TfrmLists::cbTolChange);
    connect(cbSoli_, &QComboBox::activated, this, [this] { grid_->setFocus(); });
    connect(memo1_, &QLineEdit::textChanged, this, &TfrmLists::Memo1Change);
    connect(chkCI_, &QCheckBox::toggled, this, &TfrmLists::chkCIClick);
    // Only the new row is used; the label shows it 1-based, so row 0 reads 1, and the total is
    // refreshed with it.
    connect(grid_, &QTableWidget::currentCellChanged, this, [this](int row) {
        lblCurr_->setText(QString::number(row + 1));
        lblTot_->setText(QString::number(grid_->rowCount()));
    });
    // OK runs btnOKClick rather than accepting directly, so an open cell editor is committed
    // first.
    connect(okButton(), &QPushButton::clicked, this, &TfrmLists::btnOKClick);
    connect(reset, &QPushButton::clicked, this, &TfrmLists::btnResetClick);

    // Setting the text fires textChanged, so Memo1Change sizes the grid to one row. The two calls
    // after it fill the style list and disable the attribute controls, since the initial state
    // fires no activated or toggled signal.
    memo1_->setText(QStringLiteral("1"));
    cbTolChange();
    chkCIClick();
    resize(460, 420);
}

std::optional<ListOptions> TfrmLists::ask(QWidget *parent, const TextCheck &check)
{
    // Each call builds a new dialog, so every opening starts from the constructor's defaults.
    TfrmLists dialog(parent);
    dialog.setTextCheck(check);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.options();
}

void TfrmLists::showEvent(QShowEvent *event)
{
    GeneratorDialog::showEvent(event);
    // Focus goes to the item count, so the user can type or step it at once.
    memo1_->setFocus();
}

void TfrmLists::cbTolChange()
{
    cbSoli_->clear();
    // Index 0 is the ordered list; any other type takes the unordered styles. Clearing and
    // refilling puts the style back to the first entry each time the type changes.
    if (cbTol_->currentIndex() == 0)
        for (const char *s : kOrderedStyles)
            cbSoli_->addItem(QString::fromLatin1(s));
    else
        for (const char *s : kUnorderedStyles)
            cbSoli_->addItem(QString::fromLatin1(s));
    cbSoli_->setCurrentIndex(0);
    memo1_->setFocus();
}

void TfrmLists::setRows(int rows)
{
    // Shrinking the table discards the rows beyond the new count along with their text; growing
    // adds empty rows.
    grid_->setRowCount(rows);
    lblTot_->setText(QString::number(rows));
}

void TfrmLists::Memo1Change()
{
    // The result, when present, carries the normalised text and its numeric value.
    const auto field = NormalizeListCount(memo1_->text().toStdString());
    // Letters stay in the field and the rows as they were; the user is told.
    if (!field) {
        reportNotAnInteger(QString::fromLatin1(kListsErrorCaption), memo1_->text());
        return;
    }
    // When normalising changes the text, writing it back fires textChanged and re-enters this
    // method. That second pass finds the text already normal and resizes the grid, so the rows
    // change once per settled value.
    if (QString::fromStdString(field->text) != memo1_->text()) {
        memo1_->setText(QString::fromStdString(field->text));
        return;
    }
    setRows(field->value);
}

void TfrmLists::chkCIClick()
{
    const bool on = chkCI_->isChecked();
    cbCI_->setEnabled(on);
    edtCI_->setEnabled(on);
    if (on)
        edtCI_->setFocus();
}

ListOptions TfrmLists::options() const
{
    ListOptions o;
    o.ordered = cbTol_->currentIndex() == 0;
    o.style = cbSoli_->currentIndex();
    // Every row is read. A cell the user never typed in has no item and gives an empty string, so
    // items always has one entry per row.
    for (int r = 0; r < grid_->rowCount(); ++r) {
        const QTableWidgetItem *item = grid_->item(r, 0);
        o.items.push_back(item ? item->text().toStdString() : std::string());
    }
    o.blankLines = chkSline_->isChecked();
    o.attribute = chkCI_->isChecked();
    // The attribute kind and value are read even when the check box is off; attribute tells the
    // consumer whether to use them.
    o.attributeKind = cbCI_->currentIndex();
    o.attributeValue = edtCI_->text().toStdString();
    return o;
}

void TfrmLists::btnOKClick()
{
    // Leaving the current cell commits one still being edited.
    grid_->setCurrentItem(nullptr);
    accept();
}

void TfrmLists::btnResetClick()
{
    // setCurrentIndex does not emit activated, so cbTolChange is called directly to refill the
    // styles.
    cbTol_->setCurrentIndex(0);
    cbTolChange();
    lblCurr_->setText(QStringLiteral("1"));
    // clearContents empties the cells but keeps the rows. setRows below cuts them back to one
    // whether or not setting the count text reaches Memo1Change.
    grid_->clearContents();
    memo1_->setText(QStringLiteral("1"));
    setRows(1);
    chkSline_->setChecked(false);
    // chkCIClick is called directly because unchecking a box that is already unchecked emits no
    // toggled.
    chkCI_->setChecked(false);
    edtCI_->clear();
    chkCIClick();
    pointAt(cbSoli_);
    memo1_->setFocus();
}

bool TfrmLists::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (watched == memo1_) {
            // Ctrl+Tab is swallowed while the count field has focus.
            if (key->key() == Qt::Key_Tab && (key->modifiers() & Qt::ControlModifier))
                return true;
            // Any other key in the count field resets the position label to the first item.
            lblCurr_->setText(QStringLiteral("1"));
            if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) {
                // Steps from the field's number; text that is not a number reads as 0, so Up from
                // an empty field gives 1. The new text goes through Memo1Change like typed text:
                // from 5, Up gives 6 and six rows.
                const int v = memo1_->text().toInt() + (key->key() == Qt::Key_Up ? 1 : -1);
                memo1_->setText(QString::number(v));
                return true;
            }
        } else if (watched == grid_ && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            // The modulo wraps from the last row to the first: with 3 rows, Enter on row 2 moves
            // to row 0. With no current row (-1), Enter moves to row 0.
            const int next = (grid_->currentRow() + 1) % grid_->rowCount();
            grid_->setCurrentCell(next, 0);
            return true;
        }
    }
    return GeneratorDialog::eventFilter(watched, event);
}

} // namespace tavro
