// RTF reader and writer: text, attributes, round trips, malformed input and speed.
#include "document/logic/rtfplain.h"
#include "document/logic/rtfreader.h"
#include "document/logic/rtfwriter.h"

#include <optional>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

using namespace tavro;

namespace {

// Paragraphs joined by "|", so a fixture's whole text is one readable line.
std::string textOf(const RtfDocument &doc)
{
    std::string out;
    for (std::size_t i = 0; i < doc.paragraphCount(); ++i) {
        if (i)
            out += '|';
        // forEachRun passes the runs of paragraph i in order; only their text is kept, so a change
        // of format leaves no mark.
        doc.forEachRun(i, [&out](std::string_view text, const RtfCharFormat &) { out += text; });
    }
    return out;
}

// Returns a copy of the first run, in document order, whose text contains the piece, or nothing.
// The first match wins, so marker words must not occur inside one another's runs.
std::optional<RtfRun> runWith(const RtfDocument &doc, const std::string &text)
{
    for (std::size_t i = 0; i < doc.paragraphCount(); ++i)
        for (const RtfRun &r : doc.paragraph(i).runs)
            if (r.text.find(text) != std::string::npos)
                return r;
    return std::nullopt;
}

std::string fontOf(const RtfDocument &doc, const std::optional<RtfRun> &run)
{
    // A missing run gives "(no run)", and a font index outside the table gives an empty name.
    if (!run)
        return "(no run)";
    const int f = run->format.font;
    return f >= 0 && static_cast<std::size_t>(f) < doc.fonts.size() ? doc.fonts[static_cast<std::size_t>(f)] : "";
}

// Three fonts: f1 and f2 have their own \fcharset, which changes how \' bytes under them are
// decoded. f2's name holds a \*\panose group that must not reach the name, which reads as Courier.
// The colour table starts with an empty entry, so \cf1 is 255,0,0 and \cf2 is 0,0,255.
const char kHeader[] = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\froman\\fcharset238 "
                       "Times New Roman;}{\\f2\\fcharset204{\\*\\panose 02020603050405020304}Courier;}}"
                       "{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}";

} // namespace

TEST(RtfReader, FixturesGiveTheirText)
{
    const std::string h = kHeader;
    const std::pair<std::string, std::string> cases[] = {
        {h + "Hello\\par World\\par}", "Hello|World"},
        {h + "no final par}", "no final par"},
        {h + "a{b{c{d}e}f}g\\par}", "abcdefg"},
        {h + "caf\\'e9 \\'80\\par}", "caf\xC3\xA9 \xE2\x82\xAC"},
        {h + "\\u8364?5 \\uc2\\u8364xy!\\uc0\\u233\\par}", "\xE2\x82\xAC" "5 \xE2\x82\xAC!\xC3\xA9"},
        {h + "{\\u8364\\'80}x}", "\xE2\x82\xAC" "x"},               // fallback ends with its group
        {h + "\\u-10179?\\u-8704?\\par}", "\xF0\x9F\x98\x80"},       // surrogate pair
        {h + "a{\\*\\unknown hidden {deep} text}b\\par}", "ab"},
        {h + "a{\\pict\\wmetafile8 0123abcd{\\*\\blipuid 99}}b}", "ab"},
        {h + "a{\\pict\\bin5 }}}}}b}c}", "ac"},                      // binary data holds braces
        // A count past the end of the file: the rest is binary, skipped where it lies.
        {h + "a\\bin2147483647 b\\par c}}", "a"},
        {h + "a{\\*\\pict\\bin99999999999999999999 {{{\\par", "a"},
        {h + "a\\bin-5 b\\bin0 c\\bin d}", "abcd"},                // no count: nothing to skip
        {h + "{\\stylesheet{\\s1 Normal;}}{\\info{\\title T}{\\author A}}a{\\header H}{\\footer F}b}", "ab"},
        {h + "{\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt link}} after}", "link after"},
        {h + "a\\tab b\\line c\\~d\\_e\\-f\\emdash\\endash\\lquote\\rquote\\ldblquote\\rdblquote\\bullet}",
         "a\tb\nc\xC2\xA0" "d\xE2\x80\x91" "e\xC2\xAD" "f\xE2\x80\x94\xE2\x80\x93\xE2\x80\x98\xE2\x80\x99"
         "\xE2\x80\x9C\xE2\x80\x9D\xE2\x80\xA2"},
        {h + "\\\\ \\{ \\} ; end}", "\\ { } ; end"},
        {h + "line\r\nbreaks\nignored\\\r\nnext}", "linebreaksignored|next"},
        {h + "\\f1 \\'b9\\'e8 \\f2 \\'c4\\'e0\\f0 \\'e9}", "\xC4\x85\xC4\x8D \xD0\x94\xD0\xB0\xC3\xA9"},
        {"{\\rtf1\\ansi\\ansicpg1251 \\'c4\\'e0}", "\xD0\x94\xD0\xB0"},
        {"{\\rtf1\\pc \\'82}", "\xC3\xA9"},
        {"{\\rtf1\\ansi\\ansicpg932 \\'e9}", "\xC3\xA9"},            // unknown code page: 1252
        {h + "shown{\\v hidden}\\par}", "shown"},
        {h + std::string("nul\0byte", 8) + "}", "nulbyte"},
        {h + "cell1\\cell cell2\\cell\\row next}", "cell1\tcell2\t|next"},
        {h + "unbalanced {\\b bold {\\i more", "unbalanced bold more"},
        {h + "truncated \\'e", "truncated "},
        {h + "truncated \\u8212", "truncated \xE2\x80\x94"},
        {h + "after}} ignored", "after"},
        {"}stray{\\rtf1 text}", "straytext"},
        {"plain words", "plain words"},
        {"", ""},
    };
    // RtfToPlainText must give the same text with each paragraph break and each \line written as
    // CR LF.
    for (const auto &[rtf, text] : cases) {
        EXPECT_EQ(textOf(ReadRtf(rtf)), text) << rtf;
        std::string plain = text;
        for (char &c : plain)
            if (c == '|')
                c = '\n';
        std::string expected;
        for (char c : plain)
            expected += c == '\n' ? std::string("\r\n") : std::string(1, c);
        EXPECT_EQ(RtfToPlainText(rtf), expected) << rtf;
    }
}

