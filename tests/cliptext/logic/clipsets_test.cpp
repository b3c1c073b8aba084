/*
 * Tests the built-in clip sets. BuildDefaultSet fills a Tags200 for a group, HTML version and CSS
 * level, and the per-kind builders (elements, attributes, CSS, special characters, font faces)
 * fill their own sets. Group tables map each group to its file name, display name and messages.
 * The cases check counts, descriptions, first and last clips and ordering, and check that a set
 * keeps its count through Save and Load. The last test walks the rebuild path for an item file
 * that is missing.
 */
#include "cliptext/logic/clipsets.h"

#include "support/fileio_testutil.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace tavro;

namespace {

const std::string kDoctype40 = "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">";

// Returns the body of the first clip with this title. If no clip has that title it returns the
// sentinel text, which tests compare against to show a clip is absent (BDO in HTML 3.2).
std::string bodyOf(const Tags200 &tags, const std::string &title)
{
    for (const ClipItem &item : tags.Items())
        if (item.Title == title)
            return item.Body;
    return "<no such clip>";
}

} // namespace

TEST(ClipSets, EachSetHasItsCountDescriptionAndEnds)
{
    struct Case {
        int group;
        HtmlVersion html;
        CssLevel css;
        const char *file, *description;
        int count;
        const char *firstTitle, *firstBody, *lastTitle, *lastBody;
    };
    const std::string doctype32 = "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2 Final//EN\">";
    // The element and attribute files follow the HTML version, and the CSS files follow the CSS
    // level. That is why css1 is paired with Html40 and css2 with Html32.
    const Case cases[] = {
        {kGroupElements, HtmlVersion::Html32, CssLevel::Level1, "htm32.itm", "HTML 3.2 Elements", 68, "!DOCTYPE",
         doctype32.c_str(), "VAR", "<VAR>^|</VAR>"},
        {kGroupElements, HtmlVersion::Html40, CssLevel::Level2, "htm40.itm", "HTML 4.0 Elements", 93, "!DOCTYPE",
         kDoctype40.c_str(), "VAR", "<VAR>^|</VAR>"},
        {kGroupAttributes, HtmlVersion::Html32, CssLevel::Level1, "hattr32.itm", "HTML 3.2 Attributes", 120, "ABBR=",
         " ABBR=\"^|\"", "VSPACE=", " VSPACE=\"^|\""},
        {kGroupAttributes, HtmlVersion::Html40, CssLevel::Level1, "hattr40.itm", "HTML 4.0 Attributes", 120, "ABBR=",
         " ABBR=\"^|\"", "-  |  VSPACE=", " VSPACE=\"^|\""},
        {kGroupCss, HtmlVersion::Html40, CssLevel::Level1, "css1.itm", "CSS Level1", 53, "background: ",
         " background: ", "word-spacing: ", " word-spacing: "},
        {kGroupCss, HtmlVersion::Html32, CssLevel::Level2, "css2.itm", "CSS Level2", 127, "background: ",
         " background: ", "!important: ", " !important: "},
        {kGroupSpecialChars, HtmlVersion::Html40, CssLevel::Level1, "chars.itm", "Special Characters", 101, "&quot;",
         "&quot;", "&trade;", "&trade;"},
        {kGroupBrackets, HtmlVersion::Html40, CssLevel::Level1, "brackets.itm", "Quotes and Brackets", 6, "  '   '",
         "'^|'", "  <   >", "<^|>"},
        {kGroupMyClips, HtmlVersion::Html40, CssLevel::Level1, "myclips.itm", "My Personal Clips", 2, "if_01",
         "if (^|)\r\n{\r\n    \r\n}\r\n", "if_02", "if (^|;;)\r\n{\r\n    \r\n}\r\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        EXPECT_STREQ(ItemFileName(c.group, c.html, c.css), c.file);
        Tags200 tags;
        // A leftover clip is added first. The exact count checked later then shows that
        // BuildDefaultSet replaces what was there rather than appending to it.
        tags.Add("stale", "");
        ASSERT_TRUE(BuildDefaultSet(tags, c.group, c.html, c.css, {}));
        EXPECT_EQ(tags.Description(), c.description);
        ASSERT_EQ(tags.Count(), c.count);
        EXPECT_EQ(tags.Item(0).Title, c.firstTitle);
        EXPECT_EQ(tags.Item(0).Body, c.firstBody);
        EXPECT_EQ(tags.Item(c.count - 1).Title, c.lastTitle);
        EXPECT_EQ(tags.Item(c.count - 1).Body, c.lastBody);
        // The saved text opens with the description line, a blank line, and then the first title
        // key "#T0$=".
        EXPECT_TRUE(tags.Save().starts_with("#DESC." + std::string("=") + c.description + "\r\n\r\n#T0$="));
        // Every clip fits the file: nothing cut, no "$" in a body.
        Tags200 again;
        again.Load(tags.Save());
        EXPECT_EQ(again.Count(), c.count);
        for (const ClipItem &item : tags.Items())
            EXPECT_EQ(item.Body.find('$'), std::string::npos) << item.Title;
    }
    Tags200 tags;
    // An unknown group fails and leaves no file name, and -1 gives a null name.
    EXPECT_FALSE(BuildDefaultSet(tags, 7, HtmlVersion::Html40, CssLevel::Level1, {}));
    EXPECT_EQ(ItemFileName(-1, HtmlVersion::Html40, CssLevel::Level1), nullptr);
}

TEST(ClipSets, ElementBodies)
{
    Tags200 v32, v40;
    BuildHtmlElements(v32, HtmlVersion::Html32);
    BuildHtmlElements(v40, HtmlVersion::Html40);

    // In 4.0, index 0 is the doctype and index 1 is the comment clip. Ten deprecated elements
    // follow, and "A" comes at 12.
    EXPECT_EQ(v40.Item(1).Title, "<!--  -->");
    EXPECT_EQ(v40.Item(1).Body, "<!-- ^| -->");
    // The deprecated elements follow the first two clips in the 4.0 set.
    for (int i = 2; i < 12; ++i)
        EXPECT_TRUE(v40.Item(i).Title.starts_with("-  |  ")) << i;
    EXPECT_EQ(v40.Item(12).Title, "A");

    // These bodies are the same in both HTML versions.
    const std::pair<const char *, const char *> both[] = {
        {"B", "<B>^|</B>"},
        {"A", "<A href=\"\" target=\"_top\">^|</A>"},
        {"BR", "<BR>"},
        {"TABLE", "<TABLE border=\"1\" align=\"center\" width=\"100%\">\r\n^|\r\n</TABLE>"},
        {"PRE", "\r\n<PRE>\r\n^|\r\n</PRE>\r\n"},
        {"DL", "<DL>\r\n  <DT> ^|\r\n    <DD>\r\n    <DD>\r\n</DL>"},
        {"BODY", "<BODY bgcolor=\"#FFFFFF\" text=\"#000000\" link=\"#0000FF\" alink=\"#FF0000\" "
                 "vlink=\"#000080\">\r\n^|\r\n</BODY>"},
    };
    for (const auto &[title, body] : both) {
        EXPECT_EQ(bodyOf(v32, title), body);
        EXPECT_EQ(bodyOf(v40, title), body);
    }
    EXPECT_EQ(bodyOf(v32, "CENTER"), "<CENTER>^|</CENTER>");
    // CENTER is a plain title in 3.2 but carries the deprecated prefix in 4.0, while its body
    // stays the same.
    EXPECT_EQ(bodyOf(v40, "-  |  CENTER"), "<CENTER>^|</CENTER>");
    EXPECT_EQ(bodyOf(v40, "-  |  BASEFONT"), "<BASEFONT face=\"^|\" size=\"\" lang=\"\">");
    EXPECT_EQ(bodyOf(v40, "-  |  APPLET"), "<APPLET code=\"^|\" width=\"\" height=\"\">\r\n\r\n</APPLET>");
    EXPECT_EQ(bodyOf(v40, "FRAMESET"),
              "<FRAMESET rows=\"^|,\" cols=\",\">\r\n    <FRAME src=\"\" name=\"\">\r\n    <FRAME src=\"\" "
              "name=\"\">\r\n\r\n    <NOFRAMES>\r\n        <P>Your browser does not support frames.\r\n    "
              "</NOFRAMES>\r\n</FRAMESET>\r\n");
    EXPECT_EQ(bodyOf(v40, "IFRAME"), "<IFRAME src=\"\" name=\"\" width=\"\" height=\"\">^|</IFRAME>");
    EXPECT_EQ(bodyOf(v40, "Q"), "<Q>^|</Q>");
    EXPECT_EQ(bodyOf(v32, "BDO"), "<no such clip>");
}

TEST(ClipSets, AttributesAndCss)
{
    Tags200 a32, a40, css2;
    BuildHtmlAttributes(a32, HtmlVersion::Html32);
    BuildHtmlAttributes(a40, HtmlVersion::Html40);
    BuildCssProperties(css2, CssLevel::Level2);
    EXPECT_EQ(bodyOf(a32, "BGCOLOR="), " BGCOLOR=\"^|\"");
    EXPECT_EQ(bodyOf(a40, "-  |  BGCOLOR="), " BGCOLOR=\"^|\"");
    // In 4.0, BGCOLOR= exists only under the deprecated prefix.
    EXPECT_EQ(bodyOf(a40, "BGCOLOR="), "<no such clip>");
    // Attributes that take no value are inserted bare, with no "=" and no marker.
    EXPECT_EQ(bodyOf(a32, "CHECKED"), "CHECKED");
    EXPECT_EQ(bodyOf(a40, "-  |  NOSHADE"), "NOSHADE");
    // The deprecated attributes come after all the others: WIDTH= closes the current ones at 96,
    // and the deprecated list starts at 97.
    EXPECT_EQ(a40.Item(96).Title, "WIDTH=");
    EXPECT_EQ(a40.Item(97).Title, "-  |  ALINK=");
    EXPECT_EQ(bodyOf(css2, "color: "), " color: ");
    // This body has no trailing space, unlike "color: ".
    EXPECT_EQ(bodyOf(css2, "counter-increment: "), " counter-increment:");
    EXPECT_EQ(bodyOf(css2, "@font-face"), "@font-face");
    // The level 2 additions start at index 53, right after as many clips as the level 1 set holds.
    EXPECT_EQ(css2.Item(53).Title, "azimuth: ");
}

TEST(ClipSets, SpecialCharactersInCodeOrder)
{
    Tags200 tags;
    BuildSpecialCharacters(tags);
    EXPECT_EQ(tags.Item(3).Title, "&gt;");
    EXPECT_EQ(tags.Item(4).Title, "&nbsp;");
    // From index 4 the entries follow character codes, starting at 160 for &nbsp;. So &copy; (169)
    // sits at 4+9=13, and &yuml; (255) at 4+95=99.
    EXPECT_EQ(tags.Item(4 + (169 - 160)).Title, "&copy;");
    EXPECT_EQ(tags.Item(4 + (198 - 160)).Title, "&AElig;");
    EXPECT_EQ(tags.Item(4 + (215 - 160)).Title, "&times;");
    EXPECT_EQ(tags.Item(99).Title, "&yuml;");
    // Each entry inserts its own title.
    for (const ClipItem &item : tags.Items())
        EXPECT_EQ(item.Title, item.Body);
}

TEST(ClipSets, FontFacesSortedWithoutDefaultOrVerticalFonts)
{
    Tags200 tags;
    // Foundry suffixes name no family: one entry per family, the family name alone.
    BuildFontFaces(tags, {"Times New Roman", "@MS Gothic", "Default", "arial", "DejaVu Sans", "Arial", "", "Zapf",
                          "Nimbus Sans [urw]", "C059 [UKWN]", "C059 [urw]", "D050000L [URW ]", "Nimbus Sans"});
    EXPECT_EQ(tags.Description(), "Font Faces");
    std::vector<std::string> titles;
    for (const ClipItem &item : tags.Items()) {
        titles.push_back(item.Title);
        EXPECT_EQ(item.Body, "");
    }
    // The generic families, with their four-space prefix, sort first.
    EXPECT_EQ(titles, (std::vector<std::string>{"    cursive", "    fantasy", "    monospace", "    sans-serif",
                                                "    serif", "arial", "C059", "D050000L", "DejaVu Sans", "Nimbus Sans",
                                                "Times New Roman", "Zapf"}));

    std::vector<std::string> many;
    for (int i = 0; i < 300; ++i)
        many.push_back("Font " + std::to_string(1000 + i));
    // With 300 fonts the set is capped at 200. The five generic families fill the first slots, so
    // the names stop at Font 1000+194.
    BuildDefaultSet(tags, kGroupFontFaces, HtmlVersion::Html40, CssLevel::Level1, many);
    EXPECT_EQ(tags.Count(), 200);
    EXPECT_EQ(tags.Item(199).Title, "Font 1194");
}

TEST(ClipSets, GroupTables)
{
    EXPECT_EQ(GroupNames(HtmlVersion::Html32, CssLevel::Level2),
              (std::vector<std::string>{"HTML 3.2 Elements", "HTML 3.2 Attributes", "CSS Level 2", "Font Faces",
                                        "Special Characters", "Quotes and Brackets", "My Clips"}));
    EXPECT_EQ(GroupNames(HtmlVersion::Html40, CssLevel::Level1)[2], "CSS Level 1");

    // Every group across the four version and level combinations maps to a file name, and together
    // they cover exactly the kItemFileNames list.
    std::set<std::string> files;
    for (HtmlVersion html : {HtmlVersion::Html32, HtmlVersion::Html40})
        for (CssLevel css : {CssLevel::Level1, CssLevel::Level2})
            for (int g = 0; g < kClipGroupCount; ++g)
                files.insert(ItemFileName(g, html, css));
    EXPECT_EQ(files, std::set<std::string>(kItemFileNames.begin(), kItemFileNames.end()));

    EXPECT_STREQ(LoadFailureMessage(kGroupFontFaces), "Failed getting Font Faces!\nLoading default ones.");
    EXPECT_STREQ(LoadFailureMessage(kGroupElements), "Error loading HTML elements!\nLoading default values.");
    EXPECT_EQ(LoadFailureMessage(7), nullptr);
    // The clear-all descriptions can differ from the set descriptions, for example "Quotes and
    // brackets" against "Quotes and Brackets" and "My Clips" against "My Personal Clips".
    EXPECT_STREQ(ClearAllDescription(kGroupBrackets, HtmlVersion::Html40, CssLevel::Level1), "Quotes and brackets");
    EXPECT_STREQ(ClearAllDescription(kGroupCss, HtmlVersion::Html40, CssLevel::Level2), "CSS Level2");
    EXPECT_STREQ(ClearAllDescription(kGroupMyClips, HtmlVersion::Html40, CssLevel::Level2), "My Clips");
}

TEST(ClipSets, MissingFileIsRebuiltFromDefaults)
{
    // The group load's steps: a file that does not load gives the defaults, saved at once.
    fileio_testutil::ScratchDir dir;
    // The scratch directory holds no file yet, so the first load must fail.
    const std::string path = dir / ItemFileName(kGroupElements, HtmlVersion::Html40, CssLevel::Level1);
    Tags200 tags;
    std::string error;
    ASSERT_FALSE(LoadItemFile(path, tags, error));
    ASSERT_TRUE(BuildDefaultSet(tags, kGroupElements, HtmlVersion::Html40, CssLevel::Level1, {}));
    ASSERT_TRUE(SaveItemFile(path, tags, error)) << error;
    // In the saved file a title follows "#T0$=", and its body ends with "$" before the line break.
    EXPECT_TRUE(fileio_testutil::slurp(path).starts_with("#DESC.=HTML 4.0 Elements\r\n\r\n#T0$=!DOCTYPE\r\n" +
                                                          kDoctype40 + "$\r\n"));

    Tags200 again;
    ASSERT_TRUE(LoadItemFile(path, again, error)) << error;
    EXPECT_EQ(again.Count(), 93);
    // Reloading and saving again reproduces the same text, so the file keeps the whole set of 93
    // clips.
    EXPECT_EQ(again.Save(), tags.Save());
}
