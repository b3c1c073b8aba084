/*
 * Builds the INPUT generator dialog: a column of clickable type labels in the middle of a grid,
 * the class/id/style row and the attribute rows on both sides of it, and flag and option boxes
 * underneath. Picking a type, by a click or the arrow keys while the column has the focus, goes
 * through chooseType, which clears every row and then ticks the boxes InputTypeBoxes lists for
 * that type unless "disable all" is ticked. Each row pairs a check box with a line edit or an
 * editable list, and bindSwitchedFields ties the field to its box. options() reads each row back
 * through its InputRow's member pointer, converting text with the document's byte conversion, and
 * ask returns those options only when the dialog is accepted.
 */
#include "dialogs/tfrminput.h"

#include "core/qtstrings.h"
#include "document/logic/docname.h"
#include "html/logic/references.h"
#include "platform/prompter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cstring>

namespace tavro {

namespace {

const QColor kNavy(0, 0, 128);
const QColor kLime(0, 255, 0);
const QColor kGreen(0, 128, 0);
const QColor kSilver(192, 192, 192);

void paint(QWidget *w, const QColor &back, const QColor &text)
{
    // Without automatic background filling, a plain QFrame or QLabel would not draw the Window
    // colour set below.
    w->setAutoFillBackground(true);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, back);
    pal.setColor(QPalette::WindowText, text);
    w->setPalette(pal);
}

// "accesskey=" gives "Accesskey": the row's object names are built from its caption.
QString rowName(const char *caption)
{
    // The caption must have at least two characters: chop(1) drops the last one, whatever it is,
    // and n[0] must then exist.
    QString n = QString::fromLatin1(caption);
    n.chop(1);
    n[0] = n[0].toUpper();
    return n;
}

QComboBox *list(const QString &name, QWidget *parent)
{
    auto *c = new QComboBox(parent);
    c->setObjectName(name);
    c->setEditable(true);
    // A typed value is the attribute's value, not a new item of the list.
    c->setInsertPolicy(QComboBox::NoInsert);
    return c;
}

// A row's field is either a line edit or a list, so anything that is not a line edit is read as a
// QComboBox; for an editable list, currentText is the typed value.
QString fieldText(const QWidget *field)
{
    if (auto *e = qobject_cast<const QLineEdit *>(field))
        return e->text();
    return static_cast<const QComboBox *>(field)->currentText();
}

struct RowHint {
    const char *caption;
    const char *hint;
};
// Looked up by exact caption, so a caption missing here gives a row with no hint, because hintOf
// returns nullptr and addRow then skips setHint.
constexpr RowHint kHints[] = {
    {"name=", "Name of the control being created|"},
    {"value=", "Initial value of the control|"},
    {"size=", "Width of the control given in pixels or specified by the number of characters|"},
    {"maxlength=", "Number of the maximum available characters|"},
    {"src=", "Location of an image|"},
    {"alt=", "Alternate text for the control|"},
    {"tabindex=", "Tabbing order of the control|"},
    {"accept=", "Content types for a server-side processing|"},
    {"accesskey=", "Access key to the control|"},
    {"align=", "Horizontal alignment of the control|"},
    {"usemap=", "Specify the name of an image map|"},
    {"title=", "Title of the control|"},
    {"dir=", "Base direction of text|"},
    {"lang=", "Base language for the control|"},
};

const char *hintOf(const char *caption)
{
    for (const RowHint &h : kHints)
        if (std::strcmp(h.caption, caption) == 0)
            return h.hint;
    return nullptr;
}

} // namespace

