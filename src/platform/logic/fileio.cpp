#include "platform/logic/fileio.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <cstdint>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/random.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

namespace tavro {

namespace {

// Small pieces are gathered up to this size; larger ones go straight to the file.
constexpr std::size_t kWriteBuffer = 1 << 20;
// One read() of a regular file asks for at most this much (the kernel stops near 2 GB anyway).
constexpr std::size_t kMaxIo = std::size_t(1) << 30;
constexpr int kMaxLinkHops = 40;
constexpr std::size_t kHugeRead = 8 << 20;
constexpr std::size_t kNameMax = 255;

std::atomic<bool> g_failArmed{false};
std::atomic<std::uint64_t> g_failAfter{0};
std::atomic<int> g_failCode{ENOSPC};
std::atomic<bool> g_namedTemps{false};
std::atomic<bool> g_tracing{false};
std::vector<std::string> g_trace;

// What a test of durability sees: each flush, link and rename, in order.
void trace(std::string step)
{
    if (g_tracing.load())
        g_trace.push_back(std::move(step));
}

// The file's data on disk; filesystems that cannot sync say so with EINVAL or ENOTSUP, and
// there is nothing to wait for then.
bool flushData(int fd)
{
    trace("flush file");
    return ::fdatasync(fd) == 0 || errno == EINVAL || errno == ENOTSUP;
}

constexpr char kTempTag[] = ".tavro-";
constexpr std::size_t kTempRandom = 6;
constexpr char kAclXattr[] = "system.posix_acl_access";

std::string quoted(const std::string &path) { return "\"" + path + "\""; }

std::string describe(const char *what, const std::string &path, int code)
{
    return std::string(what) + " " + quoted(path) + ": " + std::strerror(code);
}

std::string folderOf(const std::string &path)
{
    std::size_t end = path.size();
    while (end > 1 && path[end - 1] == '/')
        --end;
    const std::size_t slash = path.rfind('/', end - 1);
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

// Empty when the path ends with a slash: such a path can only name a folder.
std::string nameOf(const std::string &path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool readLink(const std::string &path, std::string &out)
{
    std::string buf(256, '\0');
    for (;;) {
        const ssize_t n = ::readlink(path.c_str(), buf.data(), buf.size());
        if (n < 0)
            return false;
        if (std::size_t(n) < buf.size()) {
            buf.resize(std::size_t(n));
            out = std::move(buf);
            return true;
        }
        buf.resize(buf.size() * 2);
    }
}

// Follows links on the last component until it names something that is not a link,
// or nothing at all (a dangling link's target is where the new file goes).
bool resolveLinks(const std::string &path, std::string &out, int &code)
{
    std::string current = path;
    for (int hops = 0;; ++hops) {
        struct stat st;
        if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
            out = std::move(current);
            return true;
        }
        std::string link;
        if (hops == kMaxLinkHops) {
            code = ELOOP;
            return false;
        }
        if (!readLink(current, link)) {
            code = errno;
            return false;
        }
        current = (!link.empty() && link[0] == '/') ? link : folderOf(current) + "/" + link;
    }
}

std::string randomSuffix()
{
    static const char alphabet[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    unsigned char raw[6];
    if (::getrandom(raw, sizeof raw, GRND_NONBLOCK) != ssize_t(sizeof raw)) {
        static std::atomic<unsigned> counter{0};
        unsigned long long seed = (unsigned long long)::getpid() * 2654435761u ^
                                  (unsigned long long)std::time(nullptr) ^ counter++ * 40503u;
        for (auto &b : raw) {
            seed = seed * 6364136223846793005ull + 1442695040888963407ull;
            b = (unsigned char)(seed >> 56);
        }
    }
    std::string s;
    for (unsigned char b : raw)
        s += alphabet[b % (sizeof alphabet - 1)];
    return s;
}

// A new unused name beside `target`: ".<name>.tavro-XXXXXX", the name cut so the
// whole still fits the filesystem's name limit.
std::string tempPrefix(const std::string &name)
{
    const std::size_t room = kNameMax - 1 - (sizeof kTempTag - 1) - kTempRandom;
    return "." + name.substr(0, room) + kTempTag;
}

std::string tempNameBeside(const std::string &folder, const std::string &name)
{
    return folder + "/" + tempPrefix(name) + randomSuffix();
}

// A writer holds a lock on its temporary file for as long as it lives; one nobody holds
// was left by a writer that was killed, and nothing else would ever remove it.
void removeStaleTemporaries(const std::string &folder, const std::string &name)
{
    const std::string prefix = tempPrefix(name);
    DIR *dir = ::opendir(folder.c_str());
    if (!dir)
        return;
    const int dfd = ::dirfd(dir);
    while (const dirent *entry = ::readdir(dir)) {
        const std::string_view n(entry->d_name);
        if (n.size() != prefix.size() + kTempRandom || !n.starts_with(prefix))
            continue;
        if (!std::all_of(n.begin() + std::ptrdiff_t(prefix.size()), n.end(),
                         [](char c) { return std::isalnum(static_cast<unsigned char>(c)); }))
            continue;
        int fd = ::openat(dfd, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            fd = ::openat(dfd, entry->d_name, O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat st;
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid()
            && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlinkat(dfd, entry->d_name, 0);
        ::close(fd);
    }
    ::closedir(dir);
}

constexpr char kKeptTag[] = ".tavro-old";
constexpr int kKeptCopiesMax = 100;

// The kept copy's name for a file of this name, before its number (".N" from the second on),
// cut so the numbered name and its note still fit the filesystem's name limit.
std::string keptName(const std::string &name)
{
    const std::size_t room = kNameMax - 1 - std::strlen(".tavro-old.100.path");
    return name.substr(0, room) + kKeptTag;
}

std::string keptNumber(int n) { return n == 1 ? std::string() : "." + std::to_string(n); }

bool inOurGroups(gid_t gid)
{
    if (gid == ::getegid())
        return true;
    const int n = ::getgroups(0, nullptr);
    if (n <= 0)
        return false;
    std::vector<gid_t> groups(std::size_t(n), 0);
    const int got = ::getgroups(n, groups.data());
    return got > 0 && std::find(groups.begin(), groups.begin() + got, gid) != groups.begin() + got;
}

std::vector<std::string> xattrNames(const std::string &path)
{
    std::vector<std::string> names;
    std::string buf(1024, '\0');
    ssize_t n;
    for (;;) {
        n = ::listxattr(path.c_str(), buf.data(), buf.size());
        if (n >= 0)
            break;
        if (errno != ERANGE)
            return names;
        buf.resize(buf.size() * 4);
    }
    for (std::size_t at = 0; at < std::size_t(n);) {
        const std::size_t end = buf.find('\0', at);
        if (end == std::string::npos || end > std::size_t(n))
            break;
        if (end > at)
            names.push_back(buf.substr(at, end - at));
        at = end + 1;
    }
    return names;
}

// The kernel labels every new file itself; any other attribute of these namespaces needs privilege.
bool xattrNeedsPrivilege(const std::string &name)
{
    return name.starts_with("trusted.") || (name.starts_with("security.") && name != "security.selinux");
}

// Gives `toFd` the extended attributes (ACLs included) of the file at `fromPath`, and drops an
// ACL the new file inherited from its folder when the old one had none. False when one of
// them could not be set.
bool copyXattrs(const std::string &fromPath, int toFd)
{
    bool all = true;
    bool hadAcl = false;
    for (const std::string &name : xattrNames(fromPath)) {
        hadAcl = hadAcl || name == kAclXattr;
        std::string value(256, '\0');
        ssize_t n;
        for (;;) {
            n = ::getxattr(fromPath.c_str(), name.c_str(), value.data(), value.size());
            if (n >= 0 || errno != ERANGE)
                break;
            value.resize(value.size() * 4);
        }
        if (n < 0) {
            all = false;
            continue;
        }
        if (::fsetxattr(toFd, name.c_str(), value.data(), std::size_t(n), 0) != 0 && name != "security.selinux")
            all = false;
    }
    if (!hadAcl && ::fremovexattr(toFd, kAclXattr) != 0 && errno != ENODATA && errno != ENOTSUP)
        all = false;
    return all;
}

WriteWay wayFor(const std::string &target, const struct stat &st)
{
    if (st.st_nlink > 1)
        return WriteWay::InPlace;
    if (::faccessat(AT_FDCWD, folderOf(target).c_str(), W_OK | X_OK, AT_EACCESS) != 0)
        return WriteWay::InPlace;
    if (::geteuid() != 0) {
        // Only the superuser may give a file away, or to a group we are not in.
        if (st.st_uid != ::geteuid() || !inOurGroups(st.st_gid))
            return WriteWay::InPlace;
        for (const std::string &name : xattrNames(target))
            if (xattrNeedsPrivilege(name))
                return WriteWay::InPlace;
    }
    return WriteWay::Replace;
}

bool openForReading(const std::string &path, int &fd, struct stat &st, std::string &error)
{
    // Non-blocking so that a FIFO without a writer cannot hang the caller.
    fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        error = describe("Cannot open", path, errno);
        return false;
    }
    if (::fstat(fd, &st) != 0) {
        error = describe("Cannot open", path, errno);
        ::close(fd);
        return false;
    }
    if (S_ISDIR(st.st_mode)) {
        error = describe("Cannot open", path, EISDIR);
        ::close(fd);
        return false;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return true;
}

// Reads up to `limit` bytes. `expected` (the size the file reports) sizes the one
// allocation; files that report no size (proc, pipes) or grow meanwhile are read on.
// Faulting in 4 KB pages dominated reading a 100 MB file (0.6 s, against 35 ms with
// huge pages); where the kernel offers them on request, ask for them.
void preferHugePages(char *data, std::size_t size)
{
    constexpr std::uintptr_t huge = 2 << 20;
    const auto begin = (reinterpret_cast<std::uintptr_t>(data) + huge - 1) & ~(huge - 1);
    const auto end = (reinterpret_cast<std::uintptr_t>(data) + size) & ~(huge - 1);
    if (end > begin)
        ::madvise(reinterpret_cast<void *>(begin), end - begin, MADV_HUGEPAGE);
}

bool readAtMost(int fd, std::size_t limit, std::size_t expected, std::string &out, int &code)
{
    out.clear();
    const std::size_t first = std::min(limit, expected);
    if (first >= kHugeRead) {
        out.reserve(first);
        preferHugePages(out.data(), first);
    }
    out.resize(first);
    std::size_t got = 0;
    for (;;) {
        if (got == out.size()) {
            if (got >= limit)
                break;
            char probe[65536];
            const ssize_t r = ::read(fd, probe, std::min(sizeof probe, limit - got));
            if (r < 0) {
                if (errno == EINTR)
                    continue;
                code = errno;
                return false;
            }
            if (r == 0)
                break;
            out.append(probe, std::size_t(r));
            got += std::size_t(r);
            continue;
        }
        const ssize_t r = ::read(fd, out.data() + got, std::min(out.size() - got, kMaxIo));
        if (r < 0) {
            if (errno == EINTR)
                continue;
            code = errno;
            return false;
        }
        if (r == 0)
            break;
        got += std::size_t(r);
    }
    out.resize(got);
    return true;
}

bool readPath(const std::string &path, std::size_t limit, std::string &out, std::string &error)
{
    int fd;
    struct stat st;
    if (!openForReading(path, fd, st, error))
        return false;
    const std::size_t expected = S_ISREG(st.st_mode) ? std::size_t(st.st_size) : 0;
    if (expected > 0)
        ::posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);
    int code = 0;
    const bool ok = readAtMost(fd, limit, expected, out, code);
    ::close(fd);
    if (!ok) {
        out.clear();
        error = describe("Cannot read", path, code);
    }
    return ok;
}

// Streams an open source file into the writer in large blocks.
bool pump(int fd, const std::string &src, AtomicFileWriter &writer, std::string &error)
{
    const std::size_t block = 4 * kWriteBuffer;
    std::unique_ptr<char[]> buf(new char[block]);
    for (;;) {
        const ssize_t r = ::read(fd, buf.get(), block);
        if (r < 0) {
            if (errno == EINTR)
                continue;
            error = describe("Cannot read", src, errno);
            return false;
        }
        if (r == 0)
            return true;
        if (!writer.write(buf.get(), std::size_t(r)))
            return true; // commit() reports the write failure
    }
}

// A new or renamed name is durable once its folder is flushed.
void syncFolder(const std::string &folder)
{
    trace("flush folder " + folder);
    const int dfd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
}

} // namespace

bool readFileBytes(const std::string &path, std::string &out, std::string &error)
{
    return readPath(path, std::string().max_size(), out, error);
}

bool readFilePrefix(const std::string &path, std::size_t maxBytes, std::string &out,
                    std::string &error)
{
    return readPath(path, maxBytes, out, error);
}

bool readFileChunks(const std::string &path, const std::function<bool(std::string_view)> &sink,
                    std::string &error, std::size_t blockSize)
{
    blockSize = std::max<std::size_t>(blockSize, 1);
    std::unique_ptr<char[]> block;
    return readFileInto(
        path,
        [&](std::size_t) {
            if (!block)
                block.reset(new char[blockSize]);
            return block.get();
        },
        sink, error, blockSize);
}

bool readFileInto(const std::string &path, const std::function<char *(std::size_t)> &room,
                  const std::function<bool(std::string_view)> &sink, std::string &error,
                  std::size_t blockSize)
{
    int fd;
    struct stat st;
    if (!openForReading(path, fd, st, error))
        return false;
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);
    blockSize = std::max<std::size_t>(blockSize, 1);
    const auto expected = static_cast<std::uint64_t>(std::max<off_t>(st.st_size, 0));
    std::uint64_t done = 0;
    for (;;) {
        // Room for what the file still holds, then a little to see its end (or what it grew by),
        // so memory sized for the file is enough. A file that reports no size gets whole blocks.
        const std::size_t want = done < expected ? static_cast<std::size_t>(std::min<std::uint64_t>(blockSize, expected - done))
                                 : expected > 0  ? std::min<std::size_t>(blockSize, 64 << 10)
                                                 : blockSize;
        char *const block = room(want);
        if (!block) {
            error = "Cannot read " + quoted(path) + ": there is not enough memory to hold it";
            ::close(fd);
            return false;
        }
        // Fill the block before handing it on, so the sink sees few, full pieces.
        std::size_t got = 0;
        bool end = false;
        while (got < want) {
            const ssize_t r = ::read(fd, block + got, want - got);
            if (r < 0 && errno == EINTR)
                continue;
            if (r < 0) {
                error = describe("Cannot read", path, errno);
                ::close(fd);
                return false;
            }
            if (r == 0) {
                end = true;
                break;
            }
            got += std::size_t(r);
        }
        done += got;
        if (got > 0 && !sink(std::string_view(block, got)))
            break;
        if (end)
            break;
    }
    ::close(fd);
    return true;
}

bool readRegularFile(const std::string &path, std::uint64_t maxBytes, std::string &out, std::string &error,
                     OverLimit over)
{
    out.clear();
    // Looked at before it is opened: opening a device can already do something.
    struct stat before;
    if (::stat(path.c_str(), &before) != 0) {
        error = describe("Cannot open", path, errno);
        return false;
    }
    auto refused = [&](const struct stat &st) {
        if (!S_ISREG(st.st_mode)) {
            error = "Cannot open " + quoted(path) + ": it is not a regular file";
            return true;
        }
        if (over == OverLimit::Refuse && std::uint64_t(st.st_size) > maxBytes) {
            error = "Cannot open " + quoted(path) + ": it is larger than " + std::to_string(maxBytes) + " bytes";
            return true;
        }
        return false;
    };
    if (refused(before))
        return false;
    int fd;
    struct stat st;
    if (!openForReading(path, fd, st, error))
        return false;
    // The open file itself decides: the name may have been given to something else meanwhile.
    if (refused(st)) {
        ::close(fd);
        return false;
    }
    int code = 0;
    const std::size_t limit = std::size_t(std::min<std::uint64_t>(maxBytes, std::string().max_size()));
    const bool ok = readAtMost(fd, limit, std::size_t(st.st_size), out, code);
    ::close(fd);
    if (!ok) {
        out.clear();
        error = describe("Cannot read", path, code);
    }
    return ok;
}

std::optional<std::uint64_t> regularFileSize(const std::string &path)
{
    struct stat st;
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    return std::uint64_t(st.st_size);
}

std::optional<FileStamp> fileStamp(const std::string &path)
{
    struct stat st;
    if (::stat(path.c_str(), &st) != 0)
        return std::nullopt;
    FileStamp s;
    s.device = std::uint64_t(st.st_dev);
    s.inode = std::uint64_t(st.st_ino);
    s.size = std::uint64_t(st.st_size);
    s.mtimeSec = std::int64_t(st.st_mtim.tv_sec);
    s.mtimeNsec = std::int64_t(st.st_mtim.tv_nsec);
    s.regular = S_ISREG(st.st_mode);
    return s;
}

std::optional<std::uint64_t> availableMemory()
{
    std::string info, error;
    if (!readFilePrefix("/proc/meminfo", 16384, info, error))
        return std::nullopt;
    const auto field = [&](const char *key) -> std::optional<std::uint64_t> {
        const auto at = info.find(key);
        if (at == std::string::npos)
            return std::nullopt;
        unsigned long long kb = 0;
        if (std::sscanf(info.c_str() + at + std::strlen(key), " %llu", &kb) != 1)
            return std::nullopt;
        return std::uint64_t(kb) * 1024;
    };
    const auto available = field("MemAvailable:");
    if (!available)
        return std::nullopt;
    return *available + field("SwapFree:").value_or(0);
}

LoadCheck checkLoadable(const std::string &path, std::uint64_t editorLimit)
{
    LoadCheck c;
    struct stat st;
    if (::stat(path.c_str(), &st) != 0)
        return c;
    if (S_ISDIR(st.st_mode))
        c.problem = LoadProblem::Folder;
    else if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode))
        c.problem = LoadProblem::Device;
    else if (S_ISFIFO(st.st_mode))
        c.problem = LoadProblem::Fifo;
    else if (S_ISSOCK(st.st_mode))
        c.problem = LoadProblem::Socket;
    else if (!S_ISREG(st.st_mode))
        c.problem = LoadProblem::NotRegular;
    if (c.problem != LoadProblem::None)
        return c;
    c.size = std::uint64_t(st.st_size);
    if (c.size > editorLimit) {
        c.problem = LoadProblem::TooBigForEditor;
        c.limit = editorLimit;
        return c;
    }
    // The editor keeps a style byte beside every text byte.
    const auto memory = availableMemory();
    if (memory && c.size > *memory / 2) {
        c.problem = LoadProblem::TooBigForMemory;
        c.limit = *memory;
    }
    return c;
}

WriteWay chooseWriteWay(const std::string &path)
{
    std::string target;
    int code = 0;
    if (!resolveLinks(path, target, code))
        return WriteWay::Replace;
    struct stat st;
    if (::stat(target.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return WriteWay::Replace;
    return wayFor(target, st);
}

AtomicFileWriter::~AtomicFileWriter() { abort(); }

bool AtomicFileWriter::open(const std::string &path, std::string &error,
                            const AtomicWriteOptions &options)
{
    abort();
    path_ = path;
    int code = 0;
    std::string target = path;
    if (options.followSymlink && !resolveLinks(path, target, code)) {
        error = describe("Cannot write", path, code);
        return false;
    }
    const std::string name = nameOf(target);
    if (name.empty()) {
        error = describe("Cannot write", path, EISDIR);
        return false;
    }
    const std::string folder = folderOf(target);

    struct stat existing;
    const bool exists = options.followSymlink ? ::stat(target.c_str(), &existing) == 0
                                              : ::lstat(target.c_str(), &existing) == 0;
    const bool existingFile = exists && S_ISREG(existing.st_mode);
    if (exists && S_ISDIR(existing.st_mode)) {
        error = describe("Cannot write", path, EISDIR);
        return false;
    }
    if (exists && options.followSymlink) {
        if (!existingFile) {
            // Renaming over a device or a pipe would replace it, not write to it.
            error = "Cannot write " + quoted(path) + ": not a regular file";
            return false;
        }
        // A file the user may not write stays unwritten, even where its folder would allow the rename.
        if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) {
            error = describe("Cannot write", path, errno);
            return false;
        }
    }
    // A save over an existing file keeps everything that file is, or writes into it.
    const bool saveOver = existingFile && options.followSymlink && !options.attributesFrom;
    target_ = target;
    if (saveOver && wayFor(target, existing) == WriteWay::InPlace)
        return openInPlace(error, options.expectedSize);

    const struct stat *attrs = options.attributesFrom ? options.attributesFrom
                               : existingFile         ? &existing
                                                      : nullptr;
    const std::string attrsPath = options.attributesFrom ? options.attributesPath : existingFile ? target : std::string();
    removeStaleTemporaries(folder, name);
    // Never more open than the final permissions, even while the file is empty; a new
    // file gets 0666 less the umask (and the folder's default ACL) from the kernel.
    const mode_t createMode = attrs ? (attrs->st_mode & 0777) : 0666;
    if (!openTemporary(folder, name, createMode, error)) {
        target_.clear();
        return false;
    }
    folder_ = folder;
    name_ = name;
    if (attrs) {
        attributes_ = *attrs;
        // Owner, group and attributes before any data, so the file is never more open than the old one.
        bool kept = ::fchown(fd_, attrs->st_uid, attrs->st_gid) == 0;
        if (!attrsPath.empty())
            kept = copyXattrs(attrsPath, fd_) && kept;
        ::fchmod(fd_, attrs->st_mode & 07777);
        if (!kept && saveOver) {
            abort();
            path_ = path;
            target_ = target;
            return openInPlace(error, options.expectedSize);
        }
    }
    keepTimes_ = options.attributesFrom != nullptr;
    return true;
}

bool AtomicFileWriter::openInPlace(std::string &error, std::optional<std::uint64_t> expectedSize)
{
    // Read and write: the old bytes are copied aside from the file itself.
    fd_ = ::open(target_.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    struct stat st;
    if (fd_ < 0 || ::fstat(fd_, &st) != 0) {
        error = describe("Cannot write", path_, errno);
        abort();
        return false;
    }
    inPlace_ = true;
    oldSize_ = std::uint64_t(st.st_size);
    if (!keepOldBytes(error)) {
        abort();
        return false;
    }
    // Space for the new content before its first byte lands; filesystems without fallocate go on.
    if (expectedSize && *expectedSize > oldSize_
        && ::fallocate(fd_, FALLOC_FL_KEEP_SIZE, 0, off_t(*expectedSize)) != 0
        && errno != EOPNOTSUPP && errno != ENOSYS && errno != EINVAL) {
        error = describe("Cannot write", path_, errno);
        abort();
        return false;
    }
    return true;
}

std::string keptCopyStateFolder()
{
    const char *home = std::getenv("TAVRO_HOME");
    if (home && home[0] == '/')
        return home;
    const char *state = std::getenv("XDG_STATE_HOME");
    if (state && state[0] == '/')
        return std::string(state) + "/tavro";
    const char *user = std::getenv("HOME");
    return std::string(user && *user ? user : "/") + "/.local/state/tavro";
}

bool AtomicFileWriter::copyOldBytesTo(const std::string &folder, const std::string &name, bool sideNote, int &code)
{
    // Both names are made new, never through a link and never over a file that is there (not
    // ours to truncate): a taken name moves on to the next number.
    int noteFd = -1;
    code = EEXIST;
    for (int n = 1; n <= kKeptCopiesMax && keptFd_ < 0; ++n) {
        const std::string path = folder + "/" + name + keptNumber(n);
        const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            code = errno;
            return false;
        }
        if (sideNote) {
            noteFd = ::open((path + ".path").c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
            if (noteFd < 0) {
                const int err = errno;
                ::unlink(path.c_str());
                ::close(fd);
                if (err == EEXIST)
                    continue;
                code = err;
                return false;
            }
            keptNotePath_ = path + ".path";
        }
        keptFd_ = fd;
        keptPath_ = path;
    }
    if (keptFd_ < 0)
        return false;
    // Held while this writer lives: a copy nobody holds was left by a writer that was cut short.
    ::flock(keptFd_, LOCK_EX);
    auto fail = [&](int err) {
        code = err;
        if (noteFd >= 0)
            ::close(noteFd);
        dropKeptCopy();
        return false;
    };
    std::unique_ptr<char[]> block(new char[kWriteBuffer]);
    for (std::uint64_t at = 0; at < oldSize_;) {
        const ssize_t r = ::pread(fd_, block.get(), std::size_t(std::min<std::uint64_t>(kWriteBuffer, oldSize_ - at)),
                                  off_t(at));
        if (r < 0 && errno == EINTR)
            continue;
        if (r <= 0)
            return fail(r < 0 ? errno : EIO);
        for (ssize_t done = 0; done < r;) {
            const ssize_t w = ::write(keptFd_, block.get() + done, std::size_t(r - done));
            if (w < 0 && errno == EINTR)
                continue;
            if (w <= 0)
                return fail(w < 0 ? errno : EIO);
            done += w;
        }
        at += std::uint64_t(r);
    }
    if (!flushData(keptFd_))
        return fail(errno);
    if (noteFd >= 0) {
        const std::string note = target_ + "\n";
        const bool noted = ::write(noteFd, note.data(), note.size()) == ssize_t(note.size()) && flushData(noteFd);
        const int noteErr = errno;
        ::close(noteFd);
        noteFd = -1;
        if (!noted)
            return fail(noteErr != 0 ? noteErr : EIO);
    }
    syncFolder(folder);
    return true;
}

// The user's own folder that no one else may write, and no link.
static bool privateFolder(const std::string &folder)
{
    struct stat st;
    return ::lstat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid()
        && (st.st_mode & 022) == 0;
}

bool AtomicFileWriter::keepOldBytes(std::string &error)
{
    if (oldSize_ == 0)
        return true; // nothing to lose: undoing is cutting the file back to nothing
    const std::string name = keptName(nameOf(target_));
    int code = 0;
    if (copyOldBytesTo(folderOf(target_), "." + name, false, code))
        return true;
    // The folder refuses the copy (no room, no right to create files): the user's state folder takes it.
    const std::string state = keptCopyStateFolder();
    // Private, like the rest of the user's state: made one level at a time.
    for (std::size_t slash = state.find('/', 1);; slash = state.find('/', slash + 1)) {
        ::mkdir(state.substr(0, slash).c_str(), 0700);
        if (slash == std::string::npos)
            break;
    }
    if (!privateFolder(state)) {
        error = "Cannot keep a copy of " + quoted(path_) + ": " + quoted(state)
            + " is not a private folder of this user (needed before writing it in place)";
        return false;
    }
    if (copyOldBytesTo(state, name, true, code))
        return true;
    error = describe("Cannot keep a copy of", path_, code) + " (needed before writing it in place)";
    return false;
}

// Puts the old bytes and size back; true when the file is whole again.
bool AtomicFileWriter::restoreOldBytes()
{
    if (keptFd_ < 0 && oldSize_ > 0)
        return false;
    std::unique_ptr<char[]> block(new char[kWriteBuffer]);
    for (std::uint64_t at = 0; at < oldSize_;) {
        const ssize_t r = ::pread(keptFd_, block.get(), std::size_t(std::min<std::uint64_t>(kWriteBuffer, oldSize_ - at)),
                                  off_t(at));
        if (r < 0 && errno == EINTR)
            continue;
        if (r <= 0)
            return false;
        for (ssize_t done = 0; done < r;) {
            const ssize_t w = ::pwrite(fd_, block.get() + done, std::size_t(r - done), off_t(at) + done);
            if (w < 0 && errno == EINTR)
                continue;
            if (w <= 0)
                return false;
            done += w;
        }
        at += std::uint64_t(r);
    }
    if (::ftruncate(fd_, off_t(oldSize_)) != 0)
        return false;
    return ::fsync(fd_) == 0 || errno == EINVAL || errno == ENOTSUP;
}

void AtomicFileWriter::dropKeptCopy()
{
    if (keptFd_ >= 0)
        ::close(keptFd_);
    keptFd_ = -1;
    if (!keptPath_.empty())
        ::unlink(keptPath_.c_str());
    if (!keptNotePath_.empty())
        ::unlink(keptNotePath_.c_str());
    keptPath_.clear();
    keptNotePath_.clear();
}

// A failed in-place write: the old content goes back; only if that fails too does the copy stay.
bool AtomicFileWriter::failInPlace(std::string &error, int code)
{
    error = describe("Cannot write", path_, code);
    if (!restoreOldBytes()) {
        error += "; its old content is kept in " + quoted(keptPath_);
        keptPath_.clear();
        keptNotePath_.clear();
    }
    written_ = 0; // put back (or kept): abort() has nothing left to undo
    abort();
    return false;
}

bool AtomicFileWriter::openTemporary(const std::string &folder, const std::string &name, mode_t mode,
                                     std::string &error)
{
    // An unnamed file leaves nothing behind when the program is killed before it is linked in.
    if (!g_namedTemps.load() && ::access("/proc/self/fd", X_OK) == 0) {
        fd_ = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
        if (fd_ >= 0) {
            unnamed_ = true;
            ::flock(fd_, LOCK_EX);
            return true;
        }
        if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
            error = describe("Cannot create a file in the folder", folder, errno);
            return false;
        }
    }
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempPath_ = tempNameBeside(folder, name);
        fd_ = ::open(tempPath_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd_ >= 0 || errno != EEXIST)
            break;
    }
    if (fd_ < 0) {
        const int err = errno;
        tempPath_.clear();
        error = describe("Cannot create a file in the folder", folder, err);
        return false;
    }
    ::flock(fd_, LOCK_EX);
    return true;
}

bool AtomicFileWriter::linkTemporary(std::string &error)
{
    char self[64];
    std::snprintf(self, sizeof self, "/proc/self/fd/%d", fd_);
    trace("link");
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempPath_ = tempNameBeside(folder_, name_);
        if (::linkat(AT_FDCWD, self, AT_FDCWD, tempPath_.c_str(), AT_SYMLINK_FOLLOW) == 0)
            return true;
        const int err = errno;
        if (err != EEXIST) {
            if (::linkat(fd_, "", AT_FDCWD, tempPath_.c_str(), AT_EMPTY_PATH) == 0)
                return true;
            tempPath_.clear();
            error = describe("Cannot write", path_, err);
            return false;
        }
    }
    tempPath_.clear();
    error = describe("Cannot write", path_, EEXIST);
    return false;
}

