/*
 * Tests the path helpers behind opening and saving. They strip an extension from the name part
 * only, name backups, resolve a path's folders through symlinks and "..", sort command-line
 * arguments into files and toolkit options, and propose names for the save, copy, move and export
 * dialogs.
 */
#include "document/logic/documentpaths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

TEST(StripExtension, DropsOnlyTheNamePartsExtension)
{
    // Only a dot in the last name part counts. A leading dot marks a hidden name and stays, so
    // ".profile" is kept whole while ".config.bak" loses only ".bak". A trailing dot is dropped
    // with nothing after it.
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

TEST(ToLongPathName, ResolvesTheFolderTheWayTheFileSystemDoes)
{
    // mkdtemp fills in the X characters in place. realpath then gives a root with no links in it,
    // so the expected results match what the lookup produces.
    char pattern[] = "/tmp/tavro-long-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    char *real = ::realpath(pattern, nullptr);
    ASSERT_NE(real, nullptr);
    const std::string root = real;
    std::free(real);
    // root/w/sub is a folder, root/lnk a link to it; root/w/x.txt the file "lnk/../x.txt" opens.
    ASSERT_EQ(::mkdir((root + "/w").c_str(), 0700), 0);
    ASSERT_EQ(::mkdir((root + "/w/sub").c_str(), 0700), 0);
    // lnk is an absolute link and rel a relative one, both to w/sub, so each kind of link is
    // resolved.
    ASSERT_EQ(::symlink((root + "/w/sub").c_str(), (root + "/lnk").c_str()), 0);
    ASSERT_EQ(::symlink("w/sub", (root + "/rel").c_str()), 0);
    // A relative path is resolved against root. ".." applies after a link is followed, so lnk/..
    // is w. The final name is never resolved, so root/lnk stays as given. A missing folder
    // followed by ".." cancels out instead of failing.
    const std::pair<std::string, std::string> cases[] = {
        {root + "/lnk/../x.txt", root + "/w/x.txt"},
        {"lnk/../x.txt", root + "/w/x.txt"},
        {"./rel/./a.txt", root + "/w/sub/a.txt"},
        {root + "//w///sub/", root + "/w/sub"},
        {root + "/lnk/..", root + "/w"},
        {root + "/lnk", root + "/lnk"}, // the name itself stays as given
        {root + "/missing/../y.txt", root + "/y.txt"},
        {root + "/lnk/missing/../z.txt", root + "/w/sub/z.txt"},
        {"/", "/"},
        {"", ""},
    };
    for (const auto &[path, longPath] : cases)
        EXPECT_EQ(tavro::ToLongPathName(path, root), longPath) << path;
    std::filesystem::remove_all(root);
}

TEST(CommandLineFiles, OnePathPerArgumentAndToolkitOptionsAside)
{
    // Only "-reverse" and "a b.txt" exist, so an argument that looks like an option but names an
    // existing file is taken as a file.
    const auto exists = [](const std::string &p) { return p == "-reverse" || p == "a b.txt"; };
    struct Case {
        std::vector<std::string> args;
        std::vector<std::string> files;
        std::vector<std::string> toolkit;
    };
    // An option such as "-platform" takes the next argument as its value. Only the first "--" is
    // consumed, and every argument after it is a file, even one that looks like an option or
    // another "--".
    const Case cases[] = {
        {{"a b.txt", "c.txt"}, {"a b.txt", "c.txt"}, {}},
        {{"-reverse"}, {"-reverse"}, {}},                                   // names a file
        {{"-platform", "offscreen", "x.txt"}, {"x.txt"}, {"-platform", "offscreen"}},
        {{"-style=fusion", "x.txt"}, {"x.txt"}, {"-style=fusion"}},
        {{"-nograb", "--", "-platform", "--"}, {"-platform", "--"}, {"-nograb"}}, // all after "--" are files
        {{}, {}, {}},
    };
    for (const Case &c : cases) {
        std::vector<std::string> toolkit;
        EXPECT_EQ(tavro::CommandLineFiles(c.args, exists, &toolkit), c.files);
        EXPECT_EQ(toolkit, c.toolkit);
    }
    // Without a place for toolkit options they are files too.
    EXPECT_EQ(tavro::CommandLineFiles({"-x", "y"}, exists), (std::vector<std::string>{"-x", "y"}));
}

TEST(SaveDialogProposals, FollowTheDocumentsName)
{
    // A document on disk is proposed under its own folder. Its extension is stripped, so
    // "/docs/page.htm" becomes "/docs/page", while "readme" inside "my.dir" keeps its whole name.
    const auto onDisk = tavro::ProposeSaveAsName("/docs/my.dir/readme", true);
    EXPECT_EQ(onDisk.fileName, "/docs/my.dir/readme");
    EXPECT_FALSE(onDisk.becomesUntitled);
    EXPECT_EQ(tavro::ProposeSaveAsName("/docs/page.htm", true).fileName, "/docs/page");

    const auto untitled = tavro::ProposeSaveAsName("Untitled", false);
    EXPECT_EQ(untitled.fileName, "Untitled");
    EXPECT_TRUE(untitled.becomesUntitled);
    // When the document is not on disk, only its name part is proposed, and the document is marked
    // to become untitled.
    const auto deleted = tavro::ProposeSaveAsName("/docs/gone.txt", false);
    EXPECT_EQ(deleted.fileName, "gone.txt");
    EXPECT_TRUE(deleted.becomesUntitled);

    // Save Copy As proposes the bare name without folder or extension, while Move keeps the
    // folder.
    EXPECT_EQ(tavro::ProposeSaveCopyAsName("/docs/page.htm"), "page");
    EXPECT_EQ(tavro::ProposeMoveName("/docs/page.htm"), "/docs/page");
}

TEST(ExportFilePath, LiesInTheHomeFolder)
{
    // A trailing slash on the home folder is not doubled in the result.
    EXPECT_EQ(tavro::ExportFilePath("/home/u"), "/home/u/Text1234.txt");
    EXPECT_EQ(tavro::ExportFilePath("/home/u/"), "/home/u/Text1234.txt");
}
