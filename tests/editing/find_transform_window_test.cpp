// Find, Replace and the text transforms through their commands, on the real editor.
#include "core/commands.h"
#include "document/documentcontroller.h"
#include "document/tmyr.h"
#include "editing/editcontroller.h"
#include "editing/editingrows.h"
#include "editing/findcontroller.h"
#include "editing/logic/regexsearch.h"
#include "editing/transformcontroller.h"
#include "html/insertioncontroller.h"
#include "support/scriptedprompter.h"
#include "support/fakeframe.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

using namespace tavro;
using tavro::test::Bench;
using tavro::test::ScriptedPrompter;

namespace {

// Exact text of the not-found message. The %1 takes the search text as typed, so each test fills
// it with arg and the prompter must see this string word for word.
const QString kNotFound = QStringLiteral("Met with End of Document :\n\n\"%1\"\n\nWAS NOT FOUND !");

// The editing layer's controllers on their own, with the document and insertion they lean on.
struct Window : Bench {
    // Members are built in declaration order. The document and insertion controllers come before
    // edit and transforms, which take them in their constructors.
    DocumentController document{ctx};
    InsertionController insertion{ed(), settings};
    EditController edit{ctx, document};
    FindController finder{ctx};
    TransformController transforms{ctx, document, insertion};
    // Each test, and each table case below, builds a fresh Window, so no selection, dialog state
    // or settings carry over between them.
    Window()
    {
        frame.addRows(editingRows());
        edit.wire();
        finder.wire();
        transforms.wire();
        show();
    }
    FindController &find() { return finder; }
    // Loading puts the caret at 0 and refreshes the commands, so enabled states such as Find
    // Again's match the new text before a test reads them.
    void load(const std::string &text)
    {
        ed().loadBytes(text);
        ed().setCaret(0);
        commands.refresh();
    }
    // Selection as (start, length) in bytes, compared below against make_pair of two int64 values.
    std::pair<std::int64_t, std::int64_t> sel() { return {ed().selStart(), ed().selLength()}; }
    // Drives the Find dialog as the user would: text and options go into the dialog, and Find
    // reads them back from it. An omitted o passes a default-constructed FindOptions.
    void findNext(const QString &what, FindOptions o = {})
    {
        find().findDialog().setFindText(what);
        find().findDialog().setOptions(o);
        find().Find(find().findDialog());
    }
    // With all true this is Replace All. Otherwise it is a single Replace, which works on the
    // current selection.
    void replace(const QString &what, const QString &with, bool all, FindOptions o = {})
    {
        find().replaceDialog().setOptions(o);
        find().replaceDialog().setFindText(what);
        find().replaceDialog().setReplaceText(with);
        find().Replace(all);
    }
};

} // namespace

// In "abcabc" the first find selects (0,3). Find Again searches past that selection and selects
// (3,3). A third search meets the end, reports it and leaves the selection where it was.
TEST(FindWindow, FindAgainWalksForwardAndStopsAtTheEnd)
{
    Window w;
    w.load("abcabc");
    w.findNext(QStringLiteral("abc"));
    EXPECT_EQ(w.sel(), std::make_pair(std::int64_t(0), std::int64_t(3)));
    EXPECT_TRUE(w.commands.isEnabled(QStringLiteral("mnuFindAgain")));
    w.commands.trigger(QStringLiteral("mnuFindAgain"));
    EXPECT_EQ(w.sel(), std::make_pair(std::int64_t(3), std::int64_t(3)));
    {
        // Scoped in a block so the scripted answer covers only the call inside it.
        ScriptedPrompter p;
        p.expectMessage("Find - Tavro", kNotFound.arg(QStringLiteral("abc")), Answer::Ok);
        w.commands.trigger(QStringLiteral("mnuFindAgain"));
    }
    EXPECT_EQ(w.sel(), std::make_pair(std::int64_t(3), std::int64_t(3)));
    EXPECT_EQ(w.settings.searchText, "abc");
}

