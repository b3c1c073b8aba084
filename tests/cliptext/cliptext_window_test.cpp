// The cliptext window in the main window, offscreen, with the real editor and real item
// files in the test's own data folder; questions answered by the scripted prompter.
#include "core/commands.h"
#include "app/tform1.h"
#include "cliptext/cliptextcontroller.h"
#include "cliptext/logic/clipsets.h"
#include "cliptext/tfrmedititem.h"
#include "document/tmyr.h"
#include "platform/paths.h"
#include "support/scriptedprompter.h"
#include "support/timelimit.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>

using namespace tavro;
using tavro::test::ScriptedPrompter;
using tavro::test::Asked;
using tavro::test::TimeLimit;

namespace {

// Item files are looked up directly in the data folder, joined to it by a '/'.
std::string itemPath(const char *name) { return (dataFolder() + QLatin1Char('/') + QLatin1String(name)).toStdString(); }

// A file that cannot be opened reads as "<missing>", so tests can compare its absence as a string.
std::string readBytes(const std::string &path)
{
    QFile f(QString::fromStdString(path));
    if (!f.open(QIODevice::ReadOnly))
        return "<missing>";
    return f.readAll().toStdString();
}

// Any earlier contents are truncated. A failed open records a fatal failure and returns from this
// helper only, not from the calling test.
void writeBytes(const std::string &path, const std::string &bytes)
{
    QFile f(QString::fromStdString(path));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

// The group's load failure text, converted from Latin-1 so it can be compared with what the
// prompter was asked.
QString loadFailure(int group) { return QString::fromLatin1(LoadFailureMessage(group)); }

// Every group's file as the first showing of each group leaves it, so switching asks nothing.
bool seedItemFiles()
{
    // Builds each group's default set, from kGroupAttributes up to kClipGroupCount, for HTML 4.0
    // and CSS level 2 with two font faces. Save errors are not checked. The function returns true
    // so it can sit in a member initialiser.
    for (int g = kGroupAttributes; g < kClipGroupCount; ++g) {
        Tags200 tags;
        BuildDefaultSet(tags, g, HtmlVersion::Html40, CssLevel::Level2, {"Arial", "Times New Roman"});
        std::string error;
        SaveItemFile(itemPath(ItemFileName(g, HtmlVersion::Html40, CssLevel::Level2)), tags, error);
    }
    return true;
}

// Test fixture. seeded is declared before form, so the item files are written before the main
// window is built. Passing false for seed skips the writing through the && short-circuit.
struct Window {
    bool seeded;
    TForm1 form;
    explicit Window(bool seed = true, bool showPanel = true) : seeded(seed && seedItemFiles())
    {
        form.show();
        QApplication::processEvents();
        // With showPanel set, mnuCtxt opens the cliptext panel; the panel test shows that this
        // first showing is what loads the group's items.
        if (showPanel) {
            form.commands().trigger(QStringLiteral("mnuCtxt"));
            QApplication::processEvents();
        }
    }
    ClipTextController &clips() { return form.clipText(); }
    QListWidget &list() { return *clips().clipList(); }
    TmyR &ed() { return *form.editor(); }
    // Sets the group box's index and then runs the group change handler itself.
    void chooseGroup(int g)
    {
        clips().groupBox()->setCurrentIndex(g);
        clips().ComboBox1Click();
    }
    // Returns the row of the first line whose text equals title exactly, or -1 when there is none.
    int row(const std::string &title)
    {
        const auto found = list().findItems(QString::fromStdString(title), Qt::MatchExactly);
        return found.isEmpty() ? -1 : list().row(found.first());
    }
    void select(const std::string &title)
    {
        const int r = row(title);
        ASSERT_GE(r, 0) << title;
        clips().selectRow(r);
    }
    void boxes(bool start, bool end)
    {
        clips().check(QStringLiteral("chkStart"))->setChecked(start);
        clips().check(QStringLiteral("chkEnd"))->setChecked(end);
    }
    // text with "|" at the caret, or "[" and "]" around the selection.
    void load(std::string marked)
    {
        // The string must hold a '|' or a '['. For "a[x]b", open is 1 and erasing gives "ax]b".
        // The ']' is then at 2, so the length is 1, and the editor gets "axb" with "x" selected.
        // "a|b" gives "ab" with the caret at 1.
        const auto open = marked.find_first_of("|[");
        std::int64_t start = static_cast<std::int64_t>(open), length = 0;
        marked.erase(open, 1);
        const auto close = marked.find(']');
        if (close != std::string::npos) {
            length = static_cast<std::int64_t>(close) - start;
            marked.erase(close, 1);
        }
        ed().loadBytes(marked);
        ed().select(start, length);
    }
    // The inverse of load. The ']' goes in first so that inserting '[' at the start cannot shift
    // its offset. For example, "axb" with start 1 and length 1 gives "a[x]b".
    std::string marked()
    {
        std::string t = ed().text();
        const auto s = static_cast<std::size_t>(ed().selStart());
        const auto n = static_cast<std::size_t>(ed().selLength());
        if (n == 0)
            return t.insert(s, "|");
        t.insert(s + n, "]");
        return t.insert(s, "[");
    }
    // The centre of row r in viewport coordinates, which is where the mouse events in these tests
    // are sent.
    QPoint rowCentre(int r) { return list().visualItemRect(list().item(r)).center(); }
};

// A double click as the window system delivers it: press, release, press, double click, release.
void doubleClick(QWidget *widget, QPoint at)
{
    QTest::mousePress(widget, Qt::LeftButton, {}, at);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
    QTest::mousePress(widget, Qt::LeftButton, {}, at);
    QTest::mouseDClick(widget, Qt::LeftButton, {}, at);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
}

// Runs `act` on the item editor once it is shown modally by `open`.
void withEditor(const std::function<void(TfrmEditItem &)> &act, const std::function<void()> &open)
{
    // open is expected to block while the dialog runs modally, so act is queued on a zero timer
    // that fires inside the dialog's event loop. The timer finds the active modal widget, runs
    // act, and rejects the dialog if it is still open so that open returns. ran proves the dialog
    // appeared.
    bool ran = false;
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<TfrmEditItem *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        ran = true;
        act(*dialog);
        if (dialog->isVisible())
            dialog->reject();
    });
    open();
    EXPECT_TRUE(ran);
}

} // namespace

