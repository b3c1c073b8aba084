/*
 * Checks the name helpers that build the window title, sort a document by its extension and cut
 * paths into pieces, together with the UTF-8 checks, both in one call and fed piece by piece.
 */
#include "document/logic/docname.h"
#include "document/logic/utf8.h"

#include <gtest/gtest.h>

using namespace tavro;

TEST(DocName, TitleWithAndWithoutFullPath)
{
    // Without the full-path flag only the name part goes before the fixed suffix; with it, the
    // whole path goes in with backslashes turned into forward slashes.
    EXPECT_EQ(FormatTitle("Untitled", false), "Untitled - Tavro 1.22");
    EXPECT_EQ(FormatTitle("/home/ann/Docs/page.htm", false), "page.htm - Tavro 1.22");
    EXPECT_EQ(FormatTitle("/home/ann/Docs/page.htm", true), "/home/ann/Docs/page.htm - Tavro 1.22");
    EXPECT_EQ(FormatTitle("C:\\Docs\\page.htm", true), "C:/Docs/page.htm - Tavro 1.22");
    const std::string longName = "/" + std::string(400, 'x');
    // A 401-character path yields a title exactly kMaxTitle long, so an overlong title is cut, not
    // refused.
    EXPECT_EQ(FormatTitle(longName, true).size(), kMaxTitle);
}

TEST(DocName, KindsByExtension)
{
    // web is what IsWebKind returns and browsable what IsBrowsable returns for a document on disk.
    // ".php2" is web but ".php4" is not, and "/a.htm/x" shows that only the extension of the last
    // name part counts.
    struct Case {
        const char *name;
        bool web;
        bool browsable;
    } cases[] = {
        {"/a/page.HTM", true, true},   {"/a/x.html", true, true},   {"/a/x.php4", false, false},
        {"/a/x.php2", true, false},    {"/a/x.xml", false, true},   {"/a/x.xhtml", false, true},
        {"/a/x.css", true, false},     {"/a/x.js", true, false},    {"/a/x.asp", true, true},
        {"/a/x.txt", false, false},    {"/a.htm/x", false, false},  {"/a/x.cgi", true, false},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(IsWebKind(c.name), c.web) << c.name;
        EXPECT_EQ(IsBrowsable(c.name, true), c.browsable) << c.name;
    }
    // An untitled document, with the on-disk flag false, counts as browsable whatever its name.
    EXPECT_TRUE(IsBrowsable("Untitled", false));
}

TEST(DocName, PathPieces)
{
    EXPECT_EQ(ForwardSlashes("a\\b\\c"), "a/b/c");
    EXPECT_EQ(FileNamePart("/x/y/z.txt"), "z.txt");
    EXPECT_EQ(FolderPart("/x/y/z.txt"), "/x/y/");
    EXPECT_EQ(FolderPart("Untitled"), "");
    // "~" replaces the home folder only at a folder boundary, so "/home/annie" is left whole even
    // though it begins with "/home/ann".
    EXPECT_EQ(ToShortPathName("/home/ann/a.txt", "/home/ann"), "~/a.txt");
    EXPECT_EQ(ToShortPathName("/home/annie/a.txt", "/home/ann"), "/home/annie/a.txt");
}

TEST(Utf8, Validation)
{
    EXPECT_TRUE(isValidUtf8("plain ascii text longer than eight", 34));
    EXPECT_TRUE(isValidUtf8("\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", 9));
    EXPECT_FALSE(isValidUtf8("\xC0\xAF", 2));         // overlong
    EXPECT_FALSE(isValidUtf8("\xED\xA0\x80", 3));     // surrogate
    EXPECT_FALSE(isValidUtf8("\xF4\x90\x80\x80", 4)); // past U+10FFFF
    EXPECT_FALSE(isValidUtf8("abc\xE2\x82", 5));      // cut short
    EXPECT_FALSE(isValidUtf8("\xE9", 1));
}

TEST(Utf8, ValidatorAcrossPieces)
{
    const std::string good = "a\xC3\xA9" "b\xE2\x82\xAC" "c\xF0\x9F\x98\x80";
    const std::string bad = "a\xC3\xA9\xE2\x82" "b";
    // Piece sizes 1 to 4 split the two-, three- and four-byte sequences across feed calls, so the
    // validator must carry an unfinished sequence from one call into the next.
    for (std::size_t piece = 1; piece <= 4; ++piece) {
        Utf8Validator g, b;
        for (std::size_t i = 0; i < good.size(); i += piece)
            g.feed(good.data() + i, std::min(piece, good.size() - i));
        for (std::size_t i = 0; i < bad.size(); i += piece)
            b.feed(bad.data() + i, std::min(piece, bad.size() - i));
        EXPECT_TRUE(g.finish()) << piece;
        EXPECT_FALSE(b.finish()) << piece;
    }
    // A sequence still open when finish is called makes the whole text invalid, even though each
    // byte fed so far was allowed.
    Utf8Validator cut;
    cut.feed("ab\xC3", 3);
    EXPECT_FALSE(cut.finish());
}
