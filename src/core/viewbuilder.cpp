/*
 * Turns ViewRow tables into Qt actions, menus and tool buttons, and registers each with the
 * CommandRegistry. Menu rows and button rows both go through decorate, which sets the name, hints,
 * check state, radio group and icon, and through registerView. Menus made by addPopup or by
 * submenu rows are kept in menus_ by name, so later rows and drop-downs can name them; menu()
 * falls back to the registry for menus made by another builder. A row that breaks a rule throws
 * std::logic_error. setMenuBar must come before top-level rows, and a parent menu before its
 * children.
 */
#include "core/viewbuilder.h"

#include "core/commands.h"
#include "core/images.h"
#include "core/qtstrings.h"

#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

#include <stdexcept>

namespace tavro {

namespace {

// The message names the row and its parent, so the faulty table entry can be found.
[[noreturn]] void badRow(const char *what, const ViewRow &row)
{
    throw std::logic_error(std::string(what) + ": row " + row.name + " under '" + row.parent + "'");
}

bool isSeparator(const ViewRow &row) { return row.flags & MF_Separator; }

} // namespace

ViewBuilder::ViewBuilder(CommandRegistry &commands, QWidget *owner, IconFor iconFor)
    : commands_(commands), owner_(owner), iconFor_(std::move(iconFor))
{
    // The default gives an icon only to rows whose image index is 0 or more.
    if (!iconFor_)
        iconFor_ = [](const ViewRow &row) { return row.image >= 0 ? commandIcon(q(row.name), row.image) : QIcon(); };
}

QMenu *ViewBuilder::addPopup(const QString &name)
{
    auto *m = new QMenu(owner_);
    m->setObjectName(name);
    // Naming the menu action lets menu() in another builder reach this menu through
    // commands_.find(name)->menu().
    m->menuAction()->setObjectName(name);
    menus_.insert(name, m);
    // Registered so that rows built elsewhere can name it as their parent.
    commands_.addItem(m->menuAction());
    return m;
}

QMenu *ViewBuilder::menu(const QString &name) const
{
    // This builder's own menus are checked first, then items registered by others.
    if (QMenu *m = menus_.value(name))
        return m;
    const QAction *item = commands_.find(name);
    return item ? item->menu() : nullptr;
}

QMenu *ViewBuilder::parentMenu(const ViewRow &row) const
{
    if (row.parent.empty()) {
        // A top-level row needs a menu bar and the submenu flag. The nullptr result tells
        // addMenuRows to use the bar as the container.
        if (!menuBar_ || !(row.flags & MF_Submenu))
            badRow("only submenus go on the menu bar", row);
        return nullptr;
    }
    QMenu *m = menu(q(row.parent));
    if (!m)
        badRow("unknown parent menu", row);
    return m;
}

void ViewBuilder::addMenuRows(std::span<const ViewRow> rows, const QString &before)
{
    // The anchor is looked up once, so every row of the call goes in front of the same item and
    // keeps its order.
    QAction *at = before.isEmpty() ? nullptr : commands_.action(before);
    for (const ViewRow &row : rows) {
        QMenu *parent = parentMenu(row);
        QWidget *container = parent ? static_cast<QWidget *>(parent) : menuBar_;
        auto place = [&](QAction *a) {
            // A row is inserted only when the anchor sits in this row's container; rows bound for
            // other menus are appended.
            if (at && at->associatedObjects().contains(container))
                container->insertAction(at, a);
            else
                container->addAction(a);
        };
        QAction *a = nullptr;
        if (row.flags & MF_Submenu) {
            auto *m = new QMenu(q(row.caption), container);
            m->setObjectName(q(row.name));
            m->setToolTipsVisible(true);
            // Recording the submenu at once lets later rows of the same span name it as their
            // parent.
            menus_.insert(q(row.name), m);
            a = m->menuAction();
            place(a);
        } else if (isSeparator(row)) {
            a = new QAction(container);
            a->setSeparator(true);
            place(a);
        } else {
            a = new QAction(q(row.caption), container);
            place(a);
        }
        decorate(a, row);
        registerView(a, row, false);
    }
}

void ViewBuilder::decorate(QAction *a, const ViewRow &row)
{
    if (!row.name.empty())
        a->setObjectName(q(row.name));
    setActionHint(a, q(row.hint));
    // A radio row is made checkable even without MF_Checkable.
    if (row.flags & (MF_Checkable | MF_Radio))
        a->setCheckable(true);
    if (row.flags & MF_Checked)
        a->setChecked(true);
    if (row.flags & MF_Hidden)
        a->setVisible(false);
    // Groups are kept by name across every call of this builder, so radio rows added at different
    // times share one group. ExclusiveOptional allows at most one checked item and lets the
    // checked one be unchecked. A radio row with no group name is checkable but not exclusive.
    if (row.flags & MF_Radio && !row.group.empty()) {
        QActionGroup *&g = groups_[q(row.group)];
        if (!g) {
            g = new QActionGroup(owner_);
            g->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
        }
        g->addAction(a);
    }
    // Separators never get an icon.
    if (!isSeparator(row)) {
        const QIcon icon = iconFor_(row);
        if (!icon.isNull())
            a->setIcon(icon);
    }
}

void ViewBuilder::registerView(QAction *a, const ViewRow &row, bool button)
{
    // Items and buttons are views of commands; named separators and submenus are only shown or hidden.
    if (row.flags & MF_Separator || (!button && row.flags & MF_Submenu)) {
        if (!row.name.empty())
            commands_.addItem(a);
        return;
    }
    commands_.addView(a, q(row.command));
    // A key may sit only on a row whose command is empty or equal to its name. For example, row
    // "Save" with command "Save" and key "Ctrl+S" passes, while row "Save2" with command "Save"
    // and a key throws.
    if (!row.key.empty() && !row.command.empty() && row.command != row.name)
        badRow("a key belongs on its command's own row", row);
    if (!row.key.empty())
        commands_.setKey(commands_.commandOf(q(row.name)),
                         QKeySequence::fromString(q(row.key), QKeySequence::PortableText));
}

QAction *ViewBuilder::buttonAction(const ViewRow &row)
{
    auto *a = new QAction(q(row.caption), owner_);
    // Qt drops a "..." from a button's text unless it is given as the button's own text.
    if (row.caption.find("...") != std::string::npos)
        a->setIconText(q(row.caption));
    decorate(a, row);
    // The drop-down menu must already exist, made earlier by a popup or submenu row.
    if (!row.dropDown.empty()) {
        QMenu *m = menu(q(row.dropDown));
        if (!m)
            badRow("unknown drop-down menu", row);
        a->setMenu(m);
    }
    return a;
}

void ViewBuilder::addToolBar(QToolBar *bar, std::span<const ViewRow> rows)
{
    for (const ViewRow &row : rows) {
        // Each row must name this bar, by its object name, as its parent.
        if (q(row.parent) != bar->objectName())
            badRow("button of another bar", row);
        if (isSeparator(row)) {
            QAction *s = bar->addSeparator();
            decorate(s, row);
            registerView(s, row, true);
            continue;
        }
        QAction *a = buttonAction(row);
        bar->addAction(a);
        // The button gets the action's name so it can be found by it; InstantPopup opens the
        // drop-down on the first click.
        if (auto *w = qobject_cast<QToolButton *>(bar->widgetForAction(a))) {
            w->setObjectName(a->objectName());
            if (a->menu())
                w->setPopupMode(QToolButton::InstantPopup);
        }
        registerView(a, row, true);
    }
}

void ViewBuilder::addButtons(std::span<const ViewRow> rows,
                             const std::function<void(QToolButton *, bool groupEnd)> &place)
{
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ViewRow &row = rows[i];
        // A separator row makes no button; it only marks that the button before it ends a group.
        if (isSeparator(row))
            continue;
        QAction *a = buttonAction(row);
        // The button has no parent here, so it belongs to whatever widget place puts it in.
        auto *tb = new QToolButton;
        tb->setObjectName(a->objectName());
        tb->setAutoRaise(true);
        tb->setFocusPolicy(Qt::NoFocus);
        tb->setIconSize(QSize(16, 16));
        if (a->menu())
            tb->setPopupMode(QToolButton::InstantPopup);
        tb->setDefaultAction(a);
        // For rows [A, Sep, B], A is handed groupEnd true and B false.
        place(tb, i + 1 < rows.size() && isSeparator(rows[i + 1]));
        registerView(a, row, true);
    }
}

} // namespace tavro
