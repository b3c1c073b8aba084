// The cliptext panel's widgets: the group list, the clip list with its painting and clicks,
// the option boxes, and how the panel is shown and laid out beside the editor.
#include "cliptext/cliptextcontroller.h"

#include "cliptext/cliptextids.h"
#include "core/coreids.h"
#include "core/commands.h"
#include "core/logic/settings.h"
#include "core/qtstrings.h"
#include "core/viewbuilder.h"
#include "document/tmyr.h"
#include "platform/desktop.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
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

// kItemHeight is the fixed line height that sizeHint reports. kMinPanelWidth is the narrowest a
// shown panel may be dragged to in Splitter1Moved.
constexpr int kItemHeight = 13;
constexpr int kMinPanelWidth = 130;

// The list box: reports clicks, double clicks, Enter and keyboard moves the way the window
// handles them, and selects under the pointer in one-click mode.
class ClipListBox : public QListWidget {
public:
    using QListWidget::QListWidget;
    // build() sets these callbacks, and each call site checks that one is set before calling it.
    std::function<bool()> oneClick;
    std::function<void()> onClick;
    std::function<void()> onDblClick;
    std::function<void(const QPoint &, const QPoint &)> onRightPress;

protected:
    void mouseMoveEvent(QMouseEvent *e) override
    {
        // This applies only to hovering with no button down in one-click mode. Hovering off every
        // line clears the selection, so a click there inserts nothing, because InsertSelected
        // needs a selected line.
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
        // A right press never reaches the base class, so it does not select by itself.
        // PrepareContextMenu selects the line under it instead.
        if (e->button() == Qt::RightButton) {
            if (onRightPress)
                onRightPress(e->position().toPoint(), e->globalPosition().toPoint());
            return;
        }
        // Each fresh press clears the flag, so only the release straight after a double-click
        // event is skipped.
        afterDoubleClick_ = false;
        QListWidget::mousePressEvent(e);
    }
    void mouseReleaseEvent(QMouseEvent *e) override
    {
        QListWidget::mouseReleaseEvent(e);
        // The base class runs first, so the selection is already updated when onClick reads it.
        if (e->button() != Qt::LeftButton)
            return;
        // The release that ends a double click is no click of its own.
        if (afterDoubleClick_) {
            afterDoubleClick_ = false;
            return;
        }
        // A release over empty space below the lines is not a click.
        if (indexAt(e->position().toPoint()).isValid() && onClick)
            onClick();
    }
    void mouseDoubleClickEvent(QMouseEvent *e) override
    {
        if (e->button() != Qt::LeftButton)
            return;
        // Qt delivers the second press of a double click as this event, not as mousePressEvent.
        // The flag therefore survives until the next release, which mouseReleaseEvent then skips.
        afterDoubleClick_ = true;
        // In one-click mode the first click has inserted already.
        if (!(oneClick && oneClick()) && indexAt(e->position().toPoint()).isValid() && onDblClick)
            onDblClick();
    }
    void keyPressEvent(QKeyEvent *e) override
    {
        // Enter or Return without modifiers inserts like a double click, even in one-click mode,
        // and is not passed on to the base class.
        if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && e->modifiers() == Qt::NoModifier) {
            if (onDblClick)
                onDblClick();
            return;
        }
        // Comparing the row before and after counts only a real move. An arrow key at the first or
        // last line leaves the row unchanged and inserts nothing.
        const int before = currentRow();
        QListWidget::keyPressEvent(e);
        // Moving the selection with the keyboard is a click too.
        if (currentRow() != before && currentRow() >= 0 && onClick)
            onClick();
    }
    void contextMenuEvent(QContextMenuEvent *e) override
    {
        // Only keyboard requests are handled here, since mouse ones are taken in mousePressEvent.
        // With no current line, (-1, -1) is outside every line, so PrepareContextMenu sees no
        // item, and the menu opens near the viewport's top-left corner.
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
        // depth is the bit depth of the list's paint device. No widget, or more than 8 bits, picks
        // the first colour of each pair below.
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
        // The whole rectangle is filled, so the selection colour spans the full row width and not
        // just the text.
        p->fillRect(option.rect, brush);
        p->setPen(pen);
        p->setFont(option.font);
        p->drawText(option.rect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, index.data().toString());
        p->restore();
    }
    // Every line is 13 pixels high whatever the font. A title 60 pixels wide gives a 62 by 13
    // hint.
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // Width: the line in the list's font plus 2, which sets the horizontal extent.
        return QSize(option.fontMetrics.horizontalAdvance(index.data().toString()) + 2, kItemHeight);
    }

private:
    std::function<bool()> oneClick_;
};

} // namespace

