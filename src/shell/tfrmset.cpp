/*
 * Builds the options dialog's three tab pages, fills them from the live settings, the settings
 * file's browser list and the system's associations, and writes them back. Each page keeps a
 * snapshot of what was last loaded or applied: generalSnapshot_, browsers_ and associated_. Apply
 * is enabled only while the visible page differs from its snapshot, and changing tabs re-runs that
 * test through PageControl1Change. OK writes all three pages into one loaded IniFile and saves it
 * once, while Apply writes only the current page; either then calls the applied callback. FormShow
 * must run after the build methods, because it fills the widgets they create.
 */
#include "shell/tfrmset.h"


#include "core/helprequest.h"
#include "core/logic/inifile.h"
#include "core/logic/settings.h"
#include "core/qtstrings.h"
#include "platform/desktop.h"
#include "platform/paths.h"
#include "platform/prompter.h"
#include "shell/associations.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace tavro {

namespace {

// The new button gets a standard style icon, an object name and a hint passed to setActionHint.
// The parent owns it.
QPushButton *button(const char *name, const char *caption, const char *hint, QStyle::StandardPixmap picture,
                    QWidget *parent)
{
    auto *b = new QPushButton(parent->style()->standardIcon(picture), q(caption), parent);
    b->setObjectName(q(name));
    setActionHint(b, q(hint));
    return b;
}

// The object name matters, because FormShow later looks one of the General boxes up by its name
// with findChild.
QCheckBox *check(const char *name, const char *caption, QWidget *parent)
{
    auto *c = new QCheckBox(q(caption), parent);
    c->setObjectName(q(name));
    return c;
}

QLabel *label(const char *name, const QString &caption, QWidget *parent)
{
    auto *l = new QLabel(caption, parent);
    l->setObjectName(q(name));
    return l;
}

} // namespace

// The window flags keep a title bar, system menu and close button but no minimise or maximise
// button. The pages are built before FormShow fills them. The current page is set before
// currentChanged is connected, so the explicit PageControl1Change call below is what sets Apply's
// state for the opening page.
TfrmSet::TfrmSet(Settings &settings, Page page, std::function<void()> applied, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      settings_(settings), applied_(std::move(applied))
{
    setObjectName(QStringLiteral("TfrmSet"));
    setWindowTitle(q(kOptionsCaption));
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    buildGeneral();
    buildHtml();
    buildFileAssoc();

    btnOK = button("btnOK", "&OK", "Apply all settings set in every page and close the dialog box|",
                   QStyle::SP_DialogOkButton, this);
    // As the default button, OK is triggered by Enter anywhere in the dialog.
    btnOK->setDefault(true);
    btnCancel = button("btnCancel", "&Cancel", "Just close the dialog box|", QStyle::SP_DialogCancelButton, this);
    btnHelp = button("btnHelp", "&Help", "Brinp up a help topic on the currently active page|",
                     QStyle::SP_DialogHelpButton, this);
    btnApply = button("btnApply", "&Apply", "Apply settings on the current page only without closing the dialog box|",
                      QStyle::SP_DialogApplyButton, this);

    auto *outer = new QVBoxLayout(this);
    outer->addWidget(PageControl1, 1);
    auto *row = new QHBoxLayout;
    row->addStretch(1);
    for (QPushButton *b : {btnOK, btnCancel, btnHelp, btnApply})
        row->addWidget(b);
    outer->addLayout(row);

    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    // Cancel writes nothing, but anything an earlier Apply saved stays in the settings file.
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    // The Help button and F1 open the visible page's topic.
    bindHelp(this, btnHelp, [this] { return kOptionsHelpContexts[PageControl1->currentIndex()]; });
    connect(btnApply, &QPushButton::clicked, this, [this] { btnApplyClick(); });

    FormShow();
    PageControl1->setCurrentIndex(page);
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] { PageControl1Change(); });
    PageControl1Change();

    // A dialog box of one size: no resizing, no minimise or maximise button.
    setFixedSize(QSize(497, 330).expandedTo(sizeHint()));
    // Centred on the screen, as the dialog always opens.
    if (QScreen *screen = parent ? parent->screen() : QApplication::primaryScreen())
        move(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, frameSize(), screen->availableGeometry()).topLeft());
}