TEST(FindWindow, WhereTheSearchStarts)
{
    Window w;
    w.load("xab");
    w.ed().setCaret(1);
    // The caret is at 1 and "ab" starts at 1, so a match at the start position itself counts.
    w.findNext(QStringLiteral("ab")); // a match right at the caret
    EXPECT_EQ(w.sel(), std::make_pair(std::int64_t(1), std::int64_t(2)));

    w.load("\r\nab\r\nab");
    w.ed().select(0, 4); // a selection that begins with CR LF: the search starts past both
    w.findNext(QStringLiteral("\nab"));
    // In "\r\nab\r\nab" the search starts at 2, so the first "\nab" is the one at 5, giving (5,3).
    // Starting at 1 would have found the "\nab" at 1 instead.
    EXPECT_EQ(w.sel(), std::make_pair(std::int64_t(5), std::int64_t(3)));
}

TEST(FindWindow, FindDialogClosesAfterASuccessUnlessKeptOpen)
{
    Window w;
    w.load("one two");
    w.commands.trigger(QStringLiteral("Find1"));
    ASSERT_TRUE(w.find().findDialog().isVisible());
    {
        ScriptedPrompter p;
        p.expectMessage("Find - Tavro", kNotFound.arg(QStringLiteral("zzz")), Answer::Ok);
        // A failed search leaves the dialog open for another try.
        w.findNext(QStringLiteral("zzz"));
    }
    EXPECT_TRUE(w.find().findDialog().isVisible());
    w.findNext(QStringLiteral("two"));
    EXPECT_FALSE(w.find().findDialog().isVisible());

    // With keepFind set, even a successful search leaves the dialog showing.
    w.settings.keepFind = true;
    w.ed().setCaret(0);
    w.commands.trigger(QStringLiteral("Find1"));
    w.findNext(QStringLiteral("one"));
    EXPECT_TRUE(w.find().findDialog().isVisible());
}

TEST(FindWindow, EachOpeningStartsInTheFindFieldWithItsTextSelected)
{
    Window w;
    w.load("one two");
    FindReplaceDialog &d = w.find().replaceDialog();
    // The second pass checks that reopening resets focus and selection, even after the user left
    // focus on Cancel.
    for (int opening = 0; opening < 2; ++opening) {
        w.commands.trigger(QStringLiteral("Replace1"));
        ASSERT_TRUE(d.isVisible());
        auto *field = d.focusWidget();
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->objectName(), QStringLiteral("edtFind"));
        EXPECT_EQ(static_cast<QLineEdit *>(field)->selectedText(), d.findText());
        // The user last left the dialog on a button.
        d.findChild<QWidget *>(QStringLiteral("btnCancel"))->setFocus();
        // Only the first opening is closed; the second shows the dialog while it is already open.
        if (opening == 0)
            d.close();
    }
}

TEST(FindWindow, AccentedTextInADocumentShownAsLatin1)
{
    Window w;
    w.settings.replaceAllPos = true;
    // The \xFF byte makes the text invalid as UTF-8, so each byte is one character, and "caf\xE9"
    // is four bytes giving (0,4).
    w.load("caf\xE9 \xFF caf\xE9"); // not UTF-8: one byte a character
    w.findNext(QStringLiteral("caf\u00E9"));
    EXPECT_EQ(w.sel(), std::make_pair(std::int64_t(0), std::int64_t(4)));
    {
        ScriptedPrompter p;
        p.expectMessage("Replace - Tavro", "Finished : 2 replacement(s) all told.", Answer::Ok);
        // With replaceAllPos set, Replace All covers both "\xE9" bytes, one in each word.
        w.replace(QStringLiteral("\u00E9"), QStringLiteral("\u00E8"), true);
    }
    EXPECT_EQ(w.ed().text(), "caf\xE8 \xFF caf\xE8");
    // A character such a document cannot hold is not found, and the message names it as typed.
    w.ed().setCaret(0);
    {
        ScriptedPrompter p;
        p.expectMessage("Find - Tavro", kNotFound.arg(QStringLiteral("\u20AC")), Answer::Ok);
        // U+20AC has no single-byte form here.
        w.findNext(QStringLiteral("\u20AC"));
    }
    // The same words in a UTF-8 document are UTF-8.
    w.load("caf\xC3\xA9");
    w.findNext(QStringLiteral("\u00E9"));
    // In UTF-8 the é is the two bytes at offset 3, hence (3,2).
    EXPECT_EQ(w.sel(), std::make_pair(std::int64_t(3), std::int64_t(2)));
}

