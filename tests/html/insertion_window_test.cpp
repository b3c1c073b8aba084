// Tag commands, quick elements and the Break command against the real editor,
// in both line-break modes, with and without Auto-indent; one undo restores each.
#include "core/commands.h"
#include "app/tform1.h"
#include "document/documentcontroller.h"
#include "document/tmyr.h"
#include "editing/findcontroller.h"
#include "html/htmlbarcontroller.h"
#include "html/insertioncontroller.h"
#include "support/htmlbench.h"
#include "support/scriptedprompter.h"
#include "support/markedwindow.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTest>
#include <QMenu>
#include <QTextCharFormat>
#include <gtest/gtest.h>

#include <functional>

using namespace tavro;
using tavro::test::GeneratorBench;
using tavro::test::Marked;
using tavro::test::MarkedWindow;

namespace {

// The HTML bar's insertions on their own, with the generators that also insert.
using BenchWindow = Marked<GeneratorBench>;

// The whole window, where typing, pasting, dropping and replacing all meet the insertion.
struct Window : MarkedWindow {
    void modes(bool lf, bool autoIndent)
    {
        // Checks either mnuLf or mnuCrlf and never unchecks the other one, then sets Auto-indent.
        form.setChecked(lf ? QStringLiteral("mnuLf") : QStringLiteral("mnuCrlf"), true);
        form.setChecked(QStringLiteral("mnuIndent"), autoIndent);
    }
};

// In before and after, "|" marks the caret and "[...]" the selection, as the cases show.
struct Case {
    const char *command;
    bool lf;
    bool autoIndent;
    const char *before;
    const char *after;
};

} // namespace

