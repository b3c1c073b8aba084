#include "platform/logic/filelock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tavro {

namespace {

std::string describe(const char *what, const std::string &path, int code)
{
    return std::string(what) + " \"" + path + "\": " + std::strerror(code);
}

// The descriptor still names what the path names: a lock on a file removed meanwhile counts for nothing.
bool samePlace(int fd, const std::string &path)
{
    struct stat a, b;
    return ::fstat(fd, &a) == 0 && ::stat(path.c_str(), &b) == 0 && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

} // namespace

HeldLock::HeldLock(HeldLock &&other) noexcept : fd_(other.fd_), path_(std::move(other.path_)) { other.fd_ = -1; }

HeldLock &HeldLock::operator=(HeldLock &&other) noexcept
{
    if (this != &other) {
        release();
        fd_ = other.fd_;
        path_ = std::move(other.path_);
        other.fd_ = -1;
    }
    return *this;
}

HeldLock::~HeldLock() { release(); }

void HeldLock::release()
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
}

void HeldLock::removeAndRelease()
{
    if (fd_ >= 0)
        ::unlink(path_.c_str());
    release();
}

std::optional<HeldLock> tryLock(const std::string &path, std::string &error)
{
    error.clear();
    // Another process may remove a stale lock file between our open and our lock: then once more.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0) {
            error = describe("Cannot create", path, errno);
            return std::nullopt;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int code = errno;
            ::close(fd);
            if (code != EWOULDBLOCK)
                error = describe("Cannot lock", path, code);
            return std::nullopt;
        }
        if (samePlace(fd, path))
            return HeldLock(fd, path);
        ::close(fd);
    }
    return std::nullopt;
}

std::optional<HeldLock> adoptLock(int fd, const std::string &path)
{
    if (fd < 0 || ::fcntl(fd, F_SETFD, FD_CLOEXEC) != 0)
        return std::nullopt;
    // Taking a lock this open file description already holds succeeds at once.
    if (!samePlace(fd, path) || ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return std::nullopt;
    }
    return HeldLock(fd, path);
}

} // namespace tavro