TfrmInput::TfrmInput(InputDocument doc, QWidget *parent)
    : GeneratorDialog(QString::fromLatin1(kInputTitle), kInputHelpContext, parent), doc_(std::move(doc))
{
    setObjectName(QStringLiteral("frmInput"));
    okButton()->setObjectName(QStringLiteral("btnOk"));
    auto *g = new QGridLayout(body());
    // Columns 1 and 4 hold the fields to the left and right of the type column in column 2; they
    // share the spare width and never go below 150 pixels.
    g->setColumnStretch(1, 1);
    g->setColumnStretch(4, 1);
    g->setColumnMinimumWidth(1, 150);
    g->setColumnMinimumWidth(4, 150);

    buildTypeColumn();
    g->addWidget(types_, 0, 2, 10, 1, Qt::AlignTop);

    // The class row: which of class, id or style, and its value.
    chkCis_ = new QCheckBox(body());
    chkCis_->setObjectName(QStringLiteral("chkCis"));
    chkCis_->setFocusPolicy(Qt::ClickFocus);
    setHint(chkCis_, QStringLiteral("Render class, id or style attribute|"));
    cbCis_ = new QComboBox(body());
    cbCis_->setObjectName(QStringLiteral("cbCis"));
    for (const char *c : kInputCisItems)
        cbCis_->addItem(QString::fromLatin1(c));
    edtCis_ = new QLineEdit(body());
    edtCis_->setObjectName(QStringLiteral("edtCis"));
    auto *cis = new QHBoxLayout;
    cis->addWidget(cbCis_);
    cis->addWidget(edtCis_, 1);
    g->addWidget(chkCis_, 0, 0);
    g->addLayout(cis, 0, 1);
    bindSwitchedFields(chkCis_, {cbCis_, edtCis_}, edtCis_);

    const std::span<const InputRow> rows = InputRows();
    const std::size_t leftRows = 9; // the class row and nine more on the left of the type column
    // Reserving first means the loop never reallocates, so the reference from emplace_back and the
    // Row that addRow fills through rows_.back() stay put.
    rows_.reserve(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row &r = rows_.emplace_back(Row{&rows[i], nullptr, nullptr});
        QWidget *cell = addRow(rows[i], hintOf(rows[i].caption));
        const bool left = i < leftRows;
        const int line = static_cast<int>(left ? i + 1 : i - leftRows);
        g->addWidget(r.box, line, left ? 0 : 3);
        g->addWidget(cell, line, left ? 1 : 4);
    }

    chkDisabled_ = new QCheckBox(QStringLiteral("disabled"), body());
    chkDisabled_->setObjectName(QStringLiteral("chkDisabled"));
    // The caption is the one for type 0, the starting type; chooseType relabels this box for each
    // type that is picked.
    chkReadCheck_ = new QCheckBox(QString::fromLatin1(InputFlagCaption(0)), body());
    chkReadCheck_->setObjectName(QStringLiteral("chkReadCheck"));
    chkDisableall_ = new QCheckBox(QString::fromLatin1(kInputDisableAllCaption), body());
    chkDisableall_->setObjectName(QStringLiteral("chkDisableall"));
    chkVert_ = new QCheckBox(QString::fromLatin1(kInputVerticalCaption), body());
    chkVert_->setObjectName(QStringLiteral("chkVert"));
    setHint(chkVert_, QStringLiteral("Align all attributes in the vertical|"));
    // Only these two are click-focus; "disable all" and vertical keep their usual keyboard focus.
    for (QCheckBox *b : {chkDisabled_, chkReadCheck_})
        b->setFocusPolicy(Qt::ClickFocus);
    auto *flags = new QHBoxLayout;
    flags->addWidget(chkDisabled_);
    flags->addWidget(chkReadCheck_);
    flags->addStretch(1);
    auto *options = new QHBoxLayout;
    options->addWidget(chkDisableall_);
    options->addWidget(chkVert_);
    options->addStretch(1);
    g->addLayout(flags, 10, 0, 1, 2);
    g->addLayout(options, 10, 3, 1, 2);

    connect(chkDisableall_, &QCheckBox::toggled, this, &TfrmInput::chkDisableallClick);
    connect(btnSrc_, &QToolButton::clicked, this, &TfrmInput::btnSrcClick);
    connect(okButton(), &QPushButton::clicked, this, &QDialog::accept);
    // The constructor does not call chooseType, so the ticks at the start come from the
    // InputOptions defaults applied in addRow, not from type 0's list.
    paintTypes();
    resize(sizeHint());
}

