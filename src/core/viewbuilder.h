#pragma once
// Makes the views of commands from rows: menus and their items on a menu bar or in popup
// menus, buttons on a toolbar or in a strip of the caller's. Each item and button is
// registered with the command registry as a view of its row's command, each submenu and named
// separator as an item; a misspelt parent or menu is an error, never a lost row.
#include "core/viewrow.h"

#include <QHash>
#include <QIcon>
#include <QString>

#include <functional>
#include <span>

class QAction;
class QActionGroup;
class QMenu;
class QMenuBar;
class QToolBar;
class QToolButton;
class QWidget;

namespace tavro {

class CommandRegistry;

class ViewBuilder {
public:
    using IconFor = std::function<QIcon(const ViewRow &)>;

    // Views are owned by `owner` (popup menus, toolbar actions) or by their menu. Without
    // iconFor, a row's image is looked up among the program's pictures.
    ViewBuilder(CommandRegistry &commands, QWidget *owner, IconFor iconFor = {});

    // Rows with parent "" become the bar's top-level menus.
    void setMenuBar(QMenuBar *bar) { menuBar_ = bar; }
    // An empty popup menu of that name, for rows to fill.
    QMenu *addPopup(const QString &name);
    // Menu rows in order: a row's parent is a menu made before it, by this builder or another.
    // With `before`, the rows go in front of the item of that name in their menu.
    void addMenuRows(std::span<const ViewRow> rows, const QString &before = {});
    // Button rows onto a toolbar whose object name is their parent.
    void addToolBar(QToolBar *bar, std::span<const ViewRow> rows);
    // Button rows as tool buttons handed to `place`, with whether a separator row follows.
    void addButtons(std::span<const ViewRow> rows, const std::function<void(QToolButton *, bool groupEnd)> &place);

    QMenu *menu(const QString &name) const;
    const QHash<QString, QMenu *> &menus() const { return menus_; }

private:
    QMenu *parentMenu(const ViewRow &row) const;
    QAction *buttonAction(const ViewRow &row);
    void decorate(QAction *a, const ViewRow &row);
    void registerView(QAction *a, const ViewRow &row, bool button);

    CommandRegistry &commands_;
    QWidget *owner_;
    IconFor iconFor_;
    QMenuBar *menuBar_ = nullptr;
    QHash<QString, QMenu *> menus_;
    QHash<QString, QActionGroup *> groups_;
};

} // namespace tavro
