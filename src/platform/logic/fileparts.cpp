// What the file code shares: names and links of paths, its error lines, opening and reading a file, flushes.
#include "platform/logic/fileparts.h"

#include "platform/logic/diskseam.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/random.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace tavro::fileparts {

namespace {

// Bounds the walk in resolveLinks: a chain of 40 links is followed, and a path still naming a link
// after that fails with ELOOP.
constexpr int kMaxLinkHops = 40;
// Reads of at least this many bytes reserve their whole buffer first and ask for huge pages on it.
constexpr std::size_t kHugeRead = 8 << 20;
constexpr char kTempTag[] = ".tavro-";

// Gives kTempRandom letters or digits, each byte mapped into the 62-character alphabet by
// remainder. When getrandom fails or comes back short without blocking, a seeded generator fills
// the bytes instead; the counter keeps calls within the same process and second from getting the
// same seed.
std::string randomSuffix()
{
    static const char alphabet[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    unsigned char raw[kTempRandom];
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

// Faulting in 4 KB pages dominated reading a 100 MB file (0.6 s, against 35 ms with
// huge pages); where the kernel offers them on request, ask for them.
void preferHugePages(char *data, std::size_t size)
{
    // begin rounds the buffer start up to a 2 MB boundary and end rounds its end down, so only
    // whole huge pages inside the buffer are advised: data at 3 MB with size 8 MB gives 4 MB to 10
    // MB. A buffer holding no aligned 2 MB span gets no advice.
    constexpr std::uintptr_t huge = 2 << 20;
    const auto begin = (reinterpret_cast<std::uintptr_t>(data) + huge - 1) & ~(huge - 1);
    const auto end = (reinterpret_cast<std::uintptr_t>(data) + size) & ~(huge - 1);
    if (end > begin)
        ::madvise(reinterpret_cast<void *>(begin), end - begin, MADV_HUGEPAGE);
}

// Checks the effective group first, then the supplementary list, whose length getgroups(0)
// reports. If the second call fails (say, the list grew in between), the group counts as not ours.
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

// The kernel labels every new file itself; any other attribute of these namespaces needs privilege.
bool xattrNeedsPrivilege(const std::string &name)
{
    // security.selinux is left out because the kernel gives every new file a label of its own.
    return name.starts_with("trusted.") || (name.starts_with("security.") && name != "security.selinux");
}

} // namespace

std::string quoted(const std::string &path) { return "\"" + path + "\""; }

std::string describe(const char *what, const std::string &path, int code)
{
    return std::string(what) + " " + quoted(path) + ": " + std::strerror(code);
}

// Trailing slashes are skipped first: "a/b/" gives "a", "name" gives ".", and "/x" and "/" give
// "/".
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

// Unlike folderOf, trailing slashes are not skipped, so "a/b/" gives an empty name.
std::string nameOf(const std::string &path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// readlink neither ends its result with a null nor reports a cut, so a result that fills the
// buffer is read again with a buffer twice the size.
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

// Only the last component is resolved; links in the folders above it are left to the kernel. A
// failed lstat ends the walk with success, so a dangling link resolves to the missing file it
// names. Relative link text is joined to the link's own folder.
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

std::string tempPrefix(const std::string &name)
{
    // Keeps the whole temporary name within kNameMax characters: a dot, the cut name, the tag and
    // kTempRandom random characters.
    const std::size_t room = kNameMax - 1 - (sizeof kTempTag - 1) - kTempRandom;
    return "." + name.substr(0, room) + kTempTag;
}

std::string tempNameBeside(const std::string &folder, const std::string &name)
{
    return folder + "/" + tempPrefix(name) + randomSuffix();
}

// A filesystem that cannot flush (EINVAL, ENOTSUP) counts as flushed, so saving there does not
// fail.
bool flushData(int fd) { return disk::fdatasync(fd) == 0 || errno == EINVAL || errno == ENOTSUP; }

// Flushes the folder so a new name or a rename in it lasts. A folder that cannot be opened is
// skipped without an error.
void syncFolder(const std::string &folder)
{
    const int dfd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        disk::fsyncFolder(dfd, folder);
        ::close(dfd);
    }
}

// Only folders are refused here; devices and sockets are left to the caller. O_NONBLOCK is cleared
// again after the checks, so later reads wait as usual.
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

// Fills a buffer of min(limit, expected) bytes in pieces of at most kMaxIo, then reads on through
// a 64 KB probe until end of file or the limit. A file that shrank is cut to what was read, and
// EINTR retries. Example: limit 10, expected 4, the file really 12 bytes: 4 bytes are read into
// the buffer, then a probe of 6 reaches the limit, giving 10 bytes.
bool readAtMost(int fd, std::size_t limit, std::size_t expected, std::string &out, int &code)
{
    out.clear();
    const std::size_t first = std::min(limit, expected);
    if (first >= kHugeRead) {
        // reserve allocates without touching the pages, so the advice comes before the zero fill
        // from resize faults them in.
        out.reserve(first);
        preferHugePages(out.data(), first);
    }
    out.resize(first);
    std::size_t got = 0;
    for (;;) {
        // Past what the size promised, the file grew: read on in small pieces up to the limit.
        const bool growing = got == out.size();
        if (growing && got >= limit)
            break;
        char probe[65536];
        char *into = growing ? probe : out.data() + got;
        const std::size_t room = growing ? std::min(sizeof probe, limit - got) : std::min(out.size() - got, kMaxIo);
        const ssize_t r = ::read(fd, into, room);
        if (r < 0) {
            if (errno == EINTR)
                continue;
            code = errno;
            return false;
        }
        if (r == 0)
            break;
        if (growing)
            out.append(probe, std::size_t(r));
        got += std::size_t(r);
    }
    out.resize(got);
    return true;
}

// listxattr follows links and returns names separated by nulls. On ERANGE the buffer grows
// fourfold; any other error gives an empty list.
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

// Tests run in turn: hard links, then whether the folder lets the effective ids create files, then
// owner, group and privileged attributes. The superuser skips the last group of tests, since it
// may give files away and set any attribute.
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

} // namespace tavro::fileparts