bool AtomicFileWriter::writeOut(const char *data, std::size_t size)
{
    while (size > 0) {
        std::size_t chunk = std::min(size, kMaxIo);
        if (g_failArmed.load()) {
            const std::uint64_t limit = g_failAfter.load();
            if (written_ >= limit) {
                failure_ = g_failCode.load();
                return false;
            }
            chunk = std::size_t(std::min<std::uint64_t>(chunk, limit - written_));
        }
        const ssize_t r = ::write(fd_, data, chunk);
        if (r < 0) {
            if (errno == EINTR)
                continue;
            failure_ = errno;
            return false;
        }
        if (r == 0) {
            failure_ = EIO;
            return false;
        }
        data += r;
        size -= std::size_t(r);
        written_ += std::uint64_t(r);
    }
    return true;
}

bool AtomicFileWriter::flushBuffer()
{
    if (buffer_.empty())
        return true;
    const bool ok = writeOut(buffer_.data(), buffer_.size());
    buffer_.clear();
    return ok;
}

bool AtomicFileWriter::write(const char *data, std::size_t size)
{
    if (fd_ < 0 || failure_ != 0)
        return false;
    if (buffer_.size() + size > kWriteBuffer && !flushBuffer())
        return false;
    if (size >= kWriteBuffer)
        return writeOut(data, size);
    if (buffer_.capacity() < kWriteBuffer)
        buffer_.reserve(kWriteBuffer);
    buffer_.append(data, size);
    return true;
}