// The switches fill the grid column by column, four to a column: switch i goes to row i % 4 and
// column i / 4. With eight switches, switch 4 starts the second column at row 0. Row 4 then holds
// the extension row across both columns, and row 5 takes the spare height.
void TfrmSet::buildGeneral()
{
    tbsGeneral = new QWidget(PageControl1);
    tbsGeneral->setObjectName(QStringLiteral("tbsGeneral"));
    auto *grid = new QGridLayout(tbsGeneral);
    const auto switches = generalSwitches();
    for (std::size_t i = 0; i < switches.size(); ++i) {
        QCheckBox *c = check(switches[i].box, switches[i].caption, tbsGeneral);
        setActionHint(c, q(switches[i].hint));
        generalChecks[i] = c;
        grid->addWidget(c, int(i % 4), int(i / 4));
        connect(c, &QCheckBox::clicked, this, [this] { GeneralChksClick(); });
    }
    lblDext = label("lblDext", QStringLiteral("Default Extension :"), tbsGeneral);
    cbDext = new QComboBox(tbsGeneral);
    cbDext->setObjectName(QStringLiteral("cbDext"));
    // The combo is editable but never turns typed text into a list item. The typed text is read
    // back through currentText, and its length is capped below.
    cbDext->setEditable(true);
    cbDext->setInsertPolicy(QComboBox::NoInsert);
    cbDext->lineEdit()->setMaxLength(kDefaultExtensionMaxLength);
    setActionHint(cbDext, QStringLiteral("Select or type in an extension to automatically append to a file with no "
                                         "extension when saving it|"));
    lblDext->setBuddy(cbDext);
    auto *ext = new QHBoxLayout;
    ext->addWidget(lblDext);
    ext->addWidget(cbDext);
    ext->addStretch(1);
    grid->addLayout(ext, 4, 0, 1, 2);
    grid->setRowStretch(5, 1);
    // Picking a listed extension runs the full General comparison. Typing goes to cbDextChange
    // instead, which can only turn Apply on.
    connect(cbDext, &QComboBox::activated, this, [this] { GeneralChksClick(); });
    connect(cbDext->lineEdit(), &QLineEdit::textEdited, this, [this] { cbDextChange(); });
    PageControl1->addTab(tbsGeneral, QStringLiteral("General"));
}

void TfrmSet::buildHtml()
{
    tbsHtml = new QWidget(PageControl1);
    tbsHtml->setObjectName(QStringLiteral("tbsHtml"));
    auto *box = new QVBoxLayout(tbsHtml);
    lblUserb = label("lblUserb", QStringLiteral("External Browsers to view HTML documents"), tbsHtml);
    cbUserb = new QComboBox(tbsHtml);
    cbUserb->setObjectName(QStringLiteral("cbUserb"));
    lblUserb->setBuddy(cbUserb);
    btnUserb = new QPushButton(QStringLiteral("Add..."), tbsHtml);
    btnUserb->setObjectName(QStringLiteral("btnUserb"));
    setActionHint(btnUserb, QStringLiteral("Open up an open dialog box to add external web browsers for HTML to the list|"));
    btnRmv = new QPushButton(QStringLiteral("&Remove"), tbsHtml);
    btnRmv->setObjectName(QStringLiteral("btnRmv"));
    setActionHint(btnRmv, QStringLiteral("Remove current item from the list|"));
    box->addWidget(lblUserb);
    box->addWidget(cbUserb);
    auto *row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(btnUserb);
    row->addWidget(btnRmv);
    box->addLayout(row);
    box->addStretch(1);
    // activated fires only on a user's pick, not on fillBrowsers' setCurrentIndex, so refilling
    // the list does not run cbUserbChange by itself.
    connect(cbUserb, &QComboBox::activated, this, [this] { cbUserbChange(); });
    connect(btnUserb, &QPushButton::clicked, this, [this] { btnUserbClick(); });
    connect(btnRmv, &QPushButton::clicked, this, [this] { btnRmvClick(); });
    PageControl1->addTab(tbsHtml, QStringLiteral("HTML"));
}

