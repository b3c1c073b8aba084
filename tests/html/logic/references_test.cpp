/*
 * Checks how references to other files are written: relative paths from the document's folder, the
 * image tag with its size and selectable alt text, which files are refused as images, the
 * file-type filter preselected for a location, and the style sheet and script texts.
 */
#include "html/logic/references.h"

#include "imagefixtures.h"

#include <gtest/gtest.h>

using namespace tavro;

TEST(RelativePath, FromTheDocumentsFolder)
{
    // Folders are compared whole and by case, so "web" is no prefix of "webby" and "Web" differs
    // from "web". A doubled slash counts as one slash, and a base with no folder leaves the target
    // as it is.
    const struct {
        const char *base, *target, *expected;
    } cases[] = {
        {"/home/ann/web/page.htm", "/home/ann/web/pic.png", "pic.png"},
        {"/home/ann/web/page.htm", "/home/ann/web/img/pic.gif", "img/pic.gif"},
        {"/home/ann/web/page.htm", "/home/ann/other/pic.gif", "../other/pic.gif"},
        {"/home/ann/web/sub/page.htm", "/home/ann/pic.gif", "../../pic.gif"},
        {"/home/ann/web/page.htm", "/home/ann/webby/pic.gif", "../webby/pic.gif"},
        {"/home/ann/Web/page.htm", "/home/ann/web/pic.gif", "../web/pic.gif"}, // folders differ by case
        {"/page.htm", "/pic.gif", "pic.gif"},
        {"/page.htm", "/a/b/pic.gif", "a/b/pic.gif"},
        {"/a//b/page.htm", "/a/b/c/x.gif", "c/x.gif"},
        {"Untitled", "/pics/pic.gif", "/pics/pic.gif"},
        {"", "/pics/pic.gif", "/pics/pic.gif"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(RelativePath(c.base, c.target), c.expected) << c.base << " -> " << c.target;
}

TEST(ImageTag, SizeSourceAndAlternativeText)
{
    const ImageTag same = BuildImageTag("/w/page.htm", "/w/pic.png", ImageSize{100, 50});
    EXPECT_EQ(same.start + kImageTagEnd, "<IMG border=\"0\" src=\"pic.png\" width=\"100\" height=\"50\" alt=\"pic\">");
    // The start text stops inside the alt attribute, and altLength counts the alt text at its end
    // so that text can be selected; kImageTagEnd closes the tag.
    EXPECT_EQ(same.start.substr(same.start.size() - same.altLength), "pic");

    EXPECT_EQ(BuildImageTag("/w/page.htm", "/w/img/pic.gif", ImageSize{1, 2}).start,
              "<IMG border=\"0\" src=\"img/pic.gif\" width=\"1\" height=\"2\" alt=\"pic");
    EXPECT_EQ(BuildImageTag("/w/page.htm", "/other/pic.gif", ImageSize{1, 2}).start,
              "<IMG border=\"0\" src=\"../other/pic.gif\" width=\"1\" height=\"2\" alt=\"pic");
    // No size read (an Exif JPEG, an unknown format): no width and height.
    EXPECT_EQ(BuildImageTag("Untitled", "/pics/photo.jpg", std::nullopt).start,
              "<IMG border=\"0\" src=\"/pics/photo.jpg\" alt=\"photo");

    const struct {
        const char *path, *alt;
    } alts[] = {{"/p/file.name.gif", "file.name"}, {"/p/.gif", ".gif"}, {"/p/noext", "noext"},
                {"/p.d/noext", "noext"},            {"/p/a.", "a"}};
    for (const auto &a : alts) {
        EXPECT_EQ(ImageAltText(a.path), a.alt) << a.path;
        EXPECT_EQ(BuildImageTag("/p/x.htm", a.path, std::nullopt).altLength, std::string(a.alt).size());
    }
}

TEST(ImageTag, TextFilesAndUnreadableFilesAreRefused)
{
    ImageFileInfo text;
    // A readable file with no zero byte is taken for text and refused, and so is an unreadable
    // one; a zero byte lets a readable file pass.
    text.readable = true;
    EXPECT_TRUE(RefusedAsImage(text));
    EXPECT_TRUE(RefusedAsImage(ImageFileInfo{}));
    ImageFileInfo binary;
    binary.readable = true;
    binary.zeroByte = true;
    EXPECT_FALSE(RefusedAsImage(binary));
}

TEST(InsertLocation, FilterPreselection)
{
    const struct {
        const char *selection;
        bool javaScript;
        int index;
    } cases[] = {
        {"", false, 1},           {"", true, 3},           {"style.css", false, 2}, {"PIC.JPG", false, 5},
        {"a.js", true, 3},        {"x.php4", false, 4},    {"page.shtml", true, 1}, {"abc", true, 3},
        {"abcd", false, 6},       {"notes.txt", true, 6},  {"a.b/c.dhtm", false, 1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(LocationFilterIndex(c.selection, c.javaScript), c.index) << c.selection;
    // The name length limit falls between these two: a 259-character selection still gets the
    // style sheet index, while a 260-character one falls back to the first index.
    EXPECT_EQ(LocationFilterIndex(std::string(256, 'a') + ".css", false), 1); // too long to be a name
    EXPECT_EQ(LocationFilterIndex(std::string(255, 'a') + ".css", false), 2);
}

TEST(InsertReferences, LocationStyleSheetAndScript)
{
    EXPECT_EQ(LocationText("/w/page.htm", "/w/js/app.js"), "js/app.js");
    const StyleSheetLink link = BuildStyleSheetLink("/w/sub/page.htm", "/w/css/site.css");
    EXPECT_EQ(link.text, "<LINK href=\"../css/site.css\" rel=\"stylesheet\" type=\"text/css\">");
    EXPECT_EQ(link.text.substr(link.pathStart, link.pathLength), "../css/site.css");
    EXPECT_EQ(std::string(kScriptStart) + "app.js" + ScriptEnd(false),
              "<SCRIPT language=\"JavaScript\" src=\"app.js\">\n</SCRIPT>");
    EXPECT_EQ(ScriptEnd(true), "\">\r\n</SCRIPT>");
}