TEST(RtfReader, CharacterAttributesFollowGroupsAndToggles)
{
    const std::string rtf = std::string(kHeader) +
                            "\\fs20 norm {\\b bold {\\i bi \\b0 ital}} {\\ul und\\ulnone ulx} {\\ul0 u0} "
                            "{\\strike st}{\\strike0 s0} {\\f1\\fs36\\cf1\\highlight2 red} {\\cb1 bg}{\\cf2\\plain pl}"
                            "{\\cf9 nocolor}{\\b\\i\\ul\\strike\\f2 all\\plain\\fs30 reset}\\par}";
    const RtfDocument doc = ReadRtf(rtf);
    struct Expect {
        const char *text;
        bool b, i, u, s;
    } expects[] = {
        {"norm", false, false, false, false}, {"bold", true, false, false, false},
        {"bi", true, true, false, false},     {"ital", false, true, false, false},
        {"und", false, false, true, false},   {"ulx", false, false, false, false},
        {"u0", false, false, false, false},   {"st", false, false, false, true},
        {"s0", false, false, false, false},   {"reset", false, false, false, false},
        {"all", true, true, true, true},
    };
    for (const Expect &e : expects) {
        const std::optional<RtfRun> r = runWith(doc, e.text);
        ASSERT_TRUE(r) << e.text;
        EXPECT_EQ(r->format.bold, e.b) << e.text;
        EXPECT_EQ(r->format.italic, e.i) << e.text;
        EXPECT_EQ(r->format.underline, e.u) << e.text;
        EXPECT_EQ(r->format.strikeOut, e.s) << e.text;
    }
    EXPECT_EQ(fontOf(doc, runWith(doc, "norm")), "Arial");
    EXPECT_EQ(runWith(doc, "norm")->format.halfPoints, 20);
    const std::optional<RtfRun> red = runWith(doc, "red");
    EXPECT_EQ(fontOf(doc, red), "Times New Roman");
    EXPECT_EQ(red->format.halfPoints, 36);
    // \highlight2 and \cb1 set the background from the same colour table, and \cf9 points past it,
    // so "nocolor" has no colour.
    EXPECT_EQ(red->format.color, RgbCode(255, 0, 0));
    EXPECT_EQ(red->format.background, RgbCode(0, 0, 255));
    EXPECT_EQ(runWith(doc, "bg")->format.background, RgbCode(255, 0, 0));
    EXPECT_FALSE(runWith(doc, "bg")->format.color);
    EXPECT_FALSE(runWith(doc, "pl")->format.color);
    EXPECT_EQ(runWith(doc, "pl")->format.halfPoints, 24);
    EXPECT_FALSE(runWith(doc, "nocolor")->format.color);
    EXPECT_EQ(fontOf(doc, runWith(doc, "all")), "Courier");
    EXPECT_EQ(fontOf(doc, runWith(doc, "reset")), "Arial");
    EXPECT_EQ(runWith(doc, "reset")->format.halfPoints, 30);
}