TEST(Insertion, CommandsInsertWrapAndPlaceTheCaretAndOneUndoRestores)
{
    // Notable cases: bold on a selection that already holds B tags, even a lower-case opening tag,
    // strips them, while bthRem nests its comment. With Auto-indent, PRE copies the whitespace
    // before the caret onto each new line. "|    x" has none before the caret, so nothing is
    // indented, while "  |  x" gives two spaces. Paragraph tags get no indent. OL puts the
    // selected text right after its opening tag.
    const Case cases[] = {
        {"bthBold", false, false, "|", "<B>|</B>"},
        {"B1", false, false, "a [word] b", "a [<B>word</B>] b"},
        {"bthBold", false, false, "[<B>word</B>]", "[word]"},
        {"bthBold", false, false, "[<b>word</B>]", "[word]"},
        {"bthRem", false, false, "[<!-- -->]", "[<!-- <!-- --> -->]"},
        {"PRE1", true, false, "|", "\n<PRE>\n|\n</PRE>\n"},
        {"PRE1", false, false, "|", "\r\n<PRE>\r\n|\r\n</PRE>\r\n"},
        {"PRE1", true, true, "  \tabc|", "  \tabc\n  \t<PRE>\n  \t|\n  \t</PRE>\n  \t"},
        {"PRE1", false, true, "|    x", "\r\n<PRE>\r\n|\r\n</PRE>\r\n    x"},
        {"PRE1", false, true, "  |  x", "  \r\n  <PRE>\r\n  |\r\n  </PRE>\r\n    x"},
        {"tbhPara", false, true, "    |", "    \r\n<P>\r\n|\r\n</P>\r\n"},
        {"bthHR", false, false, "[old]", "<HR width=\"100%\" size=\"|\">"},
        {"tbhNbsp", false, false, "a[b]c", "a&nbsp;|c"},
        {"btnPhp", true, true, "  |", "  <?php\n  |\n  ?>"},
        {"tbhBreak", false, true, "\tabcdefg|h", "\tabcdefg<BR>\r\n\t|h"},
        {"tbhBreak", true, false, "  ab|", "  ab<BR>\n|"},
        {"mnpUL4", false, false, "|",
         "<UL type=\"square\">\r\n    <LI> |\r\n    <LI> \r\n    <LI> \r\n    <LI> \r\n</UL>"},
        {"mnpUL4", true, false, "|", "<UL type=\"square\">\n    <LI> |\n    <LI> \n    <LI> \n    <LI> \n</UL>"},
        {"mnpOL2", true, true, "  |", "  <OL type=\"1\">\n      <LI> |\n      <LI> \n  </OL>"},
        {"mnpOL2", false, false, "[x]", "[<OL type=\"1\">x\r\n    <LI> \r\n    <LI> \r\n</OL>]"},
        {"mnpDL2", false, false, "|",
         "<DL>\r\n  <DT> |\r\n    <DD>\r\n    <DD>\r\n  <DT> \r\n    <DD>\r\n    <DD>\r\n</DL>"},
        {"mnpDL2", true, true, "\t[sel]", "\t<DL>\n\t  <DT> |\n\t    <DD>\n\t    <DD>\n\t  <DT> \n\t    <DD>\n\t    <DD>\n\t</DL>"},
        {"mnpOpt2", false, true, "    |",
         "    <SELECT name=\"\">\r\n        <OPTION value=\"\">|</OPTION>\r\n        <OPTION value=\"\"></OPTION>\r\n"
         "    </SELECT>"},
        {"mnpOpt2", true, false, "|",
         "<SELECT name=\"\">\n    <OPTION value=\"\">|</OPTION>\n    <OPTION value=\"\"></OPTION>\n</SELECT>"},
        {"mnpH3", false, false, "[Title]", "[<H3>Title</H3>]"},
        {"mnuM2", false, false, "|", "<FONT size=\"-2\">|</FONT>"},
        {"mnpSchr17", false, false, "|", "&frac34|"},
        {"mnpSchr4", false, false, "|", "&amp;|"},
        {"mnpPasswordBox", false, false, "[secret]", "<INPUT type=\"password\">|"},
        {"mnpTextBox", false, false, "[x]", "<INPUT type=\"text\" name=\"|\" value=\"\">"},
        {"mnpButton", false, false, "[Go]", "[<INPUT name=\"\" type=\"button\" value=\"Go\" onClick=\"\">]"},
        {"tbhFrame", true, false, "|",
         "<FRAMESET rows=\"|,\" cols=\",\">\n    <FRAME src=\"\" name=\"\">\n    <FRAME src=\"\" name=\"\">\n\n"
         "    <NOFRAMES>\n        <P>Your browser does not support frames.\n    </NOFRAMES>\n</FRAMESET>\n"},
        {"tbhImgMap", false, false, "[map1]", "[<MAP name=\"map1\">\r\n</MAP>]"},
        {"tbhFrm", false, true, "  |", "  <FORM action=\"\" method=\"POST\">\r\n  |\r\n  </FORM>\r\n  "},
    };
    // One window serves every case. Each case resets the modes and reloads its text before
    // running.
    BenchWindow w;
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.command) + (c.lf ? " LF" : " CRLF") + (c.autoIndent ? " indent" : ""));
        w.modes(c.lf, c.autoIndent);
        w.load(c.before);
        const std::string original = w.ed().text();
        ASSERT_TRUE(w.run(c.command));
        EXPECT_EQ(w.marked(), c.after);
        w.ed().undo();
        // After the reload, one undo restores the original and leaves nothing else to undo, so
        // each command is a single undo step.
        EXPECT_EQ(w.ed().text(), original);
        EXPECT_FALSE(w.ed().canUndo());
    }
}

