/*
 * Tests clip insertion, where ClipInsertionFor turns a clip's group, title, body and options into
 * an insertion or nothing, and ApplyClipInsertion combines that insertion with the current
 * selection to give the new text and selection. The local insert helper chains the two calls so
 * that each case states only the resulting text and selection. The cases cover element tag boxes,
 * font face quoting, the "^|" caret marker and auto-indentation.
 */
#include "cliptext/logic/clipinsert.h"

#include "cliptext/logic/clipsets.h"

#include <gtest/gtest.h>

#include <string>

using namespace tavro;

namespace {

// The document text and selection after inserting into `selected` with nothing around it.
struct Outcome {
    std::string text;
    std::size_t selStart, selLength;
    bool operator==(const Outcome &) const = default;
};

// Lets gtest print an Outcome when an expectation fails, for example "<B>" sel 3+0.
std::ostream &operator<<(std::ostream &os, const Outcome &o)
{
    return os << '"' << o.text << "\" sel " << o.selStart << "+" << o.selLength;
}

// An empty selected string stands for no selection. The helper returns nullopt when
// ClipInsertionFor yields nothing, so callers can tell "inserts nothing" apart from an empty
// result.
std::optional<Outcome> insert(int group, const std::string &title, const std::string &body,
                              const ClipInsertOptions &options, const std::string &selected = "")
{
    const auto ins = ClipInsertionFor(group, title, body, options);
    if (!ins)
        return std::nullopt;
    const ClipEdit edit = ApplyClipInsertion(*ins, selected);
    return Outcome{edit.text, edit.selStart, edit.selLength};
}

ClipInsertOptions tags(bool start, bool end)
{
    ClipInsertOptions o;
    o.startTag = start;
    o.endTag = end;
    return o;
}

} // namespace

