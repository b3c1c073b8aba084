/*
 * Checks the frameset generator. BuildFrameset turns FramesetOptions into the whole FRAMESET text
 * plus a caret offset, and FrameCount gives how many frames each arrangement holds. The field
 * helpers filter what may be typed into the frame border and margin boxes. The complete-document
 * case also runs the text through PrepareInsertion, checking that the caret offset, mapped with
 * MapOffset, survives LF conversion and auto-indent.
 */
#include "dialogs/logic/frameset.h"
#include "html/logic/insertion.h"

#include <gtest/gtest.h>

using namespace tavro;

namespace {
// Every frameset ends with this NOFRAMES block and the closing FRAMESET tag, so the arrangement
// cases compare only what comes before it.
constexpr const char *kNoFrames =
    "\r\n\r\n    <NOFRAMES>\r\n        <P>Your browser does not support frames.\r\n    </NOFRAMES>\r\n</FRAMESET>\r\n";
} // namespace

TEST(FramesetGenerator, DefaultText)
{
    const FramesetText t = BuildFrameset(FramesetOptions{});
    EXPECT_EQ(t.text, "<FRAMESET rows=\"25%,*\">\r\n    <FRAME name=\"Frame1\" src=\"\" scrolling=\"auto\">\r\n"
                      "    <FRAME name=\"Frame2\" src=\"\" scrolling=\"auto\">\r\n\r\n    <NOFRAMES>\r\n"
                      "        <P>Your browser does not support frames.\r\n    </NOFRAMES>\r\n</FRAMESET>\r\n");
    // Without a complete document the caret goes after the last character.
    EXPECT_EQ(t.caret, t.text.size());
}

TEST(FramesetGenerator, Arrangements)
{
    // Short frame names keep the expected texts readable.
    FramesetOptions o;
    const char *names[] = {"A", "B", "C", "D"};
    for (std::size_t k = 0; k < 4; ++k)
        o.frames[k].name = names[k];
    const char *a = "<FRAME name=\"A\" src=\"\" scrolling=\"auto\">";
    const char *b = "<FRAME name=\"B\" src=\"\" scrolling=\"auto\">";
    const char *c = "<FRAME name=\"C\" src=\"\" scrolling=\"auto\">";
    const char *d = "<FRAME name=\"D\" src=\"\" scrolling=\"auto\">";
    // Frames inside a nested FRAMESET sit eight spaces in, one level deeper than the outer frames.
    const std::string in = "\r\n    ", nested = "\r\n        ";
    const std::string expected[] = {
        "<FRAMESET rows=\"25%,*\">" + in + a + in + b,
        "<FRAMESET cols=\"25%,*\">" + in + a + in + b,
        "<FRAMESET rows=\"25%,*\">" + in + a + in + "<FRAMESET cols=\"50%,*\">" + nested + b + nested + c + in +
            "</FRAMESET>",
        "<FRAMESET cols=\"25%,*\">" + in + a + in + "<FRAMESET rows=\"50%,*\">" + nested + b + nested + c + in +
            "</FRAMESET>",
        "<FRAMESET rows=\"25%,50%,*\">" + in + a + in + "<FRAMESET cols=\"50%,*\">" + nested + b + nested + c + in +
            "</FRAMESET>" + in + d,
        "<FRAMESET cols=\"25%,50%,*\">" + in + a + in + "<FRAMESET rows=\"50%,*\">" + nested + b + nested + c + in +
            "</FRAMESET>" + in + d,
        "<FRAMESET rows=\"33%,*,33%\">" + in + a + in + b + in + c,
        "<FRAMESET cols=\"33%,*,33%\">" + in + a + in + b + in + c,
    };
    // Frame counts per arrangement: two for the plain splits, three for the nested and three-way
    // ones, and four where a nested pair sits between two outer frames.
    const int frames[] = {2, 2, 3, 3, 4, 4, 3, 3};
    for (int i = 0; i < 8; ++i) {
        o.arrangement = i;
        EXPECT_EQ(BuildFrameset(o).text, expected[i] + kNoFrames) << kFrameArrangements[static_cast<std::size_t>(i)];
        EXPECT_EQ(FrameCount(i), frames[i]);
    }
    o.arrangement = 12; // past the list: its last arrangement
    EXPECT_EQ(BuildFrameset(o).text, expected[7] + kNoFrames);
}

TEST(FramesetGenerator, FramesetAndFrameAttributes)
{
    FramesetOptions border;
    border.arrangement = 1;
    border.noBorder = true;
    // rfind with position 0 only matches at the start, so this checks a prefix; border is written
    // before cols.
    EXPECT_EQ(BuildFrameset(border).text.rfind("<FRAMESET border=\"0\" cols=\"25%,*\">", 0), 0u);

    FramesetOptions o;
    o.arrangement = 4;
    // cisItem 2 writes the value as an id attribute, placed first, followed by onload and onunload
    // before the rows attribute.
    o.cisItem = 2;
    o.cisValue = "main";
    o.onload = true;
    o.onloadText = "init()";
    o.onunload = true;
    o.onunloadText = "bye()";
    FrameOptions &f1 = o.frames[0];
    f1.useClass = true;
    f1.className = "nav";
    f1.marginHeight = true;
    f1.marginHeightText = "5";
    f1.marginWidth = true;
    f1.marginWidthText = "10";
    f1.frameborder = true;
    f1.frameborderText = "1";
    f1.noresize = true;
    o.frames[1].src = "b.htm";
    o.frames[1].scrolling = "no";
    o.frames[3].frameborder = true;
    o.frames[3].frameborderText = "7"; // anything but 0 or 1 is written as 0
    o.frames[3].marginWidth = true;
    o.frames[3].marginWidthText = "1x23456"; // pasted past the key filter
    EXPECT_EQ(BuildFrameset(o).text,
              "<FRAMESET id=\"main\" onload=\"init()\" onunload=\"bye()\" rows=\"25%,50%,*\">\r\n"
              "    <FRAME name=\"Frame1\" src=\"\" scrolling=\"auto\" class=\"nav\" marginheight=\"5\" "
              "marginwidth=\"10\" frameborder=\"1\" noresize>\r\n"
              "    <FRAMESET cols=\"50%,*\">\r\n"
              "        <FRAME name=\"Frame2\" src=\"b.htm\" scrolling=\"no\">\r\n"
              "        <FRAME name=\"Frame3\" src=\"\" scrolling=\"auto\">\r\n"
              "    </FRAMESET>\r\n"
              "    <FRAME name=\"Frame4\" src=\"\" scrolling=\"auto\" marginwidth=\"1234\" frameborder=\"0\">\r\n"
              "\r\n    <NOFRAMES>\r\n        <P>Your browser does not support frames.\r\n    </NOFRAMES>\r\n"
              "</FRAMESET>\r\n");

    // The placeholder item writes no class, id or style.
    FramesetOptions placeholder;
    placeholder.cisValue = "ignored";
    // Default options leave cisItem on the placeholder, so the set value is dropped and rows comes
    // straight after FRAMESET.
    EXPECT_EQ(BuildFrameset(placeholder).text.rfind("<FRAMESET rows=", 0), 0u);
}

