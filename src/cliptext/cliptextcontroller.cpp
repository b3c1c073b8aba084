#include "cliptext/cliptextcontroller.h"

#include "core/commands.h"
#include "core/logic/settings.h"
#include "core/qtstrings.h"
#include "core/viewbuilder.h"
#include "cliptext/logic/clipinsert.h"
#include "cliptext/tfrmedititem.h"
#include "document/documentcontroller.h"
#include "document/filecontroller.h"
#include "document/logic/docname.h"
#include "document/tmyr.h"
#include "html/insertioncontroller.h"
#include "platform/desktop.h"
#include "platform/logic/fileio.h"
#include "platform/logic/readback.h"
#include "platform/paths.h"
#include "platform/prompter.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFrame>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSplitter>
#include <QStyledItemDelegate>

#include <functional>

namespace tavro {

namespace {

constexpr int kItemHeight = 13;
constexpr int kMinPanelWidth = 130;

// The list box: reports clicks, double clicks, Enter and keyboard moves the way the window
// handles them, and selects under the pointer in one-click mode.
class ClipListBox : public QListWidget {
public:
    using QListWidget::QListWidget;
    std::function<bool()> oneClick;
    std::function<void()> onClick;
    std::function<void()> onDblClick;
    std::function<void(const QPoint &, const QPoint &)> onRightPress;

protected:
    void mouseMoveEvent(QMouseEvent *e) override
    {
        if (oneClick && oneClick() && e->buttons() == Qt::NoButton) {
            // Only shows which clip a click would insert; inserts nothing.
            const QModelIndex at = indexAt(e->position().toPoint());
            if (at.isValid())
                setCurrentRow(at.row());
            else
                clearSelection();
            return;
        }
        QListWidget::mouseMoveEvent(e);
    }
    void mousePressEvent(QMouseEvent *e) override
    {
        if (e->button() == Qt::RightButton) {
            if (onRightPress)
                onRightPress(e->position().toPoint(), e->globalPosition().toPoint());
            return;
        }
        afterDoubleClick_ = false;
        QListWidget::mousePressEvent(e);
    }
    void mouseReleaseEvent(QMouseEvent *e) override
    {
        QListWidget::mouseReleaseEvent(e);
        if (e->button() != Qt::LeftButton)
            return;
        // The release that ends a double click is no click of its own.
        if (afterDoubleClick_) {
            afterDoubleClick_ = false;
            return;
        }
        if (indexAt(e->position().toPoint()).isValid() && onClick)
            onClick();
    }
    void mouseDoubleClickEvent(QMouseEvent *e) override
    {
        if (e->button() != Qt::LeftButton)
            return;
        afterDoubleClick_ = true;
        // In one-click mode the first click has inserted already.
        if (!(oneClick && oneClick()) && indexAt(e->position().toPoint()).isValid() && onDblClick)
            onDblClick();
    }
    void keyPressEvent(QKeyEvent *e) override
    {
        if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && e->modifiers() == Qt::NoModifier) {
            if (onDblClick)
                onDblClick();
            return;
        }
        const int before = currentRow();
        QListWidget::keyPressEvent(e);
        // Moving the selection with the keyboard is a click too.
        if (currentRow() != before && currentRow() >= 0 && onClick)
            onClick();
    }
    void contextMenuEvent(QContextMenuEvent *e) override
    {
        if (e->reason() != QContextMenuEvent::Keyboard || !onRightPress)
            return;
        const QRect r = currentRow() >= 0 ? visualItemRect(currentItem()) : QRect();
        const QPoint at = r.isValid() ? r.center() : QPoint(-1, -1);
        onRightPress(at, viewport()->mapToGlobal(r.isValid() ? r.center() : QPoint(2, 2)));
    }

private:
    bool afterDoubleClick_ = false;
};

// Each line drawn as the title at the top-left of its rectangle; the selected one on the
// mode's colour.
class ClipDelegate : public QStyledItemDelegate {
public:
    ClipDelegate(std::function<bool()> oneClick, QObject *parent)
        : QStyledItemDelegate(parent), oneClick_(std::move(oneClick))
    {
    }
    void paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const bool selected = option.state & QStyle::State_Selected;
        const QWidget *list = option.widget;
        const bool deep = !list || list->depth() > 8;
        QColor brush = option.palette.color(QPalette::Base);
        QColor pen = option.palette.color(QPalette::Text);
        if (selected) {
            if (oneClick_())
                brush = deep ? QColor(172, 0, 86) : QColor(255, 0, 0);
            else
                brush = deep ? QColor(0, 149, 149) : QColor(0, 128, 128);
            pen = option.palette.color(QPalette::HighlightedText);
        }
        p->save();
        p->fillRect(option.rect, brush);
        p->setPen(pen);
        p->setFont(option.font);
        p->drawText(option.rect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, index.data().toString());
        p->restore();
    }
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // Width: the line in the list's font plus 2, which sets the horizontal extent.
        return QSize(option.fontMetrics.horizontalAdvance(index.data().toString()) + 2, kItemHeight);
    }