// The association boxes fill five rows per column below Label1: box i sits at row 1 + i % 5 and
// column i / 5. For example, box 7 lands at row 3, column 1. chkAA and Label2 take rows 6 and 7
// beneath them.
void TfrmSet::buildFileAssoc()
{
    tbsFileAssoc = new QWidget(PageControl1);
    tbsFileAssoc->setObjectName(QStringLiteral("tbsFileAssoc"));
    auto *grid = new QGridLayout(tbsFileAssoc);
    Label1 = label("Label1", QStringLiteral("Associations done or to be done :"), tbsFileAssoc);
    // The caption's carriage returns are stripped, leaving only line feeds as the label's breaks.
    Label2 = label("Label2",
                   QStringLiteral("Make a check mark in a box on the left side of\r\neach extension to associate it "
                                  "with Tavro or\r\nremove that mark to dissociate that extension.")
                       .remove(QLatin1Char('\r')),
                   tbsFileAssoc);
    grid->addWidget(Label1, 0, 0, 1, 2);
    const auto rows = associationRows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        QCheckBox *c = check(rows[i].box, rows[i].caption, tbsFileAssoc);
        assocChecks[i] = c;
        grid->addWidget(c, 1 + int(i % 5), int(i / 5));
        // The loop index is captured by value, so each handler knows its own row. setChecked does
        // not emit clicked, so ticking sibling boxes here does not re-enter their handlers.
        connect(c, &QCheckBox::clicked, this, [this, i](bool on) {
            // Extensions of one file type share its association: their boxes move together.
            const auto all = associationRows();
            for (std::size_t j = 0; j < all.size(); ++j)
                if (std::string_view(all[j].mime) == all[i].mime)
                    assocChecks[j]->setChecked(on);
            AssocChksClick();
        });
    }
    chkAA = check("chkAA", "Associate All", tbsFileAssoc);
    setActionHint(chkAA, QStringLiteral("Toggle selecting all the listed extensions|"));
    grid->addWidget(chkAA, 6, 0);
    grid->addWidget(Label2, 7, 0, 1, 2);
    grid->setRowStretch(8, 1);
    connect(chkAA, &QCheckBox::clicked, this, [this] { chkAAClick(); });
    PageControl1->addTab(tbsFileAssoc, QStringLiteral("File Association"));
}

// ---- Showing --------------------------------------------------------------------------------

void TfrmSet::FormShow()
{
    // Every page is refilled from its source and the snapshots are retaken, with Apply switched
    // off. Any unapplied edits in the widgets are therefore discarded on each call.
    cbDext->clear();
    for (const char *item : defaultExtensionItems())
        cbDext->addItem(q(item));
    cbDext->setCurrentIndex(0);
    // The first listed item is selected, then the edit text is replaced by the stored extension.
    // The shown text therefore need not be one of the listed items.
    cbDext->setEditText(qText(settings_.defaultExtension));

    const GeneralPage page = GeneralPageFrom(settings_);
    for (std::size_t i = 0; i < generalChecks.size(); ++i)
        generalChecks[i]->setChecked(page.switches[i]);
    // There is no Internet Explorer to add Tavro to.
    QCheckBox *ie = findChild<QCheckBox *>(QStringLiteral("chkIE"));
    ie->setChecked(false);
    ie->setEnabled(false);

    // browsers_ is read from the settings file on disk each time the dialog is filled, together
    // with the designated browser from the live settings.
    browsers_ = ReadBrowserList(IniFile::load(sPath(settingsFilePath())), settings_.designatedBrowser);
    fillBrowsers();

    const auto rows = associationRows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // associated_ holds the system's state per row as found now. Later comparisons and writes
        // go against it, not against how the boxes were first ticked.
        associated_[i] = IsAssociated(rows[i]);
        assocChecks[i]->setChecked(associated_[i]);
    }

    // The snapshot is read back from the widgets after filling them, so the comparison in
    // GeneralChksClick starts equal.
    generalSnapshot_ = generalPage();
    btnApply->setEnabled(false);
    btnRmv->setEnabled(RemoveEnabled(browsers_));
}

