/*
 * Tests the tavro file I/O layer: atomic saves, reads, copies, moves and the checks made before
 * loading a file. Most saves go to a temporary file that then takes the target's name. A file with
 * hard links or another owner is rewritten in place instead, and a copy of its old text is kept
 * until the write ends. The copy goes beside the file, or to the user's state folder if the file's
 * folder has no room. Tests check results only through ScratchDir, spit, slurp, modeOf and
 * namesIn, and mount a Tmpfs when running as root. The tavro::fileio_test hooks that fail writes,
 * choose named temporary files or trace flushes are process-wide, so every test that turns one on
 * turns it off again.
 */
#include "platform/logic/fileio.h"

#include "support/fileio_testutil.h"
#include "support/faultydisk.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <functional>
#include <optional>
#include <grp.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <sys/xattr.h>

using namespace fileio_testutil;
using tavro::AtomicFileWriter;
using tavro::copyFileBytes;
using tavro::moveFile;
using tavro::readFileBytes;
using tavro::readFilePrefix;
using tavro::writeFileAtomic;

namespace {

// Gives each byte value from 128 to 255 once, in order, so round trips cover every byte with the
// top bit set.
std::string highBytes()
{
    std::string s;
    for (int c = 128; c < 256; ++c)
        s += char(c);
    return s;
}

// Deterministic filler: a fixed seed means every run writes and compares the same bytes. Each step
// multiplies and adds modulo 2^32 through unsigned wrap-around, and char() keeps only the low 8
// bits of x >> 16, so each byte is bits 16 to 23 of the state.
std::string noise(std::size_t size)
{
    std::string s(size, '\0');
    unsigned x = 12345;
    for (char &c : s) {
        x = x * 1103515245u + 12345u;
        c = char(x >> 16);
    }
    return s;
}

// A label for SCOPED_TRACE and the exact bytes that must come back unchanged.
struct Sample {
    const char *name;
    std::string bytes;
};

// Covers each kind of line ending, embedded NULs, bytes that are not valid UTF-8, and one large
// block. The NUL sample uses the length constructor, because a plain C string would end at its
// first \0.
std::vector<Sample> samples()
{
    return {
        {"empty", ""},
        {"crlf", "one\r\ntwo\r\n"},
        {"lf", "one\ntwo\n"},
        {"lone cr", "one\rtwo\r"},
        {"mixed breaks", "a\r\nb\nc\r\r\nd\n\re"},
        {"nul", std::string("x\0y\0\0z\0", 7)},
        {"bytes 128-255", highBytes()},
        {"invalid utf-8", "\xC3\x28 \xA0\xA1 \xE2\x28\xA1 \xF0\x90\x28\xBC \xC0\xAF \xED\xA0\x80 \xFF\xFE"},
        // Crosses the writer's gathering buffer and the reader's first allocation.
        {"3 MB of noise", noise(3 * 1024 * 1024 + 17)},
    };
}

// Used where only part of a message is fixed, such as the strerror text inside a longer error.
bool contains(const std::string &text, const std::string &part)
{
    return text.find(part) != std::string::npos;
}

} // namespace

// Each sample is saved three ways and read back two ways: by slurp, apart from the code under
// test, and by readFileBytes. The folder must then hold only doc.txt, so no temporary file
// outlives a successful save.
TEST(FileIoRoundTrip, EveryByteSurvivesEachWayOfWriting)
{
    ScratchDir dir;
    const std::string path = dir / "doc.txt";
    for (const Sample &s : samples()) {
        SCOPED_TRACE(s.name);
        const std::string_view all(s.bytes);
        // One view, pieces of uneven sizes, and the streaming writer fed byte runs of 7.
        std::vector<std::string_view> pieces;
        // Piece lengths grow as 1, 4, 13, 40, 121 (n*3+1), so pieces start at 0, 1, 5, 18 and 58.
        // substr cuts the last piece to what is left, and the empty sample gives no pieces at all.
        for (std::size_t at = 0, n = 1; at < all.size(); at += n, n = n * 3 + 1)
            pieces.push_back(all.substr(at, n));

        for (int way = 0; way < 3; ++way) {
            SCOPED_TRACE(way);
            std::string error;
            bool ok = false;
            if (way == 0) {
                ok = writeFileAtomic(path, all, error);
            } else if (way == 1) {
                ok = writeFileAtomic(path, std::span<const std::string_view>(pieces), error);
            } else {
                AtomicFileWriter w;
                ok = w.open(path, error);
                // The loop stops at the first failed write, and commit runs only if every write
                // succeeded. For the empty sample no write happens, and commit makes an empty
                // file.
                for (std::size_t at = 0; ok && at < all.size(); at += 7)
                    ok = w.write(all.substr(at, 7));
                ok = ok && w.commit(error);
            }
            ASSERT_TRUE(ok) << error;
            EXPECT_TRUE(slurp(path) == s.bytes);

            // back starts non-empty, so the check also shows that readFileBytes replaces the
            // string's content rather than appending to it.
            std::string back = "stale content";
            ASSERT_TRUE(readFileBytes(path, back, error)) << error;
            EXPECT_TRUE(back == s.bytes);
            EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"doc.txt"});
        }
    }
}

// Small pieces lie on both sides of large ones, and one piece goes through the pointer-and-length
// overload. A writer that let small pieces pass large ones, or the other way round, would give
// bytes out of order.
TEST(FileIoRoundTrip, WriterKeepsOrderAcrossSmallAndLargePieces)
{
    ScratchDir dir;
    const std::string path = dir / "mixed.bin";
    const std::string big = noise(2 * 1024 * 1024);
    // Built with a length, so the leading NUL is part of the piece.
    const std::string nulMid("\0mid", 4);
    const std::string expected = "head\r\n" + big + nulMid + big.substr(5, 1024 * 1024) + "tail";
    std::string error;
    AtomicFileWriter w;
    ASSERT_TRUE(w.open(path, error)) << error;
    EXPECT_TRUE(w.write("head\r\n"));
    EXPECT_TRUE(w.write(big));
    EXPECT_TRUE(w.write(nulMid));
    EXPECT_TRUE(w.write(big.data() + 5, 1024 * 1024));
    EXPECT_TRUE(w.write("tail"));
    ASSERT_TRUE(w.commit(error)) << error;
    EXPECT_TRUE(slurp(path) == expected);
}

// Limits 0, 3 (past the NUL at index 2), 8192, the exact size and past the end. substr cuts the
// same way, so any limit past the end must give the whole file, and the "stale" start shows that
// out is replaced.
TEST(FileIoRead, PrefixStopsAtTheLimitOrTheEnd)
{
    ScratchDir dir;
    const std::string path = dir / "bin.dat";
    const std::string content = std::string("ab\0cd", 5) + noise(20000);
    spit(path, content);
    for (std::size_t limit : {std::size_t(0), std::size_t(3), std::size_t(8192),
                              content.size(), content.size() + 1000}) {
        SCOPED_TRACE(limit);
        std::string out = "stale", error;
        ASSERT_TRUE(readFilePrefix(path, limit, out, error)) << error;
        EXPECT_TRUE(out == content.substr(0, limit));
    }
}