TEST(Insertion, RtfModeTogglesStylesAndDisablesPlainOnlyItems)
{
    BenchWindow w;
    w.ed().loadBytes(std::string("some words"));
    // Rich mode is switched on after loading, so the plain words become the rich text.
    w.document.SwitchToRichMode();
    w.ed().select(0, 4);
    QApplication::processEvents();
    // bthBold and B1 flip the same attribute, so running them in turn sets bold and then clears
    // it, with the text unchanged.
    ASSERT_TRUE(w.run("bthBold"));
    EXPECT_EQ(w.ed().text(), "some words");
    EXPECT_TRUE(w.ed().selectionAttributes().bold);
    ASSERT_TRUE(w.run("B1"));
    EXPECT_FALSE(w.ed().selectionAttributes().bold);

    const double before = w.ed().selectionAttributes().pointSize;
    // mnuP2 raises the selection's size by two points instead of inserting a FONT tag.
    ASSERT_TRUE(w.run("mnuP2"));
    EXPECT_EQ(w.ed().text(), "some words");
    EXPECT_DOUBLE_EQ(w.ed().selectionAttributes().pointSize, before + 2);

    // Opening the font menu refreshes which items are enabled in rich mode.
    emit w.htmlBar.menu(QStringLiteral("mnpFnt"))->aboutToShow();
    for (const char *item : {"PRE1", "BIG1", "Emphasis1", "Strong1", "STRIKE1", "SMALL1", "TT1"})
        EXPECT_FALSE(w.action(QString::fromLatin1(item))->isEnabled()) << item;
    for (const char *item : {"B1", "I1", "U1", "STRIKE2"})
        EXPECT_TRUE(w.action(QString::fromLatin1(item))->isEnabled()) << item;
    // Headings insert their tags in either mode.
    ASSERT_TRUE(w.run("mnpH1"));
    EXPECT_EQ(w.ed().text(), "<H1>some</H1> words");
}

TEST(Insertion, ReadOnlyDocumentsOfferNoInsertion)
{
    BenchWindow w;
    w.ed().loadBytes(std::string("abc"));
    w.ed().setReadOnly(true);
    // Commands are refreshed after the read-only switch, so every listed run returns false and
    // changes nothing.
    w.commands.refresh();
    for (const char *c : {"bthBold", "tbhBreak", "mnpOL2", "mnpSchr1", "tbhFrame", "mnuCusLists"})
        EXPECT_FALSE(w.run(c)) << c;
    EXPECT_EQ(w.ed().text(), "abc");
}

TEST(Insertion, TextGoesInAsTheDocumentsBytesOrNotAtAll)
{
    BenchWindow w;
    w.modes(false, false);
    // "caf\xe9" is no UTF-8: the document is shown one byte a character.
    w.load("caf\xe9 |");
    ASSERT_FALSE(w.ed().isUtf8());
    InsertionController &ins = w.insertion;
    // Offset 5 counts bytes of the given UTF-8: three for "<P>" and two for the two-byte sequence.
    // The caret therefore lands after the single byte that sequence becomes.
    ins.InsertText("<P>\xc3\xa9t\xc3\xa9</P>", 5);
    EXPECT_EQ(w.marked(), "caf\xe9 <P>\xe9|t\xe9</P>");
    // Each two-byte sequence of the pair becomes one byte, with the caret left between open and
    // close.
    ins.Insert(TagTexts{"\xc2\xab", "\xc2\xbb", InsertKind::TagPair, false, std::nullopt});
    EXPECT_EQ(w.marked(), "caf\xe9 <P>\xe9\xab|\xbbt\xe9</P>");

    // A character beyond one byte is refused with a word, the document untouched.
    const std::string before = w.ed().text();
    tavro::test::ScriptedPrompter p;
    p.expectMessage(QStringLiteral("Tavro 1.22"),
                    QStringLiteral("This document holds one byte a character and cannot hold \"\u20ac\".\nNothing was inserted."),
                    Answer::Ok);
    // The whole text is refused, including the "5 " that would fit, and the prompter takes the one
    // message.
    ins.ReplaceSelection("5 \xe2\x82\xac");
    EXPECT_EQ(w.ed().text(), before);
    EXPECT_TRUE(p.allAnswered());

    // A UTF-8 document takes UTF-8 as it is.
    w.load("caf\xc3\xa9 |");
    // A UTF-8 document takes the bytes unchanged, with the caret after them.
    ins.ReplaceSelection("5 \xe2\x82\xac");
    EXPECT_EQ(w.marked(), "caf\xc3\xa9 5 \xe2\x82\xac|");
}

