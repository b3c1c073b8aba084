/*
 * Checks the preview decisions: where the temporary preview file goes, whether the document file
 * or a temporary file is shown, when free space is checked, and the browser hint and disk-full
 * texts.
 */
#include "html/logic/preview.h"

#include <gtest/gtest.h>

using namespace tavro;

TEST(Preview, TemporaryFileLocation)
{
    // A document on disk gets the preview file beside it. Otherwise the file goes in the data
    // folder, with its trailing slash not doubled, even when the name has a folder that no longer
    // exists.
    const struct {
        const char *fileName;
        bool onDisk;
        const char *dataFolder, *expected;
    } cases[] = {
        {"/home/ann/web/page.htm", true, "/data", "/home/ann/web/tvr_~0.htm"},
        {"/page.htm", true, "/data", "/tvr_~0.htm"},
        {"Untitled", false, "/home/ann/.local/share/tavro", "/home/ann/.local/share/tavro/tvr_~0.htm"},
        {"Untitled", false, "/data/", "/data/tvr_~0.htm"},
        {"/gone/page.htm", false, "/data", "/data/tvr_~0.htm"}, // a file deleted behind our back
    };
    for (const auto &c : cases)
        EXPECT_EQ(PreviewFilePath(c.fileName, c.onDisk, c.dataFolder), c.expected) << c.fileName;
}

TEST(Preview, SourceByDocumentState)
{
    // Of the three combinations shown, only (true, false) shows the document file itself; the
    // other two go through the temporary preview file.
    EXPECT_EQ(ChoosePreviewSource(true, false), PreviewSource::DocumentFile);
    EXPECT_EQ(ChoosePreviewSource(true, true), PreviewSource::PreviewFile);
    EXPECT_EQ(ChoosePreviewSource(false, false), PreviewSource::PreviewFile);
    EXPECT_TRUE(PreviewNeedsSpaceCheck(true, true));
    EXPECT_FALSE(PreviewNeedsSpaceCheck(false, true));
}

TEST(Preview, ExternalBrowserHintAndMessages)
{
    EXPECT_FALSE(HasDesignatedBrowser(""));
    EXPECT_FALSE(HasDesignatedBrowser("( none : default )"));
    EXPECT_TRUE(HasDesignatedBrowser("/usr/bin/firefox"));
    EXPECT_EQ(BrowserButtonHint("/usr/bin/firefox"),
              "View in Browser(F9) (R):/usr/bin/firefox (F10)|View current HTML documet with the default or an "
              "external(right-click) web browser");
    EXPECT_EQ(PreviewDiskFullText(1234, "/home", 99),
              "Unable to create a temporary file !\n\nDisk full ?\nIf so, free up at least 1234 bytes on drive "
              "\"/home\" and try again !\n\nCurrently 99 bytes available.");
}