void TfrmInput::buildTypeColumn()
{
    types_ = new QFrame(body());
    types_->setObjectName(QStringLiteral("shpTypes"));
    types_->setFrameStyle(QFrame::Box | QFrame::Plain);
    // 70 pixels is the 64-pixel labels plus the 3-pixel margins on the left and right: 3 + 64 + 3.
    types_->setFixedWidth(70);
    // The column takes the focus so the arrow keys can pick a type.
    types_->setFocusPolicy(Qt::TabFocus);
    types_->installEventFilter(this);
    // The plain frame's line is drawn in the WindowText colour, so it stays invisible, black on
    // black, until eventFilter turns it white when the column gets the focus.
    paint(types_, Qt::black, Qt::black);
    auto *col = new QVBoxLayout(types_);
    col->setContentsMargins(3, 4, 3, 4);
    col->setSpacing(4);

    auto *head = new QLabel(QStringLiteral("TYPE"), types_);
    head->setObjectName(QStringLiteral("lblType"));
    head->setAlignment(Qt::AlignCenter);
    head->setFixedSize(64, 20);
    QFont bold = head->font();
    bold.setBold(true);
    head->setFont(bold);
    paint(head, kNavy, Qt::white);
    setHint(head, QStringLiteral("Select the type of the control being created from the following|"));
    col->addWidget(head);

    for (std::size_t i = 0; i < kInputTypes.size(); ++i) {
        const QString text = QString::fromLatin1(kInputTypes[i]);
        auto *l = new QLabel(text, types_);
        // A type text "abc" names its label "lblAbc".
        l->setObjectName(QStringLiteral("lbl") + text.left(1).toUpper() + text.mid(1));
        l->setAlignment(Qt::AlignCenter);
        l->setFixedSize(64, 20);
        l->setFont(bold);
        l->setCursor(Qt::PointingHandCursor);
        // A press on a label reaches eventFilter, which picks the matching type.
        l->installEventFilter(this);
        col->addWidget(l);
        // A label's index equals its type number; paintTypes and eventFilter both rely on this.
        typeLabels_[i] = l;
    }
}