bool AtomicFileWriter::commit(std::string &error)
{
    if (fd_ < 0) {
        error = describe("Cannot write", path_, EBADF);
        abort();
        return false;
    }
    if (failure_ == 0)
        flushBuffer();
    // The test hook's disk fails at the flush too when the whole file reached its limit.
    if (failure_ == 0 && g_failArmed.load() && written_ >= g_failAfter.load())
        failure_ = g_failCode.load();
    if (inPlace_) {
        if (failure_ != 0)
            return failInPlace(error, failure_);
        // The old content may be longer; only what was written stays, and it is on disk before we say so.
        if (::ftruncate(fd_, off_t(written_)) != 0)
            return failInPlace(error, errno);
        trace("flush file");
        if (::fsync(fd_) != 0 && errno != EINVAL && errno != ENOTSUP)
            return failInPlace(error, errno);
        // Flushed: the new content is whole and the copy goes.
        const int closed = ::close(fd_);
        const int closeErr = errno;
        fd_ = -1;
        abort();
        if (closed != 0 && closeErr != EINTR) {
            error = describe("Cannot write", path_, closeErr);
            return false;
        }
        return true;
    }
    if (failure_ != 0) {
        error = describe("Cannot write", path_, failure_);
        abort();
        return false;
    }
    // After the last write, which clears set-user-ID and set-group-ID; owner before
    // mode, as a change of owner clears them too.
    if (attributes_) {
        if (::fchown(fd_, attributes_->st_uid, attributes_->st_gid) != 0) {
            // Only the superuser may give a file away; the file stays ours.
        }
        ::fchmod(fd_, attributes_->st_mode & 07777);
    }
    if (keepTimes_) {
        const struct timespec times[2] = {attributes_->st_atim, attributes_->st_mtim};
        ::futimens(fd_, times);
    }
    // The data is on disk before any name shows it: a crash then leaves the old file or the
    // whole new one, also where no old file is replaced (a new name, a file system that does
    // not order a rename after the data it replaces).
    if (!flushData(fd_)) {
        error = describe("Cannot write", path_, errno);
        abort();
        return false;
    }
    if (unnamed_ && !linkTemporary(error)) {
        abort();
        return false;
    }
    const int closed = ::close(fd_);
    const int closeErr = errno;
    fd_ = -1;
    if (closed != 0 && closeErr != EINTR) {
        error = describe("Cannot write", path_, closeErr);
        abort();
        return false;
    }
    trace("rename");
    if (::rename(tempPath_.c_str(), target_.c_str()) != 0) {
        error = describe("Cannot replace", path_, errno);
        abort();
        return false;
    }
    tempPath_.clear();
    syncFolder(folderOf(target_));
    abort(); // resets the rest
    return true;
}

