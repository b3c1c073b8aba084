/*
 * Runs a modal dialog that modifies, adds or inserts clip items in the current group, reaching the
 * collection, the main clip list and the group box through the ClipTextController. The mode lives
 * only in the OK button's caption: setMode writes the captions and modifyMode, addMode and
 * insertMode compare them, so the constructor's "&OK" means modify until setMode changes it.
 * FormShow fills the dialog once, on first show. Edits then enable OK and the "Now" button, which
 * apply through Tags200 and mirror each change into both lists by row. The font-faces group has no
 * body: body() is empty and the body editor stays disabled.
 */
#include "cliptext/tfrmedititem.h"

#include "core/helprequest.h"
#include "core/qtstrings.h"
#include "cliptext/cliptextcontroller.h"
#include "cliptext/logic/clipsets.h"
#include "cliptext/logic/tags200.h"
#include "document/logic/docname.h"
#include "document/tmyr.h"
#include "platform/prompter.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextCursor>

#include <algorithm>

namespace tavro {

namespace {

// The values match the radio button ids given in the constructor, 0 to 4 in the same order.
enum CaseChoice { kNone, kUpper, kLower, kCapitalize, kInvert };

// Produces the stored form of the editor's text: each LF becomes CR LF, so "a\nb" gives the four
// bytes "a\r\nb".
std::string toCrlf(const QString &shown)
{
    std::string out;
    for (char c : shown.toStdString()) {
        if (c == '\n')
            out += '\r';
        out += c;
    }
    return out;
}

// The reverse of toCrlf: a CR is dropped only when a LF follows it, so a lone CR stays.
QString fromCrlf(const std::string &stored)
{
    std::string out;
    out.reserve(stored.size());
    for (std::size_t i = 0; i < stored.size(); ++i)
        if (!(stored[i] == '\r' && i + 1 < stored.size() && stored[i + 1] == '\n'))
            out += stored[i];
    return qText(out);
}

// Upper and lower change only ASCII letters; the bytes of UTF-8 characters never fall in those
// ranges, so they pass unchanged.
std::string convertCase(std::string text, int choice)
{
    switch (choice) {
    case kUpper:
        for (char &c : text)
            if (c >= 'a' && c <= 'z')
                c = static_cast<char>(c - 'a' + 'A');
        return text;
    case kLower:
        for (char &c : text)
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c - 'A' + 'a');
        return text;
    case kCapitalize: return CapitalizeClipText(text);
    case kInvert: return InvertClipTextCase(text);
    default: return text;
    }
}

// Drops characters from the end until the stored bytes fit.
QString cutToBytes(QString text, std::size_t max, bool crlf)
{
    // Bytes are counted as they will be stored: in CR LF form for the body, where each line break
    // costs two bytes, and as UTF-8 for the title.
    auto bytes = [crlf](const QString &t) { return crlf ? toCrlf(t).size() : static_cast<std::size_t>(t.toUtf8().size()); };
    // Removes one UTF-16 unit at a time. For example, a title of sixteen two-byte characters (32
    // bytes) loses one and ends at 30 bytes.
    while (!text.isEmpty() && bytes(text) > max)
        text.chop(1);
    return text;
}

} // namespace

