#include "document/logic/documentpaths.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

TEST(StripExtension, DropsOnlyTheNamePartsExtension)
{
    const std::pair<const char *, const char *> cases[] = {
        {"/docs/page.htm", "/docs/page"},
        {"/docs/archive.tar.gz", "/docs/archive.tar"},
        {"/docs/my.dir/readme", "/docs/my.dir/readme"},
        {"/docs/trailing.", "/docs/trailing"},
        {"page.htm", "page"},
        {".profile", ".profile"},
        {"/home/u/.profile", "/home/u/.profile"},
        {"/home/u/.config.bak", "/home/u/.config"},
        {"Untitled", "Untitled"},
        {"", ""},
    };
    for (const auto &[path, stripped] : cases)
        EXPECT_EQ(tavro::StripExtension(path), stripped) << path;
}

TEST(BackupFileName, AppendsBakToTheWholeName)
{
    EXPECT_EQ(tavro::BackupFileName("/docs/page.htm"), "/docs/page.htm.bak");
    EXPECT_EQ(tavro::BackupFileName("/docs/readme"), "/docs/readme.bak");
}

TEST(ToLongPathName, MakesAbsoluteAndCleans)
{
    const std::pair<const char *, const char *> cases[] = {
        {"/docs/page.htm", "/docs/page.htm"},
        {"notes.txt", "/home/u/notes.txt"},
        {"./a/../b//c.txt", "/home/u/b/c.txt"},
        {"../../../x", "/x"},
        {"/docs/sub/", "/docs/sub"},
        {"/", "/"},
        {"", ""},
    };
    for (const auto &[path, longPath] : cases)
        EXPECT_EQ(tavro::ToLongPathName(path, "/home/u"), longPath) << path;
}

TEST(JoinCommandLine, JoinsArgumentsWithNothingBetween)
{
    EXPECT_EQ(tavro::JoinCommandLine({"/home/u/My", "Notes.txt"}), "/home/u/MyNotes.txt");
    EXPECT_EQ(tavro::JoinCommandLine({"/home/u/My Notes.txt"}), "/home/u/My Notes.txt");
    EXPECT_EQ(tavro::JoinCommandLine({}), "");
}

TEST(SaveDialogProposals, FollowTheDocumentsName)
{
    const auto onDisk = tavro::ProposeSaveAsName("/docs/my.dir/readme", true);
    EXPECT_EQ(onDisk.fileName, "/docs/my.dir/readme");
    EXPECT_FALSE(onDisk.becomesUntitled);
    EXPECT_EQ(tavro::ProposeSaveAsName("/docs/page.htm", true).fileName, "/docs/page");

    const auto untitled = tavro::ProposeSaveAsName("Untitled", false);
    EXPECT_EQ(untitled.fileName, "Untitled");
    EXPECT_TRUE(untitled.becomesUntitled);
    const auto deleted = tavro::ProposeSaveAsName("/docs/gone.txt", false);
    EXPECT_EQ(deleted.fileName, "gone.txt");
    EXPECT_TRUE(deleted.becomesUntitled);

    EXPECT_EQ(tavro::ProposeSaveCopyAsName("/docs/page.htm"), "page");
    EXPECT_EQ(tavro::ProposeMoveName("/docs/page.htm"), "/docs/page");
}

TEST(ExportFilePath, LiesInTheHomeFolder)
{
    EXPECT_EQ(tavro::ExportFilePath("/home/u"), "/home/u/Text1234.txt");
    EXPECT_EQ(tavro::ExportFilePath("/home/u/"), "/home/u/Text1234.txt");
}