void AtomicFileWriter::abort()
{
    // A writer given up after writing into the file puts the old content back first.
    if (inPlace_ && fd_ >= 0 && written_ > 0 && !restoreOldBytes()) {
        keptPath_.clear();
        keptNotePath_.clear();
    }
    dropKeptCopy();
    oldSize_ = 0;
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    if (!tempPath_.empty())
        ::unlink(tempPath_.c_str());
    tempPath_.clear();
    target_.clear();
    folder_.clear();
    name_.clear();
    inPlace_ = false;
    unnamed_ = false;
    buffer_.clear();
    buffer_.shrink_to_fit();
    failure_ = 0;
    written_ = 0;
    attributes_.reset();
    keepTimes_ = false;
}

bool writeFileAtomic(const std::string &path, std::string_view bytes, std::string &error)
{
    const std::string_view one[] = {bytes};
    return writeFileAtomic(path, std::span<const std::string_view>(one), error);
}

bool writeFileAtomic(const std::string &path, std::span<const std::string_view> pieces,
                     std::string &error)
{
    AtomicWriteOptions options;
    options.expectedSize = 0;
    for (std::string_view piece : pieces)
        *options.expectedSize += piece.size();
    AtomicFileWriter writer;
    if (!writer.open(path, error, options))
        return false;
    for (std::string_view piece : pieces)
        if (!writer.write(piece))
            break;
    return writer.commit(error);
}