private:
    std::function<bool()> oneClick_;
};

// A regular file the editor could hold, read without waiting on a pipe: the item file is
// outside input like any other.
bool readFile(const std::string &path, std::string &bytes)
{
    std::string error;
    return readRegularFile(path, kItemFileLimit, bytes, error);
}

std::vector<std::string> installedFontFamilies()
{
    std::vector<std::string> out;
    for (const QString &f : QFontDatabase::families())
        out.push_back(f.toStdString());
    return out;
}

} // namespace

ClipTextController::ClipTextController(const Context &ctx, InsertionController &insertion,
                                       DocumentController &document, FileController &files, QSplitter &splitter,
                                       QWidget &panel, QObject *parent)
    : QObject(parent), c_(ctx), insertion_(insertion), document_(document), files_(files), splitter_(splitter),
      panel_(panel)
{
}

void ClipTextController::build()
{
    splitter_.setHandleWidth(3);
    panel_.setMinimumWidth(0);

    bevel1_ = new QFrame(&panel_);
    bevel1_->setObjectName(q("Bevel1"));
    bevel1_->setFrameShape(QFrame::Box);
    bevel1_->setFrameShadow(QFrame::Sunken);

    const QFont small(q("MS Sans Serif"), 8);
    auto makeCheck = [&](const char *name, const char *caption, const char *hint) {
        auto *box = new QCheckBox(q(caption), &panel_);
        box->setObjectName(q(name));
        box->setFont(small);
        box->setFocusPolicy(Qt::NoFocus);
        setActionHint(box, q(hint));
        box->adjustSize();
        return box;
    };
    chkStart_ = makeCheck("chkStart", "<Start>",
                          "Start tag only|Toggle inserting starting tag only with no attributes within it");
    chkEnd_ = makeCheck("chkEnd", "</End>", "End tag only|Toggle inserting end tag only with no attributes within it");
    chkQuotes_ = makeCheck("chkQuotes", "Quotes",
                           "Single Quotes|Put the inserted font name containing any space in single quotes");
    chkDouble_ = makeCheck("chkDouble", "Double",
                           "Double Quotes|Put the inserted font name containing any space in double quotes");
    chkQuotes_->setChecked(true);
    chkQuotes_->hide();
    chkDouble_->hide();

    comboBox1_ = new QComboBox(&panel_);
    comboBox1_->setObjectName(q("ComboBox1"));
    comboBox1_->setEditable(false);
    comboBox1_->setFont(small);

    auto *list = new ClipListBox(&panel_);
    listBox1_ = list;
    listBox1_->setObjectName(q("ListBox1"));
    listBox1_->setFont(small);
    listBox1_->setSelectionMode(QAbstractItemView::SingleSelection);
    listBox1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    listBox1_->setMouseTracking(true);
    listBox1_->setContextMenuPolicy(Qt::DefaultContextMenu);
    listBox1_->setItemDelegate(new ClipDelegate([this] { return oneClick(); }, listBox1_));
    list->oneClick = [this] { return oneClick(); };
    list->onClick = [this] { ListBox1Click(); };
    list->onDblClick = [this] { ListBox1DblClick(); };
    list->onRightPress = [this](const QPoint &at, const QPoint &global) {
        PrepareContextMenu(at);
        mnpClips_->popup(global);
    };

    ViewBuilder views(c_.commands, c_.frame.frameWidget());
    mnpClips_ = views.addPopup(q("mnpClips"));
    mnpClips_->setToolTipsVisible(true);
    const std::vector<ViewRow> rows = {
        {"mnpClips", "Insert1", "&Insert", "", "Insert or append the selected item"},
        {"mnpClips", "", "", "", "", MF_Separator},
        {"mnpClips", "Modify1", "&Modify...", "", "Modify the selected item"},
        {"mnpClips", "Add1", "&Add...", "", "Create and add a new item to the current clip items"},
        {"mnpClips", "Insert2", "&Insert...", "", "Create and insert a new item to the current clip items"},
        {"mnpClips", "Remove1", "&Remove...", "", "Remove the selected item from the clip items"},
        {"mnpClips", "", "", "", "", MF_Separator},
        {"mnpClips", "ResetAll1", "Re&set All...", "", "Reset all the items and associated values in the current category to those default"},
        {"mnpClips", "Reload1", "Re&load...", "", "Reload all the current clip items form a clip file"},
        {"mnpClips", "ClearAll1", "Cl&ear All...", "", "Clear up all the current clip items"},
        {"mnpClips", "mnpCase", "&Case (All)", "", "", MF_Submenu},
        {"mnpCase", "mnpUp", "&Upper Case"},
        {"mnpCase", "mnpLow", "&Lower Case"},
        {"mnpCase", "", "", "", "", MF_Separator},
        {"mnpCase", "mnpCapital", "&Capitalization"},
        {"mnpCase", "mnpInv", "&Inversion"},
        {"mnpClips", "", "", "", "", MF_Separator},
        {"mnpClips", "Open1", "&Open", "", "Open the current clip file in the editor"},
    };
    views.addMenuRows(rows);
    mnpCase_ = views.menu(q("mnpCase"));

    panel_.installEventFilter(this);
    ArrangeGroupControls();
}