// Every chunk except the last must be exactly block bytes long. A block of 0 is expected to act as
// 1, as the max(block, 1) check shows. The joined chunks must equal the file.
TEST(FileIoRead, ChunksAreFullBlocksInOrder)
{
    ScratchDir dir;
    const std::string path = dir / "chunks.dat";
    const std::string content = "a\r\n" + noise(20000) + std::string("\0\r", 2);
    spit(path, content);
    for (std::size_t block : {std::size_t(0), std::size_t(1), std::size_t(4096), content.size(),
                              content.size() + 1}) {
        SCOPED_TRACE(block);
        std::string joined, error;
        std::vector<std::size_t> sizes;
        ASSERT_TRUE(tavro::readFileChunks(
            path,
            [&](std::string_view piece) {
                joined += piece;
                sizes.push_back(piece.size());
                return true;
            },
            error, block))
            << error;
        EXPECT_TRUE(joined == content);
        for (std::size_t i = 0; i + 1 < sizes.size(); ++i)
            EXPECT_EQ(sizes[i], std::max<std::size_t>(block, 1));
    }
    int calls = 0;
    std::string error;
    // The callback returns true on its first call and false on its second, so reading stops after
    // two chunks. Stopping early still counts as success.
    EXPECT_TRUE(tavro::readFileChunks(path, [&](std::string_view) { return ++calls < 2; }, error, 100));
    EXPECT_EQ(calls, 2);
    // A missing file fails, and the error carries the ENOENT text.
    EXPECT_FALSE(tavro::readFileChunks(dir / "none", [](std::string_view) { return true; }, error));
    EXPECT_TRUE(contains(error, std::strerror(ENOENT)));
}

// readFileInto asks the first callback for room for n bytes, then hands a piece that must start
// exactly at that room. The pieces therefore lie one after another in the caller's buffer.
TEST(FileIoRead, ReadsStraightIntoOfferedRoomNoLargerThanTheFile)
{
    ScratchDir dir;
    const std::string path = dir / "into.dat";
    const std::string content = noise(10000) + "\r\n";
    spit(path, content);
    // A buffer sized for the file must do: room is asked for what the file still holds, and
    // only a little past its end to find the end.
    std::string buffer(content.size() + (64 << 10), '\0');
    std::size_t used = 0;
    std::string error;
    ASSERT_TRUE(tavro::readFileInto(
        path,
        [&](std::size_t n) -> char * {
            // A request that would run past the buffer fails the test, and gets nullptr back
            // instead of memory past the end.
            EXPECT_LE(used + n, buffer.size());
            return used + n <= buffer.size() ? buffer.data() + used : nullptr;
        },
        [&](std::string_view piece) {
            // The piece must start where the room was given, so the bytes were read into the
            // caller's buffer and not copied there afterwards.
            EXPECT_EQ(piece.data(), buffer.data() + used);
            used += piece.size();
            return true;
        },
        error, 4096))
        << error;
    EXPECT_TRUE(buffer.substr(0, used) == content);
    // A room callback that always fails must make the read fail with "not enough memory" rather
    // than a read error.
    EXPECT_FALSE(tavro::readFileInto(path, [](std::size_t) -> char * { return nullptr; },
                                     [](std::string_view) { return true; }, error));
    EXPECT_TRUE(contains(error, "not enough memory")) << error;
}

TEST(FileIoRead, FilesThatReportNoSizeAreReadToTheEnd)
{
    // Files under /proc report size 0 but have content.
    std::string whole, prefix, error;
    ASSERT_TRUE(readFileBytes("/proc/self/mountinfo", whole, error)) << error;
    EXPECT_FALSE(whole.empty());
    ASSERT_TRUE(readFilePrefix("/proc/self/mountinfo", 10, prefix, error)) << error;
    EXPECT_EQ(prefix, whole.substr(0, 10));
}

// Each failing path has its expected errno: a missing file gives ENOENT, a folder EISDIR, and a
// mode-0 file EACCES. readFileBytes must give the exact message "Cannot open "<path>": <reason>",
// while readFilePrefix is checked only for the reason.
TEST(FileIoRead, FailuresNameThePathAndTheReason)
{
    ScratchDir dir;
    const std::string unreadable = dir / "secret.txt";
    spit(unreadable, "x");
    ::chmod(unreadable.c_str(), 0);
    struct Case {
        std::string path;
        int code;
    };
    std::vector<Case> cases = {{dir / "missing.txt", ENOENT}, {dir.path(), EISDIR}};
    if (::geteuid() != 0) // root reads any file
        cases.push_back({unreadable, EACCES});
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path);
        std::string out, error;
        EXPECT_FALSE(readFileBytes(c.path, out, error));
        EXPECT_EQ(error, "Cannot open \"" + c.path + "\": " + std::strerror(c.code));
        EXPECT_FALSE(readFilePrefix(c.path, 100, out, error));
        EXPECT_TRUE(contains(error, std::strerror(c.code)));
    }
}

// The new content arrives through a different file, yet it must end up with the old bits. 02755
// adds set-group-ID to the checked modes.
TEST(FileIoPermissions, SavingKeepsTheTargetsPermissionBits)
{
    ScratchDir dir;
    const std::string path = dir / "script.sh";
    for (mode_t mode : {0600, 0640, 0751, 02755}) {
        SCOPED_TRACE(mode);
        spit(path, "old");
        ASSERT_EQ(::chmod(path.c_str(), mode), 0);
        std::string error;
        ASSERT_TRUE(writeFileAtomic(path, "new\n", error)) << error;
        EXPECT_EQ(modeOf(path), mode);
        EXPECT_EQ(slurp(path), "new\n");
    }
}

// With umask(0) the old mask is saved so the test can put it back at the end. A new file is
// expected to get 0666 with the mask's bits cleared: 022 gives 0644, 077 gives 0600 and 002 gives
// 0664.
TEST(FileIoPermissions, NewFilesGetTheDefaultPermissions)
{
    ScratchDir dir;
    const mode_t saved = ::umask(0);
    for (auto [mask, expected] : {std::pair<mode_t, mode_t>{022, 0644}, {077, 0600}, {002, 0664}}) {
        SCOPED_TRACE(mask);
        ::umask(mask);
        const std::string path = dir / ("new" + std::to_string(mask));
        std::string error;
        ASSERT_TRUE(writeFileAtomic(path, "x", error)) << error;
        EXPECT_EQ(modeOf(path), expected);
    }
    ::umask(saved);
}

// Only root can give a file to another owner, so the test needs root. chmod comes after chown so
// the starting mode is exactly 02640. The save must then give back the uid, the gid and the mode
// together.
TEST(FileIoPermissions, OwnerIsKeptWhenRunningAsRoot)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can give a file to someone else";
    ScratchDir dir;
    const std::string path = dir / "theirs.txt";
    spit(path, "old");
    ASSERT_EQ(::chown(path.c_str(), 4242, 4343), 0);
    ASSERT_EQ(::chmod(path.c_str(), 02640), 0);
    std::string error;
    ASSERT_TRUE(writeFileAtomic(path, "new", error)) << error;
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 4242u);
    EXPECT_EQ(st.st_gid, 4343u);
    EXPECT_EQ(st.st_mode & 07777, 02640u); // the change of owner must not drop set-group-ID
}