TEST(FramesetGenerator, CompleteDocument)
{
    FramesetOptions o;
    o.complete = true;
    o.author = "Jo Bloggs";
    const char *expected =
        "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\r\n<HTML>\r\n\r\n<HEAD>\r\n"
        "    <TITLE>New Web Page</TITLE>\r\n    <META name=\"Generator\" CONTENT=\"Tavro 1.22\">\r\n"
        "    <META http-equiv=\"Content-Type\" CONTENT=\"text/html\">\r\n    <META name=\"Author\" CONTENT=\"Jo Bloggs\">\r\n"
        "    <META name=\"Description\" CONTENT=\"\">\r\n</HEAD>\r\n\r\n"
        "<FRAMESET rows=\"25%,*\">\r\n    <FRAME name=\"Frame1\" src=\"\" scrolling=\"auto\">\r\n"
        "    <FRAME name=\"Frame2\" src=\"\" scrolling=\"auto\">\r\n\r\n    <NOFRAMES>\r\n"
        "        <P>Your browser does not support frames.\r\n    </NOFRAMES>\r\n</FRAMESET>\r\n"
        "\r\n\r\n</HTML>\r\n";
    const FramesetText t = BuildFrameset(o);
    EXPECT_EQ(t.text, expected);
    // 13 is the length of the tail after the caret: CR LF, CR LF, </HTML>, CR LF, that is 2 + 2 +
    // 7 + 2. So the caret sits at the start of the empty line after </FRAMESET>.
    EXPECT_EQ(t.caret, t.text.size() - 13);

    // LF mode with Auto-indent: no CR, and the caret on the empty line after "</FRAMESET>",
    // after its indentation.
    const Prepared lf = PrepareInsertion(t.text, true, "\t ");
    EXPECT_EQ(lf.text.find('\r'), std::string::npos);
    const std::size_t caret = lf.MapOffset(t.caret);
    // After conversion the tail beyond the caret holds three LFs and the seven characters of
    // </HTML> (10), plus three copies of the two-character prefix (6), 16 characters in all.
    EXPECT_EQ(caret, lf.text.size() - 10 - 3 * 2);
    // Stepping back 14 characters covers </FRAMESET> (11), its LF and the two-character prefix,
    // showing the caret comes after the indent.
    EXPECT_EQ(lf.text.substr(caret - 14), "</FRAMESET>\n\t \n\t \n\t </HTML>\n\t ");

    // Switching spec to Html32 changes the doctype line to the 3.2 one.
    o.spec = HtmlSpec::Html32;
    o.author = std::string(45, 'a');
    const std::string old = BuildFrameset(o).text;
    EXPECT_EQ(old.rfind("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2 Final//EN\">\r\n<HTML>\r\n", 0), 0u);
    EXPECT_NE(old.find("CONTENT=\"" + std::string(40, 'a') + "\">"), std::string::npos); // cut to 40

    // Forty characters, not bytes: a name is never cut inside a character.
    std::string umlauts;
    for (int i = 0; i < 45; ++i)
        umlauts += "\xC3\xB6"; // U+00F6
    o.author = umlauts;
    // Each umlaut is two bytes in UTF-8, so forty characters are 80 bytes and the cut falls
    // between characters.
    EXPECT_NE(BuildFrameset(o).text.find("CONTENT=\"" + umlauts.substr(0, 80) + "\">"), std::string::npos);
}

TEST(FramesetGenerator, FieldRules)
{
    struct Case {
        const char *typed;
        const char *shown;
    } borders[] = {{"2", "0"}, {"10", "1"}, {"1", "1"}, {"0", "0"}, {"", "0"}, {"01", "0"}};
    // In these cases only a leading 1 gives "1": "10" gives "1", while "01", "2" and an empty box
    // give "0".
    for (const auto &c : borders)
        EXPECT_EQ(FrameborderText(c.typed), c.shown) << c.typed;

    EXPECT_TRUE(FrameMarginKeyAccepted('7'));
    EXPECT_TRUE(FrameMarginKeyAccepted('\b'));
    EXPECT_FALSE(FrameMarginKeyAccepted('F'));
    EXPECT_FALSE(FrameMarginKeyAccepted('-'));
    // Margin text keeps digits only, at most four: 12ab345 loses its letters and is cut to 1234.
    EXPECT_EQ(FrameMarginText("12ab345"), "1234");
}
