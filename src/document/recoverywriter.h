#pragma once
// Writes a window's recovery copy on a thread of its own, so that writing a big document never
// stalls typing. Jobs run in order and a newer one replaces one still waiting (and stops one
// under way: the copy it would have replaced stays whole), so the file ends as the last job says.
#include "platform/logic/filelock.h"

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace tavro {

class RecoveryWriter {
public:
    // Told on the writer's thread after each write: ok, or why not.
    using Done = std::function<void(bool ok, const std::string &error)>;
    RecoveryWriter(std::string folder, std::string id, Done done);
    // Stops a write under way and drops what waits; the last whole copy and its lock file stay.
    ~RecoveryWriter();
    RecoveryWriter(const RecoveryWriter &) = delete;
    RecoveryWriter &operator=(const RecoveryWriter &) = delete;

    // The copy becomes header followed by text and their checksum: a new private file (never
    // written through a link at its name) that takes the copy's name once it is whole.
    void write(std::string header, std::shared_ptr<const std::string> text);
    // No copy.
    void remove();
    // No copy and no lock file: the window is closing as the user asked.
    void close();
    // This window's copy is now the leftover whose lock it holds (restored here).
    void adopt(HeldLock lock, const std::string &id);
    // Returns once nothing waits or runs.
    void wait();

    std::string recoveryFile() const;
    const std::string &folder() const { return folder_; }

private:
    struct Job {
        enum class Kind { Write, Remove, Close } kind = Kind::Write;
        std::string header;
        std::shared_ptr<const std::string> text;
    };
    void post(Job job);
    void run();
    void doWrite(const Job &job);
    void doRemove(bool alsoLock);
    std::string pathOf(std::string_view suffix) const;

    const std::string folder_;
    Done done_;
    mutable std::mutex mutex_;
    std::condition_variable cv_;
    std::optional<Job> next_;
    bool busy_ = false;
    bool stop_ = false;
    std::atomic<bool> cancel_{false};
    // Touched on the writer's thread only, or under the mutex while it is idle.
    std::string id_;
    HeldLock lock_;
    std::thread thread_;
};

} // namespace tavro