// The folder is writable, so a rename could replace the file. The save must still honour the
// file's own 0444 mode, fail with EACCES and keep "keep".
TEST(FileIoPermissions, ReadOnlyFileIsNotReplaced)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root may write any file";
    ScratchDir dir;
    const std::string path = dir / "locked.txt";
    spit(path, "keep");
    ::chmod(path.c_str(), 0444);
    std::string error;
    EXPECT_FALSE(writeFileAtomic(path, "new", error));
    EXPECT_EQ(error, "Cannot write \"" + path + "\": " + std::strerror(EACCES));
    EXPECT_EQ(slurp(path), "keep");
}

// Each link text is stored as given, so relative texts resolve against the link's own folder. The
// chain mixes an absolute link with a relative one. The dangling case expects the save to create
// the file the link names.
TEST(FileIoSymlink, SavingThroughALinkWritesTheFileItNames)
{
    struct Case {
        const char *name;
        std::vector<std::pair<std::string, std::string>> links; // link path, link text
        std::string link;                                       // the path that is saved
        std::string real;                                       // the file that must change
        bool realExists;
    };
    ScratchDir dir;
    ::mkdir((dir / "a").c_str(), 0755);
    ::mkdir((dir / "b").c_str(), 0755);
    const std::vector<Case> cases = {
        {"same folder", {{"a/link.txt", "real.txt"}}, "a/link.txt", "a/real.txt", true},
        {"other folder", {{"a/up.txt", "../b/real.txt"}}, "a/up.txt", "b/real.txt", true},
        {"chain", {{"a/one", dir / "a/two"}, {"a/two", "../b/real.txt"}}, "a/one", "b/real.txt", true},
        {"dangling", {{"a/ghost.txt", "../b/born.txt"}}, "a/ghost.txt", "b/born.txt", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string real = dir / c.real;
        if (c.realExists) {
            spit(real, "old");
            ::chmod(real.c_str(), 0640);
        }
        for (const auto &[link, text] : c.links)
            ASSERT_EQ(::symlink(text.c_str(), (dir / link).c_str()), 0);

        std::string error;
        ASSERT_TRUE(writeFileAtomic(dir / c.link, "new\r\n", error)) << error;
        EXPECT_EQ(slurp(real), "new\r\n");
        if (c.realExists) {
            EXPECT_EQ(modeOf(real), 0640u);
        }
        for (const auto &[link, text] : c.links) {
            struct stat st {};
            ASSERT_EQ(::lstat((dir / link).c_str(), &st), 0);
            EXPECT_TRUE(S_ISLNK(st.st_mode)) << link;
            char buf[512] = {};
            // readlink returns the text's length and adds no NUL, so the string is built from that
            // length.
            EXPECT_EQ(std::string(buf, std::size_t(::readlink((dir / link).c_str(), buf, sizeof buf))), text);
        }
        for (const auto &[link, text] : c.links)
            ::unlink((dir / link).c_str());
        ::unlink(real.c_str());
        // After the links and the real file are removed, both folders must be empty. No temporary
        // file may be left in the link's folder or in the target's folder.
        EXPECT_TRUE(namesIn(dir / "a").empty());
        EXPECT_TRUE(namesIn(dir / "b").empty());
    }
}

// failWritesAfter sets process-wide state. TearDown clears it even when an ASSERT ends the test
// early, so later tests can write normally.
class FileIoWriteFailure : public ::testing::Test {
protected:
    void TearDown() override { tavro::fileio_test::stopFailingWrites(); }
};

// Writes fail at the start, 1000 bytes in, and more than 2 MB into a 3 MB save, the last with EIO
// instead of ENOSPC. Each time the old bytes, the exact "Cannot write" message and a folder
// holding only doc.html must survive.
TEST_F(FileIoWriteFailure, FailedSaveLeavesTheTargetIntactAndNoTemporaryFile)
{
    ScratchDir dir;
    const std::string path = dir / "doc.html";
    // Built with a length, so the embedded NUL is kept.
    const std::string old = std::string("<P>old\r\n\0content\xFF", 18);
    const std::string fresh = noise(3 * 1024 * 1024);
    struct Case {
        const char *name;
        std::uint64_t after;
        int code;
    };
    for (const Case &c : std::vector<Case>{{"at once", 0, ENOSPC},
                                           {"mid buffer", 1000, ENOSPC},
                                           {"mid large write", 2 * 1024 * 1024 + 5, EIO}}) {
        SCOPED_TRACE(c.name);
        spit(path, old);
        tavro::fileio_test::failWritesAfter(c.after, c.code);
        std::string error;
        EXPECT_FALSE(writeFileAtomic(path, fresh, error));
        EXPECT_EQ(error, "Cannot write \"" + path + "\": " + std::strerror(c.code));
        EXPECT_TRUE(slurp(path) == old);
        EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"doc.html"});

        // A new file that fails is not left behind half written.
        EXPECT_FALSE(writeFileAtomic(dir / "new.html", fresh, error));
        EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"doc.html"});
        tavro::fileio_test::stopFailingWrites();
    }

    // A writer dropped without commit leaves no trace either.
    {
        std::string error;
        AtomicFileWriter w;
        ASSERT_TRUE(w.open(path, error)) << error;
        EXPECT_TRUE(w.write(fresh));
    }
    EXPECT_TRUE(slurp(path) == old);
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"doc.html"});
}

// The folder refuses writes in one of two ways. A read-only remount of a tmpfs gives EROFS.
// Without a mount, a 0555 folder gives EACCES for a user who is not root. Root with no mount has
// no folder that refuses writes, so the test is skipped.
TEST(FileIoWrite, FolderThatCannotBeWrittenGivesAClearError)
{
    ScratchDir dir;
    const std::string folder = dir / "locked";
    Tmpfs fs(folder);
    const std::string path = folder + "/doc.txt";
    spit(path, "keep");
    int code;
    if (fs.mounted()) {
        if (!fs.remountReadOnly())
            GTEST_SKIP() << "cannot remount read-only";
        code = EROFS;
    } else if (::geteuid() != 0) {
        ::chmod(folder.c_str(), 0555);
        code = EACCES;
    } else {
        GTEST_SKIP() << "root without mount: no folder refuses writing";
    }
    std::string error;
    EXPECT_FALSE(writeFileAtomic(folder + "/new.txt", "x", error));
    // A new name fails while creating the file in the folder, and that message names the folder
    // rather than the file.
    EXPECT_EQ(error, "Cannot create a file in the folder \"" + folder + "\": " + std::strerror(code));
    EXPECT_FALSE(writeFileAtomic(path, "new", error));
    EXPECT_TRUE(contains(error, std::strerror(code))) << error;
    EXPECT_EQ(slurp(path), "keep");
    EXPECT_EQ(namesIn(folder), std::vector<std::string>{"doc.txt"});
}

