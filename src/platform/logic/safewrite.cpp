// The safe writer: a temporary file beside the target renamed over it, or, where a replacement
// could not keep what the file is, the file rewritten in place with its old bytes kept aside.
#include "platform/logic/fileio.h"

#include "platform/logic/diskseam.h"
#include "platform/logic/fileparts.h"
#include "platform/logic/tempcommit.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace tavro {

using namespace fileparts;

namespace {

constexpr char kAclXattr[] = "system.posix_acl_access";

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

} // namespace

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
    if (disk::unnamedFilesAllowed() && ::access("/proc/self/fd", X_OK) == 0) {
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

bool AtomicFileWriter::writeOut(const char *data, std::size_t size)
{
    while (size > 0) {
        const ssize_t r = disk::write(fd_, data, std::min(size, kMaxIo), written_);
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
    if (failure_ == 0)
        failure_ = disk::flushError(written_);
    if (inPlace_) {
        if (failure_ != 0)
            return failInPlace(error, failure_);
        // The old content may be longer; only what was written stays, and it is on disk before we say so.
        if (::ftruncate(fd_, off_t(written_)) != 0)
            return failInPlace(error, errno);
        if (disk::fsync(fd_) != 0 && errno != EINVAL && errno != ENOTSUP)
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
    const bool committed =
        commitTemporary(fd_, tempPath_, target_, path_, [this] { return tempNameBeside(folder_, name_); }, true, error);
    abort(); // removes what is left of a failed commit, and resets the rest
    return committed;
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

} // namespace tavro
