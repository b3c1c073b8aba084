#pragma once
// Commands: each is one id, one handler and one enable rule. Menu items, context-menu items
// and toolbar buttons are views of a command; one refresh sets every view from the rules, so
// what a menu shows, what a button offers and what a shortcut does never differ.
#include <QHash>
#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QAction;
class QWidget;

namespace tavro {

class CommandRegistry : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<void()>;
    using Rule = std::function<bool()>;

    explicit CommandRegistry(QObject *parent = nullptr);

    // Registers a menu item or button under its object name, as a view of `command`, or of
    // the command with its own name when none is given.
    void addView(QAction *view, const QString &command = {});
    // Registers a named separator or submenu entry: found by action() for showing and
    // hiding, but no command.
    void addItem(QAction *item);
    // Gives a command its behaviour. A command never defined stays disabled: its feature is
    // not built. An unknown id is a programming error and throws.
    void define(const QString &id, Handler handler, Rule enabled = {});
    // A checkable command that shows a flag of the live settings: triggering it flips the flag
    // and then runs `after` to apply it; refresh() sets every view's check from the flag.
    void defineToggle(const QString &id, bool &flag, Handler after = {}, Rule enabled = {});
    // Radio items that show one number: item i stands for the value i (an empty id is a
    // separator's place); triggering an item sets the value, then runs `after`.
    void defineChoice(const QStringList &ids, int &value, Handler after = {}, Rule enabled = {});
    // Two radio items that show a flag: `onId` for true, `offId` for false.
    void defineChoice(const QString &onId, const QString &offId, bool &flag, Handler after = {}, Rule enabled = {});
    // A checkable command whose check shows state other than a setting (a file on disk, a
    // window's place): refresh() sets the check from `shown`.
    void defineCheck(const QString &id, Rule shown, Handler handler, Rule enabled = {});

    // The command's default key: one per command, and one command per key. Its menu views show
    // it; the key itself is carried once for the whole window, so it works the same however
    // many views the command has, whether they are hidden or their menus were ever opened.
    void setKey(const QString &id, const QKeySequence &key);
    QKeySequence key(const QString &id) const;
    QList<QKeySequence> keys() const;
    // The window whose keys these are: it gets one key-carrying action per keyed command.
    void carryKeysIn(QWidget *window);
    // One view that offers less than its command (a button shown only while there is work).
    void setViewRule(const QString &viewName, Rule rule);

    // The view or item by object name; throws when there is none.
    QAction *action(const QString &viewName) const;
    // nullptr when there is no such view.
    QAction *find(const QString &viewName) const;
    // The command a view belongs to; throws for an unknown view.
    QString commandOf(const QString &viewName) const;
    QList<QAction *> views(const QString &id) const;
    QStringList commandIds() const;
    bool isDefined(const QString &id) const;

    bool isEnabled(const QString &id) const;
    // The check its views show (what the user sees; code reads the settings instead).
    bool checked(const QString &id) const;
    // For checkable commands not bound to state; a bound command's check follows its state.
    void setChecked(const QString &id, bool on);

    // Runs a command when it is defined and its rule allows it now, as a shortcut would.
    bool trigger(const QString &id);
    // Sets every view's enabling and check from its command. Cheap: rules are small predicates.
    void refresh();
    // Runs after every handler, before the refresh (the window re-reads its state there).
    void setAfterCommand(std::function<void()> fn) { after_ = std::move(fn); }

signals:
    // A command's handler has run; observers of the settings it changes follow from here.
    void ran(const QString &id);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Command {
        Handler handler;
        Rule enabled;
        Rule shown; // the check, for commands bound to state
        QList<QAction *> views;
        QKeySequence key;
        QAction *carrier = nullptr;
    };
    void showKey(QAction *view, const QString &id, const QKeySequence &key);
    void carryKey(const QString &id, Command &c);
    Command &command(const QString &id);
    const Command &command(const QString &id) const;
    void run(const QString &id, QAction *from);

    QHash<QString, Command> commands_;
    QHash<QString, QAction *> views_;
    QHash<QString, QAction *> items_;
    QHash<QString, QString> commandOfView_;
    QHash<QString, Rule> viewRules_;
    QHash<QString, QString> commandOfKey_;
    QHash<const QObject *, QString> keyActions_; // carriers and the menu items showing a key
    QWidget *keyWindow_ = nullptr;
    std::function<void()> after_;
};

} // namespace tavro