TEST(ClipInsert, ElementTable)
{
    // With no boxes checked the "^|" marker is removed and the caret goes where it stood. The
    // opening tag is 46 characters and the line break adds 2, which gives the 48 in the "plain
    // clip" case.
    const std::string table = "<TABLE border=\"1\" align=\"center\" width=\"100%\">\r\n^|\r\n</TABLE>";
    struct Case {
        const char *name;
        std::string title, body;
        bool start, end;
        std::string selected;
        Outcome expected;
    };
    // Without a selection the caret lands at the marker or at the end of the text. A wrapped
    // selection comes back selected as a whole (0+16). A selection already wrapped in the same
    // tags is unwrapped, and the tag names are matched regardless of case. Empty elements never
    // get an end tag, and the doctype and comment clips ignore the boxes.
    const Case cases[] = {
        {"plain clip", "TABLE", table, false, false, "",
         {"<TABLE border=\"1\" align=\"center\" width=\"100%\">\r\n\r\n</TABLE>", 48, 0}},
        {"start only", "TABLE", table, true, false, "", {"<TABLE>", 7, 0}},
        {"end only", "TABLE", table, false, true, "", {"</TABLE>", 8, 0}},
        {"both", "TABLE", table, true, true, "", {"<TABLE></TABLE>", 7, 0}},
        {"both around a selection", "TABLE", table, true, true, "x", {"<TABLE>x</TABLE>", 0, 16}},
        {"both unwrap", "TABLE", table, true, true, "<table>x</Table>", {"x", 0, 1}},
        {"start only replaces a selection", "TABLE", table, true, false, "x", {"<TABLE>", 7, 0}},
        {"empty element, end only", "BR", "<BR>", false, true, "", {"<BR>", 4, 0}},
        {"empty element, both", "HR", "<HR>", true, true, "", {"<HR>", 4, 0}},
        // The deprecated prefix does not hide an empty element: no end tag.
        {"deprecated empty element, both", "-  |  BASEFONT", "<BASEFONT>", true, true, "", {"<BASEFONT>", 10, 0}},
        {"deprecated empty element, end", "-  |  ISINDEX", "<ISINDEX>", false, true, "", {"<ISINDEX>", 9, 0}},
        {"deprecated element, both", "-  |  CENTER", "<CENTER>^|</CENTER>", true, true, "",
         {"<CENTER></CENTER>", 8, 0}},
        {"user clip named by its last word", "my b", "anything", true, false, "", {"<B>", 3, 0}},
        {"doctype ignores the boxes", "!DOCTYPE", "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">",
         true, false, "", {"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">", 62, 0}},
        {"lower-case doctype title too", "!doctype", "<!doctype html>", false, true, "", {"<!doctype html>", 15, 0}},
        {"comment ignores the boxes", "<!--  -->", "<!-- ^| -->", true, true, "c", {"<!-- c -->", 0, 10}},
    };
    for (const Case &c : cases) {
        // Names the failing case in gtest's output.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(insert(kGroupElements, c.title, c.body, tags(c.start, c.end), c.selected), c.expected);
    }
    // An element clip with no body inserts nothing, boxes or not.
    EXPECT_EQ(insert(kGroupElements, "B", "", tags(true, false)), std::nullopt);
    // The element name keeps the case it is given, and the marker sits between the two tags.
    EXPECT_EQ(ElementTagText("b", true, true), "<b>^|</b>");
}

TEST(ClipInsert, FontFacesAreQuotedWhenTheyHoldABlank)
{
    struct Case {
        const char *title;
        bool single, dbl;
        const char *expected;
    };
    const Case cases[] = {
        {"Times New Roman", true, false, "'Times New Roman'"},
        {"Times New Roman", false, true, "\"Times New Roman\""},
        {"Times New Roman", false, false, "Times New Roman"},
        {"Arial", true, false, "Arial"},
        {"Arial", false, true, "Arial"},
        {"    serif", true, false, "serif"},
        {"    sans-serif", false, true, "sans-serif"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.title);
        ClipInsertOptions o;
        o.singleQuotes = c.single;
        o.doubleQuotes = c.dbl;
        // The four-space indent matches the prefix on the generic family titles, and that prefix
        // is dropped from the inserted name.
        o.indent = "    ";
        // The body is not used and no marker is looked for.
        const std::string expected = c.expected;
        // The old selection is replaced, and the caret ends up after the name with nothing
        // selected.
        EXPECT_EQ(insert(kGroupFontFaces, c.title, "^|ignored", o, "old"), (Outcome{expected, expected.size(), 0}));
    }
    // A title made only of blanks inserts nothing.
    EXPECT_EQ(insert(kGroupFontFaces, "    ", "", ClipInsertOptions{}), std::nullopt);
}

TEST(ClipInsert, CaretMarker)
{
    // The marker is removed and the caret offset is where it was: 1 in "()".
    const auto split = SplitAtCaretMarker("(^|)");
    EXPECT_TRUE(split.marker);
    EXPECT_EQ(split.text(), "()");
    EXPECT_EQ(split.caretOffset(), 1u);

    // At the very first character the two characters are text, and so is a later marker's absence.
    for (const char *text : {"^|abc", "^|", "abc", "^"}) {
        const auto whole = SplitAtCaretMarker(text);
        EXPECT_FALSE(whole.marker) << text;
        EXPECT_EQ(whole.text(), text);
        EXPECT_EQ(whole.caretOffset(), std::string(text).size());
    }
    // A marker in the first position is skipped, so the split happens at the next one, index 2.
    EXPECT_EQ(SplitAtCaretMarker("^|^|x").start, "^|");
    // Only the first marker after position 0 splits the text. Later markers stay in the end part.
    EXPECT_EQ(SplitAtCaretMarker("a^|b^|c").end, "b^|c");

    // Because the body starts with the marker, it is inserted as it stands and the caret goes to
    // the end (5).
    EXPECT_EQ(insert(kGroupMyClips, "m", "^|abc", ClipInsertOptions{}, "sel"), (Outcome{"^|abc", 5, 0}));
    EXPECT_EQ(insert(kGroupBrackets, "  (   )", "(^|)", ClipInsertOptions{}), (Outcome{"()", 1, 0}));
    // The caret sits inside the quotes: the space, "BGCOLOR=" and the opening quote give 1+8+1=10.
    EXPECT_EQ(insert(kGroupAttributes, "-  |  BGCOLOR=", " BGCOLOR=\"^|\"", ClipInsertOptions{}),
              (Outcome{" BGCOLOR=\"\"", 10, 0}));
    EXPECT_EQ(insert(kGroupSpecialChars, "&amp;", "&amp;", ClipInsertOptions{}, "x"), (Outcome{"&amp;", 5, 0}));
    EXPECT_EQ(insert(kGroupElements, "B", "<B>^|</B>", ClipInsertOptions{}, "word"), (Outcome{"<B>word</B>", 0, 11}));
    EXPECT_EQ(insert(kGroupElements, "B", "<B>^|</B>", ClipInsertOptions{}, "<B>word</B>"), (Outcome{"word", 0, 4}));
    EXPECT_EQ(insert(kGroupMyClips, "empty", "", ClipInsertOptions{}), std::nullopt);
    // Group 7 is not a known group, so the call gives nothing.
    EXPECT_EQ(insert(7, "x", "y", ClipInsertOptions{}), std::nullopt);
}

TEST(ClipInsert, AutoIndentCarriesTheLineIndentation)
{
    ClipInsertOptions o;
    o.indent = "    ";
    const auto ins = ClipInsertionFor(kGroupMyClips, "if_01", "if (^|)\r\n{\r\n    \r\n}\r\n", o);
    ASSERT_TRUE(ins);
    // Every line break is followed by the indent, including the last one, so the text ends with
    // four spaces. The caret offset 4 is just after "if (".
    EXPECT_EQ(ins->text(), "if ()\r\n    {\r\n        \r\n    }\r\n    ");
    EXPECT_EQ(ins->caretOffset(), 4u);

    // Start/End tags, doctype and comments are inserted without indentation.
    o.startTag = o.endTag = true;
    EXPECT_EQ(ClipInsertionFor(kGroupElements, "<!--  -->", "<!--\r\n^|\r\n-->", o)->text(), "<!--\r\n\r\n-->");
    o.startTag = o.endTag = false;
    // An element clip with no boxes checked is indented like any other clip.
    EXPECT_EQ(ClipInsertionFor(kGroupElements, "P", "<P>\r\n^|\r\n</P>", o)->text(), "<P>\r\n    \r\n    </P>");
}