// fillUp leaves no room on the small tmpfs. A larger save must fail with ENOSPC and keep the old
// bytes, and a copy to .bak must fail and leave no .bak behind.
TEST(FileIoWrite, FullDiskLeavesTheOldFileIntact)
{
    ScratchDir dir;
    const std::string folder = dir / "small";
    Tmpfs fs(folder);
    if (!fs.mounted())
        GTEST_SKIP() << "needs root to mount a small tmpfs";
    const std::string path = folder + "/page.htm";
    const std::string old = noise(100 * 1024);
    spit(path, old);
    fillUp(folder + "/filler");

    const std::string bigger = noise(400 * 1024);
    std::string error;
    EXPECT_FALSE(writeFileAtomic(path, bigger, error));
    EXPECT_EQ(error, "Cannot write \"" + path + "\": " + std::strerror(ENOSPC));
    EXPECT_TRUE(slurp(path) == old);
    EXPECT_FALSE(copyFileBytes(path, path + ".bak", error));
    EXPECT_EQ(namesIn(folder), (std::vector<std::string>{"filler", "page.htm"}));

    // With room again the same save goes through.
    ::unlink((folder + "/filler").c_str());
    // Once the filler is gone the same save succeeds.
    ASSERT_TRUE(writeFileAtomic(path, bigger, error)) << error;
    EXPECT_TRUE(slurp(path) == bigger);
}

// 255 bytes is the usual Linux limit for one name. The file must be both created and replaced at
// that length, and leave a single entry.
TEST(FileIoWrite, NamesAtTheLengthLimitStillSave)
{
    ScratchDir dir;
    const std::string path = dir / std::string(255, 'n');
    std::string error;
    ASSERT_TRUE(writeFileAtomic(path, "x", error)) << error;
    ASSERT_TRUE(writeFileAtomic(path, "y", error)) << error;
    EXPECT_EQ(slurp(path), "y");
    EXPECT_EQ(namesIn(dir.path()).size(), 1u);
}

TEST(FileIoWrite, FoldersAndDevicesAreNotReplaced)
{
    ScratchDir dir;
    // A folder, the same folder with a trailing slash, and a device must each be refused with a
    // "Cannot write" error for that path.
    for (const std::string &path : {dir.path(), dir.path() + "/", std::string("/dev/null")}) {
        SCOPED_TRACE(path);
        std::string error;
        EXPECT_FALSE(writeFileAtomic(path, "x", error));
        EXPECT_TRUE(contains(error, "Cannot write \"" + path + "\": ")) << error;
    }
    struct stat st {};
    ASSERT_EQ(::stat("/dev/null", &st), 0);
    // /dev/null must still be a character device, so it was not replaced by a regular file.
    EXPECT_TRUE(S_ISCHR(st.st_mode));
}

// The existing backup is longer and has mode 0644. After the copy it must hold exactly the
// source's bytes, with no tail left over, and take the source's mode 0600 and modification time.
TEST(FileIoCopy, BackupReplacesTheOlderOneWithTheSourcesBytesAndMode)
{
    ScratchDir dir;
    const std::string page = dir / "page.htm", bak = dir / "page.htm.bak";
    const std::string content = "<HTML>\r\n\0" + highBytes() + "\r";
    spit(page, content);
    ::chmod(page.c_str(), 0600);
    // Sets both the access and the modification time to the same instant, well in the past.
    const struct timeval past[2] = {{1000000000, 0}, {1000000000, 0}};
    ::utimes(page.c_str(), past);
    spit(bak, "older backup, longer than the new one ...................");
    ::chmod(bak.c_str(), 0644);

    std::string error;
    ASSERT_TRUE(copyFileBytes(page, bak, error)) << error;
    EXPECT_TRUE(slurp(bak) == content);
    EXPECT_EQ(modeOf(bak), 0600u);
    struct stat st {};
    ::stat(bak.c_str(), &st);
    EXPECT_EQ(st.st_mtim.tv_sec, 1000000000);
    EXPECT_TRUE(slurp(page) == content);

    // A missing source fails with the "Cannot open" message, and the earlier backup and the folder
    // stay as they were.
    EXPECT_FALSE(copyFileBytes(dir / "gone.htm", bak, error));
    EXPECT_EQ(error, "Cannot open \"" + (dir / "gone.htm") + "\": " + std::strerror(ENOENT));
    EXPECT_TRUE(slurp(bak) == content);
    EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"page.htm", "page.htm.bak"}));
}

// The move replaces a target that already exists. Moving the same source a second time fails with
// ENOENT, names both paths and leaves the target unchanged.
TEST(FileIoMove, RenameReplacesAnExistingTarget)
{
    ScratchDir dir;
    const std::string from = dir / "old.txt", to = dir / "new.txt";
    spit(from, "moved\r\n");
    spit(to, "replaced");
    std::string error;
    ASSERT_TRUE(moveFile(from, to, error)) << error;
    EXPECT_EQ(slurp(to), "moved\r\n");
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"new.txt"});

    EXPECT_FALSE(moveFile(from, to, error));
    EXPECT_EQ(error, "Cannot move \"" + from + "\" to \"" + to + "\": " + std::strerror(ENOENT));
    EXPECT_EQ(slurp(to), "moved\r\n");
}

// The source sits on a tmpfs, so the move cannot be a single rename. The content and the 0640 mode
// must arrive, and the existing target must be replaced.
TEST(FileIoMove, AcrossFilesystemsCopiesThenRemovesTheSource)
{
    ScratchDir dir;
    const std::string mount = dir / "other";
    Tmpfs fs(mount);
    if (!fs.mounted())
        GTEST_SKIP() << "needs root to mount a tmpfs";
    const std::string from = mount + "/doc.txt", to = dir / "doc.txt";
    const std::string content = noise(300 * 1024);
    spit(from, content);
    ::chmod(from.c_str(), 0640);
    spit(to, "replaced");
    ASSERT_EQ(::symlink("doc.txt", (mount + "/alias").c_str()), 0);

    std::string error;
    ASSERT_TRUE(moveFile(from, to, error)) << error;
    EXPECT_TRUE(slurp(to) == content);
    EXPECT_EQ(modeOf(to), 0640u);
    // A link moves as a link, not as a copy of what it names.
    ASSERT_TRUE(moveFile(mount + "/alias", dir / "alias", error)) << error;
    struct stat st {};
    ASSERT_EQ(::lstat((dir / "alias").c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_TRUE(namesIn(mount).empty());
    // "other" is the mount point itself, and the mount is now empty.
    EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"alias", "doc.txt", "other"}));
}

// The target's filesystem is full, so the copy fails. Both the source and the old target must stay
// intact, with no partial file next to the target.
TEST(FileIoMove, AcrossFilesystemsOntoAFullDiskKeepsBothFiles)
{
    ScratchDir dir;
    const std::string mount = dir / "full";
    Tmpfs fs(mount);
    if (!fs.mounted())
        GTEST_SKIP() << "needs root to mount a tmpfs";
    const std::string from = dir / "doc.txt", to = mount + "/doc.txt";
    const std::string content = noise(600 * 1024);
    spit(from, content);
    spit(to, "old target");
    fillUp(mount + "/filler");

    std::string error;
    EXPECT_FALSE(moveFile(from, to, error));
    EXPECT_EQ(error, "Cannot write \"" + to + "\": " + std::strerror(ENOSPC));
    EXPECT_TRUE(slurp(from) == content);
    EXPECT_EQ(slurp(to), "old target");
    EXPECT_EQ(namesIn(mount), (std::vector<std::string>{"doc.txt", "filler"}));
}