TEST(FindWindow, ReplaceAllInOneStep)
{
    Window w;
    w.settings.replaceAllPos = true;
    w.load("aaa");
    {
        ScriptedPrompter p;
        p.expectMessage("Replace - Tavro", "Finished : 3 replacement(s) all told.", Answer::Ok);
        // Each "a" is replaced once, 3 in all, even though the replacement contains the pattern.
        // The inserted text is not searched again.
        w.replace(QStringLiteral("a"), QStringLiteral("aa"), true);
    }
    EXPECT_EQ(w.ed().text(), "aaaaaa");
    EXPECT_EQ(w.ed().selStart(), 0);
    w.ed().undo();
    EXPECT_EQ(w.ed().text(), "aaa"); // one undo step

    // Nothing after the caret and the scope option off: the search's own message, nothing else.
    w.settings.replaceAllPos = false;
    w.load("abc");
    // The caret is at 2 in "abc", so no "a" follows it and Replace All stops at its opening
    // search.
    w.ed().setCaret(2);
    {
        ScriptedPrompter p;
        p.expectMessage("Find - Tavro", kNotFound.arg(QStringLiteral("a")), Answer::Ok);
        w.replace(QStringLiteral("a"), QStringLiteral("x"), true);
    }
    EXPECT_EQ(w.ed().text(), "abc");

    // A line end alone is refused.
    w.load("a\nb");
    // Selects the lone "\n" at offset 1.
    w.ed().select(1, 1);
    {
        ScriptedPrompter p;
        p.expectMessage("Replace All - Tavro",
                        "I'm sorry, but 'Replace All' does not support the line-end character replacement.", Answer::Ok);
        w.replace(QStringLiteral("\n"), QStringLiteral(" "), true);
    }
    EXPECT_EQ(w.ed().text(), "a\nb");
}

// Regex options for the table tests, with wrap-around off unless asked.
FindOptions regex(bool wrapAround = false)
{
    FindOptions o;
    o.regex = true;
    o.wrapAround = wrapAround;
    return o;
}

