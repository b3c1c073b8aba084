// The menus and bars the main window builds, item by item, against a recorded copy: where the
// rows come from may change, what the user sees must not.
#include "core/commands.h"
#include "support/shownwindow.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

using namespace tavro;

namespace {

// TAVRO_TEST_DATA sits next to a string literal, so the two are joined into one path at compile
// time.
const char *kGolden = TAVRO_TEST_DATA "/app/fixtures/menutree.txt";

// Returns " name" or "", so set flags add space-separated words to a line: yes(true, "checked")
// gives " checked".
std::string yes(bool on, const char *name) { return on ? std::string(" ") + name : std::string(); }

std::string describe(CommandRegistry &commands, QAction *a)
{
    std::ostringstream out;
    // The leading mark is "-" for a separator, "+" for an item with a submenu and "*" for a plain
    // item.
    out << (a->isSeparator() ? "-" : a->menu() ? "+" : "*") << ' ' << a->objectName().toStdString() << " \""
        << a->text().toStdString() << '"';
    // iconText, and tooltip below, are printed only when they differ from text, so most lines stay
    // short.
    if (a->iconText() != a->text())
        out << " iconText=\"" << a->iconText().toStdString() << '"';
    if (!a->shortcut().isEmpty())
        out << " shortcut=" << a->shortcut().toString(QKeySequence::PortableText).toStdString();
    if (!a->statusTip().isEmpty())
        out << " tip=\"" << a->statusTip().toStdString() << '"';
    if (!a->toolTip().isEmpty() && a->toolTip() != a->text())
        out << " tooltip=\"" << a->toolTip().toStdString() << '"';
    out << yes(a->isCheckable(), "checkable") << yes(a->isChecked(), "checked") << yes(!a->isVisible(), "hidden")
        << yes(!a->isEnabled(), "disabled") << yes(a->actionGroup() != nullptr, "radio")
        << yes(!a->icon().isNull(), "icon");
    // Command and key are printed only when the registry's action of that name is this very action
    // and it is neither a separator nor a submenu. The command is also left out when it equals the
    // object name.
    if (const QAction *found = commands.find(a->objectName()); found == a && !a->isSeparator() && !a->menu()) {
        const QString command = commands.commandOf(a->objectName());
        if (command != a->objectName())
            out << " command=" << command.toStdString();
        if (const QKeySequence key = commands.key(command); !key.isEmpty())
            out << " key=" << key.toString(QKeySequence::PortableText).toStdString();
    }
    if (a->menu() && a->menu()->objectName() != a->objectName())
        out << " menu=" << a->menu()->objectName().toStdString();
    return out.str();
}

void dumpMenu(CommandRegistry &commands, const QList<QAction *> &actions, int depth, std::vector<std::string> &lines)
{
    for (QAction *a : actions) {
        // Indent is two spaces per level. Toolbars pass depth -1: max clamps the indent to 0, and
        // the depth >= 0 check keeps menus attached to buttons from being expanded.
        lines.push_back(std::string(std::size_t(std::max(depth, 0)) * 2, ' ') + describe(commands, a));
        if (a->menu() && depth >= 0)
            dumpMenu(commands, a->menu()->actions(), depth + 1, lines);
    }
}

std::vector<std::string> dump(TForm1 &form)
{
    CommandRegistry &commands = form.commands();
    std::vector<std::string> lines;
    lines.push_back("[menu bar]");
    dumpMenu(commands, form.menuBar()->actions(), 0, lines);
    lines.push_back("[PopupMenu1]");
    dumpMenu(commands, form.menu(QStringLiteral("PopupMenu1"))->actions(), 0, lines);
    for (const char *bar : {"ToolBar1", "tbrHtml"}) {
        lines.push_back(std::string("[") + bar + "]");
        auto *tb = form.findChild<QToolBar *>(QString::fromLatin1(bar));
        // ADD_FAILURE records the failure but continues, so the rest of the dump is still
        // compared.
        if (!tb)
            ADD_FAILURE() << "no bar " << bar;
        else
            dumpMenu(commands, tb->actions(), -1, lines);
    }
    return lines;
}

std::vector<std::string> readLines(const char *path)
{
    QFile f(QString::fromLocal8Bit(path));
    std::vector<std::string> lines;
    // A missing file yields an empty list, which the test reports with the path.
    if (!f.open(QIODevice::ReadOnly))
        return lines;
    std::istringstream in(f.readAll().toStdString());
    // getline drops each '\n', matching the recorder that appends one after every line.
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

} // namespace

// Every item of the menu bar, the context menu and both bars: object name, caption, key,
// hints, check, visibility, enabling, command and order, as a fresh window shows them.
TEST(MenuTree, BuiltMenusAndBarsMatchTheRecordedTree)
{
    // The clipboard is emptied first so that each run starts from the same clipboard state.
    QApplication::clipboard()->clear();
    test::ShownWindow w;
    const std::vector<std::string> built = dump(w.form);
    // With TAVRO_RECORD_MENUTREE set, the fixture is overwritten with the current dump and nothing
    // is compared.
    if (qEnvironmentVariableIsSet("TAVRO_RECORD_MENUTREE")) {
        QFile f(QString::fromLocal8Bit(kGolden));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        for (const std::string &line : built)
            f.write((line + "\n").c_str());
        return;
    }
    const std::vector<std::string> recorded = readLines(kGolden);
    ASSERT_FALSE(recorded.empty()) << "no recorded tree at " << kGolden;
    // The loop runs to the longer length, and a missing line reads "(nothing)", so an added or
    // lost item stops the test at the first differing line, counted from 1.
    for (std::size_t i = 0; i < std::max(built.size(), recorded.size()); ++i) {
        const std::string b = i < built.size() ? built[i] : "(nothing)";
        const std::string r = i < recorded.size() ? recorded[i] : "(nothing)";
        ASSERT_EQ(b, r) << "line " << i + 1 << " differs";
    }
}