// ---- Keeping what a file is ----------------------------------------------------------------

namespace {

// Runs the command through the shell and collects all of its standard output. It returns an empty
// string if popen fails and ignores the exit status.
std::string run(const std::string &command)
{
    std::string out;
    if (FILE *p = ::popen(command.c_str(), "r")) {
        char buf[4096];
        for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;)
            out.append(buf, n);
        ::pclose(p);
    }
    return out;
}

// command -v prints something only when it finds the name, so any output means the tool exists.
bool haveTool(const char *name) { return run(std::string("command -v ") + name).size() > 0; }

// On failure the zeroed stat comes back, so callers see zero fields rather than an error.
struct stat statOf(const std::string &path)
{
    struct stat st {};
    ::stat(path.c_str(), &st);
    return st;
}

// Runs `body` in a child process as user nobody; its return value is the child's verdict.
bool asNobody(const std::function<bool()> &body)
{
    // Supplementary groups and the gid are dropped before the uid: once running as nobody, the
    // child could no longer change them. _exit skips the test runner's exit handlers in the child.
    // The parent sees true only for a normal exit with status 0, never after a signal.
    const pid_t pid = ::fork();
    if (pid == 0) {
        const bool ok = ::setgroups(0, nullptr) == 0 && ::setgid(65534) == 0 && ::setuid(65534) == 0 && body();
        ::_exit(ok ? 0 : 1);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

// a.txt and b.txt share one inode, so the writer must choose InPlace. A new file renamed over
// a.txt would leave b.txt on the old inode. The inode and a link count of 2 must survive the save.
TEST(FileIoKeep, HardLinkedFilesAreWrittenInPlaceSoEveryNameSeesTheText)
{
    ScratchDir dir;
    const std::string a = dir / "a.txt", b = dir / "b.txt";
    // The old text is longer than "new", so the in-place write must also shorten the file for
    // b.txt to read exactly "new".
    spit(a, "old text that is longer");
    ASSERT_EQ(::link(a.c_str(), b.c_str()), 0);
    const ino_t inode = statOf(a).st_ino;
    EXPECT_EQ(tavro::chooseWriteWay(a), tavro::WriteWay::InPlace);
    std::string error;
    ASSERT_TRUE(writeFileAtomic(a, "new", error)) << error;
    EXPECT_EQ(slurp(b), "new");
    EXPECT_EQ(statOf(a).st_ino, inode);
    EXPECT_EQ(statOf(a).st_nlink, 2u);
    EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"a.txt", "b.txt"}));
}

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    // The old value is kept only if the variable is set. std::optional tells unset apart from set
    // to an empty value.
    ScopedEnv(const char *name, const std::string &value) : name_(name)
    {
        if (const char *v = std::getenv(name))
            old_ = v;
        ::setenv(name, value.c_str(), 1);
    }
    // Either puts back the saved value or removes the variable, matching how it was found.
    ~ScopedEnv()
    {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }

private:
    // Not owned: the callers shown pass string literals, which outlive the object.
    const char *name_;
    std::optional<std::string> old_;
};

// Writes `fresh` in place over `path` in a child process that is killed (ends at once) halfway.
void killedHalfwayThrough(const std::string &path, const std::string &fresh)
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        std::string error;
        AtomicFileWriter w;
        // The child exits 0 only if it opened, wrote half the bytes and chose InPlace, so the
        // parent's check also confirms the way. _exit runs no destructors, so the writer gets no
        // chance to clean up, just as if the process were killed.
        const bool half = w.open(path, error) && w.write(fresh.data(), fresh.size() / 2);
        ::_exit(half && w.way() == tavro::WriteWay::InPlace ? 0 : 1);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

// A file with two names is rewritten in place; whatever fails and wherever, both names show the
// whole old text or the whole new one, and the copy kept meanwhile is gone afterwards.
TEST_F(FileIoWriteFailure, AFailedInPlaceWriteLeavesTheWholeOldFileUnderEveryName)
{
    ScratchDir dir;
    // Points the state folder into the scratch folder, so nothing from this test lands in the
    // user's own state folder.
    ScopedEnv state("XDG_STATE_HOME", dir / "state");
    const std::string a = dir / "a.txt", b = dir / "b.txt";
    const std::string old = noise(1000000);
    const std::string longer = std::string(1000500, 'n'), shorter = std::string(300000, 's');
    // fresh refers to longer or shorter, which outlive the loop. The old text is 1,000,000 bytes,
    // so the file either grows by 500 bytes or shrinks to 300,000, and both must be undone. A
    // failure at fresh.size() comes only after every byte went through.
    struct Case {
        const char *name;
        const std::string &fresh;
        std::uint64_t after;
    };
    for (const Case &c : {Case{"longer, at once", longer, 0}, Case{"longer, partway", longer, 400000},
                          Case{"longer, at the flush", longer, longer.size()}, Case{"shorter, at once", shorter, 0},
                          Case{"shorter, partway", shorter, 150000},
                          Case{"shorter, at the flush", shorter, shorter.size()}})
        for (int code : {ENOSPC, EIO}) {
            SCOPED_TRACE(std::string(c.name) + ", " + std::strerror(code));
            // Each run starts from the old text with a fresh second name. unlink finds no b.txt on
            // the first run, which does no harm.
            spit(a, old);
            ::unlink(b.c_str());
            ASSERT_EQ(::link(a.c_str(), b.c_str()), 0);
            tavro::fileio_test::failWritesAfter(c.after, code);
            std::string error;
            EXPECT_FALSE(writeFileAtomic(a, c.fresh, error));
            EXPECT_EQ(error, "Cannot write \"" + a + "\": " + std::strerror(code));
            EXPECT_TRUE(slurp(a) == old);
            EXPECT_TRUE(slurp(b) == old);
            EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"a.txt", "b.txt"}));

            tavro::fileio_test::stopFailingWrites();
            // With failures off, the same save must succeed in place: b.txt sees the new text and
            // the link count stays 2.
            ASSERT_TRUE(writeFileAtomic(a, c.fresh, error)) << error;
            EXPECT_TRUE(slurp(b) == c.fresh);
            EXPECT_EQ(statOf(a).st_nlink, 2u);
            EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"a.txt", "b.txt"}));
        }

    // A writer dropped halfway puts the old text back too.
    spit(a, old);
    {
        std::string error;
        AtomicFileWriter w;
        ASSERT_TRUE(w.open(a, error)) << error;
        EXPECT_TRUE(w.write(longer));
    }
    EXPECT_TRUE(slurp(b) == old);
    EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"a.txt", "b.txt"}));
}