QWidget *TfrmInput::addRow(const InputRow &row, const char *hint)
{
    // The caller must have appended this row's Row just before calling; its box and field are
    // filled in here.
    Row &r = rows_.back();
    const QString name = rowName(row.caption);
    const InputOptions defaults;
    // A default-constructed InputOptions gives each row its first tick and value, reached through
    // the row's member pointer.
    const InputField &initial = defaults.*row.field;
    r.box = new QCheckBox(QString::fromLatin1(row.caption), body());
    r.box->setObjectName(QStringLiteral("chk") + name);
    r.box->setFocusPolicy(Qt::ClickFocus);
    if (hint)
        setHint(r.box, QString::fromLatin1(hint));

    const std::string_view caption = row.caption;
    if (caption == "tabindex=" || caption == "maxlength=" || caption == "size=") {
        const bool tabindex = caption == "tabindex=";
        // tabindex gets its own length limit; size and maxlength share kInputNumberMaxLength.
        QLineEdit *e = makeDigitsField(static_cast<int>(tabindex ? kTabindexMaxLength : kInputNumberMaxLength), body());
        connect(e, &QLineEdit::textChanged, e, [e, tabindex](const QString &t) {
            const std::string text = t.toStdString();
            const std::string digits = tabindex ? TabindexText(text) : InputNumberText(text);
            // Stopping when the normalised text is unchanged also ends the second textChanged call
            // that the setText below sets off.
            if (digits == text)
                return;
            // A pasted text that is no number is said so, and the field keeps its digits.
            if (!std::all_of(t.begin(), t.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
                reportNotAnInteger(QString::fromLatin1(kInputErrorCaption), t);
            // A number does not start with a zero: "007" shows "7".
            e->setText(QString::fromStdString(digits));
        });
        r.field = e;
    } else if (caption == "align=" || caption == "accesskey=" || caption == "accept=" || caption == "lang="
               || caption == "dir=") {
        QComboBox *c = list(QStringLiteral("cb") + name, body());
        if (caption == "align=")
            for (const char *a : kInputAlignItems)
                c->addItem(QString::fromLatin1(a));
        else if (caption == "accesskey=")
            for (char k = 'A'; k <= 'Z'; ++k)
                c->addItem(QString(QLatin1Char(k)));
        else if (caption == "accept=")
            for (const char *a : kInputAcceptItems)
                c->addItem(QString::fromLatin1(a));
        else if (caption == "dir=")
            for (const char *d : kInputDirItems)
                c->addItem(QString::fromLatin1(d));
        if (caption == "lang=") {
            const LanguageList langs = loadLanguageList();
            for (const std::string &code : langs.items)
                c->addItem(QString::fromStdString(code));
            // lang starts at the item the loaded list marks as selected; the other lists look up
            // the default value, and when findText returns -1 the list starts with no current
            // item.
            c->setCurrentIndex(langs.selected);
        } else {
            c->setCurrentIndex(c->findText(QString::fromStdString(initial.value)));
        }
        r.field = c;
    } else {
        r.field = new QLineEdit(body());
    }
    // Lists were already named "cb" plus the row name, so only line edits get the "edt" name here.
    if (r.field->objectName().isEmpty())
        r.field->setObjectName(QStringLiteral("edt") + name);
    QWidget *cell = r.field;

    if (caption == "src=") {
        edtSrc_ = static_cast<QLineEdit *>(r.field);
        // The src row puts its edit and a picker button side by side in one zero-margin cell,
        // which replaces the field as the grid cell returned.
        btnSrc_ = new QToolButton(body());
        btnSrc_->setObjectName(QStringLiteral("btnSrc"));
        btnSrc_->setText(QStringLiteral("..."));
        cell = new QWidget(body());
        auto *h = new QHBoxLayout(cell);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(edtSrc_, 1);
        h->addWidget(btnSrc_);
        connect(r.box, &QCheckBox::toggled, btnSrc_, &QWidget::setVisible);
        // setChecked emits toggled only when the tick changes, so a row that starts unticked would
        // leave the button showing without this line.
        btnSrc_->setVisible(initial.ticked);
    }
    r.box->setChecked(initial.ticked);
    bindSwitchedFields(r.box, {r.field}, r.field);
    return cell;
}

std::optional<InputOptions> TfrmInput::ask(QWidget *parent, InputDocument doc, const TextCheck &check)
{
    // The dialog lives on the stack, so options() is read after exec returns but while its widgets
    // still exist.
    TfrmInput dialog(std::move(doc), parent);
    dialog.setTextCheck(check);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.options();
}

void TfrmInput::showEvent(QShowEvent *event)
{
    GeneratorDialog::showEvent(event);
    // Gives the focus to the field of the row whose member is InputOptions::name, once the base
    // class has shown the dialog.
    for (const Row &r : rows_)
        if (r.row->field == &InputOptions::name)
            r.field->setFocus();
}

void TfrmInput::paintTypes()
{
    for (std::size_t i = 0; i < typeLabels_.size(); ++i) {
        const bool on = static_cast<int>(i) == type_;
        // The picked label is lime with black text; the others are green with silver text.
        paint(typeLabels_[i], on ? kLime : kGreen, on ? Qt::black : kSilver);
    }
}

void TfrmInput::chooseType(int type)
{
    // An out-of-range type is pulled to the nearest end: -3 becomes 0, and a value past the end
    // becomes the last type.
    type_ = std::clamp(type, 0, static_cast<int>(kInputTypes.size()) - 1);
    paintTypes();
    // Every row and both flags are cleared first, so only the new type's boxes are ticked
    // afterwards.
    for (const Row &r : rows_)
        r.box->setChecked(false);
    chkDisabled_->setChecked(false);
    chkReadCheck_->setChecked(false);
    chkReadCheck_->setText(QString::fromLatin1(InputFlagCaption(type_)));
    // With "disable all" ticked, a new type still clears the boxes but ticks none.
    if (chkDisableall_->isChecked())
        return;
    // In the type's order: the last box ticked keeps the focus in its field.
    for (auto field : InputTypeBoxes(type_))
        for (const Row &r : rows_)
            if (r.row->field == field)
                r.box->setChecked(true);
}

void TfrmInput::chkDisableallClick()
{
    // Unticking "disable all" restores nothing; only ticking it clears the rows and the four other
    // boxes.
    if (!chkDisableall_->isChecked())
        return;
    for (const Row &r : rows_)
        r.box->setChecked(false);
    for (QCheckBox *b : {chkCis_, chkDisabled_, chkReadCheck_, chkVert_})
        b->setChecked(false);
}

void TfrmInput::btnSrcClick()
{
    FileDialogRequest req;
    req.caption = QString::fromLatin1(kInputImageDialogTitle);
    req.filter = QString::fromLatin1(kInputImageFilter);
    const std::string folder = FolderOf(doc_.fileName);
    // An unsaved document has no folder, so the picker then starts in pickerFolder.
    req.directory = qPath(folder.empty() ? doc_.pickerFolder : folder);
    const auto chosen = prompter().openFile(req);
    // A cancelled or empty pick leaves the src field as it was.
    if (!chosen || chosen->fileName.isEmpty())
        return;
    // The path is made relative to the document and written with forward slashes.
    const std::string relative = ForwardSlashes(RelativePath(doc_.fileName, sPath(chosen->fileName)));
    edtSrc_->setText(qPath(relative));
    edtSrc_->setFocus();
}

bool TfrmInput::eventFilter(QObject *watched, QEvent *event)
{
    // A left press on a type label picks that type and is consumed, so the label itself never sees
    // it.
    if (event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        for (std::size_t i = 0; i < typeLabels_.size(); ++i)
            if (watched == typeLabels_[i]) {
                chooseType(static_cast<int>(i));
                return true;
            }
    }
    if (watched == types_) {
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
            paint(types_, Qt::black, event->type() == QEvent::FocusIn ? Qt::white : Qt::black);
        } else if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Up || key == Qt::Key_Down) {
                // At the ends nothing changes, but the key is still consumed: with type_ 0, Up
                // gives -1, which is ignored.
                const int next = type_ + (key == Qt::Key_Down ? 1 : -1);
                if (next >= 0 && next < static_cast<int>(kInputTypes.size())) {
                    // chooseType ticks boxes, and the focus ends in the last ticked field; that is
                    // why the column takes the focus back.
                    chooseType(next);
                    types_->setFocus(); // keep stepping through the types
                }
                return true;
            }
        }
    }
    // All other events and widgets go to the base dialog's filter.
    return GeneratorDialog::eventFilter(watched, event);
}

InputOptions TfrmInput::options() const
{
    InputOptions o;
    o.type = type_;
    o.cis = chkCis_->isChecked();
    o.cisItem = cbCis_->currentIndex();
    o.cisValue = doc_.bytes(edtCis_->text());
    // Values are read from unticked rows too; each row's tick says whether its value is used.
    for (const Row &r : rows_) {
        InputField &f = o.*(r.row->field);
        f.ticked = r.box->isChecked();
        f.value = doc_.bytes(fieldText(r.field));
    }
    o.disabled = chkDisabled_->isChecked();
    o.flag = chkReadCheck_->isChecked();
    o.vertical = chkVert_->isChecked();
    return o;
}

} // namespace tavro
