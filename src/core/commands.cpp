/*
 * Keeps a table of commands, each with a handler, an enable rule and an optional check rule, plus
 * the QActions that show them. A command entry exists only once addView has named it, so views
 * come before define, setKey and lookups, which throw for unknown ids. A view's click, a shortcut
 * caught by eventFilter and trigger() all end in run, which rechecks the rule, runs the handler
 * and the after-command hook, then refresh sets every view's enabling and check. Keys fire through
 * one carrier action per command on the window given to carryKeysIn; menu views only display them.
 */
#include "core/commands.h"

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QSignalBlocker>
#include <QWidget>

#include <stdexcept>

namespace tavro {

namespace {

// Every failed lookup of a command or view ends here, as a std::logic_error naming the kind and
// the name.
[[noreturn]] void unknown(const char *what, const QString &name)
{
    throw std::logic_error(std::string("unknown ") + what + ": " + name.toStdString());
}

// True once the action has been added to some QMenu; showKey reads this when addView or setKey
// runs, so a view put into a menu afterwards does not show its key.
bool inMenu(const QAction *view)
{
    for (const QObject *o : view->associatedObjects())
        if (qobject_cast<const QMenu *>(o))
            return true;
    return false;
}

} // namespace

CommandRegistry::CommandRegistry(QObject *parent) : QObject(parent) {}

void CommandRegistry::addView(QAction *view, const QString &command)
{
    const QString name = view->objectName();
    // Views and items share one set of names: an empty name, or one already used by either,
    // throws.
    if (name.isEmpty() || views_.contains(name) || items_.contains(name))
        throw std::logic_error("command view without a name of its own: " + name.toStdString());
    // With no command given, the view names its own command: addView on an action named "btnSave"
    // joins or creates the command "btnSave".
    const QString id = command.isEmpty() ? name : command;
    views_.insert(name, view);
    commandOfView_.insert(name, id);
    // operator[] creates the command on first use; this is the only place a command entry comes
    // into being.
    Command &c = commands_[id];
    c.views.append(view);
    // Stays disabled until the next refresh applies the command's rule.
    view->setEnabled(false);
    connect(view, &QAction::triggered, this, [this, id, view](bool) { run(id, view); });
    // A key set before this view was added is shown on it now.
    if (!c.key.isEmpty())
        showKey(view, id, c.key);
}

void CommandRegistry::setKey(const QString &id, const QKeySequence &key)
{
    Command &c = command(id);
    // The portable text is what makes keys unique, so two sequences with the same keys collide
    // below.
    const QString text = key.toString(QKeySequence::PortableText);
    // Throws for an empty key or for a second key on the same command.
    if (key.isEmpty() || !c.key.isEmpty())
        throw std::logic_error("a command has one key: " + id.toStdString() + " " + text.toStdString());
    if (commandOfKey_.contains(text))
        throw std::logic_error(text.toStdString() + " is the key of " + commandOfKey_.value(text).toStdString()
                               + " and " + id.toStdString());
    commandOfKey_.insert(text, id);
    c.key = key;
    for (QAction *v : c.views)
        showKey(v, id, key);
    // Before carryKeysIn no window is known; carryKeysIn carries this key later.
    if (keyWindow_)
        carryKey(id, c);
}

QKeySequence CommandRegistry::key(const QString &id) const { return command(id).key; }

QList<QKeySequence> CommandRegistry::keys() const
{
    QList<QKeySequence> out;
    for (const Command &c : commands_)
        if (!c.key.isEmpty())
            out.append(c.key);
    return out;
}

void CommandRegistry::carryKeysIn(QWidget *window)
{
    keyWindow_ = window;
    // Commands that already have a carrier are skipped, so a second call adds carriers only for
    // keys set since.
    for (auto it = commands_.begin(); it != commands_.end(); ++it)
        if (!it->key.isEmpty() && !it->carrier)
            carryKey(it.key(), *it);
}

void CommandRegistry::showKey(QAction *view, const QString &id, const QKeySequence &key)
{
    // A menu shows the key beside the item; the view itself never answers it, the carrier does.
    if (!inMenu(view))
        return;
    // WidgetShortcut keeps the menu item's key from acting across the window; any Shortcut event
    // it still gets goes through eventFilter to run.
    view->setShortcut(key);
    view->setShortcutContext(Qt::WidgetShortcut);
    keyActions_.insert(view, id);
    view->installEventFilter(this);
}

void CommandRegistry::carryKey(const QString &id, Command &c)
{
    // Owned by the window and disabled until refresh; as a WindowShortcut it answers wherever
    // focus is in that window.
    auto *carrier = new QAction(keyWindow_);
    carrier->setObjectName(QStringLiteral("key:") + id);
    carrier->setShortcut(c.key);
    carrier->setShortcutContext(Qt::WindowShortcut);
    carrier->setEnabled(false);
    keyActions_.insert(carrier, id);
    carrier->installEventFilter(this);
    keyWindow_->addAction(carrier);
    c.carrier = carrier;
}

bool CommandRegistry::eventFilter(QObject *watched, QEvent *event)
{
    // Returning true below consumes the Shortcut event, so the action's own triggered does not
    // fire as well.
    if (event->type() != QEvent::Shortcut)
        return false;
    // Whichever action Qt hands the key to, even as an ambiguous match, the command runs once,
    // through the same path as a click and against its rule as it is now.
    const auto it = keyActions_.constFind(watched);
    if (it == keyActions_.constEnd())
        return false;
    // A null source skips run's check-undo, since no action toggled itself.
    run(*it, nullptr);
    return true;
}

void CommandRegistry::addItem(QAction *item)
{
    const QString name = item->objectName();
    if (name.isEmpty() || views_.contains(name) || items_.contains(name))
        throw std::logic_error("menu item without a name of its own: " + name.toStdString());
    // Items get no command entry: action and find return them, commandOf throws for them.
    items_.insert(name, item);
}

void CommandRegistry::define(const QString &id, Handler handler, Rule enabled)
{
    // Throws unless addView already created the command.
    Command &c = command(id);
    c.handler = std::move(handler);
    c.enabled = std::move(enabled);
}

void CommandRegistry::defineToggle(const QString &id, bool &flag, Handler after, Rule enabled)
{
    // flag is captured by reference and must outlive this registry.
    defineCheck(
        id, [&flag] { return flag; },
        [&flag, after = std::move(after)] {
            flag = !flag;
            if (after)
                after();
        },
        std::move(enabled));
}

void CommandRegistry::defineChoice(const QStringList &ids, int &value, Handler after, Rule enabled)
{
    // An empty id keeps its index: for ids {"a", "", "b"}, triggering "b" sets value to 2.
    for (int i = 0; i < ids.size(); ++i) {
        if (ids[i].isEmpty())
            continue;
        // after and enabled are copied into each item's lambdas, since all items share them.
        defineCheck(
            ids[i], [&value, i] { return value == i; },
            [&value, i, after] {
                value = i;
                if (after)
                    after();
            },
            enabled);
    }
}

void CommandRegistry::defineChoice(const QString &onId, const QString &offId, bool &flag, Handler after, Rule enabled)
{
    // onId sets the flag true and shows checked while it is true; offId does the reverse.
    for (const bool on : {true, false})
        defineCheck(
            on ? onId : offId, [&flag, on] { return flag == on; },
            [&flag, on, after] {
                flag = on;
                if (after)
                    after();
            },
            enabled);
}

void CommandRegistry::defineCheck(const QString &id, Rule shown, Handler handler, Rule enabled)
{
    Command &c = command(id);
    c.handler = std::move(handler);
    c.enabled = std::move(enabled);
    c.shown = std::move(shown);
    // Only views present now become checkable; refresh keeps their check equal to shown.
    for (QAction *v : c.views)
        v->setCheckable(true);
}

void CommandRegistry::setViewRule(const QString &viewName, Rule rule)
{
    (void)action(viewName);
    viewRules_.insert(viewName, std::move(rule));
}

CommandRegistry::Command &CommandRegistry::command(const QString &id)
{
    auto it = commands_.find(id);
    if (it == commands_.end())
        unknown("command", id);
    return *it;
}

const CommandRegistry::Command &CommandRegistry::command(const QString &id) const
{
    auto it = commands_.find(id);
    if (it == commands_.end())
        unknown("command", id);
    return *it;
}

QAction *CommandRegistry::action(const QString &viewName) const
{
    QAction *a = find(viewName);
    if (!a)
        unknown("command view", viewName);
    return a;
}

QAction *CommandRegistry::find(const QString &viewName) const
{
    QAction *a = views_.value(viewName);
    // Views are tried before items; addView and addItem keep a name from being in both.
    return a ? a : items_.value(viewName);
}

QString CommandRegistry::commandOf(const QString &viewName) const
{
    auto it = commandOfView_.find(viewName);
    if (it == commandOfView_.end())
        unknown("command view", viewName);
    return *it;
}

QList<QAction *> CommandRegistry::views(const QString &id) const { return command(id).views; }

QStringList CommandRegistry::commandIds() const { return commands_.keys(); }

bool CommandRegistry::isDefined(const QString &id) const { return bool(command(id).handler); }

bool CommandRegistry::isEnabled(const QString &id) const
{
    const Command &c = command(id);
    // View rules are not part of this: a command can be enabled while one of its views is
    // disabled.
    return c.handler && (!c.enabled || c.enabled());
}

bool CommandRegistry::checked(const QString &id) const
{
    const Command &c = command(id);
    // Reads the first view only; false for a command with no views.
    return !c.views.isEmpty() && c.views.front()->isChecked();
}

void CommandRegistry::setChecked(const QString &id, bool on)
{
    const Command &c = command(id);
    // The next refresh would overwrite a bound command's check, so setting it by hand throws.
    if (c.shown)
        throw std::logic_error("the check of " + id.toStdString() + " follows its state");
    for (QAction *v : c.views)
        v->setChecked(on);
}

bool CommandRegistry::trigger(const QString &id)
{
    // Returns false without running when the command is undefined or its rule refuses now.
    if (!isEnabled(id))
        return false;
    run(id, nullptr);
    return true;
}

void CommandRegistry::run(const QString &id, QAction *from)
{
    Command &c = command(id);
    // Handlers flip their own checks, so the view's automatic toggle is undone first.
    if (from && from->isCheckable()) {
        const QSignalBlocker block(from);
        from->setChecked(!from->isChecked());
    }
    // The state may have moved since the last refresh: a handler never runs against its rule.
    if (!c.handler || (c.enabled && !c.enabled())) {
        refresh();
        return;
    }
    c.handler();
    if (after_)
        after_();
    refresh();
    emit ran(id);
}

void CommandRegistry::refresh()
{
    for (auto it = commands_.begin(); it != commands_.end(); ++it) {
        const Command &c = *it;
        // The same test as isEnabled, computed once for the carrier and all views.
        const bool on = c.handler && (!c.enabled || c.enabled());
        const bool check = c.shown && c.shown();
        if (c.carrier)
            c.carrier->setEnabled(on);
        for (QAction *v : c.views) {
            // A view without a rule gets an empty Rule, which counts as allowed.
            const Rule &viewRule = viewRules_.value(v->objectName());
            v->setEnabled(on && (!viewRule || viewRule()));
            // Only bound commands have checks driven here, written only when they differ and with
            // signals blocked so no toggled fires.
            if (c.shown && v->isChecked() != check) {
                const QSignalBlocker block(v);
                v->setChecked(check);
            }
        }
    }
}

} // namespace tavro