// A kill leaves the copy beside the file, where the user copies it back over the file (cp keeps the links).
TEST(FileIoKeep, AKillDuringAnInPlaceWriteLeavesTheOldTextBesideTheFile)
{
    ScratchDir dir;
    const std::string a = dir / "a.txt", b = dir / "b.txt";
    const std::string old = noise(1000000);
    spit(a, old);
    ASSERT_EQ(::link(a.c_str(), b.c_str()), 0);
    // The child writes 1.5 MB of a 3 MB text over a 1 MB file and is killed. The old text stays in
    // the hidden copy beside the file, with mode 0600.
    killedHalfwayThrough(a, std::string(3 << 20, 'n'));
    EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{".a.txt.tavro-old", "a.txt", "b.txt"}));
    EXPECT_TRUE(slurp(dir / ".a.txt.tavro-old") == old);
    EXPECT_EQ(modeOf(dir / ".a.txt.tavro-old"), mode_t(0600));

    // A second save neither takes nor removes that copy.
    std::string error;
    // A later save must leave the earlier copy alone. A second kill then keeps its own old text,
    // "new", under the next number, .2.
    ASSERT_TRUE(writeFileAtomic(a, "new", error)) << error;
    EXPECT_EQ(slurp(b), "new");
    EXPECT_TRUE(slurp(dir / ".a.txt.tavro-old") == old);
    killedHalfwayThrough(a, std::string(3 << 20, 'n'));
    EXPECT_EQ(slurp(dir / ".a.txt.tavro-old.2"), "new");
}

// Where the file's folder has no room for the copy, the user's state folder keeps it, with the
// file's path in a side file.
TEST_F(FileIoWriteFailure, AFolderWithoutRoomForTheCopySendsItToTheStateFolder)
{
    // A 1 MB tmpfs holds the 1,000,000-byte file but has no room for a second copy beside it. The
    // copy must go to the state folder instead.
    ScratchDir dir;
    Tmpfs fs(dir / "small", "size=1m");
    if (!fs.mounted())
        GTEST_SKIP() << "needs root to mount a small filesystem";
    const std::string state = dir / "state";
    ScopedEnv env("XDG_STATE_HOME", state);
    const std::string a = dir / "small/a.txt", b = dir / "small/b.txt";
    const std::string old = noise(1000000), fresh(1000500, 'n');
    spit(a, old);
    ASSERT_EQ(::link(a.c_str(), b.c_str()), 0);

    // A failure at 400,000 bytes is undone: b.txt keeps the old text and the state folder ends
    // with no copy.
    tavro::fileio_test::failWritesAfter(400000, ENOSPC);
    std::string error;
    EXPECT_FALSE(writeFileAtomic(a, fresh, error));
    EXPECT_TRUE(slurp(b) == old);
    EXPECT_EQ(namesIn(state + "/tavro"), std::vector<std::string>{});
    tavro::fileio_test::stopFailingWrites();

    // After a kill, the copy stays in the state folder. A .path side file holds the file's full
    // path and a newline, and the file's own folder holds no copy.
    killedHalfwayThrough(a, fresh);
    EXPECT_EQ(namesIn(dir / "small"), (std::vector<std::string>{"a.txt", "b.txt"}));
    EXPECT_EQ(namesIn(state + "/tavro"), (std::vector<std::string>{"a.txt.tavro-old", "a.txt.tavro-old.path"}));
    EXPECT_TRUE(slurp(state + "/tavro/a.txt.tavro-old") == old);
    EXPECT_EQ(slurp(state + "/tavro/a.txt.tavro-old.path"), a + "\n");
}

// The file gets an ACL entry for nobody and a user attribute. The folder gets a default ACL after
// that. A replacing save must keep the ACL text, the mode and the attribute exactly, and must not
// pick up the folder's default.
TEST(FileIoKeep, AclsAndExtendedAttributesSurviveAReplacement)
{
    if (!haveTool("setfacl") || !haveTool("getfacl"))
        GTEST_SKIP() << "needs the acl package (setfacl, getfacl)";
    ScratchDir dir;
    const std::string path = dir / "shared.txt";
    spit(path, "old");
    ::chmod(path.c_str(), 0640);
    if (std::system(("setfacl -m u:nobody:r,g::r,m::rw '" + path + "'").c_str()) != 0)
        GTEST_SKIP() << "the filesystem takes no ACLs";
    // 10 is the byte length of "tavro-test", with no terminating NUL.
    if (::setxattr(path.c_str(), "user.origin", "tavro-test", 10, 0) != 0)
        GTEST_SKIP() << "the filesystem takes no user attributes";
    // A default ACL on the folder must not leak into a file that had none of its own.
    std::system(("setfacl -d -m u:nobody:rwx '" + dir.path() + "'").c_str());
    const std::string acl = run("getfacl -cp '" + path + "'");
    const mode_t mode = modeOf(path);
    EXPECT_EQ(tavro::chooseWriteWay(path), tavro::WriteWay::Replace);
    std::string error;
    ASSERT_TRUE(writeFileAtomic(path, "new", error)) << error;
    EXPECT_EQ(slurp(path), "new");
    EXPECT_EQ(run("getfacl -cp '" + path + "'"), acl);
    EXPECT_EQ(modeOf(path), mode);
    // getxattr returns the length and adds no NUL, so the zeroed buffer is what lets EXPECT_STREQ
    // compare it.
    char value[64] = {};
    EXPECT_EQ(::getxattr(path.c_str(), "user.origin", value, sizeof value), 10);
    EXPECT_STREQ(value, "tavro-test");

    // A file stripped of any ACL, saved in the same folder, must not gain the folder's default
    // entry for nobody and must keep 0644.
    const std::string plain = dir / "plain.txt";
    spit(plain, "x");
    std::system(("setfacl -b '" + plain + "'").c_str());
    ::chmod(plain.c_str(), 0644);
    ASSERT_TRUE(writeFileAtomic(plain, "y", error)) << error;
    EXPECT_EQ(run("getfacl -cp '" + plain + "'").find("nobody"), std::string::npos);
    EXPECT_EQ(modeOf(plain), mode_t(0644));
}

// Root makes its own 0666 files. Nobody then saves them from a sticky, world-writable folder and
// from a root-owned 0755 folder. In the sticky folder nobody may not rename over root's file, and
// in the closed folder cannot create one. So the writer must choose InPlace and keep the uid,
// inode, mode and a single name.
TEST(FileIoKeep, AnotherUsersFileKeepsItsOwnerAndStickyFoldersAllowTheSave)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to act as another user";
    ScratchDir dir;
    ::chmod(dir.path().c_str(), 0755);
    // Root's file, writable by everyone, in a world-writable sticky folder and in a folder nobody may not write.
    const std::string sticky = dir / "sticky", closed = dir / "closed";
    // The mode passed to mkdir is reduced by the umask, so chmod sets 01777 fully.
    ASSERT_EQ(::mkdir(sticky.c_str(), 01777), 0);
    ::chmod(sticky.c_str(), 01777);
    ASSERT_EQ(::mkdir(closed.c_str(), 0755), 0);
    const std::string nobodysState = dir / "state";
    ASSERT_EQ(::mkdir(nobodysState.c_str(), 0700), 0);
    ASSERT_EQ(::chown(nobodysState.c_str(), 65534, 65534), 0);
    for (const std::string &folder : {sticky, closed}) {
        SCOPED_TRACE(folder);
        const std::string path = folder + "/root.txt";
        spit(path, "root's text");
        ::chmod(path.c_str(), 0666);
        const ino_t inode = statOf(path).st_ino;
        const bool saved = asNobody([&] {
            std::string error;
            // Nobody's own state folder takes the copy of the old text where the file's folder refuses it.
            ::setenv("XDG_STATE_HOME", nobodysState.c_str(), 1);
            return tavro::chooseWriteWay(path) == tavro::WriteWay::InPlace && writeFileAtomic(path, "nobody's", error);
        });
        EXPECT_TRUE(saved);
        EXPECT_EQ(slurp(path), "nobody's");
        EXPECT_EQ(statOf(path).st_uid, 0u);
        EXPECT_EQ(statOf(path).st_ino, inode);
        EXPECT_EQ(modeOf(path), mode_t(0666));
        EXPECT_EQ(namesIn(folder), std::vector<std::string>{"root.txt"});
    }
    // Nobody's own file in a folder nobody may not write: in place as well.
    const std::string own = closed + "/own.txt";
    spit(own, "mine");
    ASSERT_EQ(::chown(own.c_str(), 65534, 65534), 0);
    EXPECT_TRUE(asNobody([&] {
        std::string error;
        ::setenv("XDG_STATE_HOME", nobodysState.c_str(), 1);
        return writeFileAtomic(own, "still mine", error);
    }));
    EXPECT_EQ(slurp(own), "still mine");
    EXPECT_EQ(statOf(own).st_uid, 65534u);
}