TfrmEditItem::TfrmEditItem(ClipTextController &clips, TmyR &editor, QWidget *parent)
    : QDialog(parent), clips_(clips), editor_(editor)
{
    setObjectName(q("frmEditItem"));
    setWindowTitle(q("Edit Items"));
    setModal(true);

    auto *lblTitle = new QLabel(q("Title - bytes :"), this);
    lblTitle->setObjectName(q("lblTitle"));
    Label1 = new QLabel(q("0"), this);
    Label1->setObjectName(q("Label1"));
    edtTitle = new QLineEdit(this);
    edtTitle->setObjectName(q("edtTitle"));
    // This limits characters, not bytes; edtTitleChange trims a title that still exceeds 30 bytes.
    edtTitle->setMaxLength(static_cast<int>(Tags200::kTitleMax));
    auto *lblBody = new QLabel(q("Body - bytes :"), this);
    lblBody->setObjectName(q("lblBody"));
    Label2 = new QLabel(q("0"), this);
    Label2->setObjectName(q("Label2"));
    memBody = new QPlainTextEdit(this);
    memBody->setObjectName(q("memBody"));
    memBody->setTabChangesFocus(false);
    memBody->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The body starts disabled with a button-coloured background; FormShow enables it unless the
    // group is font faces.
    memBody->setEnabled(false);
    {
        QPalette p = memBody->palette();
        p.setColor(QPalette::Base, p.color(QPalette::Button));
        memBody->setPalette(p);
    }
    chkWrap = new QCheckBox(q("Word Wrap"), this);
    chkWrap->setObjectName(q("chkWrap"));

    rgCase = new QGroupBox(q("Case Conversion"), this);
    rgCase->setObjectName(q("rgCase"));
    rgCaseButtons = new QButtonGroup(rgCase);
    auto *caseColumn = new QHBoxLayout(rgCase);
    const char *choices[] = {"None", "Upper-case", "Lower-case", "Capitalize", "Invert"};
    for (int i = 0; i < 5; ++i) {
        auto *r = new QRadioButton(q(choices[i]), rgCase);
        // Ids 0..4 line up with CaseChoice, which rgCaseClick receives as its argument.
        rgCaseButtons->addButton(r, i);
        caseColumn->addWidget(r);
    }
    rgCaseButtons->button(kNone)->setChecked(true);

    cbGroup = new QComboBox(this);
    cbGroup->setObjectName(q("cbGroup"));
    lbxTitles = new QListWidget(this);
    lbxTitles->setObjectName(q("lbxTitles"));
    auto *lblIndexCaption = new QLabel(q("Item Index :"), this);
    lblIndexCaption->setObjectName(q("lblIndexCaption"));
    lblIndex = new QLabel(q("?"), this);
    lblIndex->setObjectName(q("lblIndex"));
    lblIndex->setAlignment(Qt::AlignCenter);
    lblIndex->setAutoFillBackground(true);
    {
        QPalette p = lblIndex->palette();
        p.setColor(QPalette::Window, Qt::black);
        p.setColor(QPalette::WindowText, Qt::white);
        lblIndex->setPalette(p);
        QFont f = lblIndex->font();
        f.setPointSize(18);
        f.setBold(true);
        lblIndex->setFont(f);
    }

    btnOk = new QPushButton(q("&OK"), this);
    btnOk->setObjectName(q("btnOk"));
    btnOk->setDefault(true);
    // OK and the Now button stay off until an edit enables them.
    btnOk->setEnabled(false);
    btnCancel = new QPushButton(q("&Close"), this);
    btnCancel->setObjectName(q("btnCancel"));
    setActionHint(btnCancel, q("Just close the dialog box|"));
    btnChange = new QPushButton(q("?"), this);
    btnChange->setObjectName(q("btnChange"));
    btnChange->setEnabled(false);
    btnRemove = new QPushButton(q("&Remove Now"), this);
    btnRemove->setObjectName(q("btnRemove"));
    setActionHint(btnRemove, q("Remove currently selected item from the current clip items|"));
    btnHelp = new QPushButton(q("&Help"), this);
    btnHelp->setObjectName(q("btnHelp"));
    setActionHint(btnHelp, q("Bring up the corresponding help topic|"));
    bindHelp(this, btnHelp, [] { return kEditItemHelpContext; });

    auto *grid = new QGridLayout(this);
    auto *titleRow = new QHBoxLayout;
    titleRow->addWidget(lblTitle);
    titleRow->addWidget(Label1);
    titleRow->addStretch(1);
    grid->addLayout(titleRow, 0, 0);
    grid->addWidget(edtTitle, 1, 0);
    auto *bodyRow = new QHBoxLayout;
    bodyRow->addWidget(lblBody);
    bodyRow->addWidget(Label2);
    bodyRow->addStretch(1);
    bodyRow->addWidget(chkWrap);
    grid->addLayout(bodyRow, 2, 0);
    grid->addWidget(memBody, 3, 0);
    grid->addWidget(rgCase, 4, 0);
    grid->addWidget(cbGroup, 0, 1, 2, 1);
    grid->addWidget(lbxTitles, 2, 1, 2, 1);
    auto *indexRow = new QHBoxLayout;
    indexRow->addWidget(lblIndexCaption);
    indexRow->addWidget(lblIndex, 1);
    grid->addLayout(indexRow, 4, 1);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {btnOk, btnCancel, btnChange, btnRemove, btnHelp})
        buttons->addWidget(b);
    grid->addLayout(buttons, 5, 0, 1, 2);
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 2);
    resize(640, 360);

    connect(edtTitle, &QLineEdit::textChanged, this, [this] { edtTitleChange(); });
    connect(memBody, &QPlainTextEdit::textChanged, this, [this] { memBodyChange(); });
    connect(chkWrap, &QCheckBox::clicked, this, [this] { chkWrapClick(); });
    connect(rgCaseButtons, &QButtonGroup::idClicked, this, [this](int id) { rgCaseClick(id); });
    connect(cbGroup, &QComboBox::activated, this, [this] { cbGroupChange(); });
    connect(lbxTitles, &QListWidget::itemClicked, this, [this] { lbxTitlesClick(); });
    // Both a click and a row change reload the edits, so every row change made in code runs with
    // the list's signals blocked.
    connect(lbxTitles, &QListWidget::currentRowChanged, this, [this] { lbxTitlesClick(); });
    connect(lbxTitles, &QListWidget::itemDoubleClicked, this, [this] { lbxTitlesDblClick(); });
    connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    connect(btnChange, &QPushButton::clicked, this, [this] { btnChangeClick(); });
    connect(btnRemove, &QPushButton::clicked, this, [this] { btnRemoveClick(); });
    // Closing applies nothing; only what the Now button already applied remains.
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmEditItem::setMode(Mode mode)
{
    // Only captions and hints change, but the mode tests compare these exact strings, so editing a
    // caption here changes behaviour.
    switch (mode) {
    case Mode::Modify:
        setWindowTitle(q("Modify Item"));
        btnOk->setText(q("&OK"));
        btnChange->setText(q("C&hange Now"));
        setActionHint(btnOk, q("Apply the modification and close the dialog box|"));
        setActionHint(btnChange, q("Apply the changes without closing the dialog box|"));
        break;
    case Mode::Add:
        setWindowTitle(q("Add Item"));
        btnOk->setText(q("&Add"));
        btnChange->setText(q("&Add Now"));
        setActionHint(btnOk, q("Add the current title and body as an item to the current clips and close the dialog box|"));
        setActionHint(btnChange,
                      q("Add the current title and body as an item to the current clips without closing the dialog box|"));
        break;
    case Mode::Insert:
        setWindowTitle(q("Insert Item"));
        btnOk->setText(q("&Insert"));
        btnChange->setText(q("&Insert Now"));
        setActionHint(btnOk,
                      q("Insert the current title and body as an item to the current clips and close the dialog box|"));
        setActionHint(btnChange,
                      q("Inset the current title and body as an item to the current clips without closing the dialog box|"));
        break;
    }
}