void ClipTextController::wire()
{
    CommandRegistry &cmd = c_.commands;
    cmd.defineToggle(q("mnuCtxt"), c_.settings.clipTextVisible, [this] { applyVisible(); });
    // The context menu's item commands follow where it was asked for.
    auto onItem = [this] { return contextOnItem_; };
    auto lines = [this] { return listBox1_->count() > 0; };
    auto linesOnItem = [this] { return contextOnItem_ && listBox1_->count() > 0; };
    cmd.define(q("Insert1"), [this] { Insert1Click(); }, onItem);
    cmd.define(q("Modify1"), [this] { Modify1Click(); }, linesOnItem);
    cmd.define(q("Add1"), [this] { Add1Click(); });
    cmd.define(q("Insert2"), [this] { Insert2Click(); }, linesOnItem);
    cmd.define(q("Remove1"), [this] { Remove1Click(); }, linesOnItem);
    cmd.define(q("ResetAll1"), [this] { ResetAll1Click(); });
    cmd.define(q("Reload1"), [this] { Reload1Click(); });
    cmd.define(q("ClearAll1"), [this] { ClearAll1Click(); }, lines);
    cmd.define(q("mnpUp"), [this] { mnpUpClick(); });
    cmd.define(q("mnpLow"), [this] { mnpLowClick(); });
    cmd.define(q("mnpCapital"), [this] { mnpCapitalClick(); });
    cmd.define(q("mnpInv"), [this] { mnpInvClick(); });
    cmd.define(q("Open1"), [this] { Open1Click(); });
    connect(comboBox1_, &QComboBox::activated, this, [this] { ComboBox1Click(); });
    connect(chkQuotes_, &QCheckBox::clicked, this, [this] { chk2QuotesClick(chkQuotes_); });
    connect(chkDouble_, &QCheckBox::clicked, this, [this] { chk2QuotesClick(chkDouble_); });
    connect(&splitter_, &QSplitter::splitterMoved, this, [this] { Splitter1Moved(); });
    // Whoever changes the HTML specification or the CSS level, the group names follow.
    connect(&c_.commands, &CommandRegistry::ran, this, [this](const QString &id) {
        if (id == QLatin1String("mnuOne"))
            listBox1_->viewport()->update();
        if (shownSpec_ != std::pair(c_.settings.html32, c_.settings.css1))
            SpecOptionsChanged();
    });
    connect(&c_.editor, &TmyR::colorsChanged, this, [this] { applyColors(); });
}

QCheckBox *ClipTextController::check(const QString &name) const
{
    for (QCheckBox *b : {chkStart_, chkEnd_, chkQuotes_, chkDouble_})
        if (b->objectName() == name)
            return b;
    return nullptr;
}

