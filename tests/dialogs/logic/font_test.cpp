/*
 * Checks the font generator. BuildFont turns a FontOptions record into the start and end tag texts
 * inserted around a selection. StylesInSelection reports which of bold, italic and underline
 * already wrap a selection, and FontSampleSize gives the point size the sample is shown at. Each
 * text case starts from default options and changes only what its lambda sets, so the defaults
 * themselves are under test too.
 */
#include "dialogs/logic/font.h"

#include <gtest/gtest.h>

#include <functional>

using namespace tavro;

TEST(FontGenerator, Texts)
{
    struct Case {
        const char *what;
        std::function<void(FontOptions &)> set;
        const char *start;
        const char *end;
    };
    // Styles open as U, I, B and close in the reverse order. With vertical on, each attribute goes
    // on its own line indented four spaces, a line break follows the start tag and another
    // precedes the end tag.
    const Case cases[] = {
        {"defaults", [](FontOptions &) {}, "<FONT face=\"Arial\" size=\"2\">", "</FONT>"},
        {"styles", [](FontOptions &o) { o.bold = o.italic = o.underline = true; },
         "<FONT face=\"Arial\" size=\"2\"><U><I><B>", "</B></I></U></FONT>"},
        {"vertical", [](FontOptions &o) { o.vertical = true; },
         "<FONT\r\n    face=\"Arial\"\r\n    size=\"2\">\r\n", "\r\n</FONT>"},
        {"colour none", [](FontOptions &o) { o.color = true; }, "<FONT face=\"Arial\" size=\"2\" color=\"\">",
         "</FONT>"},
        {"custom never picked", [](FontOptions &o) {
             o.color = true;
             o.colorChoice.item = kColorListCustom;
         },
         "<FONT face=\"Arial\" size=\"2\" color=\"\">", "</FONT>"},
        {"navy, relative size", [](FontOptions &o) {
             o.color = true;
             o.colorChoice.item = 8;
             o.sizeText = "+2";
         },
         "<FONT face=\"Arial\" size=\"+2\" color=\"Navy\">", "</FONT>"},
        {"picked colour", [](FontOptions &o) {
             o.color = true;
             o.colorChoice = {kColorListCustom, RgbCode(0x12, 0xAB, 0x0F)};
             o.face = o.size = false;
         },
         "<FONT color=\"#12AB0F\">", "</FONT>"},
        {"every attribute in its order", [](FontOptions &o) {
             EnableAllFont(o, true);
             o.eventScript = "f()";
             o.icsValue = "x";
             o.titleText = "t";
             o.color = true;
             o.colorChoice.item = 12;
             o.faceText = "Courier New";
             o.bold = true;
             o.vertical = true;
         },
         "<FONT\r\n    face=\"Courier New\"\r\n    size=\"2\"\r\n    color=\"Red\"\r\n    onclick=\"f()\"\r\n"
         "    style=\"x\"\r\n    dir=\"LTR\"\r\n    lang=\"en\"\r\n    title=\"t\">\r\n<B>",
         "</B>\r\n</FONT>"},
        {"enable all cleared", [](FontOptions &o) {
             EnableAllFont(o, true);
             EnableAllFont(o, false);
             // After every group is cleared, setting icsItem alone still writes that attribute,
             // here id with an empty value.
             o.icsItem = 3;
         },
         "<FONT face=\"Arial\" size=\"2\" id=\"\">", "</FONT>"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        FontOptions o;
        c.set(o);
        const TagTexts t = BuildFont(o);
        EXPECT_EQ(t.start, c.start);
        EXPECT_EQ(t.end, c.end);
        // In every case the font text is inserted as a tag pair.
        EXPECT_EQ(t.kind, InsertKind::TagButton);
    }
}

TEST(FontGenerator, StylesAlreadyInTheSelection)
{
    struct Case {
        const char *selection;
        bool b, i, u;
    } cases[] = {
        {"<b>X</b>", true, false, false},
        {"<I><u>X</U></i>", false, true, true},
        {"</b>X<b>", false, false, false}, // the end tag must follow the start tag
        {"<b>X", false, false, false},
        {"<br>X</b>", false, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.selection);
        const SelectionStyles s = StylesInSelection(c.selection);
        EXPECT_EQ(s.bold, c.b);
        EXPECT_EQ(s.italic, c.i);
        EXPECT_EQ(s.underline, c.u);
    }
}

// Absolute sizes 1, 2, 4 and 7 map to 7, 10, 14 and 36 points. A signed size such as +2 or -6
// gives 38 points marked relative, and with the box unticked the sample is 11 points and not
// relative.
TEST(FontGenerator, SampleSizes)
{
    struct Case {
        bool ticked;
        const char *size;
        int points;
        bool relative;
    } cases[] = {{true, "1", 7, false},  {true, "2", 10, false}, {true, "4", 14, false}, {true, "7", 36, false},
                 {true, "+2", 38, true}, {true, "-6", 38, true}, {false, "+2", 11, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.size);
        const SampleSize s = FontSampleSize(c.ticked, c.size);
        EXPECT_EQ(s.points, c.points);
        EXPECT_EQ(s.relative, c.relative);
    }
}