// A child starts a 3 MB save, then kills itself before commit. The target must keep "old". Whether
// the temporary file had a name decides what the kill leaves behind.
TEST(FileIoKeep, AKillDuringASaveLeavesNothingBehind)
{
    ScratchDir dir;
    const std::string path = dir / "big.txt";
    spit(path, "old");
    for (const bool named : {false, true}) {
        SCOPED_TRACE(named ? "named temporary file" : "unnamed temporary file");
        const pid_t pid = ::fork();
        if (pid == 0) {
            tavro::fileio_test::useNamedTemporaryFiles(named);
            AtomicFileWriter w;
            std::string error;
            if (w.open(path, error))
                w.write(noise(3 * 1024 * 1024));
            ::raise(SIGKILL);
            ::_exit(1);
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
        EXPECT_EQ(slurp(path), "old");
        // An unnamed file vanishes with the process; a named one is removed by the next save beside it.
        EXPECT_EQ(namesIn(dir.path()).size(), named ? 2u : 1u);
        std::string error;
        ASSERT_TRUE(writeFileAtomic(path, "old", error)) << error;
        EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"big.txt"});
    }
    // A temporary file another writer still holds is not touched.
    tavro::fileio_test::useNamedTemporaryFiles(true);
    AtomicFileWriter busy;
    std::string error;
    ASSERT_TRUE(busy.open(path, error)) << error;
    tavro::fileio_test::useNamedTemporaryFiles(false);
    ASSERT_TRUE(writeFileAtomic(path, "mine", error)) << error;
    EXPECT_EQ(namesIn(dir.path()).size(), 2u);
    busy.abort();
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"big.txt"});
}

// The check works on metadata alone: the device, the fifo and the folder are named as such, and 3
// GiB is over the limit. A missing file counts as fine and is left for the read to report. The
// reported size is the full 3 GiB.
TEST(FileIoLoad, OnlyRegularFilesTheEditorCanHold)
{
    ScratchDir dir;
    const std::string fifo = dir / "pipe";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string sparse = dir / "huge.txt";
    spit(sparse, "");
    // truncate lengthens the file to 3 GiB without writing data, so the test uses almost no disk.
    ASSERT_EQ(::truncate(sparse.c_str(), off_t(3) << 30), 0);
    const std::string small = dir / "small.txt";
    spit(small, "fine");
    struct Case {
        std::string path;
        tavro::LoadProblem problem;
    };
    const Case cases[] = {
        {"/dev/zero", tavro::LoadProblem::Device},
        {fifo, tavro::LoadProblem::Fifo},
        {dir.path(), tavro::LoadProblem::Folder},
        {sparse, tavro::LoadProblem::TooBigForEditor},
        {small, tavro::LoadProblem::None},
        {dir / "missing", tavro::LoadProblem::None}, // the read reports it
    };
    for (const Case &c : cases) {
        const auto check = tavro::checkLoadable(c.path, 0x7FFFFFF0);
        EXPECT_EQ(check.problem, c.problem) << c.path;
    }
    EXPECT_EQ(tavro::checkLoadable(sparse, 0x7FFFFFF0).size, std::uint64_t(3) << 30);
    // A limit of 3 against the 4-byte "fine" shows that any size above the limit is refused.
    EXPECT_EQ(tavro::checkLoadable(small, 3).problem, tavro::LoadProblem::TooBigForEditor);
}

// "fine\r\n" is 6 bytes. A limit of 6 reads it and 5 refuses it, so a file exactly at the limit
// passes. Every refusal must leave out empty and put the quoted path and the reason in the error.
TEST(FileIoLoad, ReadRegularFileRefusesAllElseBeforeReading)
{
    ScratchDir dir;
    const std::string fifo = dir / "pipe";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string small = dir / "small.txt";
    spit(small, "fine\r\n");
    struct Case {
        std::string path;
        std::uint64_t limit;
        const char *reason; // nullptr: read
    } const cases[] = {
        {small, 6, nullptr},
        {small, 5, "it is larger than 5 bytes"},
        {fifo, 1 << 20, "it is not a regular file"},        // a blocking open would wait for a writer
        {"/dev/zero", 1 << 20, "it is not a regular file"}, // reading would never end
        {dir.path(), 1 << 20, "it is not a regular file"},
        {dir / "missing", 1 << 20, "No such file"},
    };
    for (const Case &c : cases) {
        std::string out = "stale", error;
        const bool ok = tavro::readRegularFile(c.path, c.limit, out, error);
        EXPECT_EQ(ok, c.reason == nullptr) << c.path;
        if (c.reason) {
            EXPECT_EQ(out, "") << c.path;
            EXPECT_NE(error.find("\"" + c.path + "\""), std::string::npos) << error;
            EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        } else {
            EXPECT_EQ(out, "fine\r\n");
        }
    }
}

