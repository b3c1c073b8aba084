#pragma once
// Lock files that say a living process owns something: an flock held for as long as the owner
// lives. The kernel drops it when the process ends in any way, so a lock nobody holds marks
// what a crashed or killed process left behind.
#include <optional>
#include <string>

namespace tavro {

class HeldLock {
public:
    HeldLock() = default;
    HeldLock(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}
    HeldLock(HeldLock &&other) noexcept;
    HeldLock &operator=(HeldLock &&other) noexcept;
    HeldLock(const HeldLock &) = delete;
    HeldLock &operator=(const HeldLock &) = delete;
    ~HeldLock();

    bool held() const { return fd_ >= 0; }
    const std::string &path() const { return path_; }
    int fd() const { return fd_; }
    // Lets go; the lock file stays.
    void release();
    // Removes the lock file, then lets go.
    void removeAndRelease();

private:
    int fd_ = -1;
    std::string path_;
};

// Takes the lock on path, making the file (private) when it is missing. nullopt when another
// process or another open of it holds the lock (error empty), or when it cannot be made (error
// says why).
std::optional<HeldLock> tryLock(const std::string &path, std::string &error);

// Takes over a descriptor a parent handed down that holds the lock on path; nullopt when it
// does not (then it is closed).
std::optional<HeldLock> adoptLock(int fd, const std::string &path);

} // namespace tavro