int ClipTextController::group() const { return comboBox1_->currentIndex(); }

HtmlVersion ClipTextController::htmlVersion() const
{
    return c_.settings.html32 ? HtmlVersion::Html32 : HtmlVersion::Html40;
}

CssLevel ClipTextController::cssLevel() const
{
    return c_.settings.css1 ? CssLevel::Level1 : CssLevel::Level2;
}

std::string ClipTextController::groupPath(int g) const
{
    const char *name = ItemFileName(g, htmlVersion(), cssLevel());
    if (!name)
        return {};
    return sPath(dataFolder()) + "/" + name;
}

bool ClipTextController::oneClick() const { return c_.settings.oneClick; }

int ClipTextController::selectedRow() const
{
    const QList<QListWidgetItem *> sel = listBox1_->selectedItems();
    return sel.isEmpty() ? -1 : listBox1_->row(sel.first());
}

void ClipTextController::selectRow(int row)
{
    if (row < 0 || row >= listBox1_->count()) {
        listBox1_->clearSelection();
        return;
    }
    listBox1_->setCurrentRow(row);
    listBox1_->item(row)->setSelected(true);
}

// ---- Settings, showing, layout -------------------------------------------------------------

void ClipTextController::applySettings()
{
    const Settings &s = c_.settings;
    shownSpec_ = {s.html32, s.css1};
    FillGroupNames(*comboBox1_);
    if (s.clipItem >= 0 && s.clipItem < comboBox1_->count())
        comboBox1_->setCurrentIndex(s.clipItem);
    chkQuotes_->setChecked(s.quotes);
    chkDouble_->setChecked(!s.quotes);
    ArrangeGroupControls();
}

void ClipTextController::FormShow()
{
    shown_ = true;
    applyColors();
    placeSplitter();
    // A hidden panel reads its item file when it is first shown: a start without it pays nothing.
    if (panel_.isHidden()) {
        loadPending_ = true;
        return;
    }
    LoadGroup();
}

void ClipTextController::applyColors()
{
    for (QWidget *w : {static_cast<QWidget *>(comboBox1_), static_cast<QWidget *>(listBox1_)}) {
        QPalette p = w->palette();
        for (QPalette::ColorRole role : {QPalette::Base, QPalette::Window, QPalette::Button})
            p.setColor(role, c_.editor.background());
        for (QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
            p.setColor(role, c_.editor.textColor());
        w->setPalette(p);
    }
}

void ClipTextController::placeSplitter()
{
    if (panel_.isHidden())
        return;
    const int width = std::max(c_.settings.clipTextWidth, 1);
    const int total = splitter_.width();
    splitter_.setSizes({width, std::max(total - width - splitter_.handleWidth(), 1)});
    pnlClipTextResize();
}

bool ClipTextController::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &panel_ && event->type() == QEvent::Resize)
        pnlClipTextResize();
    if (watched == &panel_ && event->type() == QEvent::Show && loadPending_)
        LoadGroup();
    return QObject::eventFilter(watched, event);
}

void ClipTextController::pnlClipTextResize()
{
    const int w = panel_.width();
    const int h = panel_.height();
    const bool tall = group() == kGroupElements || group() == kGroupFontFaces;
    const int bevel = tall ? 40 : 24;
    const int top = tall ? 18 : 2;
    bevel1_->setGeometry(0, 0, w, bevel);
    comboBox1_->setGeometry(2, top, std::max(w - 5, 0), bevel - top - 2);
    chkStart_->move(4, 1);
    chkEnd_->move(chkStart_->geometry().right() + 5, 1);
    chkQuotes_->move(4, 1);
    // "Double" sits on the row of "Quotes", 4 pixels to the right of it.
    chkDouble_->move(chkQuotes_->geometry().right() + 5, 1);
    listBox1_->setGeometry(0, bevel, w, std::max(h - bevel, 0));
}

void ClipTextController::Splitter1Moved()
{
    if (panel_.width() < kMinPanelWidth && !panel_.isHidden()) {
        const int total = splitter_.width();
        splitter_.setSizes({kMinPanelWidth, std::max(total - kMinPanelWidth - splitter_.handleWidth(), 1)});
    }
    pnlClipTextResize();
    if (!panel_.isHidden())
        c_.settings.clipTextWidth = panel_.width();
}

