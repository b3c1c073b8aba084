/*
 * Helpers for files the program keeps for itself: random hex names, a private folder made and then
 * checked, a new file written out of sight and then committed, and a bounded read that refuses
 * links and anything that is not a regular file. NewFileWriter is used as open, then any number of
 * write calls, then commit or abort. The first write error is kept in failure_, so later writes do
 * nothing and commit reports it. abort closes and unlinks whatever open made, and open starts with
 * abort so a reused writer begins clean.
 */
#include "platform/logic/ownfiles.h"

#include "platform/logic/tempcommit.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <ctime>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tavro {

namespace {

std::string quoted(const std::string &path) { return "\"" + path + "\""; }

std::string describe(const char *what, const std::string &path, int code)
{
    return std::string(what) + " " + quoted(path) + ": " + std::strerror(code);
}

std::string folderOf(const std::string &path)
{
    const std::size_t slash = path.rfind('/');
    // "name" gives ".", "/a" gives "/", and "a/b/c" gives "a/b".
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

bool writeAll(int fd, const char *data, std::size_t size, int &code)
{
    // write may take fewer bytes than asked, so the loop goes on from where it stopped. EINTR is
    // retried; any other error leaves its errno in code.
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            code = errno;
            return false;
        }
        data += n;
        size -= std::size_t(n);
    }
    return true;
}

} // namespace

// Returns twice as many hex digits as bytes. getrandom may return fewer bytes than asked, so it is
// called until all are filled.
std::string randomHex(std::size_t bytes)
{
    std::string raw(bytes, '\0');
    std::size_t got = 0;
    while (got < bytes) {
        const ssize_t n = ::getrandom(raw.data() + got, bytes - got, 0);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            // No random source at all: the name stays unguessable enough from the clock and
            // the stack's place, and O_EXCL still refuses anything planted under it.
            struct timespec t {};
            ::clock_gettime(CLOCK_MONOTONIC, &t);
            std::uint64_t seed = std::uint64_t(t.tv_nsec) ^ (std::uint64_t(t.tv_sec) << 20)
                ^ std::uint64_t(reinterpret_cast<std::uintptr_t>(&t)) ^ std::uint64_t(::getpid());
            for (; got < bytes; ++got) {
                // Each byte takes the top 8 bits of the seed after one linear congruential step.
                seed = seed * 6364136223846793005ull + 1442695040888963407ull;
                raw[got] = char(seed >> 56);
            }
            break;
        }
        got += std::size_t(n);
    }
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(bytes * 2);
    for (unsigned char b : raw) {
        // High nibble first: the byte 0xA5 becomes "a5".
        hex += digits[b >> 4];
        hex += digits[b & 15];
    }
    return hex;
}

bool usePrivateFolder(const std::string &folder, std::string &error)
{
    // Creates each prefix in turn, so "/a/b" makes "/a" and then "/a/b". The search starts at 1 to
    // skip the leading slash, and folders that already exist are accepted.
    for (std::size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
        const std::string part = folder.substr(0, slash);
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
            error = describe("Cannot create the folder", part, errno);
            return false;
        }
        if (slash == std::string::npos)
            break;
    }
    struct stat st;
    // lstat reports a link at the final name instead of following it.
    if (::lstat(folder.c_str(), &st) != 0) {
        error = describe("Cannot create the folder", folder, errno);
        return false;
    }
    const std::string refused = "Cannot use the folder " + quoted(folder) + ": ";
    if (S_ISLNK(st.st_mode)) {
        error = refused + "it is a symbolic link";
        return false;
    }
    if (!S_ISDIR(st.st_mode)) {
        error = describe("Cannot create the folder", folder, ENOTDIR);
        return false;
    }
    // The checks are made on the folder opened, so a folder swapped in meanwhile is not the one judged.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0 || ::fstat(fd, &st) != 0) {
        error = describe("Cannot open the folder", folder, errno);
        if (fd >= 0)
            ::close(fd);
        return false;
    }
    bool ok = true;
    if (st.st_uid != ::geteuid()) {
        error = refused + "it belongs to another user";
        ok = false;
    } else if ((st.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
        error = refused + "other users may write in it";
        ok = false;
    } else if ((st.st_mode & 077) != 0 && ::fchmod(fd, st.st_mode & 07700) != 0) {
        error = describe("Cannot make private the folder", folder, errno);
        ok = false;
    }
    ::close(fd);
    return ok;
}