void ClipTextController::build()
{
    splitter_.setHandleWidth(3);
    panel_.setMinimumWidth(0);

    bevel1_ = new QFrame(&panel_);
    bevel1_->setObjectName(q("Bevel1"));
    bevel1_->setFrameShape(QFrame::Box);
    bevel1_->setFrameShadow(QFrame::Sunken);

    // This one font is shared by the check boxes, the group box and the list.
    const QFont small(q("MS Sans Serif"), 8);
    auto makeCheck = [&](const char *name, const char *caption, const char *hint) {
        auto *box = new QCheckBox(q(caption), &panel_);
        box->setObjectName(q(name));
        box->setFont(small);
        box->setFocusPolicy(Qt::NoFocus);
        setActionHint(box, q(hint));
        return box;
    };
    chkStart_ = makeCheck("chkStart", "<Start>",
                          "Start tag only|Toggle inserting starting tag only with no attributes within it");
    chkEnd_ = makeCheck("chkEnd", "</End>", "End tag only|Toggle inserting end tag only with no attributes within it");
    chkQuotes_ = makeCheck("chkQuotes", "Quotes",
                           "Single Quotes|Put the inserted font name containing any space in single quotes");
    chkDouble_ = makeCheck("chkDouble", "Double",
                           "Double Quotes|Put the inserted font name containing any space in double quotes");
    // Quotes starts checked, and both quote boxes stay hidden until ArrangeGroupControls shows
    // them for the font-face group. applySettings later sets both from the stored choice.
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
    // The delegate and the list read oneClick through lambdas on every paint and mouse event, so a
    // changed setting applies at once without rewiring. The delegate is owned by the list.
    listBox1_->setItemDelegate(new ClipDelegate([this] { return oneClick(); }, listBox1_));
    list->oneClick = [this] { return oneClick(); };
    list->onClick = [this] { ListBox1Click(); };
    list->onDblClick = [this] { ListBox1DblClick(); };
    // A right press first selects the line and refreshes the enabled commands, then opens the menu
    // at the global point.
    list->onRightPress = [this](const QPoint &at, const QPoint &global) {
        PrepareContextMenu(at);
        mnpClips_->popup(global);
    };

    ViewBuilder views(c_.commands, c_.frame.frameWidget());
    mnpClips_ = views.addPopup(q("mnpClips"));
    mnpClips_->setToolTipsVisible(true);
    // Each row names its parent menu first. The MF_Submenu row creates mnpCase, which the
    // following case rows name as their parent.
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

    // The panel filter turns Resize into a relayout and Show into arranging plus the deferred
    // load. ArrangeGroupControls below returns at once while the panel is hidden.
    panel_.installEventFilter(this);
    ArrangeGroupControls();
}

void ClipTextController::wire()
{
    CommandRegistry &cmd = c_.commands;
    cmd.defineToggle(q(ids::mnuCtxt), c_.settings.clipTextVisible, [this] { applyVisible(); });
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
        if (id == QLatin1String(ids::mnuOne))
            listBox1_->viewport()->update();
        // Comparing against the pair the names were made for runs SpecOptionsChanged only on a
        // real change, whichever command made it.
        if (shownSpec_ != std::pair(c_.settings.html32, c_.settings.css1))
            SpecOptionsChanged();
    });
    connect(&c_.editor, &TmyR::colorsChanged, this, [this] { applyColors(); });
}

QCheckBox *ClipTextController::check(const QString &name) const
{
    // A linear search over the four boxes, giving null when no object name matches.
    for (QCheckBox *b : {chkStart_, chkEnd_, chkQuotes_, chkDouble_})
        if (b->objectName() == name)
            return b;
    return nullptr;
}

// This is the group box's index, which is -1 while the box is empty.
int ClipTextController::group() const { return comboBox1_->currentIndex(); }

HtmlVersion ClipTextController::htmlVersion() const
{
    return c_.settings.html32 ? HtmlVersion::Html32 : HtmlVersion::Html40;
}

CssLevel ClipTextController::cssLevel() const
{
    return c_.settings.css1 ? CssLevel::Level1 : CssLevel::Level2;
}

bool ClipTextController::oneClick() const { return c_.settings.oneClick; }

int ClipTextController::selectedRow() const
{
    // Single selection mode allows at most one selected item, so the first one is the row.
    const QList<QListWidgetItem *> sel = listBox1_->selectedItems();
    return sel.isEmpty() ? -1 : listBox1_->row(sel.first());
}