void ClipTextController::applyVisible()
{
    if (c_.settings.clipTextVisible) {
        panel_.setUpdatesEnabled(false);
        panel_.show();
        panel_.setUpdatesEnabled(true);
        panel_.update();
    } else {
        panel_.hide();
    }
    placeSplitter();
    c_.editor.setFocus();
}

void ClipTextController::ArrangeGroupControls()
{
    const int g = group();
    chkQuotes_->setVisible(g == kGroupFontFaces);
    chkDouble_->setVisible(g == kGroupFontFaces);
    chkStart_->setVisible(g == kGroupElements);
    chkEnd_->setVisible(g == kGroupElements);
    pnlClipTextResize();
}

// ---- Groups and the item file --------------------------------------------------------------

void ClipTextController::FillGroupNames(QComboBox &box) const
{
    box.clear();
    for (const std::string &name : GroupNames(htmlVersion(), cssLevel()))
        box.addItem(qText(name));
    box.setCurrentIndex(0);
}

void ClipTextController::FillClipList(QListWidget &list) const
{
    list.clear();
    for (const ClipItem &item : tags_.Items())
        list.addItem(qText(item.Title));
}

void ClipTextController::UpdateScrollWidth()
{
    // The delegate's widths (line plus 2) are the extent; the view only has to re-measure.
    listBox1_->doItemsLayout();
}

void ClipTextController::LoadGroup()
{
    loadPending_ = false;
    ArrangeGroupControls();
    const int g = group();
    if (g < 0 || g >= kClipGroupCount) {
        UpdateScrollWidth();
        return;
    }
    loadedGroup_ = g;
    loadedPath_ = groupPath(g);
    fileKept_ = false;
    std::string error;
    const bool loaded = LoadItemFile(loadedPath_, tags_, error) || loadInstalledDefault(g);
    rememberFile();
    if (!loaded) {
        // A file never written is built from its set without a word; only a broken one is reported.
        const QFileInfo file(qPath(loadedPath_));
        if (file.exists() || file.isSymLink()) {
            centerMousePointer();
            prompter().message(q(kAppTitle), q(LoadFailureMessage(g)), MsgIcon::None, MsgButtons::Ok);
        }
        BuildDefaultSet(tags_, g, htmlVersion(), cssLevel(), installedFontFamilies());
        SaveGroup();
    }
    FillClipList(*listBox1_);
    UpdateScrollWidth();
}

bool ClipTextController::loadInstalledDefault(int g)
{
    // Only a file never written is taken from the installation; a broken one is the user's to see.
    const QFileInfo own(qPath(loadedPath_));
    const QString folder = installedDataFolder();
    if (own.exists() || own.isSymLink() || folder.isEmpty())
        return false;
    std::string error;
    if (!LoadItemFile(sPath(folder) + "/" + ItemFileName(g, htmlVersion(), cssLevel()), tags_, error))
        return false;
    SaveGroup(); // the user's own copy, read from now on
    return true;
}

void ClipTextController::rememberFile()
{
    std::string error;
    const ReadBack read = readForWriteBack(loadedPath_, kItemFileLimit, fileBytes_, error);
    fileExisted_ = read == ReadBack::Whole;
    fileKept_ = !mayWriteBack(read);
    cleanForm_ = tags_.Save();
}

bool ClipTextController::fileChangedBehindUs() const
{
    std::string now;
    const bool exists = readFile(loadedPath_, now);
    return exists != fileExisted_ || now != fileBytes_;
}

void ClipTextController::SaveGroup()
{
    if (loadedPath_.empty() || fileKept_)
        return;
    std::string error;
    // A file that cannot be written is silently not written; the collection stays as it is.
    if (SaveItemFile(loadedPath_, tags_, error))
        rememberFile();
}

void ClipTextController::WriteBack()
{
    if (!tags_.IsModified())
        return;
    // The file was rewritten elsewhere (opened in the editor and saved, say) while the
    // collection holds nothing of its own: the newer file is kept, not overwritten.
    if (tags_.Save() == cleanForm_ && fileChangedBehindUs())
        return;
    SaveGroup();
}

void ClipTextController::FormClose()
{
    if (loadedPath_.empty())
        return;
    if (tags_.Save() == cleanForm_ && fileChangedBehindUs())
        return;
    SaveGroup();
}