// Comparing the address with the first element's address picks out entry 0 even if another entry
// has the same text. Entry 0 is always shown as the kNoBrowser caption, and the others are shown
// as paths.
void TfrmSet::fillBrowsers()
{
    cbUserb->clear();
    for (const std::string &e : browsers_.entries)
        cbUserb->addItem(&e == &browsers_.entries.front() ? q(kNoBrowser) : qPath(e));
    cbUserb->setCurrentIndex(browsers_.selected);
}

// The extension is the combo's edit text, so typed text that is not in the list counts.
GeneralPage TfrmSet::generalPage() const
{
    GeneralPage page;
    for (std::size_t i = 0; i < generalChecks.size(); ++i)
        page.switches[i] = generalChecks[i]->isChecked();
    page.extension = cbDext->currentText().toStdString();
    return page;
}

// The boxes are read in the same order as associated_, so the two arrays compare directly.
std::array<bool, 10> TfrmSet::assocBoxes() const
{
    std::array<bool, 10> on{};
    for (std::size_t i = 0; i < on.size(); ++i)
        on[i] = assocChecks[i]->isChecked();
    return on;
}

// ---- Apply's enabling -------------------------------------------------------------------

void TfrmSet::PageControl1Change()
{
    // Apply reflects the visible page only. Its state is recomputed from the newly shown page's
    // own test, whatever the page just left still holds unapplied.
    switch (PageControl1->currentIndex()) {
    case General:
        GeneralChksClick();
        break;
    case Html:
        cbUserbChange();
        cbUserb->setFocus();
        break;
    case FileAssoc:
        // On the association page, Associate All is first brought in line with the boxes before
        // Apply is judged.
        tbsFileAssocShow();
        AssocChksClick();
        break;
    }
}

// Apply is on exactly when any switch or the extension differs from the snapshot, so undoing a
// change turns it off again.
void TfrmSet::GeneralChksClick() { btnApply->setEnabled(generalPage() != generalSnapshot_); }

void TfrmSet::cbDextChange()
{
    // Typing can only turn Apply on: text typed back to the snapshot value leaves it on until a
    // switch click or a pick re-runs GeneralChksClick.
    if (generalPage().extension != generalSnapshot_.extension)
        btnApply->setEnabled(true);
}

void TfrmSet::cbUserbChange()
{
    // A negative index means no item is current, and the stored selection is then left as it was.
    if (cbUserb->currentIndex() >= 0)
        browsers_.selected = cbUserb->currentIndex();
    btnApply->setEnabled(HtmlApplyEnabled(browsers_));
    btnRmv->setEnabled(RemoveEnabled(browsers_));
}

// Associate All is ticked when every box is ticked and unticked when none is. With a mix it keeps
// whatever state it had.
void TfrmSet::tbsFileAssocShow()
{
    const auto on = assocBoxes();
    if (std::all_of(on.begin(), on.end(), [](bool b) { return b; }))
        chkAA->setChecked(true);
    else if (std::none_of(on.begin(), on.end(), [](bool b) { return b; }))
        chkAA->setChecked(false);
}

void TfrmSet::chkAAClick()
{
    // Every box follows Associate All, so the per-type linking in the box handlers is not needed
    // here.
    for (QCheckBox *c : assocChecks)
        c->setChecked(chkAA->isChecked());
    AssocChksClick();
}

void TfrmSet::AssocChksClick() { btnApply->setEnabled(assocBoxes() != associated_); }

// ---- The browser list ---------------------------------------------------------------------