TEST(RtfReader, ParagraphFormatIsTakenAtTheParagraphEnd)
{
    // Paragraph settings last until \pard or the end of their group. \tx2000\tx500\tx2000 comes
    // back sorted and without the duplicate as {500, 2000}, and negative indents are kept as
    // given.
    const RtfDocument doc = ReadRtf(std::string(kHeader) +
                                    "\\qc centred\\par \\pard\\qr\\li720\\ri-360\\fi-240\\tx2000\\tx500\\tx2000 right"
                                    "\\par {\\qj\\li100 grouped\\par}plain\\pard\\par}");
    ASSERT_EQ(doc.paragraphCount(), 4u);
    EXPECT_EQ(doc.paragraph(0).align, RtfAlign::Center);
    const RtfParagraph &p = doc.paragraph(1);
    EXPECT_EQ(p.align, RtfAlign::Right);
    EXPECT_EQ(p.leftIndent, 720);
    EXPECT_EQ(p.rightIndent, -360);
    EXPECT_EQ(p.firstIndent, -240);
    EXPECT_EQ(p.tabs, (std::vector<int>{500, 2000}));
    EXPECT_EQ(doc.paragraph(2).align, RtfAlign::Justify);
    EXPECT_EQ(doc.paragraph(2).leftIndent, 100);
    EXPECT_EQ(doc.paragraph(3).align, RtfAlign::Left); // the group's \qj ended with it
    EXPECT_EQ(doc.paragraph(3).leftIndent, 0);
}

TEST(RtfReader, MalformedInputIsReadAsFarAsItGoes)
{
    RtfReadNotes notes;
    // signature is false for the upper-case \RTF1, complete needs the outer group closed, and
    // tooDeep reports nesting past a limit.
    const RtfDocument done = ReadRtf("{\\rtf1 a}", &notes);
    EXPECT_TRUE(notes.signature && notes.complete && !notes.tooDeep);
    ReadRtf("{\\RTF1 a", &notes);
    EXPECT_FALSE(notes.signature || notes.complete);

    std::string deep = "{\\rtf1 start";
    for (int i = 0; i < 100000; ++i)
        deep += "{\\b x";
    deep += "end";
    const RtfDocument d = ReadRtf(deep, &notes);
    EXPECT_TRUE(notes.tooDeep);
    // Every character is still read, 5 for "start", one x per group and 3 for "end", and "end" is
    // still bold.
    EXPECT_EQ(textOf(d).size(), 5 + 100000 + 3);
    EXPECT_TRUE(runWith(d, "end")->format.bold);

    const RtfDocument huge = ReadRtf("{\\rtf1\\fs99999999999999999999 \\li-99999999999999\\tx-5 \\f-99999999999 x"
                                     "\\uc99999999999 \\u99999999999abc\\par\\par}");
    ASSERT_EQ(huge.paragraphCount(), 1u);
    EXPECT_EQ(huge.paragraph(0).leftIndent, -kRtfMaxIndent);
    EXPECT_EQ(huge.paragraph(0).tabs, std::vector<int>{0});
    EXPECT_EQ(huge.paragraph(0).runs[0].format.halfPoints, kRtfMaxHalfPoints);
    EXPECT_EQ(textOf(huge), "x\xEF\xBF\xBD"); // the \uc fallback swallowed "abc" and the \par
}

// Quadratic reading would run into the test time limit; speed itself is measured by tavro-bench.
TEST(RtfReader, PathologicalInputsEndAndStayBounded)
{
    // Each input is grown to 4 << 20 bytes by repeating a unit after "{\rtf1 ". The reserve adds
    // one unit because the loop can end one unit past size.
    const std::size_t size = 4 << 20;
    auto repeat = [size](const std::string &unit) {
        std::string s = "{\\rtf1 ";
        s.reserve(size + unit.size());
        while (s.size() < size)
            s += unit;
        return s;
    };
    std::string manyTabs = "{\\rtf1 ";
    for (int i = 0; i < 64; ++i)
        manyTabs += "\\tx" + std::to_string(i * 100);
    // substr(7, size / 4) drops the repeat's own 7-byte "{\rtf1 " opening and keeps a quarter of
    // the size in \par units.
    manyTabs += repeat("\\par ").substr(7, size / 4); // each paragraph keeps its 64 tabs
    const std::string inputs[] = {
        repeat("Plain text with \\b bold\\b0 and caf\\'e9 {\\i group} \\u8364? words.\\par\n"),
        repeat("{}"),
        repeat("{"),
        repeat("{\\*\\x {"),
        repeat("\\fs24\\b\\i"),
        manyTabs,
        std::string("{\\rtf1{\\fonttbl{\\f1 ") + std::string(size, 'F') + ";}}\\f1 " + repeat("{\\b x}{y}"),
        std::string("{\\rtf1 \\uc16 ") + repeat("\\u1 "),
        repeat("\\"),
        repeat("\\'"),
    };
    for (const std::string &in : inputs) {
        ReadRtf(in);
        // For each input the plain text must be no longer than the RTF it came from.
        EXPECT_LE(RtfToPlainText(in).size(), in.size()) << in.substr(0, 60);
    }
}