void ClipTextController::ComboBox1Click()
{
    // What an earlier load left unwritten goes to its own file before the next group is read.
    WriteBack();
    c_.settings.clipItem = group();
    LoadGroup();
}

void ClipTextController::SpecOptionsChanged()
{
    const int position = group();
    if (shown_)
        WriteBack();
    shownSpec_ = {c_.settings.html32, c_.settings.css1};
    FillGroupNames(*comboBox1_);
    if (position >= 0 && position < comboBox1_->count())
        comboBox1_->setCurrentIndex(position);
    if (!shown_)
        return;
    ComboBox1Click();
    ArrangeGroupControls();
}

// ---- Inserting -----------------------------------------------------------------------------

void ClipTextController::InsertSelected()
{
    const int row = selectedRow();
    if (row < 0 || row >= tags_.Count())
        return;
    const ClipItem &clip = tags_.Item(row);
    ClipInsertOptions options;
    options.startTag = chkStart_->isChecked();
    options.endTag = chkEnd_->isChecked();
    options.singleQuotes = chkQuotes_->isChecked();
    options.doubleQuotes = chkDouble_->isChecked();
    if (insertion_.autoIndent())
        options.indent = std::string(LeadingBlanks(insertion_.lineBeforeCaret()));
    if (const auto ins = ClipInsertionFor(group(), clip.Title, clip.Body, options)) {
        TagTexts texts;
        texts.start = ins->start;
        texts.end = ins->end;
        texts.kind = ins->marker ? InsertKind::TagButton : InsertKind::Replace;
        texts.indents = false; // the insertion carries the indentation already
        insertion_.Insert(texts);
    }
    c_.editor.setFocus();
}

void ClipTextController::ListBox1Click()
{
    if (oneClick())
        InsertSelected();
}

void ClipTextController::ListBox1DblClick() { InsertSelected(); }

void ClipTextController::chk2QuotesClick(QCheckBox *box)
{
    if (chkQuotes_->isChecked() && chkDouble_->isChecked())
        (box == chkQuotes_ ? chkDouble_ : chkQuotes_)->setChecked(false);
    c_.settings.quotes = chkQuotes_->isChecked();
}

// ---- Context menu --------------------------------------------------------------------------

void ClipTextController::PrepareContextMenu(const QPoint &at)
{
    mnpCase_->menuAction()->setVisible(listBox1_->count() > 0);
    const QModelIndex under = listBox1_->indexAt(at);
    contextOnItem_ = under.isValid();
    if (contextOnItem_)
        selectRow(under.row());
    c_.commands.refresh();
}

void ClipTextController::Insert1Click()
{
    InsertSelected();
    WriteBack();
}

bool ClipTextController::editItems(int mode)
{
    TfrmEditItem dialog(*this, c_.editor, c_.frame.frameWidget());
    dialog.setMode(static_cast<TfrmEditItem::Mode>(mode));
    return dialog.exec() == QDialog::Accepted;
}

void ClipTextController::Modify1Click()
{
    editItems(static_cast<int>(TfrmEditItem::Mode::Modify));
    WriteBack();
}

void ClipTextController::Add1Click()
{
    const int scroll = listBox1_->verticalScrollBar()->value();
    const int row = selectedRow();
    const bool ok = editItems(static_cast<int>(TfrmEditItem::Mode::Add));
    FillClipList(*listBox1_);
    UpdateScrollWidth();
    if (ok) {
        selectRow(listBox1_->count() - 1);
        listBox1_->scrollToBottom();
    } else {
        selectRow(row);
        listBox1_->verticalScrollBar()->setValue(scroll);
    }
    WriteBack();
}

void ClipTextController::Insert2Click()
{
    const int scroll = listBox1_->verticalScrollBar()->value();
    const int row = selectedRow();
    editItems(static_cast<int>(TfrmEditItem::Mode::Insert));
    FillClipList(*listBox1_);
    UpdateScrollWidth();
    if (listBox1_->count() > 0) {
        selectRow(row);
        listBox1_->verticalScrollBar()->setValue(scroll);
    }
    WriteBack();
}

void ClipTextController::Remove1Click()
{
    const int row = selectedRow();
    if (row < 0)
        return;
    centerMousePointer();
    if (prompter().ask(q("Remove Item - Tavro"), q("The selected item is being removed from the list!\nProceed?"),
                       MsgIcon::Warning, MsgButtons::YesNo, Answer::No)
        == Answer::Yes) {
        const int scroll = listBox1_->verticalScrollBar()->value();
        delete listBox1_->takeItem(row);
        tags_.Remove(row);
        selectRow(std::min(row, listBox1_->count() - 1));
        listBox1_->verticalScrollBar()->setValue(scroll);
        UpdateScrollWidth();
    }
    WriteBack();
}