void TfrmSet::btnUserbClick()
{
    // The file dialog starts in the selected browser's folder. While entry 0, the no-browser
    // entry, is selected, no directory is set.
    FileDialogRequest request;
    request.caption = q(kSelectBrowserCaption);
    if (browsers_.selected > 0)
        request.directory = QFileInfo(qPath(browsers_.entries[std::size_t(browsers_.selected)])).absolutePath();
    request.filter = q(kBrowserFilter);
    request.filterIndex = kBrowserFilterIndex;
    request.acceptLabel = QStringLiteral("&Add");
    const auto chosen = prompter().openFile(request);
    // A cancelled dialog or an empty name adds nothing, yet the Apply and Remove states are still
    // recomputed below.
    if (chosen && !chosen->fileName.isEmpty()) {
        AddBrowser(browsers_, bytePath(chosen->fileName));
        fillBrowsers();
    }
    cbUserbChange();
    // If Remove is still off after the recomputation, Apply is turned on regardless of
    // HtmlApplyEnabled's verdict.
    if (!btnRmv->isEnabled())
        btnApply->setEnabled(true);
    cbUserb->setFocus();
}

void TfrmSet::btnRmvClick()
{
    // Removal happens only while RemoveEnabled allows it. Apply is enabled afterwards even when
    // nothing was removed.
    if (RemoveEnabled(browsers_)) {
        RemoveBrowser(browsers_);
        fillBrowsers();
    }
    cbUserb->setFocus();
    btnRmv->setEnabled(RemoveEnabled(browsers_));
    btnApply->setEnabled(true);
}

// ---- Writing ------------------------------------------------------------------------------

void TfrmSet::writeGeneral(IniFile &ini)
{
    const GeneralPage page = generalPage();
    ApplyGeneralPage(page, settings_, ini);
    // The snapshot moves to what was just written, so Apply stays off until the page next differs
    // from it.
    generalSnapshot_ = page;
}

void TfrmSet::writeHtml(IniFile &ini) { ApplyHtmlPage(browsers_, settings_, ini); }

void TfrmSet::writeFileAssoc(IniFile &ini)
{
    // Only rows whose box differs from associated_ are touched. associated_ changes only on
    // success, so a failed row keeps differing and is tried again on the next OK or Apply; each
    // failing row shows its own message.
    const auto rows = associationRows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const bool on = assocChecks[i]->isChecked();
        if (on == associated_[i])
            continue;
        if (on ? Associate(rows[i], ini) : Dissociate(rows[i], ini))
            associated_[i] = on;
        else
            prompter().message(q(kAssociationFailedCaption), q(kAssociationFailedText), MsgIcon::None, MsgButtons::Ok);
    }
}

void TfrmSet::writePage(int page, IniFile &ini)
{
    // page comes from currentIndex, so a value outside the three pages, such as -1, writes
    // nothing.
    switch (page) {
    case General: writeGeneral(ini); break;
    case Html: writeHtml(ini); break;
    case FileAssoc: writeFileAssoc(ini); break;
    }
}

void TfrmSet::btnOKClick()
{
    // All pages write into one IniFile, so the settings file is read once and saved once. applied_
    // runs only if it was given, and it runs before the dialog closes.
    const std::string path = sPath(settingsFilePath());
    IniFile ini = IniFile::load(path);
    for (int page : {General, Html, FileAssoc})
        writePage(page, ini);
    ini.save(path);
    if (applied_)
        applied_();
    accept();
}

void TfrmSet::btnApplyClick()
{
    const std::string path = sPath(settingsFilePath());
    IniFile ini = IniFile::load(path);
    // Only the visible page is written. Apply then turns itself off until that page differs again.
    writePage(PageControl1->currentIndex(), ini);
    ini.save(path);
    if (applied_)
        applied_();
    btnApply->setEnabled(false);
    pointAt(btnCancel);
}

// The topic is looked up by the current page index, as in the lookup passed to bindHelp.
void TfrmSet::btnHelpClick() { requestHelp(this, kOptionsHelpContexts[PageControl1->currentIndex()]); }

} // namespace tavro