TEST(FindWindow, RegularExpressionAndWrapAroundBoxes)
{
    Window w;
    w.load("id=12 id=345");
    // Checks both dialogs and both boxes in turn.
    for (FindReplaceDialog *d : {&w.find().findDialog(), &w.find().replaceDialog()})
        for (const char *name : {"chkRegex", "chkWrapAround"}) {
            auto *box = d->findChild<QCheckBox *>(QString::fromLatin1(name));
            ASSERT_NE(box, nullptr) << name;
            EXPECT_FALSE(box->isChecked()) << name; // off until the user ticks it
        }

    // Ticked in the dialog, the box makes its Find Next and Find Again take the pattern.
    w.commands.trigger(QStringLiteral("Find1"));
    FindReplaceDialog &d = w.find().findDialog();
    QTest::mouseClick(d.findChild<QCheckBox *>(QStringLiteral("chkRegex")), Qt::LeftButton);
    d.setFindText(QStringLiteral("id=(\\d+)"));
    // In "id=12 id=345", "id=(\d+)" first matches "id=12", i.e. (0,5).
    QTest::mouseClick(d.findChild<QWidget *>(QStringLiteral("btnFindNext")), Qt::LeftButton);
    EXPECT_EQ(w.sel(), std::make_pair(std::int64_t(0), std::int64_t(5)));
    // Find Again repeats the pattern, not the selected match "id=12".
    w.commands.trigger(QStringLiteral("mnuFindAgain"));
    // The next match, "id=345", starts at 6 and is 6 bytes long.
    EXPECT_EQ(w.sel(), std::make_pair(std::int64_t(6), std::int64_t(6)));
    EXPECT_EQ(d.findText(), QStringLiteral("id=(\\d+)"));
    EXPECT_TRUE(d.options().regex); // kept for the next opening

    // Wrap around: nothing after the caret, so the search starts again at the top.
    w.ed().setCaret(8);
    {
        ScriptedPrompter p;
        p.expectMessage("Find - Tavro", kNotFound.arg(QStringLiteral("id")), Answer::Ok);
        w.findNext(QStringLiteral("id"));
    }
    w.ed().setCaret(8);
    FindOptions wrap;
    wrap.wrapAround = true;
    w.findNext(QStringLiteral("id"), wrap);
    EXPECT_EQ(w.sel(), std::make_pair(std::int64_t(0), std::int64_t(2)));
    w.ed().setCaret(8);
    // Wrap-around also applies to patterns. The match of "i(d)" is the whole "id", not just its
    // group.
    w.findNext(QStringLiteral("i(d)"), regex(true));
    EXPECT_EQ(w.sel(), std::make_pair(std::int64_t(0), std::int64_t(2)));
}

TEST(FindWindow, RegularExpressionReplace)
{
    Window w;
    w.settings.replaceAllPos = true;
    const std::string before = "a=1\r\nb=22\r\n\r\nc=x\r\n";
    w.load(before);
    {
        ScriptedPrompter p;
        p.expectMessage("Replace - Tavro", "Finished : 2 replacement(s) all told.", Answer::Ok);
        // ^ and $ match at each line, so "a=1" and "b=22" match. "c=x" fails \d+, and the empty
        // line fails \w, giving 2 replacements. The \2:\1 swaps the two groups.
        w.replace(QStringLiteral("^(\\w)=(\\d+)$"), QStringLiteral("\\2:\\1"), true, regex());
    }
    EXPECT_EQ(w.ed().text(), "1:a\r\n22:b\r\n\r\nc=x\r\n");
    EXPECT_EQ(w.ed().selStart(), 0);
    w.ed().undo();
    EXPECT_EQ(w.ed().text(), before); // one undo step

    // Line ends can be replaced by a pattern; an empty line is a match of ^$.
    {
        ScriptedPrompter p;
        p.expectMessage("Replace - Tavro", "Finished : 1 replacement(s) all told.", Answer::Ok);
        // Only the one empty line matches, so its CR LF is deleted and the lines around it join
        // up.
        w.replace(QStringLiteral("^$\\r\\n"), QString(), true, regex());
    }
    EXPECT_EQ(w.ed().text(), "a=1\r\nb=22\r\nc=x\r\n");

    // Replace one: the found match is replaced with its groups and the next one selected.
    w.settings.replaceAllPos = false;
    w.load("ab cd ef");
    w.find().replaceDialog().setOptions(regex());
    w.find().replaceDialog().setFindText(QStringLiteral("(\\w)(\\w)"));
    w.find().replaceDialog().setReplaceText(QStringLiteral("\\2\\1"));
    // The first Replace only finds and selects "ab"; nothing is replaced yet.
    w.find().Replace(false); // nothing selected: finds the first
    EXPECT_EQ(w.sel(), std::make_pair(std::int64_t(0), std::int64_t(2)));
    // Now the selected "ab" becomes "ba", and the next match "cd" at 3 is selected.
    w.find().Replace(false);
    EXPECT_EQ(w.ed().text(), "ba cd ef");
    EXPECT_EQ(w.sel(), std::make_pair(std::int64_t(3), std::int64_t(2)));
}