// For each case the test sets the line break mode, the start and end boxes and the editor text,
// inserts the titled clip and checks the result. It then undoes once and expects the original text
// back, so each insertion must be a single undo step.
TEST(ClipTextWindow, ElementClipsInsertThroughTheEditorAndOneUndoRestores)
{
    Window w;
    // With the seeded files and the panel shown, the elements group comes first with 93 clips.
    ASSERT_EQ(w.clips().group(), kGroupElements);
    ASSERT_EQ(w.list().count(), 93);
    // "my b" is added to the shown set and the list is refilled from it, so select can find it by
    // title.
    w.clips().tags().Add("my b", "<B>^|</B>");
    w.clips().FillClipList(w.list());

    struct Case {
        const char *title;
        bool start, end, lf;
        const char *before, *after;
    };
    // Start alone gives the start tag and end alone the end tag; with both, the tags wrap the
    // caret or the selection. A selection already wrapped in the element, matched without regard
    // to case, is unwrapped. With neither box, the whole default clip goes in, its breaks
    // following the CRLF or LF mode.
    const Case cases[] = {
        {"TABLE", true, false, false, "a|b", "a<TABLE>|b"},
        {"TABLE", false, true, false, "a|b", "a</TABLE>|b"},
        {"TABLE", true, true, false, "a|b", "a<TABLE>|</TABLE>b"},
        {"TABLE", true, true, false, "a[x]b", "a[<TABLE>x</TABLE>]b"},
        {"TABLE", true, true, false, "a[<table>x</TABLE>]b", "a[x]b"},
        {"TABLE", false, false, false, "|",
         "<TABLE border=\"1\" align=\"center\" width=\"100%\">\r\n|\r\n</TABLE>"},
        {"TABLE", false, false, true, "|", "<TABLE border=\"1\" align=\"center\" width=\"100%\">\n|\n</TABLE>"},
        {"BR", false, true, false, "|", "<BR>|"},
        {"BR", true, true, false, "|", "<BR>|"},
        // The deprecated mark does not hide an empty element: no end tag is made for it.
        {"-  |  BASEFONT", true, true, false, "|", "<BASEFONT>|"},
        {"-  |  CENTER", true, true, false, "|", "<CENTER>|</CENTER>"},
        {"my b", true, false, false, "|", "<B>|"},
        {"!DOCTYPE", true, false, false, "|",
         "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">|"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.title) + " " + c.before);
        w.form.setChecked(c.lf ? QStringLiteral("mnuLf") : QStringLiteral("mnuCrlf"), true);
        w.boxes(c.start, c.end);
        w.load(c.before);
        w.select(c.title);
        // The list's double click handler inserts the selected clip into the editor.
        w.clips().ListBox1DblClick();
        EXPECT_EQ(w.marked(), c.after);
        w.ed().undo();
        std::string before = c.before;
        // The markers are removed, so before is the plain text that undo must give back.
        std::erase_if(before, [](char ch) { return ch == '|' || ch == '[' || ch == ']'; });
        EXPECT_EQ(w.ed().text(), before);
    }
}

TEST(ClipTextWindow, CaretMarkerQuotesAndAutoIndent)
{
    Window w;
    w.form.setChecked(QStringLiteral("mnuLf"), true);
    // In the brackets group, "  (   )" inserts the bare pair with the caret between, and the
    // title's blanks do not reach the text.
    w.chooseGroup(kGroupBrackets);
    w.load("x|y");
    w.select("  (   )");
    w.clips().ListBox1DblClick();
    EXPECT_EQ(w.marked(), "x(|)y");

    // A marker at the very first character is text.
    w.chooseGroup(kGroupMyClips);
    w.clips().tags().Add("lead", "^|abc");
    w.clips().tags().Add("if_01 again", "if (^|)\r\n{\r\n    \r\n}\r\n");
    w.clips().FillClipList(w.list());
    w.load("|");
    w.select("lead");
    w.clips().ListBox1DblClick();
    // The clip goes in unchanged, so the caret marker shows after the literal "^|abc".
    EXPECT_EQ(w.marked(), "^|abc|");

    // With auto indent and LF mode, the CRLF body is typed with LF breaks. The four blanks before
    // the caret are repeated after each break, and the body's own four-blank line becomes eight.
    w.form.setChecked(QStringLiteral("mnuIndent"), true);
    w.load("    |");
    w.select("if_01");
    w.clips().ListBox1DblClick();
    EXPECT_EQ(w.marked(), "    if (|)\n    {\n        \n    }\n    ");

    // Font faces: titles, quoted when they hold a blank, generic families without their blanks.
    w.chooseGroup(kGroupFontFaces);
    for (const auto &[title, quotes, expected] :
         {std::tuple{"Times New Roman", "chkQuotes", "'Times New Roman'|"},
          std::tuple{"Times New Roman", "chkDouble", "\"Times New Roman\"|"},
          std::tuple{"    serif", "chkQuotes", "serif|"}}) {
        // The box is clicked only when unchecked, since clicking a checked box would clear it. The
        // two quote boxes must never be checked together, and the quotes setting is true exactly
        // when chkQuotes is the box in use.
        QCheckBox *box = w.clips().check(QString::fromLatin1(quotes));
        if (!box->isChecked())
            QTest::mouseClick(box, Qt::LeftButton);
        EXPECT_FALSE(w.clips().check(QStringLiteral("chkQuotes"))->isChecked() &&
                     w.clips().check(QStringLiteral("chkDouble"))->isChecked());
        // Each insertion replaces the selected "old", leaving the caret after the font face.
        w.load("[old]");
        w.select(title);
        w.clips().ListBox1DblClick();
        EXPECT_EQ(w.marked(), expected);
        EXPECT_EQ(w.form.settings().quotes, std::string(quotes) == "chkQuotes");
    }
}

// With no seeding and no scripted answers, the removed HTML 4.0 file is rebuilt from the defaults
// without a question. rfind from offset 0 equals 0 only when the file starts with the given header
// and first item.
TEST(ClipTextWindow, MissingFilesAreBuiltSilentlyAndBrokenOnesWithTheGroupsMessage)
{
    // A file never written is no failure: a first start builds it and says nothing.
    QFile::remove(QString::fromStdString(itemPath("htm40.itm")));
    ScriptedPrompter p;
    Window w(false);
    EXPECT_EQ(w.list().count(), 93);
    EXPECT_EQ(w.list().item(0)->text(), QStringLiteral("!DOCTYPE"));
    EXPECT_EQ(readBytes(itemPath("htm40.itm")).rfind("#DESC.=HTML 4.0 Elements\r\n\r\n#T0$=!DOCTYPE\r\n", 0), 0u);
    w.chooseGroup(kGroupAttributes);
    ASSERT_EQ(w.list().count(), 120);

    // A file that is there but cannot be read as items gets the message; the defaults replace it.
    writeBytes(itemPath("hattr32.itm"), "");
    // An empty file counts as unreadable. Switching to HTML 3.2 with mnuSpec1 asks the group's
    // message once, keeps the attributes group, loads the 3.2 attribute defaults and writes them
    // over the empty file.
    p.expectMessage(QStringLiteral("Tavro 1.22"), loadFailure(kGroupAttributes), Answer::Ok);
    w.form.setChecked(QStringLiteral("mnuSpec1"), true);
    EXPECT_EQ(w.clips().group(), kGroupAttributes);
    EXPECT_EQ(w.clips().groupBox()->currentText(), QStringLiteral("HTML 3.2 Attributes"));
    EXPECT_EQ(w.clips().groupBox()->itemText(0), QStringLiteral("HTML 3.2 Elements"));
    EXPECT_EQ(w.clips().loadedPath(), itemPath("hattr32.itm"));
    EXPECT_GE(w.row("BGCOLOR="), 0);
    EXPECT_EQ(readBytes(itemPath("hattr32.itm")).rfind("#DESC.=HTML 3.2 Attributes\r\n", 0), 0u);
    EXPECT_TRUE(p.allAnswered());

    // The CSS level picks its own file; a present file loads without a word.
    w.chooseGroup(kGroupCss);
    // The CSS group has 127 items here, ending with "!important: ". After mnuSpec2 the elements
    // group is back to 93 items, with no further question.
    EXPECT_EQ(w.list().count(), 127);
    EXPECT_EQ(w.list().item(126)->text(), QStringLiteral("!important: "));
    w.form.setChecked(QStringLiteral("mnuSpec2"), true);
    w.chooseGroup(kGroupElements);
    EXPECT_EQ(w.list().count(), 93);
    EXPECT_TRUE(p.allAnswered());
}

// The panel is hidden and shown again first, and everything after that works in the special
// characters group.
TEST(ClipTextWindow, OneClickModeInsertsOnAClickAndNeverOnHover)
{
    Window w;
    w.form.setChecked(QStringLiteral("mnuCtxt"), false);
    w.form.setChecked(QStringLiteral("mnuCtxt"), true);
    ASSERT_TRUE(w.form.clipTextPanel()->isVisible());
    w.chooseGroup(kGroupSpecialChars);
    QWidget *viewport = w.list().viewport();
    const int amp = w.row("&amp;");
    const int lt = w.row("&lt;");

    // Normal mode: a click selects, a double click and Enter insert.
    w.load("|");
    // In normal mode a single click only selects. A double click as the window system sends it,
    // and Return on the list, each insert "&amp;" once.
    QTest::mouseClick(viewport, Qt::LeftButton, {}, w.rowCentre(amp));
    EXPECT_EQ(w.ed().text(), "");
    doubleClick(viewport, w.rowCentre(amp));
    EXPECT_EQ(w.ed().text(), "&amp;");
    w.list().setFocus();
    QTest::keyClick(&w.list(), Qt::Key_Return);
    EXPECT_EQ(w.ed().text(), "&amp;&amp;");

    // mnuOne turns one click mode on. Hovering selects a row without inserting, and a click
    // inserts. A double click inserts once more, not twice. Down inserts the clip of the row it
    // moves to, here "&gt;" after "&lt;".
    w.form.commands().trigger(QStringLiteral("mnuOne"));
    ASSERT_TRUE(w.clips().oneClick());
    w.load("|");
    QTest::mouseMove(viewport, w.rowCentre(lt));
    EXPECT_EQ(w.clips().selectedRow(), lt);
    EXPECT_EQ(w.ed().text(), "");
    QTest::mouseClick(viewport, Qt::LeftButton, {}, w.rowCentre(lt));
    EXPECT_EQ(w.ed().text(), "&lt;");
    // A double click is one click: the clip goes in once more, not twice.
    doubleClick(viewport, w.rowCentre(lt));
    EXPECT_EQ(w.ed().text(), "&lt;&lt;");
    // Moving the selection with the keyboard inserts the clip moved to.
    w.list().setFocus();
    QTest::keyClick(&w.list(), Qt::Key_Down);
    EXPECT_EQ(w.ed().text(), "&lt;&lt;&gt;");
    // Below the last line nothing is selected.
    QTest::mouseMove(viewport, QPoint(5, viewport->height() - 2));
    // The empty-space check applies only when the last row ends above the point; otherwise the
    // point lies on a row.
    if (w.list().visualItemRect(w.list().item(w.list().count() - 1)).bottom() < viewport->height() - 2) {
        EXPECT_EQ(w.clips().selectedRow(), -1);
    }
}

// Each item is a "#T<n>$=" title line and a body ended by "$" and CRLF, and "#Tend" closes the
// file. 200 of the 250 are listed. After closing, item 0 holds the new title and body, and the
// other 50 come back in Unshown along with the description.
TEST(ClipTextWindow, ShutDownWritesEveryItemBackButNeverOverAFileEditedSince)
{
    // 250 items: 200 are shown, the rest survive the write-back.
    std::string file = "#DESC.=Mine\r\n\r\n";
    for (int i = 0; i < 250; ++i)
        file += "#T" + std::to_string(i) + "$=t" + std::to_string(i) + "\n<b" + std::to_string(i) + ">$\r\n";
    file += "#Tend";
    writeBytes(itemPath("myclips.itm"), file);
    {
        Window w(false);
        w.chooseGroup(kGroupMyClips);
        EXPECT_EQ(w.list().count(), 200);
        w.clips().tags().Modify(0, "first", "<i>^|</i>");
        EXPECT_TRUE(w.form.close());
    }
    Tags200 back;
    std::string error;
    ASSERT_TRUE(LoadItemFile(itemPath("myclips.itm"), back, error));
    ASSERT_EQ(back.Count() + static_cast<int>(back.Unshown().size()), 250);
    EXPECT_EQ(back.Item(0).Title, "first");
    EXPECT_EQ(back.Item(0).Body, "<i>^|</i>");
    EXPECT_EQ(back.Unshown().back().Title, "t249");
    EXPECT_EQ(back.Description(), "Mine");

    // The item file opened in the editor, edited and saved: closing keeps that edit.
    {
        Window w(false);
        w.chooseGroup(kGroupMyClips);
        // Open1Click loads the item file into the editor. The file is then rewritten on disk, and
        // closing must leave that content as it is instead of writing the clips back over it.
        w.clips().Open1Click();
        EXPECT_EQ(w.form.doc().FileName, itemPath("myclips.itm"));
        writeBytes(itemPath("myclips.itm"), "#DESC.=Edited\r\n\r\n#T0$=only\r\nme$\r\n#Tend");
        EXPECT_TRUE(w.form.close());
    }
    EXPECT_EQ(readBytes(itemPath("myclips.itm")), "#DESC.=Edited\r\n\r\n#T0$=only\r\nme$\r\n#Tend");

    // A file too large to read (sparse here) gets the group's message; the defaults are shown,
    // and neither a change nor closing writes over it.
    const QString big = QString::fromStdString(itemPath("myclips.itm"));
    writeBytes(itemPath("myclips.itm"), "#DESC.=Mine\r\n\r\n#T0$=only\r\nme$\r\n");
    // Resizing one byte past kItemFileLimit makes the file too large to load, so the group's
    // message is asked. Neither an Add with WriteBack nor closing touches the file: its size stays
    // one past the limit, and its first 13 bytes are still "#DESC.=Mine\r\n".
    ASSERT_TRUE(QFile::resize(big, qint64(kItemFileLimit) + 1));
    {
        ScriptedPrompter p;
        p.expectMessage(QStringLiteral("Tavro 1.22"), loadFailure(kGroupMyClips), Answer::Ok);
        Window w(false);
        if (w.clips().group() != kGroupMyClips) // the last window's group comes back with the settings
            w.chooseGroup(kGroupMyClips);
        EXPECT_TRUE(p.allAnswered());
        EXPECT_TRUE(w.clips().tags().Add("mine", "<u>^|</u>"));
        w.clips().WriteBack();
        EXPECT_TRUE(w.form.close());
    }
    EXPECT_EQ(QFileInfo(big).size(), qint64(kItemFileLimit) + 1);
    QFile start(big);
    ASSERT_TRUE(start.open(QIODevice::ReadOnly));
    EXPECT_EQ(start.read(13), QByteArray("#DESC.=Mine\r\n"));
    QFile::remove(big);
}

// For each case a new window in My Clips gets the unmodified text "kept". The item file's name is
// cleared, and the case puts a pipe or nothing there. Open must answer with that case's message
// and leave the untitled document holding "kept".
TEST(ClipTextWindow, OpenReadsOnlyARegularFileAndNeverWaitsOnAPipe)
{
    const std::string path = itemPath("myclips.itm");
    const QString shown = QString::fromStdString(path);
    struct Case {
        const char *what;
        std::function<void()> make; // what stands at the item file's name when Open runs
        QString caption, text;
    } const cases[] = {
        {"a pipe", [&] { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }, QStringLiteral("Open - Tavro"),
         "Cannot open \"" + shown + "\":\n\nit is a pipe (FIFO), not a file. Tavro reads regular files only."},
        {"nothing", [] {}, QStringLiteral("Tavro 1.22"), "Cannot open \"" + shown + "\""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Window w;
        w.chooseGroup(kGroupMyClips);
        w.ed().replaceSelection("kept");
        w.ed().setModified(false);
        // mkfifo fails when the name already exists, so the file is removed before the case runs.
        QFile::remove(shown);
        c.make();
        {
            ScriptedPrompter p;
            p.expectMessage(c.caption, c.text, Answer::Ok);
            TimeLimit limit(20);
            w.clips().Open1Click();
            EXPECT_TRUE(p.allAnswered());
        }
        // Refused before a byte was read: the document is the one the window held.
        EXPECT_EQ(w.form.doc().FileName, "Untitled");
        EXPECT_EQ(w.ed().text(), "kept");
        QFile::remove(shown);
    }
}

// PrepareContextMenu at row 2's centre selects that row and enables the item commands. At the
// bottom of the viewport, below the six rows, the item commands are off while the list-wide ones
// stay on.
TEST(ClipTextWindow, ContextCommandsRemoveClearResetAndCase)
{
    ScriptedPrompter p;
    Window w;
    w.chooseGroup(kGroupBrackets);
    ASSERT_EQ(w.list().count(), 6);

    // Right press on a line selects it and enables the item commands; below the lines they rest.
    auto enabled = [&](const char *name) { return w.clips().contextMenu()->findChild<QAction *>(name)->isEnabled(); };
    w.clips().PrepareContextMenu(w.rowCentre(2));
    EXPECT_EQ(w.clips().selectedRow(), 2);
    EXPECT_TRUE(enabled("Insert1") && enabled("Modify1") && enabled("Remove1"));
    w.clips().PrepareContextMenu(QPoint(5, w.list().viewport()->height() - 1));
    EXPECT_FALSE(enabled("Insert1") || enabled("Modify1") || enabled("Insert2") || enabled("Remove1"));
    EXPECT_TRUE(enabled("Add1") && enabled("ResetAll1") && enabled("Reload1") && enabled("Open1"));

    const QString removeText = QStringLiteral("The selected item is being removed from the list!\nProceed?");
    w.clips().selectRow(5);
    // Remove asks first. No keeps six rows. Yes drops the last row and selects the new last, row
    // 4, and the rewritten file has no #T5 item.
    p.expectMessage(QStringLiteral("Remove Item - Tavro"), removeText, Answer::No);
    w.clips().Remove1Click();
    EXPECT_EQ(w.list().count(), 6);
    p.expectMessage(QStringLiteral("Remove Item - Tavro"), removeText, Answer::Yes);
    w.clips().Remove1Click();
    EXPECT_EQ(w.list().count(), 5);
    EXPECT_EQ(w.clips().selectedRow(), 4); // the new last line
    EXPECT_EQ(readBytes(itemPath("brackets.itm")).find("#T5"), std::string::npos);

    w.clips().selectRow(0);
    p.expectMessage(QStringLiteral("Upper-case cliptext - Tavro"),
                    QStringLiteral("All the current Clip items and their associated strings are being upper-cased. "
                                   "Proceed?"),
                    Answer::Yes);
    // In My Clips, the upper-case command changes both titles and bodies, as the list and the
    // rewritten file show.
    w.clips().mnpUpClick();
    w.chooseGroup(kGroupMyClips);
    w.clips().selectRow(0);
    p.expectMessage(QStringLiteral("Upper-case cliptext - Tavro"), QString(), Answer::Yes);
    w.clips().mnpUpClick();
    EXPECT_EQ(w.list().item(0)->text(), QStringLiteral("IF_01"));
    EXPECT_NE(readBytes(itemPath("myclips.itm")).find("#T0$=IF_01\r\nIF (^|)"), std::string::npos);

    p.expectMessage(QStringLiteral("Clear All - Tavro"),
                    QStringLiteral("All the current items are being removed!\n\nProceed anyway?"), Answer::Yes);
    // Clear All leaves a file with just the description and #Tend. Reset All brings back the two
    // default clips with their own description and selects the first.
    w.clips().ClearAll1Click();
    EXPECT_EQ(w.list().count(), 0);
    EXPECT_EQ(readBytes(itemPath("myclips.itm")), "#DESC.=My Clips\r\n\r\n#Tend");

    p.expectMessage(QStringLiteral("Reset All - Tavro"), QString(), Answer::Yes);
    w.clips().ResetAll1Click();
    EXPECT_EQ(w.list().count(), 2);
    EXPECT_EQ(w.clips().selectedRow(), 0);
    EXPECT_EQ(readBytes(itemPath("myclips.itm")).rfind("#DESC.=My Personal Clips\r\n\r\n#T0$=if_01\r\n", 0), 0u);
    EXPECT_TRUE(p.allAnswered());
    // Each of these questions changes the user's clips for good: Enter leaves them.
    for (const Asked &a : p.asked())
        EXPECT_EQ(a.defaultAnswer, Answer::No) << a.caption.toStdString();
}

// The dialogs are driven through their widgets, and each question they ask is scripted on the
// prompter beforehand.
TEST(ClipTextWindow, ItemEditorAddsInsertsModifiesAndRefusesWhatTheFileCannotHold)
{
    ScriptedPrompter p;
    Window w;
    w.chooseGroup(kGroupMyClips);
    ASSERT_EQ(w.list().count(), 2);

    // Add: Add Now twice keeps the dialog open; a duplicate title (any case) and a "$" are refused.
    withEditor(
        [&](TfrmEditItem &d) {
            EXPECT_EQ(d.windowTitle(), QStringLiteral("Add Item"));
            EXPECT_EQ(d.lblIndex->text(), QStringLiteral("3"));
            EXPECT_FALSE(d.btnOk->isEnabled());
            d.edtTitle->setText(QStringLiteral("b1"));
            d.memBody->setPlainText(QStringLiteral("<B>^|</B>\nnext"));
            // The count is the body's length with its line break taken as two characters: 9 for
            // "<B>^|</B>", 2 for the break and 4 for "next" make 15. This matches the CRLF kept in
            // the stored body.
            EXPECT_EQ(d.Label2->text(), QStringLiteral("15"));
            // Add Now adds b1, clears the title and keeps the dialog open. A body holding "$" is
            // refused with the dollar message, while "&#36;5" is accepted, making four titles.
            d.btnChange->click();
            EXPECT_EQ(d.edtTitle->text(), QString());
            EXPECT_EQ(d.lbxTitles->count(), 3);
            d.edtTitle->setText(QStringLiteral("price"));
            d.memBody->setPlainText(QStringLiteral("$5"));
            p.expectMessage(QString::fromLatin1(TfrmEditItem::kDollarCaption),
                            QString::fromLatin1(TfrmEditItem::kDollarText), Answer::Ok);
            d.btnChange->click();
            EXPECT_EQ(d.lbxTitles->count(), 3);
            d.memBody->setPlainText(QStringLiteral("&#36;5"));
            d.btnChange->click();
            EXPECT_EQ(d.lbxTitles->count(), 4);
            EXPECT_EQ(d.lblIndex->text(), QStringLiteral("3"));
            // "B1" differs from "b1" only in case and is still refused, so OK leaves the dialog
            // open. "last" is new, so OK closes the dialog, leaving five clips with the last one
            // selected.
            d.edtTitle->setText(QStringLiteral("B1"));
            p.expectMessage(QStringLiteral("Tavro 1.22"),
                            QStringLiteral("The title of the item to be added now is alreay in the list. So, the item "
                                           "is not added or inserted."),
                            Answer::Ok);
            d.btnOk->click();
            EXPECT_TRUE(d.isVisible());
            d.edtTitle->setText(QStringLiteral("last"));
            d.btnOk->click();
            EXPECT_FALSE(d.isVisible());
        },
        [&] { w.clips().Add1Click(); });
    ASSERT_EQ(w.list().count(), 5);
    EXPECT_EQ(w.clips().selectedRow(), 4);
    EXPECT_EQ(w.clips().tags().Item(2).Body, "<B>^|</B>\r\nnext");
    // The file holds the added items in order. The body's LF is stored as CRLF, and the empty body
    // of "last" is just "$".
    const std::string written = readBytes(itemPath("myclips.itm"));
    EXPECT_NE(written.find("#T2$=b1\r\n<B>^|</B>\r\nnext$\r\n#T3$=price\r\n&#36;5$\r\n#T4$=last\r\n$\r\n#Tend"),
              std::string::npos)
        << written;

    // Modify: the selected clip's title and body, written back when the dialog closes.
    w.clips().selectRow(1);
    // Modify shows the selected clip with its 1-based index 2 and its body breaks as LF. A title
    // that another clip already has is accepted, and the change reaches the list and the file.
    withEditor(
        [&](TfrmEditItem &d) {
            EXPECT_EQ(d.windowTitle(), QStringLiteral("Modify Item"));
            EXPECT_EQ(d.edtTitle->text(), QStringLiteral("if_02"));
            EXPECT_EQ(d.memBody->toPlainText(), QStringLiteral("if (^|;;)\n{\n    \n}\n"));
            EXPECT_EQ(d.lblIndex->text(), QStringLiteral("2"));
            d.edtTitle->setText(QStringLiteral("last")); // a title another clip has is fine here
            d.memBody->setPlainText(QStringLiteral("for (^|;;)"));
            d.btnOk->click();
        },
        [&] { w.clips().Modify1Click(); });
    EXPECT_EQ(w.list().item(1)->text(), QStringLiteral("last"));
    EXPECT_NE(readBytes(itemPath("myclips.itm")).find("#T1$=last\r\nfor (^|;;)$\r\n"), std::string::npos);

    // Insert Now at the selected line; Remove Now on the last line selects the new last one.
    w.clips().selectRow(0);
    // Insert Now puts "zero" at row 0 in the dialog and in the main list at once. Remove Now on
    // the last row selects the new last row in both. The six clips zero, if_01, last, b1, price,
    // last lose the final "last", so five remain with price at row 4.
    withEditor(
        [&](TfrmEditItem &d) {
            d.edtTitle->setText(QStringLiteral("zero"));
            d.btnChange->click();
            EXPECT_EQ(d.lbxTitles->item(0)->text(), QStringLiteral("zero"));
            EXPECT_EQ(w.list().item(0)->text(), QStringLiteral("zero"));
            d.lbxTitles->setCurrentRow(d.lbxTitles->count() - 1);
            d.btnRemove->click();
            EXPECT_EQ(d.lbxTitles->currentRow(), d.lbxTitles->count() - 1);
            EXPECT_EQ(w.clips().selectedRow(), d.lbxTitles->count() - 1);
        },
        [&] { w.clips().Insert2Click(); });
    ASSERT_EQ(w.list().count(), 5);
    EXPECT_EQ(w.clips().tags().Item(0).Title, "zero");
    EXPECT_EQ(w.clips().tags().Item(4).Title, "price");
    EXPECT_TRUE(p.allAnswered());
}

// An Add Now applied before the group changes inside the dialog stays written to the My Clips
// file, with an empty body. The dialog follows the main window to the font faces group, disables
// the body and shows the same titles.
TEST(ClipTextWindow, GroupChangeInsideTheEditorKeepsWhatWasApplied)
{
    Window w;
    w.chooseGroup(kGroupMyClips);
    withEditor(
        [&](TfrmEditItem &d) {
            d.edtTitle->setText(QStringLiteral("kept"));
            d.btnChange->click();
            d.cbGroup->setCurrentIndex(kGroupFontFaces);
            d.cbGroupChange();
            EXPECT_EQ(w.clips().group(), kGroupFontFaces);
            EXPECT_FALSE(d.memBody->isEnabled());
            EXPECT_EQ(d.lbxTitles->count(), w.list().count());
            EXPECT_EQ(d.lbxTitles->item(0)->text(), QStringLiteral("    cursive"));
        },
        [&] { w.clips().Add1Click(); });
    EXPECT_NE(readBytes(itemPath("myclips.itm")).find("$=kept\r\n$\r\n"), std::string::npos);
}

// Started without seeding and with the panel hidden, the removed HTML 4.0 file is neither read nor
// rebuilt, and the list stays empty. Showing the panel loads 93 items, writes the file and checks
// btnCtxt. The panel gets 150 pixels and the group box 145.
TEST(ClipTextWindow, PanelFollowsTheViewCommandAndKeepsItsWidth)
{
    // A start with the panel hidden leaves its item file alone until the panel is first shown.
    QFile::remove(QString::fromStdString(itemPath("htm40.itm")));
    Window w(false, false);
    QWidget *panel = w.form.clipTextPanel();
    auto *splitter = w.form.findChild<QSplitter *>(QStringLiteral("Splitter1"));
    ASSERT_FALSE(panel->isVisible());
    EXPECT_EQ(readBytes(itemPath("htm40.itm")), "<missing>");
    EXPECT_EQ(w.list().count(), 0);
    w.form.commands().trigger(QStringLiteral("mnuCtxt"));
    QApplication::processEvents();
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(w.list().count(), 93);
    EXPECT_NE(readBytes(itemPath("htm40.itm")), "<missing>");
    EXPECT_TRUE(w.form.action(QStringLiteral("btnCtxt"))->isChecked());
    EXPECT_EQ(panel->width(), 150);
    EXPECT_EQ(w.clips().groupBox()->width(), 145);

    // Dragged narrower than 130, the panel comes back to 130.
    splitter->setSizes({60, splitter->width() - 60});
    // After the splitter is moved to 60 pixels, Splitter1Moved sets the panel back to 130 and
    // stores 130 as the width setting.
    w.clips().Splitter1Moved();
    EXPECT_EQ(panel->width(), 130);
    EXPECT_EQ(w.form.settings().clipTextWidth, 130);

    // The group decides which boxes show.
    EXPECT_TRUE(w.clips().check(QStringLiteral("chkStart"))->isVisible());
    EXPECT_FALSE(w.clips().check(QStringLiteral("chkQuotes"))->isVisible());
    // The My Clips group hides the start box, puts the group box at y 2 and records the group in
    // the settings. A second mnuCtxt then hides the panel.
    w.chooseGroup(kGroupMyClips);
    EXPECT_FALSE(w.clips().check(QStringLiteral("chkStart"))->isVisible());
    EXPECT_EQ(w.clips().groupBox()->y(), 2);
    EXPECT_EQ(w.form.settings().clipItem, kGroupMyClips);

    w.form.commands().trigger(QStringLiteral("mnuCtxt"));
    EXPECT_FALSE(panel->isVisible());
}