bool copyFileBytes(const std::string &src, const std::string &dst, std::string &error)
{
    int fd;
    struct stat st;
    if (!openForReading(src, fd, st, error))
        return false;
    AtomicWriteOptions options;
    options.attributesFrom = &st;
    options.attributesPath = src;
    AtomicFileWriter writer;
    bool ok = writer.open(dst, error, options) && pump(fd, src, writer, error);
    ::close(fd);
    return ok && writer.commit(error);
}

// The old name's removal and the new name are durable once both folders are flushed.
static void syncFoldersOfMove(const std::string &src, const std::string &dst)
{
    syncFolder(folderOf(dst));
    if (folderOf(src) != folderOf(dst))
        syncFolder(folderOf(src));
}

bool moveFile(const std::string &src, const std::string &dst, std::string &error)
{
    trace("rename");
    if (::rename(src.c_str(), dst.c_str()) == 0) {
        syncFoldersOfMove(src, dst);
        return true;
    }
    const int code = errno;
    const std::string what = "Cannot move " + quoted(src) + " to";
    if (code != EXDEV) {
        error = describe(what.c_str(), dst, code);
        return false;
    }
    struct stat st;
    if (::lstat(src.c_str(), &st) != 0) {
        error = describe(what.c_str(), dst, errno);
        return false;
    }
    if (!S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode)) {
        error = describe(what.c_str(), dst, code);
        return false;
    }
    // The source must be removable before the target is replaced, or the move would
    // end half done with the old target already gone.
    if (::faccessat(AT_FDCWD, folderOf(src).c_str(), W_OK, AT_EACCESS) != 0) {
        error = describe(what.c_str(), dst, errno);
        return false;
    }

    if (S_ISLNK(st.st_mode)) {
        std::string link;
        if (!readLink(src, link)) {
            error = describe(what.c_str(), dst, errno);
            return false;
        }
        std::string temp;
        int made = -1;
        for (int attempt = 0; attempt < 100 && made != 0; ++attempt) {
            temp = tempNameBeside(folderOf(dst), nameOf(dst));
            made = ::symlink(link.c_str(), temp.c_str());
            if (made != 0 && errno != EEXIST)
                break;
        }
        if (made != 0) {
            error = describe(what.c_str(), dst, errno);
            return false;
        }
        trace("rename");
        if (::rename(temp.c_str(), dst.c_str()) != 0) {
            error = describe(what.c_str(), dst, errno);
            ::unlink(temp.c_str());
            return false;
        }
    } else {
        int fd;
        struct stat opened;
        if (!openForReading(src, fd, opened, error))
            return false;
        AtomicWriteOptions options;
        options.followSymlink = false; // a move replaces whatever is at dst, links included
        options.attributesFrom = &opened;
        options.attributesPath = src;
        AtomicFileWriter writer;
        const bool ok = writer.open(dst, error, options) && pump(fd, src, writer, error);
        ::close(fd);
        if (!ok || !writer.commit(error))
            return false;
    }
    if (::unlink(src.c_str()) != 0) {
        error = describe("Cannot remove", src, errno);
        return false;
    }
    syncFoldersOfMove(src, dst);
    return true;
}