TEST(FindWindow, ReplaceAllStartsAtTheCaretOrCoversAllWithWrapAround)
{
    // Scope option off: Replace All runs from the caret, an empty match right at it included;
    // with Wrap around it covers the whole document.
    struct Case {
        const char *pattern, *with;
        bool regex, wrap;
        std::int64_t caret;
        const char *after;
        int count;
    } const cases[] = {
        {"^", "> ", true, false, 0, "> a\r\n> b\n> c", 3},
        {"x*", "-", true, false, 0, "-a-\r\n-b-\n-c-", 6},
        {"^", "> ", true, false, 3, "a\r\n> b\n> c", 2},
        {"^", "> ", true, true, 3, "> a\r\n> b\n> c", 3},
        {"\\b", "|", true, true, 5, "|a|\r\n|b|\n|c|", 6},
        {"b|c", "X", true, true, 6, "a\r\nX\nX", 2},
        {"b", "X", false, true, 6, "a\r\nX\nc", 1},
        {"c", "X", false, false, 3, "a\r\nb\nX", 1},
    };
    for (const Case &c : cases) {
        // Names the case in any failure message.
        SCOPED_TRACE(std::string(c.pattern) + " from " + std::to_string(c.caret) + (c.wrap ? " with wrap" : ""));
        Window w;
        w.settings.replaceAllPos = false;
        w.load("a\r\nb\nc");
        w.ed().setCaret(c.caret);
        FindOptions o;
        o.regex = c.regex;
        o.wrapAround = c.wrap;
        ScriptedPrompter p;
        p.expectMessage("Replace - Tavro", QStringLiteral("Finished : %1 replacement(s) all told.").arg(c.count),
                        Answer::Ok);
        w.replace(QString::fromLatin1(c.pattern), QString::fromLatin1(c.with), true, o);
        EXPECT_EQ(w.ed().text(), c.after);
        // Confirms the expected message was actually shown, not just never contradicted.
        EXPECT_TRUE(p.allAnswered());
    }
}

TEST(FindWindow, BadRegularExpressionsAreReportedAndChangeNothing)
{
    Window w;
    w.load("one (two)");
    w.ed().select(0, 3);
    {
        ScriptedPrompter p;
        // The message quotes the pattern and the library's error with its offset. The selection
        // (0,3) stays as it was.
        p.expectMessage("Find - Tavro", "Invalid regular expression :\n\n\"(tw\"\n\nmissing closing parenthesis (at offset 3)",
                        Answer::Ok);
        w.findNext(QStringLiteral("(tw"), regex());
    }
    EXPECT_EQ(w.sel(), std::make_pair(std::int64_t(0), std::int64_t(3)));
    {
        ScriptedPrompter p;
        p.expectMessage("Replace - Tavro", "Invalid regular expression :\n\n\"t)\"\n\nunmatched closing parenthesis (at offset 1)",
                        Answer::Ok);
        w.replace(QStringLiteral("t)"), QStringLiteral("x"), true, regex());
    }
    {
        ScriptedPrompter p;
        // Group references in the replace text are checked against the pattern's group count
        // before anything is replaced.
        p.expectMessage("Replace - Tavro", "The replace text refers to group \\2, but the regular expression has 1 group(s).",
                        Answer::Ok);
        w.replace(QStringLiteral("(o)"), QStringLiteral("\\2"), true, regex());
    }
    EXPECT_EQ(w.ed().text(), "one (two)");

    // Runaway backtracking: stopped with a message, once, and the text stays as it was.
    const std::string runaway = std::string(60, 'a') + "!";
    w.load(runaway);
    // With a selection in place the message comes under the Replace title, and it must appear once
    // only.
    w.ed().select(0, 1);
    {
        ScriptedPrompter p;
        p.expectMessage("Replace - Tavro", QString::fromStdString(RegexTooComplexMessage("(a+)+[bc]")), Answer::Ok);
        w.replace(QStringLiteral("(a+)+[bc]"), QStringLiteral("x"), true, regex());
    }
    EXPECT_EQ(w.ed().text(), runaway);
    // Nothing was changed, not even a change that was then undone.
    EXPECT_FALSE(w.ed().modified());
    w.ed().setCaret(0);
    {
        ScriptedPrompter p; // the search before Replace All meets it first, and Replace All stops there
        p.expectMessage("Find - Tavro", QString::fromStdString(RegexTooComplexMessage("(a+)+[bc]")), Answer::Ok);
        w.replace(QStringLiteral("(a+)+[bc]"), QStringLiteral("x"), true, regex());
    }
    EXPECT_EQ(w.ed().text(), runaway);
}

