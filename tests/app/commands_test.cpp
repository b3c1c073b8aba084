// The command registry as the window builds it: every table name is a command view, the
// enable rules agree across menu items, buttons and shortcuts, and no shortcut acts on a
// document that is not what the rules say.
#include "core/commands.h"
#include "app/menutable.h"
#include "app/tform1.h"
#include "document/documentcontroller.h"
#include "document/filecontroller.h"
#include "document/logic/filemessages.h"
#include "document/tmyr.h"
#include "html/logic/preview.h"
#include "support/scriptedprompter.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QAbstractScrollArea>
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <span>

using namespace tavro;
using tavro::test::ScriptedPrompter;

namespace {

struct Window {
    TForm1 form;
    explicit Window(const std::vector<std::string> &args = {}) : form(args)
    {
        form.show();
        form.activateWindow();
        QApplication::setActiveWindow(&form);
        QApplication::processEvents();
    }
    TmyR &ed() { return *form.editor(); }
    void key(int k, Qt::KeyboardModifiers mods = Qt::ControlModifier)
    {
        QTest::keyClick(ed().plainEditor(), Qt::Key(k), mods);
        QApplication::processEvents();
    }
};

void write(const QString &path, const std::string &bytes)
{
    std::ofstream out(path.toStdString(), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
}

} // namespace

TEST(Commands, EveryTableNameIsAViewOfACommandAndEveryCommandHasAView)
{
    Window w;
    CommandRegistry &cmd = w.form.commands();
    // A row shows the command its command column names (a main-menu item's), or its own.
    auto check = [&](const ViewRow &row) {
        const QString view = QString::fromStdString(row.name);
        ASSERT_NE(cmd.find(view), nullptr) << row.name;
        const QString id = cmd.commandOf(view);
        EXPECT_EQ(id.toStdString(), row.command.empty() ? row.name : row.command) << row.name;
        EXPECT_TRUE(cmd.views(id).contains(cmd.action(view))) << row.name;
    };
    for (auto rows : {mainMenuRows(), popupMenuRows(), mainToolBarRows()})
        for (const ViewRow &row : rows)
            if (!row.name.empty() && !(row.flags & (MF_Submenu | MF_Separator)))
                check(row);
    for (const QString &id : cmd.commandIds())
        EXPECT_FALSE(cmd.views(id).isEmpty()) << id.toStdString();

    // A misspelt name is an error, never a silent no-op.
    EXPECT_THROW(cmd.define(QStringLiteral("Undo3"), [] {}), std::logic_error);
    EXPECT_THROW(cmd.action(QStringLiteral("btnUndoo")), std::logic_error);
    EXPECT_THROW(w.form.checked(QStringLiteral("mnuCrLf")), std::logic_error);
}

TEST(Commands, EveryWindowShortcutIsOneCommandsAndReachesIt)
{
    Window w;
    // Two actions of the window on one key make the key ambiguous: it does nothing.
    std::map<QString, QString> owner;
    for (QAction *a : w.form.findChildren<QAction *>()) {
        if (a->shortcut().isEmpty() || a->shortcutContext() == Qt::WidgetShortcut)
            continue;
        const QString key = a->shortcut().toString();
        const auto [at, fresh] = owner.emplace(key, a->objectName());
        EXPECT_TRUE(fresh) << key.toStdString() << ": " << at->second.toStdString() << " and "
                           << a->objectName().toStdString();
    }
    // The case keys, which a context-menu item shows as well, act from the editor.
    w.ed().loadBytes("MiXed");
    w.ed().select(0, 5);
    w.key(Qt::Key_U);
    EXPECT_EQ(w.ed().text(), "MIXED");
    w.key(Qt::Key_L);
    EXPECT_EQ(w.ed().text(), "mixed");
}

TEST(Commands, EnableRulesAgreeAcrossViewsInEveryDocumentState)
{
    QTemporaryDir dir;
    const QString text = dir.path() + QStringLiteral("/a.txt");
    const QString binary = dir.path() + QStringLiteral("/b.dat");
    write(text, "one\r\ntwo\r\n");
    write(binary, std::string("MZ\0\0\x01", 5));

    struct State {
        const char *name;
        std::function<void(Window &)> enter;
        std::map<std::string, bool> expected; // by command id
    };
    const std::vector<State> states = {
        {"new document", [](Window &w) { w.form.files().NewClick(); },
         {{"mnuDelf", false}, {"mnuMVF", false}, {"mnuSaveCopyAs", false}, {"Save", true}, {"mnuInsertf", true},
          {"Cut1", false}, {"Undo1", false}, {"mnuDefaultFont", true}}},
        {"file on disk", [&](Window &w) { ASSERT_TRUE(w.form.files().OpenDocument(text.toStdString())); },
         {{"mnuDelf", true}, {"mnuMVF", true}, {"mnuSaveCopyAs", true}, {"Save", true}, {"Cut1", false},
          {"mnuSaveSelAs", false}}},
        {"selection", [&](Window &w) {
             ASSERT_TRUE(w.form.files().OpenDocument(text.toStdString()));
             w.ed().select(0, 3);
             QApplication::processEvents();
         },
         {{"Cut1", true}, {"Copy1", true}, {"Delete2", true}, {"mnuSaveSelAs", true}}},
        {"read-only binary document", [&](Window &w) {
             ScriptedPrompter p;
             p.expectMessage(BinaryQuestionCaption(LoadEntry::OpenDialog), kBinaryQuestion, Answer::Yes);
             ASSERT_TRUE(w.form.files().OpenDocument(binary.toStdString()));
             w.ed().select(0, 2);
             QApplication::processEvents();
         },
         {{"mnuInsertf", false}, {"Cut1", false}, {"Delete2", false}, {"Copy1", true}, {"mnuDelf", true}}},
        {"RTF mode", [](Window &w) { w.form.document().SwitchToRichMode(); },
         {{"mnuDefaultFont", false}, {"mnuInsertf", true}}},
    };
    for (const State &s : states) {
        SCOPED_TRACE(s.name);
        Window w;
        s.enter(w);
        CommandRegistry &cmd = w.form.commands();
        for (const auto &[id, on] : s.expected)
            EXPECT_EQ(cmd.isEnabled(QString::fromStdString(id)), on) << id;
        // Every shown view of a command offers what the command's rule says (btnSave also asks
        // for changes); hidden items are disabled by Qt itself.
        for (const QString &id : cmd.commandIds())
            for (QAction *v : cmd.views(id)) {
                if (!v->isVisible())
                    continue;
                const bool extra = v->objectName() == QLatin1String("btnSave") ? w.ed().modified() : true;
                EXPECT_EQ(v->isEnabled(), cmd.isEnabled(id) && extra)
                    << v->objectName().toStdString() << " of " << id.toStdString();
            }
    }
}

TEST(Commands, AfterNewDeleteAndMoveTouchNoFileNamedUntitled)
{
    QTemporaryDir dir;
    const QString old = QDir::currentPath();
    QDir::setCurrent(dir.path());
    write(dir.path() + QStringLiteral("/Untitled"), "keep me");
    {
        Window w;
        ScriptedPrompter none; // any question fails the test
        w.key(Qt::Key_N);
        w.key(Qt::Key_D);
        w.key(Qt::Key_M);
        EXPECT_TRUE(none.asked().empty());
    }
    QFile kept(dir.path() + QStringLiteral("/Untitled"));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("keep me"));
    QDir::setCurrent(old);
}