// A crash must leave the old file or the whole new one under every name a save or move makes: the
// data is flushed before a name shows it, and the folder after, also for a name that is new.
TEST(FileIoDurability, DataIsFlushedBeforeANameShowsItAndTheFolderAfter)
{
    // Cases run in order on shared files: new.txt is created, then rewritten, copied to copy.txt,
    // moved to moved.txt, then moved into the other folder. A move across folders must flush the
    // destination folder before the source folder.
    ScratchDir dir;
    ScratchDir other;
    const std::string folder = "flush folder " + dir.path();
    struct Case {
        const char *what;
        std::function<bool(std::string &)> run;
        std::vector<std::string> steps;
    } const cases[] = {
        {"a new name", [&](std::string &e) { return writeFileAtomic(dir / "new.txt", "new", e); },
         {"flush file", "link", "rename", folder}},
        {"an existing file", [&](std::string &e) { return writeFileAtomic(dir / "new.txt", "newer", e); },
         {"flush file", "link", "rename", folder}},
        {"a copy", [&](std::string &e) { return copyFileBytes(dir / "new.txt", dir / "copy.txt", e); },
         {"flush file", "link", "rename", folder}},
        {"a move within the folder", [&](std::string &e) { return moveFile(dir / "copy.txt", dir / "moved.txt", e); },
         {"rename", folder}},
        {"a move to another folder",
         [&](std::string &e) { return moveFile(dir / "moved.txt", other / "moved.txt", e); },
         {"rename", "flush folder " + other.path(), folder}},
    };
    for (const bool named : {false, true}) {
        tavro::fileio_test::useNamedTemporaryFiles(named);
        ::unlink((dir / "new.txt").c_str());
        ::unlink((other / "moved.txt").c_str());
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(c.what) + (named ? ", named temporary file" : ""));
            std::vector<std::string> steps = c.steps;
            // A named temporary file already has a name in the folder, so its expected trace has
            // no "link" step.
            if (named)
                std::erase(steps, std::string("link"));
            // Tracing is on only around the one call, so the trace holds just that case's steps.
            tavro::fileio_test::traceDurability(true);
            std::string error;
            EXPECT_TRUE(c.run(error)) << error;
            EXPECT_EQ(tavro::fileio_test::durabilityTrace(), steps);
            tavro::fileio_test::traceDurability(false);
        }
    }
    tavro::fileio_test::useNamedTemporaryFiles(false);
}

// The state folder's copy and its note are made new: a link planted at one of their names is not
// followed, a file already there is not truncated, and a folder others may write is not used.
TEST_F(FileIoWriteFailure, TheStateFolderCopyNeverFollowsALinkNorTruncatesAFile)
{
    // In the state folder, a link to another file is planted at the first copy's side-file name,
    // and a stranger's file at the second number's side file. The kill must skip numbers 1 and 2,
    // because a name of each is taken. It keeps the old text under number 3, and neither planted
    // file may change.
    ScratchDir dir;
    Tmpfs fs(dir / "small", "size=1m");
    if (!fs.mounted())
        GTEST_SKIP() << "needs root to mount a small filesystem";
    const std::string state = dir / "state";
    ScopedEnv env("XDG_STATE_HOME", state);
    ASSERT_EQ(::mkdir(state.c_str(), 0700), 0);
    ASSERT_EQ(::mkdir((state + "/tavro").c_str(), 0700), 0);
    const std::string victim = dir / "victim.txt", foreign = state + "/tavro/a.txt.tavro-old.2.path";
    spit(victim, "the user's other file");
    spit(foreign, "someone's file");
    ASSERT_EQ(::symlink(victim.c_str(), (state + "/tavro/a.txt.tavro-old.path").c_str()), 0);
    const std::string a = dir / "small/a.txt", b = dir / "small/b.txt";
    const std::string old = noise(1000000);
    spit(a, old);
    ASSERT_EQ(::link(a.c_str(), b.c_str()), 0);

    killedHalfwayThrough(a, std::string(1000500, 'n'));
    EXPECT_EQ(slurp(victim), "the user's other file");
    EXPECT_EQ(slurp(foreign), "someone's file");
    EXPECT_EQ(namesIn(state + "/tavro"),
              (std::vector<std::string>{"a.txt.tavro-old.2.path", "a.txt.tavro-old.3", "a.txt.tavro-old.3.path",
                                        "a.txt.tavro-old.path"}));
    EXPECT_TRUE(slurp(state + "/tavro/a.txt.tavro-old.3") == old);
    EXPECT_EQ(slurp(state + "/tavro/a.txt.tavro-old.3.path"), a + "\n");

    // A state folder others may write, or a link, keeps nothing: the save stops before a byte changes.
    spit(a, old);
    for (const bool link : {false, true}) {
        SCOPED_TRACE(link ? "a link" : "writable by others");
        // Each pass starts from a fresh, private state folder. Its tavro subfolder is then either
        // a link to another folder or open to everyone. mkdir's mode is reduced by the umask, so
        // chmod sets 0777 fully.
        std::filesystem::remove_all(state);
        ASSERT_EQ(::mkdir(state.c_str(), 0700), 0);
        if (link) {
            ASSERT_EQ(::mkdir((dir / "elsewhere").c_str(), 0700), 0);
            ASSERT_EQ(::symlink((dir / "elsewhere").c_str(), (state + "/tavro").c_str()), 0);
        } else {
            ASSERT_EQ(::mkdir((state + "/tavro").c_str(), 0777), 0);
            ::chmod((state + "/tavro").c_str(), 0777);
        }
        std::string error;
        // With no room beside the file and no private state folder, the save must fail before any
        // byte of a.txt changes.
        EXPECT_FALSE(writeFileAtomic(a, std::string(1000500, 'n'), error));
        EXPECT_NE(error.find("is not a private folder"), std::string::npos) << error;
        EXPECT_TRUE(slurp(a) == old);
        std::filesystem::remove_all(dir / "elsewhere");
    }
}

// What a cut-short write in place left is found again, through a link to the file too; a copy a
// living writer holds is not, nor a planted link or a file that is not the user's.
TEST(FileIoKeep, TheCopyAKillLeftIsFoundAndOnlyThatOne)
{
    ScratchDir dir;
    ScopedEnv state("XDG_STATE_HOME", dir / "state");
    const std::string a = dir / "a.txt", b = dir / "b.txt", link = dir / "link.txt";
    const std::string old = noise(100000);
    spit(a, old);
    ASSERT_EQ(::link(a.c_str(), b.c_str()), 0);
    ASSERT_EQ(::symlink("a.txt", link.c_str()), 0);
    // Before any write there is no kept copy.
    EXPECT_TRUE(tavro::findKeptCopies(a).empty());
    {
        AtomicFileWriter busy;
        std::string error;
        ASSERT_TRUE(busy.open(a, error)) << error;
        // The hard link makes the writer choose InPlace, the way that keeps a copy, which must not
        // be reported while its writer still holds it.
        ASSERT_EQ(busy.way(), tavro::WriteWay::InPlace);
        EXPECT_TRUE(tavro::findKeptCopies(a).empty()); // its writer still holds it
    }
    killedHalfwayThrough(a, std::string(300000, 'n'));
    // The copy must be found both through a.txt and through the symlink to it. file gives the real
    // file's path, and size matches the old text.
    for (const std::string &name : {a, link}) {
        const auto found = tavro::findKeptCopies(name);
        ASSERT_EQ(found.size(), 1u) << name;
        EXPECT_EQ(found[0].file, a);
        EXPECT_EQ(found[0].path, dir / ".a.txt.tavro-old");
        EXPECT_EQ(found[0].size, old.size());
        std::string bytes, error;
        ASSERT_TRUE(tavro::readKeptCopy(found[0], bytes, error)) << error;
        EXPECT_TRUE(bytes == old);
    }
    // A link planted at the next number is no copy.
    ASSERT_EQ(::symlink(b.c_str(), (dir / ".a.txt.tavro-old.2").c_str()), 0);
    EXPECT_EQ(tavro::findKeptCopies(a).size(), 1u);
    std::string error;
    ASSERT_TRUE(tavro::removeKeptCopy(tavro::findKeptCopies(a).at(0), error)) << error;
    EXPECT_TRUE(tavro::findKeptCopies(a).empty());
}