TEST(FindWindow, RightClickOnTheSearchButtonsMovesTheCaret)
{
    Window w;
    w.load("one\r\ntwo");
    w.ed().setCaret(5);
    // The search button is looked up inside ToolBar1 of the shown widget.
    QWidget *find = w.widget().findChild<QToolBar *>(QStringLiteral("ToolBar1"))->findChild<QWidget *>(QStringLiteral("btnFind"));
    ASSERT_NE(find, nullptr);
    // A right click moves the caret to the top (0) without opening the Find dialog.
    QTest::mouseClick(find, Qt::RightButton);
    EXPECT_EQ(w.ed().selStart(), 0);
    EXPECT_FALSE(w.find().findDialog().isVisible());
    // For the Replace button the caret goes to 8, the end of the eight-byte "one\r\ntwo".
    w.find().btnFagainMouseDown(QStringLiteral("btnReplace"));
    EXPECT_EQ(w.ed().selStart(), 8);
}

TEST(TransformWindow, WholeTextCommandsGiveTheDocumentedTextsAndUndoInOneStep)
{
    struct Case {
        const char *command;
        std::string before;
        std::int64_t selStart, selLength; // -1: no selection
        // The text is split at the first '|': the caption the prompter expects before it, the
        // typed answer after it.
        const char *input;                // answer to the prefix/suffix box, after its caption
        std::string after;
    };
    // PBlankLines1 prefixes blank lines too, while PBlankLines2 skips them. UpperCase leaves the
    // two UTF-8 bytes of é as they are. Striph drops tags and comments, including a comment with
    // ">" inside it, and turns "&amp;" into "&", while "&copy;" and a lone ">" stay.
    const Case cases[] = {
        {"mnuTrail", "a  \r\nb\t\r\n  ", -1, 0, nullptr, "a\r\nb\r\n"},
        {"mnuLead", "  a b\r\n\tc", -1, 0, nullptr, "a b\r\nc"},
        {"mnuTrimBoth", "  x  ", -1, 0, nullptr, "x"},
        {"mnuCap", "hello WORLD", 0, 11, nullptr, "Hello World"},
        {"mnuCapInv", "aB1", 0, 3, nullptr, "Ab1"},
        {"mnuUpperCase", "ab\xC3\xA9", 0, 4, nullptr, "AB\xC3\xA9"},
        {"mnuPBlankLines1", "a\r\n\r\nb", -1, 0, "+Prefix - Tavro|>", ">a\r\n>\r\n>b"},
        {"mnuPBlankLines2", "a\r\n\r\nb", -1, 0, "-Prefix - Tavro|>", ">a\r\n\r\n>b"},
        {"mnuPBlankLines2", "a\n\nb", -1, 0, "-Prefix - Tavro|>", ">a\n\n>b"},
        // A typed "\u00E9" goes in as the document holds it: one byte where it is shown as Latin-1.
        {"mnuPBlankLines1", "x\xFF", -1, 0, "+Prefix - Tavro|\xE9", "\xE9x\xFF"},
        {"mnuPBlankLines1", "x", -1, 0, "+Prefix - Tavro|\xE9", "\xC3\xA9x"},
        {"mnuSBlankLines1", "a\r\nb", -1, 0, "+Suffix - Tavro|<BR>", "a<BR>\r\nb"},
        {"mnuSBlankLines1", "a", -1, 0, "+Suffix - Tavro|<BR>", "a<BR>"},
        {"mnuStriph", "<B>bold</B> &amp; <!-- x > y --> end", -1, 0, nullptr, "bold &  end"},
        {"mnuStriph", "&copy; a > b", -1, 0, nullptr, "&copy; a > b"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.command) + " on " + c.before);
        Window w;
        w.load(c.before);
        // A selStart of -1 leaves the caret from load, with nothing selected.
        if (c.selStart >= 0)
            w.ed().select(c.selStart, c.selLength);
        // Refreshed again after the selection changes, since the command's result is checked to be
        // true.
        w.commands.refresh();
        ScriptedPrompter p;
        if (c.input)
            p.expectInput(QString::fromLatin1(c.input).section(QLatin1Char('|'), 0, 0),
                          QString::fromLatin1(c.input).section(QLatin1Char('|'), 1));
        EXPECT_TRUE(w.commands.trigger(QString::fromLatin1(c.command)));
        EXPECT_EQ(w.ed().text(), c.after);
        // One undo must bring back the exact original bytes, so each transform is a single step.
        w.ed().undo();
        EXPECT_EQ(w.ed().text(), c.before);
    }
}