void ClipTextController::ResetAll1Click()
{
    centerMousePointer();
    if (prompter().ask(q("Reset All - Tavro"),
                       q("All the current items and their associated strings will be set to those default losing "
                         "all your customized values!\n\nProceed anyway?"),
                       MsgIcon::Warning, MsgButtons::YesNo, Answer::No)
            == Answer::Yes
        && BuildDefaultSet(tags_, group(), htmlVersion(), cssLevel(), installedFontFamilies())) {
        SaveGroup();
        FillClipList(*listBox1_);
        UpdateScrollWidth();
    }
    selectRow(0);
    WriteBack();
}

void ClipTextController::Reload1Click()
{
    const int scroll = listBox1_->verticalScrollBar()->value();
    const int row = selectedRow();
    if (!loadedPath_.empty()) {
        std::string error;
        LoadItemFile(loadedPath_, tags_, error);
        rememberFile();
    }
    FillClipList(*listBox1_);
    UpdateScrollWidth();
    if (listBox1_->count() > 0) {
        selectRow(std::min(row, listBox1_->count() - 1));
        listBox1_->verticalScrollBar()->setValue(scroll);
    }
    WriteBack();
}

void ClipTextController::ClearAll1Click()
{
    centerMousePointer();
    if (prompter().ask(q("Clear All - Tavro"), q("All the current items are being removed!\n\nProceed anyway?"),
                       MsgIcon::Warning, MsgButtons::YesNo, Answer::No)
        == Answer::Yes) {
        tags_.Clear();
        if (const char *description = ClearAllDescription(group(), htmlVersion(), cssLevel()))
            tags_.SetDescription(description);
        FillClipList(*listBox1_);
        UpdateScrollWidth();
    }
    WriteBack();
}

void ClipTextController::caseAll(const char *question, const char *caption, void (Tags200::*op)())
{
    const int row = selectedRow();
    if (row < 0)
        return;
    if (prompter().ask(q(caption), q(question), MsgIcon::Question, MsgButtons::YesNo, Answer::No) != Answer::Yes)
        return;
    (tags_.*op)();
    SaveGroup();
    const int scroll = listBox1_->verticalScrollBar()->value();
    FillClipList(*listBox1_);
    UpdateScrollWidth();
    selectRow(row);
    listBox1_->verticalScrollBar()->setValue(scroll);
}

void ClipTextController::mnpUpClick()
{
    caseAll("All the current Clip items and their associated strings are being upper-cased. Proceed?",
            "Upper-case cliptext - Tavro", &Tags200::UpperCaseAll);
}

void ClipTextController::mnpLowClick()
{
    caseAll("All the current Clip items and their associated strings are being lower-cased. Proceed?",
            "Lower-case cliptext - Tavro", &Tags200::LowerCaseAll);
}

void ClipTextController::mnpCapitalClick()
{
    caseAll("All the current Clip items and their associated strings are being capitalized. Proceed?",
            "Capitalize cliptext - Tavro", &Tags200::CapitalizeAll);
}

void ClipTextController::mnpInvClick()
{
    caseAll("All the cases of current Clip items and their associated strings are being inverted. Proceed?",
            "Invert cliptext cases - Tavro", &Tags200::InvertCaseAll);
}

void ClipTextController::Open1Click()
{
    if (loadedPath_.empty())
        return;
    // The file on disk shows what the list shows.
    WriteBack();
    if (!document_.ConfirmSaveChanges())
        return;
    // Read once, by the load flow, whose checks refuse a pipe or device before opening it; only a
    // file that is not there or may not be read is reported here, with the document untouched.
    if (!QFileInfo(qPath(loadedPath_)).isReadable()) {
        prompter().message(q(kAppTitle), qText("Cannot open \"" + loadedPath_ + "\""), MsgIcon::Error, MsgButtons::Ok);
        return;
    }
    files_.OpenDocument(loadedPath_);
    c_.frame.UpdateCaretPosition();
    c_.editor.setFocus();
}

} // namespace tavro