void ClipTextController::selectRow(int row)
{
    // Any out-of-range row, including -1, clears the selection instead of failing. Remove1Click
    // and ClearAll-style refills depend on this when the list empties.
    if (row < 0 || row >= listBox1_->count()) {
        listBox1_->clearSelection();
        return;
    }
    // The row is made both current and selected, because selectedRow reads the selection, not the
    // current row.
    listBox1_->setCurrentRow(row);
    listBox1_->item(row)->setSelected(true);
}

// ---- Settings, showing, layout -------------------------------------------------------------

void ClipTextController::applySettings()
{
    const Settings &s = c_.settings;
    // Recording the pair here keeps the ran handler from treating the stored options as a change.
    // A stored group index is used only when it falls within the filled entries.
    shownSpec_ = {s.html32, s.css1};
    FillGroupNames(*comboBox1_);
    if (s.clipItem >= 0 && s.clipItem < comboBox1_->count())
        comboBox1_->setCurrentIndex(s.clipItem);
    chkQuotes_->setChecked(s.quotes);
    // Both boxes are set from one flag, so exactly one is checked after the settings are read.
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
    // The group box and the list take the editor's background and text colours across the base,
    // window and button roles.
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
    // The panel gets the stored width (at least 1) and the editor gets the rest minus the handle
    // (also at least 1). With a splitter 800 wide, a stored 200 and a handle of 3, the sizes are
    // 200 and 597.
    const int width = std::max(c_.settings.clipTextWidth, 1);
    const int total = splitter_.width();
    splitter_.setSizes({width, std::max(total - width - splitter_.handleWidth(), 1)});
    pnlClipTextResize();
}

bool ClipTextController::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &panel_ && event->type() == QEvent::Resize)
        pnlClipTextResize();
    if (watched == &panel_ && event->type() == QEvent::Show) {
        ArrangeGroupControls();
        // This runs the load that FormShow put off while the panel was hidden.
        if (loadPending_)
            LoadGroup();
    }
    return QObject::eventFilter(watched, event);
}

void ClipTextController::pnlClipTextResize()
{
    // A hidden panel is laid out when it shows: sizing the boxes matches their font, which a
    // start without the panel need not pay for.
    if (panel_.isHidden())
        return;
    // The check boxes are fitted to their captions only once, on the first layout of a shown
    // panel.
    if (!checksSized_) {
        checksSized_ = true;
        for (QCheckBox *box : {chkStart_, chkEnd_, chkQuotes_, chkDouble_})
            box->adjustSize();
    }
    const int w = panel_.width();
    const int h = panel_.height();
    // The element and font-face groups put a row of check boxes above the group box. Tall gives a
    // 40-pixel bevel with the box at 18, short gives 24 with it at 2, so the box is 20 pixels high
    // in both cases.
    const bool tall = group() == kGroupElements || group() == kGroupFontFaces;
    const int bevel = tall ? 40 : 24;
    const int top = tall ? 18 : 2;
    bevel1_->setGeometry(0, 0, w, bevel);
    comboBox1_->setGeometry(2, top, std::max(w - 5, 0), bevel - top - 2);
    // Start/End and Quotes/Double share the row at y 1, and ArrangeGroupControls shows at most one
    // pair for any group.
    chkStart_->move(4, 1);
    chkEnd_->move(chkStart_->geometry().right() + 5, 1);
    chkQuotes_->move(4, 1);
    // "Double" sits on the row of "Quotes", 4 pixels to the right of it.
    chkDouble_->move(chkQuotes_->geometry().right() + 5, 1);
    // The list fills everything below the bevel, never with a negative height.
    listBox1_->setGeometry(0, bevel, w, std::max(h - bevel, 0));
}

void ClipTextController::Splitter1Moved()
{
    // A shown panel dragged narrower than 130 snaps back to 130. The width is stored only while
    // the panel is shown, so a hidden panel's width never replaces the stored one.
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
        // The panel is shown with updates off, and one update follows once it is visible.
        panel_.setUpdatesEnabled(false);
        panel_.show();
        panel_.setUpdatesEnabled(true);
        panel_.update();
    } else {
        panel_.hide();
    }
    // placeSplitter applies the stored width after showing and does nothing once the panel is
    // hidden.
    placeSplitter();
    c_.editor.setFocus();
}

void ClipTextController::ArrangeGroupControls()
{
    // Showing a box sizes it; a hidden panel arranges its boxes when it shows.
    if (panel_.isHidden())
        return;
    // The quote boxes show only for font faces, and Start/End only for elements. Every other group
    // shows none of them.
    const int g = group();
    chkQuotes_->setVisible(g == kGroupFontFaces);
    chkDouble_->setVisible(g == kGroupFontFaces);
    chkStart_->setVisible(g == kGroupElements);
    chkEnd_->setVisible(g == kGroupElements);
    pnlClipTextResize();
}

} // namespace tavro