TEST(TransformWindow, CountDateStampAndClear)
{
    Window w;
    w.load("one  two\r\nthree");
    {
        ScriptedPrompter p;
        // "one  two\r\nthree" is 3+2+3+2+5 = 15 bytes, 3 words, 2 lines, with one CR and one LF
        // from the single CR LF.
        p.expectMessage("Byte/Word Count - Tavro",
                        "BYTEs  : 15 \nWORDs : 3\n\nLINEs(unwrapped) : 2\n\nCarriage Returns    : 1\n"
                        "Line Feeds            : 1\n\nin the whole document.",
                        Answer::Ok);
        w.commands.trigger(QStringLiteral("mnuBytesWords"));
    }

    // Position 5 ("tt") in LF mode: the long time and a lone LF.
    w.setChecked(QStringLiteral("mnuLf"), true); // as "crlf=0" in the settings file does
    w.load("");
    // Triggered through the action itself, whose checked state is read afterwards.
    w.commands.action(QStringLiteral("mnuDT5"))->trigger();
    const std::string stamped = w.ed().text();
    ASSERT_FALSE(stamped.empty());
    EXPECT_EQ(stamped.back(), '\n');
    // In LF mode the stamp ends with a bare LF and contains no CR anywhere.
    EXPECT_EQ(stamped.find('\r'), std::string::npos);
    EXPECT_TRUE(w.commands.checked(QStringLiteral("mnuDT5")));

    w.commands.trigger(QStringLiteral("mnuClear"));
    EXPECT_EQ(w.ed().text(), "");
    // Clearing counts as a change even though the result is empty.
    EXPECT_TRUE(w.ed().modified());
}

TEST(TransformWindow, RtfGuardNoChangesNothing)
{
    Window w;
    w.load("  a  ");
    w.document.SwitchToRichMode();
    // Loaded again after the switch so the rich-mode editor holds the same plain text.
    w.ed().loadBytes("  a  ");
    const std::string before = w.ed().text();
    {
        ScriptedPrompter p;
        p.expectMessage("Trim - Tavro", "All the RTF attributes in the document shall be unified by one. Proceed anyway?",
                        Answer::No);
        // Answering No to the warning must leave every byte as it was.
        w.commands.trigger(QStringLiteral("mnuTrimBoth"));
    }
    EXPECT_EQ(w.ed().text(), before);
}