TEST(RtfWriter, RoundTripKeepsTextAndFormatting)
{
    RtfDocument doc;
    RtfCharFormat plain;
    plain.font = FontIndex(doc, "Arial");
    RtfCharFormat fancy;
    fancy.font = FontIndex(doc, "We{ird}\\Font;Name \xC3\xA9");
    fancy.halfPoints = 31;
    fancy.bold = fancy.italic = fancy.underline = fancy.strikeOut = true;
    fancy.color = RgbCode(1, 2, 3);
    fancy.background = RgbCode(250, 251, 252);
    RtfCharFormat noFont;
    noFont.color = RgbCode(1, 2, 3);

    RtfParagraph p1;
    p1.align = RtfAlign::Center;
    p1.leftIndent = 720;
    p1.rightIndent = -10;
    p1.firstIndent = -360;
    p1.tabs = {100, 2880};
    AppendRun(p1, "Braces {} and \\ backslash; tab\there\nline ", plain);
    AppendRun(p1, "caf\xC3\xA9 \xE2\x82\xAC \xC5\x81\xD0\x96 \xF0\x9F\x98\x80 \xC2\xA0\xC2\xAD", fancy);
    AppendRun(p1, " default font", noFont);
    RtfParagraph empty;
    empty.align = RtfAlign::Justify;
    RtfParagraph p3;
    p3.align = RtfAlign::Right;
    AppendRun(p3, " leading and trailing spaces ", plain);
    for (int i = 0; i < 300; ++i)
        AppendRun(p3, "long \xC3\xA9\t{x}\xE2\x82\xAC\xC5\x81 ", fancy); // long lines are broken
    for (const RtfParagraph &p : {p1, empty, p3, RtfParagraph{}})
        doc.append(p);

    const std::string rtf = WriteRtf(doc);
    // The output starts with the code page 1252 header and holds only 7-bit bytes; everything else
    // is escaped.
    EXPECT_EQ(rtf.rfind("{\\rtf1\\ansi\\ansicpg1252\\deff0", 0), 0u);
    for (unsigned char c : rtf)
        EXPECT_LT(c, 0x80) << "RTF output is 7-bit";
    // In a font name, braces and backslash get a backslash, the semicolon that ends table entries
    // becomes \'3b, and the last, non-ASCII character becomes one \' byte.
    EXPECT_NE(rtf.find("We\\{ird\\}\\\\Font\\'3bName \\'e9;"), std::string::npos) << rtf;
    EXPECT_NE(rtf.find("\\'80 \\u321?\\u1046?"), std::string::npos) << rtf;
    EXPECT_NE(rtf.find("\\u-10179?\\u-8704?"), std::string::npos);
    // Reading the output gives an equal document, and writing that again gives the same bytes.
    EXPECT_EQ(ReadRtf(rtf), doc) << rtf;
    std::size_t longest = 0;
    // Measures the longest stretch between newlines; the 300 repeats in p3 would make one long
    // line if the writer did not break it.
    for (std::size_t at = 0, next; at < rtf.size(); at = next + 1) {
        next = std::min(rtf.find('\n', at), rtf.size());
        longest = std::max(longest, next - at);
    }
    EXPECT_LT(longest, 260u);
    EXPECT_EQ(WriteRtf(ReadRtf(rtf)), rtf);
    EXPECT_EQ(ReadRtf(WriteRtf(RtfDocument{})), RtfDocument{});
}

TEST(RtfWriter, ReadModelsRoundTrip)
{
    const std::string fixtures[] = {
        std::string(kHeader) + "\\f1\\'b9 {\\b\\cf1 x\\par}\\qc\\tx5\\tx1 \\highlight2 y\\line z\\par\\par}",
        "{\\rtf1 {\\fonttbl{\\f0 \\u8364?uro;}{\\f5 semi\\'3bcolon;}}\\f5 \\fs7 t{\\f0 u}}",
        "{\\rtf1{\\colortbl\\red10;\\red5\\green6\\blue7;;}{\\cf1 a}{\\cf2 b}{\\cf3 c}}",
    };
    for (const std::string &f : fixtures) {
        const RtfDocument once = ReadRtf(f);
        EXPECT_EQ(ReadRtf(WriteRtf(once)), once) << f;
    }
}

