/*
 * Tests the free-space lookup in two layers. mountPointFromMountInfo reads mountinfo-style text
 * and picks the longest mount point that holds a path. freeSpaceFor reports the mount point and
 * available bytes for a path, even one not created yet, by starting from its nearest existing
 * folder. The second layer runs against a scratch folder, and where the process may mount, against
 * a tmpfs that the checks expect to offer between 512 KiB and 1 MiB.
 */
#include "document/logic/diskspace.h"

#include "support/fileio_testutil.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>

using namespace fileio_testutil;
using tavro::freeSpaceFor;
using tavro::mountPointFromMountInfo;

namespace {

// Gives the canonical form of path, or path unchanged when realpath fails, so an expected mount
// point compares equal to one that freeSpaceFor reports in resolved form.
std::string realPathOf(const std::string &path)
{
    // realpath writes up to PATH_MAX bytes into a caller buffer, so it must be at least this size.
    char buf[PATH_MAX];
    return ::realpath(path.c_str(), buf) ? std::string(buf) : path;
}

} // namespace

TEST(DiskSpaceMountInfo, LongestMountPointHoldingThePathWins)
{
    // Each line follows the mountinfo layout, where the fifth field is the mount point and a space
    // is written as the octal escape \040. Mount 34 sits inside /home on the same device and still
    // wins for paths under /home/share because its own mount point is longer.
    const std::string info =
        "22 1 8:1 / / rw,relatime - ext4 /dev/sda1 rw\n"
        "30 22 0:40 / /mnt/a rw - tmpfs tmpfs rw\n"
        "31 22 0:41 / /mnt/ab rw - tmpfs tmpfs rw\n"
        "32 22 8:17 / /media/My\\040Disk rw - vfat /dev/sdb1 rw\n"
        "33 22 0:42 / /home rw - ext4 /dev/sda2 rw\n"
        "34 33 0:42 /users /home/share rw - ext4 /dev/sda2 rw";
    // "/mnt/abc/z" must fall back to "/", so a mount point matches only at whole path components,
    // not as a string prefix of the path.
    const std::pair<const char *, const char *> cases[] = {
        {"/mnt/a/x/y", "/mnt/a"},
        {"/mnt/a", "/mnt/a"},
        {"/mnt/ab/z", "/mnt/ab"},
        {"/mnt/abc/z", "/"}, // a name that only begins like a mount point is not under it
        {"/mnt", "/"},
        {"/media/My Disk/page.htm", "/media/My Disk"},
        {"/home/share/x", "/home/share"},
        {"/", "/"},
    };
    for (const auto &[path, expected] : cases)
        EXPECT_EQ(mountPointFromMountInfo(info, path), expected) << path;
    // With no text, or only lines that cannot be parsed, the result is empty rather than "/".
    EXPECT_EQ(mountPointFromMountInfo("", "/x"), "");
    EXPECT_EQ(mountPointFromMountInfo("garbage\n\n1 2\n", "/x"), "");
}

TEST(DiskSpaceFreeSpace, PathsNotYetCreatedUseTheirNearestExistingFolder)
{
    ScratchDir dir;
    const auto here = freeSpaceFor(dir.path());
    ASSERT_TRUE(here.has_value());
    EXPECT_GT(here->availableBytes, 0u);
    EXPECT_FALSE(here->mountPoint.empty());

    // Neither a missing file, a chain of missing folders nor a ".." step may move the lookup off
    // the scratch folder's filesystem.
    for (const std::string &path : {dir / "new.txt", dir / "no/such/folder/new.txt",
                                    dir / "no/../new.txt"}) {
        const auto space = freeSpaceFor(path);
        ASSERT_TRUE(space.has_value()) << path;
        EXPECT_EQ(space->mountPoint, here->mountPoint) << path;
    }
    // Relative paths start at the working folder.
    const auto relative = freeSpaceFor("no/such/file.txt");
    const auto cwd = freeSpaceFor(".");
    ASSERT_TRUE(relative.has_value() && cwd.has_value());
    EXPECT_EQ(relative->mountPoint, cwd->mountPoint);
}

TEST(DiskSpaceFreeSpace, SmallFilesystemReportsItsMountPointAndRoom)
{
    ScratchDir dir;
    const std::string mount = dir / "small";
    // Mounts a tmpfs over mount for the life of fs; without the rights to mount, the test is
    // skipped instead of failing.
    Tmpfs fs(mount);
    if (!fs.mounted())
        GTEST_SKIP() << "needs root to mount a tmpfs";
    const auto empty = freeSpaceFor(mount + "/not/yet/page.htm");
    ASSERT_TRUE(empty.has_value());
    EXPECT_EQ(empty->mountPoint, realPathOf(mount));
    EXPECT_LE(empty->availableBytes, 1024u * 1024u);
    EXPECT_GT(empty->availableBytes, 512u * 1024u);

    // Writing 512 KiB must lower the reported room by at least that much, since the tmpfs holds
    // the data in its own space.
    spit(mount + "/half", std::string(512 * 1024, 'x'));
    const auto after = freeSpaceFor(mount + "/half");
    ASSERT_TRUE(after.has_value());
    EXPECT_LE(after->availableBytes + 512 * 1024, empty->availableBytes);
    // The folder holding the mount point belongs to the outer filesystem.
    EXPECT_NE(freeSpaceFor(dir.path())->mountPoint, empty->mountPoint);
}