bool NewFileWriter::open(const std::string &path, mode_t mode, std::string &error, std::optional<gid_t> group)
{
    abort();
    path_ = path;
    folder_ = folderOf(path);
    // Private while it is being made: the mode is given once the group is settled.
    fd_ = ::open(folder_.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd_ < 0) {
        if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL && errno != ENOENT) {
            error = describe("Cannot create a file in the folder", folder_, errno);
            return false;
        }
        // Up to ten random names are tried; only a name that is already taken (EEXIST) moves on to
        // the next try.
        for (int attempt = 0; attempt < 10 && fd_ < 0; ++attempt) {
            tempPath_ = folder_ + "/.tavro-" + randomHex(8);
            fd_ = ::open(tempPath_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
            if (fd_ < 0 && errno != EEXIST)
                break;
        }
        if (fd_ < 0) {
            error = describe("Cannot create a file in the folder", folder_, errno);
            tempPath_.clear();
            return false;
        }
    }
    struct stat st;
    // When the file cannot be moved into the requested group, the group bits are dropped, so group
    // access is never given to the group it landed in instead.
    if (group && ::fstat(fd_, &st) == 0 && st.st_gid != *group && ::fchown(fd_, uid_t(-1), *group) != 0)
        mode &= ~mode_t(S_IRWXG);
    // The mask 0777 drops the setuid, setgid and sticky bits from the requested mode.
    if (::fchmod(fd_, mode & 0777) != 0) {
        error = describe("Cannot write", path_, errno);
        abort();
        return false;
    }
    return true;
}

bool NewFileWriter::write(std::string_view bytes)
{
    // After a failure every write returns false, and failure_ keeps the first errno.
    if (fd_ < 0 || failure_ != 0)
        return false;
    return writeAll(fd_, bytes.data(), bytes.size(), failure_);
}

bool NewFileWriter::commit(std::string &error, bool durable)
{
    if (fd_ < 0) {
        error = describe("Cannot write", path_, EBADF);
        return false;
    }
    if (failure_ != 0) {
        error = describe("Cannot write", path_, failure_);
        abort();
        return false;
    }
    const bool committed =
        commitTemporary(fd_, tempPath_, path_, path_, [this] { return folder_ + "/.tavro-" + randomHex(8); }, durable, error);
    if (!committed)
        abort();
    return committed;
}

void NewFileWriter::abort()
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    if (!tempPath_.empty())
        ::unlink(tempPath_.c_str());
    tempPath_.clear();
    failure_ = 0;
}

bool readOwnFile(const std::string &path, std::uint64_t maxBytes, std::string &out, std::string &error)
{
    out.clear();
    // Non-blocking: a pipe planted under the name never holds the open.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        error = errno == ELOOP ? "Cannot open " + quoted(path) + ": it is a symbolic link"
                               : describe("Cannot open", path, errno);
        return false;
    }
    struct stat st;
    bool ok = ::fstat(fd, &st) == 0;
    if (!ok)
        error = describe("Cannot read", path, errno);
    else if (!S_ISREG(st.st_mode))
        error = "Cannot open " + quoted(path) + ": it is not a regular file", ok = false;
    else if (std::uint64_t(st.st_size) > maxBytes)
        error = "Cannot open " + quoted(path) + ": it is larger than " + std::to_string(maxBytes) + " bytes",
        ok = false;
    if (ok) {
        // The buffer is sized from fstat; a file that shrinks meanwhile ends the loop at the read
        // that returns 0, and the buffer is cut back to what was read.
        out.resize(std::size_t(st.st_size));
        std::size_t got = 0;
        // A file that grows meanwhile is read as far as its size said.
        while (got < out.size()) {
            const ssize_t n = ::read(fd, out.data() + got, out.size() - got);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                error = describe("Cannot read", path, errno);
                ok = false;
                break;
            }
            if (n == 0)
                break;
            got += std::size_t(n);
        }
        out.resize(got);
    }
    ::close(fd);
    if (!ok)
        out.clear();
    return ok;
}

} // namespace tavro