// What the view's layout time grows with: characters (not bytes) per paragraph, and the longest
// stretch without a space, tab or line break, which runs on across a change of format.
TEST(RtfModel, LongestParagraphCountsCharactersAndUnbrokenStretches)
{
    const struct {
        const char *rtf;
        RtfParagraphExtent longest;
    } cases[] = {
        {"{\\rtf1 }", {0, 0}},
        {"{\\rtf1 ab cd\\par abcdefg\\par x}", {7, 7}},
        {"{\\rtf1 caf\\'e9 \\u8364?\\u8364?}", {7, 4}},
        {"{\\rtf1 ab{\\b cd}ef gh}", {9, 6}},
        {"{\\rtf1 abc\\tab de\\line fghij}", {12, 5}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(LongestParagraph(ReadRtf(c.rtf)), c.longest) << c.rtf;
}

TEST(PlainTextToRtf, WritesTextInOneEscapedFont)
{
    // The size argument is in points: 11 comes back as 22 half-points. CR LF, LF and a lone CR
    // each end a paragraph, so the trailing CR leaves an empty last paragraph.
    const std::string rtf = PlainTextToRtf("line {1}\r\nline\\2\n\tcaf\xC3\xA9\r", "Odd}Font", 11);
    EXPECT_NE(rtf.find("Odd\\}Font;"), std::string::npos) << rtf;
    const RtfDocument doc = ReadRtf(rtf);
    EXPECT_EQ(textOf(doc), "line {1}|line\\2|\tcaf\xC3\xA9|");
    EXPECT_EQ(fontOf(doc, doc.paragraph(0).runs[0]), "Odd}Font");
    EXPECT_EQ(doc.paragraph(0).runs[0].format.halfPoints, 22);
    EXPECT_EQ(RtfToPlainText(rtf), "line {1}\r\nline\\2\r\n\tcaf\xC3\xA9\r\n");
    // A byte that is not valid UTF-8 is taken as one character and comes back as UTF-8; a size of
    // 0 is accepted.
    EXPECT_EQ(textOf(ReadRtf(PlainTextToRtf("latin \xE9", "F", 0))), "latin \xC3\xA9");
}

// An outside reader takes what we write: unrtf's text output has the same words.
TEST(RtfWriter, UnrtfReadsOurOutput)
{
    // command -v returns non-zero when unrtf is not on the PATH, and the test is then skipped
    // rather than failed.
    if (std::system("command -v unrtf >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "unrtf is not installed";
    RtfDocument doc;
    RtfCharFormat f;
    f.font = FontIndex(doc, "Times {New} Roman");
    f.bold = true;
    f.color = RgbCode(200, 0, 0);
    RtfParagraph p;
    AppendRun(p, "First paragraph with {braces} and \\ backslash", f);
    doc.append(p);
    p = RtfParagraph{};
    f.bold = false;
    AppendRun(p, "Second caf\xC3\xA9 line", f);
    doc.append(p);

    // The process id in the name keeps parallel runs from sharing one file.
    const auto path = std::filesystem::temp_directory_path() / ("tavro_unrtf_" + std::to_string(getpid()) + ".rtf");
    std::ofstream(path, std::ios::binary) << WriteRtf(doc);
    // The path is put in single quotes for the shell that popen starts.
    FILE *pipe = popen(("unrtf --text '" + path.string() + "' 2>/dev/null").c_str(), "r");
    ASSERT_TRUE(pipe);
    std::string out;
    char buf[4096];
    while (std::size_t n = fread(buf, 1, sizeof buf, pipe))
        out.append(buf, n);
    pclose(pipe);
    std::filesystem::remove(path);
    EXPECT_NE(out.find("First paragraph with {braces} and \\ backslash"), std::string::npos) << out;
    // unrtf writes the code page's byte for \'e9 (or UTF-8, depending on its version)
    EXPECT_TRUE(out.find("Second caf\xE9 line") != std::string::npos ||
                out.find("Second caf\xC3\xA9 line") != std::string::npos)
        << out;
    // The font name holds "Roman"; seeing it in the text output would mean the font table was read
    // as text.
    EXPECT_EQ(out.find("Roman"), std::string::npos) << "the font table is not text: " << out;
}
