// The old bytes a write in place keeps aside until the new ones are on disk, and the copies a
// cut-short write left behind: found, read and removed again.
#include "platform/logic/fileio.h"

#include "platform/logic/fileparts.h"
#include "platform/logic/ownfiles.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/file.h>
#include <unistd.h>

namespace tavro {

using namespace fileparts;

namespace {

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

// Copies size bytes from one file to the other, both from their start; false with code on failure.
bool copyBytes(int from, int to, std::uint64_t size, int &code)
{
    std::unique_ptr<char[]> block(new char[kWriteBuffer]);
    for (std::uint64_t at = 0; at < size;) {
        const ssize_t r = ::pread(from, block.get(), std::size_t(std::min<std::uint64_t>(kWriteBuffer, size - at)),
                                  off_t(at));
        if (r < 0 && errno == EINTR)
            continue;
        if (r <= 0) {
            code = r < 0 ? errno : EIO;
            return false;
        }
        for (ssize_t done = 0; done < r;) {
            const ssize_t w = ::pwrite(to, block.get() + done, std::size_t(r - done), off_t(at) + done);
            if (w < 0 && errno == EINTR)
                continue;
            if (w <= 0) {
                code = w < 0 ? errno : EIO;
                return false;
            }
            done += w;
        }
        at += std::uint64_t(r);
    }
    return true;
}

} // namespace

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
    int err = 0;
    if (!copyBytes(fd_, keptFd_, oldSize_, err))
        return fail(err);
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
    // Private, like the rest of the user's state: no link, the user's own, writable by nobody else.
    std::string why;
    if (!usePrivateFolder(state, why)) {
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
    int code = 0;
    if (oldSize_ > 0 && !copyBytes(keptFd_, fd_, oldSize_, code))
        return false;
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

} // namespace tavro