TEST(Commands, DeleteRightAfterACommandLineOpenAsksAboutThatFile)
{
    QTemporaryDir dir;
    const QString file = dir.path() + QStringLiteral("/notes.txt");
    write(file, "text");
    Window w({file.toStdString()});
    ASSERT_EQ(w.form.doc().FileName, file.toStdString());
    {
        ScriptedPrompter p;
        p.expectMessage("Delete File - Tavro", QStringLiteral("Are you sure you want to move \"%1\" to the Trash?").arg(file),
                        Answer::No);
        w.key(Qt::Key_D);
        EXPECT_TRUE(p.allAnswered());
    }
    EXPECT_TRUE(QFile::exists(file));
}

// A command's key is the command's: it runs it exactly once from a fresh window, however many
// menus show it (the main menu and the context menu share Ctrl+Z and Ctrl+T) and whether or
// not its submenu was ever opened (F9 sits in a disabled one, Ctrl+H in another). The keys win
// over the editor's own bindings (Ctrl+T would swap lines there).
TEST(Commands, EveryKeyRunsItsCommandOnceFromAFreshWindow)
{
    Window w;
    CommandRegistry &cmd = w.form.commands();
    const struct {
        const char *key, *command, *views;
    } shown[] = {
        {"Ctrl+Z", "Undo1", "Undo1 Undo2"}, {"Ctrl+T", "mnuTrail", "mnuTrail mnpTrail"},
        {"F4", "mnuReload", "mnuReload mnpReload"}, {"F9", "mnuSBNDefault", "mnuSBNDefault"},
        {"Ctrl+H", "mnuNorm", "mnuNorm"}, {"Shift+Ins", "mnuPasterich", "mnuPasterich"},
    };
    for (const auto &c : shown) {
        const QKeySequence key(QString::fromLatin1(c.key));
        EXPECT_EQ(cmd.key(QString::fromLatin1(c.command)), key) << c.command;
        for (const QString &view : QString::fromLatin1(c.views).split(QLatin1Char(' ')))
            EXPECT_EQ(cmd.action(view)->shortcut(), key) << "menu item " << view.toStdString() << " shows no " << c.key;
    }
    EXPECT_TRUE(cmd.action(QStringLiteral("btnUndo"))->shortcut().isEmpty()) << "a button shows no key";

    std::map<QString, int> runs;
    QStringList keyed;
    for (const QString &id : cmd.commandIds())
        if (!cmd.key(id).isEmpty()) {
            keyed << id;
            cmd.define(id, [&runs, id] { ++runs[id]; });
        }
    for (const auto &c : shown)
        EXPECT_TRUE(keyed.contains(QString::fromLatin1(c.command))) << c.command;
    cmd.refresh();
    w.ed().loadBytes("one\ntwo\n");
    w.ed().setCaret(5);
    for (const QString &id : keyed) {
        const QKeyCombination k = cmd.key(id)[0];
        const int before = runs[id];
        w.key(k.key(), k.keyboardModifiers());
        EXPECT_EQ(runs[id] - before, 1) << cmd.key(id).toString().toStdString() << " ran " << id.toStdString() << " "
                                         << runs[id] - before << " times";
    }
    int total = 0;
    for (const auto &[id, n] : runs)
        total += n;
    EXPECT_EQ(total, keyed.size());
    EXPECT_EQ(w.ed().text(), "one\ntwo\n") << "the editor acted on a key of ours";
}

// The View in Browser keys live in a submenu nobody has opened, and the document became
// browsable after the window was built: the keys still reach the preview.
TEST(Commands, PreviewKeysWorkBeforeTheirSubmenuWasEverOpened)
{
    QTemporaryDir dir;
    const QString page = dir.path() + QStringLiteral("/page.htm");
    write(page, "<P>x</P>");
    Window w({page.toStdString()});
    ASSERT_EQ(w.form.doc().FileName, page.toStdString());
    {
        ScriptedPrompter p;
        p.expectMessage("Tavro 1.22", kNotAssociatedText, Answer::Ok);
        w.key(Qt::Key_F9, Qt::NoModifier);
        EXPECT_TRUE(p.allAnswered()) << "F9 did not reach the default-browser preview";
    }
    {
        ScriptedPrompter p;
        p.expectMessage(kNoExternalBrowserCaption, kNoExternalBrowserQuestion, Answer::No);
        QTest::keyClick(&w.form, Qt::Key_F10);
        QApplication::processEvents();
        EXPECT_TRUE(p.allAnswered()) << "F10 did not reach the external-browser preview";
    }
}