// ---- Kept copies left behind -------------------------------------------------------------

namespace {

// A kept copy at path that is the user's own regular file and that no writer holds now.
std::optional<KeptCopy> unheldCopy(const std::string &path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct stat st;
    std::optional<KeptCopy> copy;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid()
        && ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        copy.emplace();
        copy->path = path;
        copy->size = std::uint64_t(st.st_size);
        copy->mtimeSec = std::int64_t(st.st_mtim.tv_sec);
    }
    ::close(fd);
    return copy;
}

// The file a state-folder note names; nullopt for anything that is not such a note.
std::optional<std::string> noteTarget(const std::string &notePath)
{
    const int fd = ::open(notePath.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct stat st;
    std::string text;
    int code = 0;
    const bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid()
        && readAtMost(fd, 65536, std::size_t(st.st_size), text, code);
    ::close(fd);
    if (!ok || text.size() < 3 || text[0] != '/' || text.back() != '\n')
        return std::nullopt;
    text.pop_back();
    if (text.find('\n') != std::string::npos)
        return std::nullopt;
    return text;
}

// "<name>.tavro-old" or "<name>.tavro-old.N" (N from 2 to the last number a writer takes).
bool isKeptName(std::string_view entry, std::string_view base)
{
    if (!entry.starts_with(base))
        return false;
    const std::string_view rest = entry.substr(base.size());
    if (rest.empty())
        return true;
    if (rest.size() < 2 || rest[0] != '.' || rest[1] == '0')
        return false;
    int n = 0;
    for (char c : rest.substr(1)) {
        if (c < '0' || c > '9' || n > kKeptCopiesMax)
            return false;
        n = n * 10 + (c - '0');
    }
    return n >= 2 && n <= kKeptCopiesMax;
}

// The state folder's copies whose note names `file` (every one when file is empty).
std::vector<KeptCopy> stateFolderCopies(const std::string &file, const std::string &base)
{
    std::vector<KeptCopy> found;
    const std::string state = keptCopyStateFolder();
    DIR *dir = ::opendir(state.c_str());
    if (!dir)
        return found;
    std::vector<std::string> notes;
    while (const dirent *entry = ::readdir(dir)) {
        const std::string_view n(entry->d_name);
        if (n.ends_with(".path"))
            notes.emplace_back(n.substr(0, n.size() - 5));
    }
    ::closedir(dir);
    std::sort(notes.begin(), notes.end());
    for (const std::string &copyName : notes) {
        const std::size_t tag = copyName.rfind(kKeptTag);
        if (tag == std::string::npos || !isKeptName(copyName, copyName.substr(0, tag + std::strlen(kKeptTag))))
            continue;
        if (!base.empty() && !isKeptName(copyName, base))
            continue;
        const auto target = noteTarget(state + "/" + copyName + ".path");
        if (!target || (!file.empty() && *target != file))
            continue;
        if (auto copy = unheldCopy(state + "/" + copyName)) {
            copy->file = *target;
            copy->note = state + "/" + copyName + ".path";
            found.push_back(std::move(*copy));
        }
    }
    return found;
}

} // namespace