bool TfrmEditItem::modifyMode() const { return btnOk->text() == q("&OK"); }
bool TfrmEditItem::addMode() const { return btnOk->text() == q("&Add"); }
bool TfrmEditItem::insertMode() const { return btnOk->text() == q("&Insert"); }
bool TfrmEditItem::faces() const { return clips_.group() == kGroupFontFaces; }

std::string TfrmEditItem::title() const { return edtTitle->text().toStdString(); }
// Font-face items have no body, so none is stored and the byte label reads 0.
std::string TfrmEditItem::body() const { return faces() ? std::string() : toCrlf(memBody->toPlainText()); }
void TfrmEditItem::setBody(const std::string &stored) { memBody->setPlainText(fromCrlf(stored)); }

bool TfrmEditItem::titleListed() const
{
    // Compares against the dialog's own list, ignoring case, so "Bold" clashes with "bold".
    const QString t = edtTitle->text();
    for (int i = 0; i < lbxTitles->count(); ++i)
        if (lbxTitles->item(i)->text().compare(t, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

bool TfrmEditItem::bodyFits()
{
    // The item file would cut a body at its first "$", so such a body is refused with a warning
    // before any change is made.
    if (BodyFitsItemFile(body()))
        return true;
    prompter().message(q(kDollarCaption), q(kDollarText), MsgIcon::Warning, MsgButtons::Ok);
    memBody->setFocus();
    return false;
}

void TfrmEditItem::enableBody(bool on)
{
    if (!on) {
        // Clearing with signals blocked keeps memBodyChange from enabling the buttons for text
        // nobody typed.
        const QSignalBlocker quiet(memBody);
        memBody->clear();
        Label2->setText(q("0"));
    }
    memBody->setEnabled(on);
    QPalette p = memBody->palette();
    // The disabled look uses the button colour; the enabled look borrows the title edit's base
    // colour, which FormShow sets.
    p.setColor(QPalette::Base, on ? edtTitle->palette().color(QPalette::Base) : palette().color(QPalette::Button));
    p.setColor(QPalette::Text, edtTitle->palette().color(QPalette::Text));
    memBody->setPalette(p);
    chkWrap->setEnabled(on);
}

void TfrmEditItem::setButtons(bool on)
{
    btnOk->setEnabled(on);
    btnChange->setEnabled(on);
}

void TfrmEditItem::clearEdits()
{
    // Empties the edits for the next entry with signals blocked, so the buttons stay off.
    const QSignalBlocker quietTitle(edtTitle);
    const QSignalBlocker quietBody(memBody);
    edtTitle->clear();
    if (!faces())
        memBody->clear();
    Label1->setText(q("0"));
    Label2->setText(QString::number(body().size()));
}

void TfrmEditItem::selectTitle(int row)
{
    // Blocked so that currentRowChanged does not call lbxTitlesClick, which would reload the
    // edits. A row outside the list clears the selection.
    const QSignalBlocker quiet(lbxTitles);
    if (row >= 0 && row < lbxTitles->count())
        lbxTitles->setCurrentRow(row);
    else
        lbxTitles->setCurrentRow(-1);
}

void TfrmEditItem::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // FormShow runs on the first show only; later shows of the same dialog keep its state.
    if (!shown_) {
        shown_ = true;
        FormShow();
    }
}

void TfrmEditItem::FormShow()
{
    Tags200 &tags = clips_.tags();
    QListWidget *mainList = clips_.clipList();
    const int selected = clips_.selectedRow();

    // setChecked does not emit clicked, so the handler is called here to apply the wrap mode.
    chkWrap->setChecked(true);
    chkWrapClick();

    // The title edit wears the editor's font and text colour on the clip list's background;
    // the other lists follow the title edit.
    QFont font = edtTitle->font();
    font.setFamily(editor_.editorFont().family());
    const QColor text = editor_.textColor();
    const QColor back = mainList->palette().color(QPalette::Base);
    for (QWidget *w : std::initializer_list<QWidget *>{edtTitle, lbxTitles, cbGroup, memBody}) {
        w->setFont(font);
        QPalette p = w->palette();
        p.setColor(QPalette::Text, text);
        p.setColor(QPalette::ButtonText, text);
        if (w != memBody) {
            p.setColor(QPalette::Base, back);
            p.setColor(QPalette::Button, back);
        }
        w->setPalette(p);
    }

    const bool validRow = selected >= 0 && selected < tags.Count();
    if (faces()) {
        enableBody(false);
        // In the font-faces group the title comes from the main list's text, not the stored title.
        if (modifyMode() && validRow)
            edtTitle->setText(mainList->item(selected)->text());
    } else {
        enableBody(true);
        if (modifyMode() && validRow) {
            edtTitle->setText(qText(tags.Item(selected).Title));
            setBody(tags.Item(selected).Body);
        }
    }
    Label1->setText(QString::number(title().size()));
    Label2->setText(QString::number(body().size()));

    // Numbers are shown 1-based: with 5 items, Add shows 6. Otherwise the selected item's Index
    // plus 1 is shown, or "?" without a valid row.
    if (addMode())
        lblIndex->setText(QString::number(tags.Count() + 1));
    else
        lblIndex->setText(validRow ? QString::number(tags.Item(selected).Index + 1) : q("?"));

    {
        const QSignalBlocker quiet(lbxTitles);
        // Filled with signals blocked, so no row change reaches lbxTitlesClick before selectTitle
        // runs.
        clips_.FillClipList(*lbxTitles);
    }
    selectTitle(selected);
    clips_.FillGroupNames(*cbGroup);
    // Box positions equal group numbers, so the controller's group is also the index.
    cbGroup->setCurrentIndex(clips_.group());
    btnRemove->setEnabled(lbxTitles->count() > 0);
    // Setting the title and body above fired the change handlers and enabled the buttons; nothing
    // is edited yet, so they go off again.
    setButtons(false);
}

void TfrmEditItem::edtTitleChange()
{
    const QString fitted = cutToBytes(edtTitle->text(), Tags200::kTitleMax, false);
    if (fitted != edtTitle->text()) {
        const QSignalBlocker quiet(edtTitle);
        edtTitle->setText(fitted);
    }
    Label1->setText(QString::number(title().size()));
    // Both buttons need a title: an empty one disables them.
    setButtons(!edtTitle->text().isEmpty());
}

void TfrmEditItem::memBodyChange()
{
    const QString shown = memBody->toPlainText();
    const QString fitted = cutToBytes(shown, Tags200::kBodyMax, true);
    if (fitted != shown) {
        const QSignalBlocker quiet(memBody);
        // setPlainText puts the caret at the start, so it is moved to the end, where the cut
        // happened.
        memBody->setPlainText(fitted);
        memBody->moveCursor(QTextCursor::End);
    }
    // The label counts stored bytes, with each CR LF counted as two.
    Label2->setText(QString::number(toCrlf(memBody->toPlainText()).size()));
    // Any body change enables both buttons, whatever the title holds.
    setButtons(true);
}

void TfrmEditItem::chkWrapClick()
{
    const bool wrap = chkWrap->isChecked();
    memBody->setLineWrapMode(wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    memBody->setHorizontalScrollBarPolicy(wrap ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAlwaysOn);
}

void TfrmEditItem::rgCaseClick(int choice)
{
    // None, or an empty title and body, changes nothing. Otherwise the title is converted in the
    // font-faces group and the body in every other group.
    if (choice != kNone && !(edtTitle->text().isEmpty() && memBody->toPlainText().isEmpty())) {
        if (faces()) {
            edtTitle->setText(qText(convertCase(title(), choice)));
        } else {
            const int caret = memBody->textCursor().position();
            memBody->setUpdatesEnabled(false);
            memBody->selectAll();
            memBody->setPlainText(qText(convertCase(memBody->toPlainText().toStdString(), choice)));
            QTextCursor c = memBody->textCursor();
            // The caret returns to its old position, limited to the length of the new text.
            c.setPosition(std::min(caret, static_cast<int>(memBody->toPlainText().size())));
            memBody->setTextCursor(c);
            memBody->setUpdatesEnabled(true);
        }
    }
    // The choice falls back to None, so each conversion is a one-shot command and clicking the
    // same button again converts again.
    rgCaseButtons->button(kNone)->setChecked(true);
    (memBody->isEnabled() ? static_cast<QWidget *>(memBody) : edtTitle)->setFocus();
}

void TfrmEditItem::cbGroupChange()
{
    QComboBox *mainBox = clips_.groupBox();
    mainBox->setCurrentIndex(cbGroup->currentIndex());
    // The main window's own group change: what was applied here is written back first.
    clips_.ComboBox1Click();
    clips_.ArrangeGroupControls();
    // After the group switch the body editor follows the new group's rule: disabled for font
    // faces, enabled otherwise.
    enableBody(!faces());
    {
        const QSignalBlocker quiet(lbxTitles);
        clips_.FillClipList(*lbxTitles);
    }
    btnRemove->setEnabled(lbxTitles->count() > 0);
    // The first item is selected and then loaded by lbxTitlesClick, which also runs on an empty
    // list and passes row -1 to selectRow.
    if (lbxTitles->count() > 0)
        selectTitle(0);
    lbxTitlesClick();
}

void TfrmEditItem::lbxTitlesClick()
{
    const int i = lbxTitles->currentRow();
    Tags200 &tags = clips_.tags();
    if (i >= 0 && i < tags.Count()) {
        lblIndex->setText(QString::number(tags.Item(i).Index + 1));
        // Only modify mode copies the clicked item into the edits; Add and Insert keep what was
        // typed.
        if (modifyMode()) {
            if (faces()) {
                edtTitle->setText(clips_.clipList()->item(i)->text());
            } else {
                edtTitle->setText(qText(tags.Item(i).Title));
                setBody(tags.Item(i).Body);
            }
        }
    }
    // Keeps the main list's selection on the same row, because btnOkClick reads its row from the
    // main list.
    clips_.selectRow(i);
    // Loading the item fired the change handlers, so the Now button, and OK in modify mode, go off
    // until something is actually edited.
    btnChange->setEnabled(false);
    if (modifyMode())
        btnOk->setEnabled(false);
}

void TfrmEditItem::lbxTitlesDblClick()
{
    (memBody->isEnabled() ? static_cast<QWidget *>(memBody) : edtTitle)->setFocus();
}

void TfrmEditItem::btnOkClick()
{
    // Duplicate titles are refused only when adding or inserting; Modify may keep its own title.
    if ((addMode() || insertMode()) && titleListed()) {
        prompter().message(q(kAppTitle),
                           q("The title of the item to be added now is alreay in the list. So, the item is not added or "
                             "inserted."),
                           MsgIcon::None, MsgButtons::Ok);
        edtTitle->setFocus();
        return;
    }
    if (!bodyFits())
        return;
    Tags200 &tags = clips_.tags();
    QListWidget *mainList = clips_.clipList();
    // The row comes from the main list, which lbxTitlesClick keeps in step with the dialog's list.
    const int i = clips_.selectedRow();
    if (modifyMode()) {
        if (i >= 0 && i < tags.Count()) {
            tags.Modify(i, title(), body());
            // The main list shows the stored title, which Modify may have cut.
            mainList->item(i)->setText(qText(tags.Item(i).Title));
        }
    } else if (insertMode()) {
        // Without a selection (row -1) the item goes to the top.
        tags.Insert(std::max(i, 0), title(), body());
    } else {
        // Like Insert, Add stores nothing on a full collection, and the dialog closes all the
        // same.
        tags.Add(title(), body());
    }
    clips_.UpdateScrollWidth();
    accept();
}

void TfrmEditItem::btnChangeClick()
{
    Tags200 &tags = clips_.tags();
    QListWidget *mainList = clips_.clipList();
    // Unlike OK, this reads the row of the dialog's own list.
    const int i = lbxTitles->currentRow();
    const QString caption = btnChange->text();
    if (!bodyFits())
        return;
    // The Now button's caption, set by setMode, chooses between Change, Add and Insert.
    if (caption == q("C&hange Now")) {
        if (i >= 0 && i < tags.Count()) {
            tags.Modify(i, title(), body());
            const QString stored = qText(tags.Item(i).Title);
            lbxTitles->item(i)->setText(stored);
            mainList->item(i)->setText(stored);
        }
    } else {
        if (titleListed()) {
            prompter().message(q(kAppTitle),
                               faces() ? q("The item to be added now is alreay in the list. So, the item is not added.")
                                       : q("The title to be added now is alreay in the list. So, the item is not added."),
                               MsgIcon::None, MsgButtons::Ok);
            edtTitle->setFocus();
            return;
        }
        if (caption == q("&Add Now")) {
            if (tags.Add(title(), body())) {
                // The last item is the one just added; its stored title may be shorter than what
                // was typed.
                const QString stored = qText(tags.Item(tags.Count() - 1).Title);
                lbxTitles->addItem(stored);
                mainList->addItem(stored);
                selectTitle(lbxTitles->count() - 1);
                clips_.selectRow(mainList->count() - 1);
            }
        } else {
            // With no selection (row -1) the item is inserted at slot 0.
            const int at = std::clamp(i, 0, tags.Count());
            if (tags.Insert(at, title(), body())) {
                const QString stored = qText(tags.Item(at).Title);
                lbxTitles->insertItem(at, stored);
                mainList->insertItem(at, stored);
                // In the font-faces group the selection stays where it was.
                if (!faces()) {
                    selectTitle(at);
                    clips_.selectRow(at);
                }
            }
        }
        btnRemove->setEnabled(lbxTitles->count() > 0);
        // Only Add Now and Insert Now empty the edits for the next entry; Change Now keeps them.
        clearEdits();
    }
    clips_.UpdateScrollWidth();
    setButtons(false);
}

void TfrmEditItem::btnRemoveClick()
{
    Tags200 &tags = clips_.tags();
    QListWidget *mainList = clips_.clipList();
    const int i = lbxTitles->currentRow();
    if (i < 0 || i >= tags.Count())
        return;
    {
        // Taking the current row would change the selection and run lbxTitlesClick before the item
        // is removed from tags.
        const QSignalBlocker quiet(lbxTitles);
        delete lbxTitles->takeItem(i);
    }
    delete mainList->takeItem(i);
    // Both lists and the collection lose the same row, so their rows stay aligned.
    tags.Remove(i);
    clearEdits();
    // Selects the row that moved into the gap, or the new last row. Removing row 2 of 3 selects
    // row 1; removing the only item gives -1, no selection.
    const int next = std::min(i, lbxTitles->count() - 1);
    selectTitle(next);
    clips_.selectRow(next);
    // Loads the newly selected item in modify mode and moves the main list's selection to match.
    lbxTitlesClick();
    btnRemove->setEnabled(lbxTitles->count() > 0);
    setButtons(false);
    clips_.UpdateScrollWidth();
}

} // namespace tavro