TEST(Insertion, EveryWayOfTypingRefusesWhatAOneByteDocumentCannotHold)
{
    // "\u00e0" fits one byte, "\u20ac" and "\u0142" do not: they are refused with one word, never
    // written as "?" or as UTF-8.
    const QString typed = QStringLiteral("\u00e0\u20ac\u0142");
    struct Case {
        const char *way;
        std::function<void(Window &)> put;
        const char *after;
    };
    // Typed keys are sent one character at a time, so the first character goes in before the next
    // is refused. That is why this case alone keeps a character.
    auto sendKeys = [&](Window &w) {
        for (const QChar c : typed) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(w.ed().plainEditor(), &press);
        }
    };
    auto commitInput = [&](Window &w) {
        // A preedit event with no commit comes first, then a commit of the same text.
        QInputMethodEvent compose(typed, {});
        QApplication::sendEvent(w.ed().plainEditor(), &compose);
        QInputMethodEvent commit;
        commit.setCommitString(typed);
        QApplication::sendEvent(w.ed().plainEditor(), &commit);
    };
    auto pasteKey = [&](Window &w) {
        QApplication::clipboard()->setText(typed);
        QTest::keyClick(w.ed().plainEditor(), Qt::Key_V, Qt::ControlModifier);
    };
    auto pasteCommand = [&](Window &w) {
        QApplication::clipboard()->setText(typed);
        // Commands are refreshed after the clipboard changes, so Paste1 is enabled when run.
        w.form.commands().refresh();
        ASSERT_TRUE(w.run("Paste1"));
    };
    auto drop = [&](Window &w) {
        QMimeData data;
        data.setText(typed);
        QWidget *view = w.ed().plainEditor()->viewport();
        const QPoint at(10, 5);
        // An enter event is sent before the drop, as a real drag would send one, at the same point
        // in the viewport.
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view, &enter);
        QDropEvent event(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view, &event);
        EXPECT_FALSE(event.isAccepted()); // refused text stays with the program it came from
    };
    auto replace = [&](Window &w) {
        FindController &find = w.form.find();
        // Options are cleared, so "caf" is replaced by its plain text; Replace(true) replaces
        // every match.
        find.replaceDialog().setOptions({});
        find.replaceDialog().setFindText(QStringLiteral("caf"));
        find.replaceDialog().setReplaceText(typed);
        find.Replace(true);
    };
    const Case cases[] = {
        {"typed keys", sendKeys, "caf\xe9 \xe0| x"},
        {"input method", commitInput, "caf\xe9 | x"},
        {"paste key", pasteKey, "caf\xe9 | x"},
        {"paste command", pasteCommand, "caf\xe9 | x"},
        {"drop", drop, "caf\xe9 | x"},
        {"replace all", replace, "caf\xe9 | x"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.way);
        Window w;
        // Each way gets a fresh window loaded with the same one-byte text.
        w.load("caf\xe9 | x");
        ASSERT_FALSE(w.ed().isUtf8());
        tavro::test::ScriptedPrompter p;
        p.expectMessage(QStringLiteral("Tavro 1.22"),
                        QStringLiteral("This document holds one byte a character and cannot hold \"\u20ac\".\n"
                                       "Nothing was inserted."),
                        Answer::Ok);
        c.put(w);
        QApplication::processEvents();
        // Pending events and editor notifications are flushed before the text and the prompter are
        // checked.
        w.ed().flushNotifications();
        EXPECT_EQ(w.marked(), c.after);
        EXPECT_TRUE(p.allAnswered());
        // Exactly one message is asked, even where more than one character cannot be held.
        EXPECT_EQ(p.asked().size(), 1u);
    }
}