std::vector<KeptCopy> findKeptCopies(const std::string &path)
{
    std::vector<KeptCopy> found;
    std::string target;
    int code = 0;
    if (!resolveLinks(path, target, code) || nameOf(target).empty())
        return found;
    const std::string base = keptName(nameOf(target));
    const std::string folder = folderOf(target);
    for (int n = 1; n <= kKeptCopiesMax; ++n)
        if (auto copy = unheldCopy(folder + "/." + base + keptNumber(n))) {
            copy->file = target;
            found.push_back(std::move(*copy));
        }
    for (KeptCopy &copy : stateFolderCopies(target, base))
        found.push_back(std::move(copy));
    return found;
}

std::vector<KeptCopy> keptCopiesInStateFolder() { return stateFolderCopies(std::string(), std::string()); }

bool readKeptCopy(const KeptCopy &copy, std::string &out, std::string &error)
{
    const int fd = ::open(copy.path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    struct stat st;
    if (fd < 0 || ::fstat(fd, &st) != 0) {
        error = describe("Cannot read", copy.path, errno);
        if (fd >= 0)
            ::close(fd);
        return false;
    }
    if (!S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) {
        ::close(fd);
        error = "Cannot read " + quoted(copy.path) + ": it is not a file of this user";
        return false;
    }
    int code = 0;
    const bool ok = readAtMost(fd, std::string().max_size(), std::size_t(st.st_size), out, code);
    ::close(fd);
    if (!ok)
        error = describe("Cannot read", copy.path, code);
    return ok;
}

bool removeKeptCopy(const KeptCopy &copy, std::string &error)
{
    if (::unlink(copy.path.c_str()) != 0 && errno != ENOENT) {
        error = describe("Cannot remove", copy.path, errno);
        return false;
    }
    if (!copy.note.empty())
        ::unlink(copy.note.c_str());
    syncFolder(folderOf(copy.path));
    return true;
}

namespace fileio_test {

void failWritesAfter(std::uint64_t bytes, int errorCode)
{
    g_failAfter = bytes;
    g_failCode = errorCode;
    g_failArmed = true;
}

void stopFailingWrites() { g_failArmed = false; }

void useNamedTemporaryFiles(bool on) { g_namedTemps = on; }

void traceDurability(bool on)
{
    g_trace.clear();
    g_tracing = on;
}

std::vector<std::string> durabilityTrace() { return g_trace; }

} // namespace fileio_test

} // namespace tavro
