/*
 * Keeps a window's recovery copy up to date on one worker thread. post puts the newest job in a
 * single waiting slot. run takes that job under the mutex and then works with the mutex released,
 * so callers can replace the waiting job or raise cancel_ during a write. wait, close and adopt
 * block until the slot is empty and the worker is idle. done_ is called from the worker after a
 * write finishes or fails, but not after a cancelled one.
 */
#include "document/recoverywriter.h"

#include "document/logic/recoveryfile.h"
#include "platform/logic/ownfiles.h"

#include <unistd.h>

namespace tavro {

namespace {
// Pieces between checks for a newer job.
constexpr std::size_t kPiece = 4u << 20;
} // namespace

// thread_ is the last member declared, so every member that run() touches exists before the thread
// starts.
RecoveryWriter::RecoveryWriter(std::string folder, std::string id, Done done)
    : folder_(std::move(folder)), done_(std::move(done)), id_(std::move(id)), thread_([this] { run(); })
{
}

RecoveryWriter::~RecoveryWriter()
{
    {
        std::lock_guard<std::mutex> hold(mutex_);
        stop_ = true;
        next_.reset();
        // Raising cancel_ makes a write under way stop at its next piece check; join then waits
        // for that.
        cancel_ = true;
    }
    cv_.notify_all();
    thread_.join();
}

std::string RecoveryWriter::pathOf(std::string_view suffix) const { return folder_ + "/" + id_ + std::string(suffix); }

std::string RecoveryWriter::recoveryFile() const
{
    std::lock_guard<std::mutex> hold(mutex_);
    return pathOf(kRecoverySuffix);
}

void RecoveryWriter::post(Job job)
{
    {
        std::lock_guard<std::mutex> hold(mutex_);
        next_ = std::move(job);
        // What runs now is out of date: stop it.
        if (busy_)
            cancel_ = true;
    }
    cv_.notify_all();
}

void RecoveryWriter::write(std::string header, std::shared_ptr<const std::string> text)
{
    Job j;
    j.kind = Job::Kind::Write;
    j.header = std::move(header);
    j.text = std::move(text);
    post(std::move(j));
}

void RecoveryWriter::remove()
{
    Job j;
    j.kind = Job::Kind::Remove;
    post(std::move(j));
}

void RecoveryWriter::close()
{
    Job j;
    j.kind = Job::Kind::Close;
    post(std::move(j));
    wait();
}

void RecoveryWriter::adopt(HeldLock lock, const std::string &id)
{
    // The worker must be idle before lock_ and id_ change, because while busy it reads them
    // without the mutex.
    wait();
    std::lock_guard<std::mutex> hold(mutex_);
    // Our own copy, if any, gives way to the adopted one.
    if (lock_.held()) {
        ::unlink(pathOf(kRecoverySuffix).c_str());
        lock_.removeAndRelease();
    }
    lock_ = std::move(lock);
    id_ = id;
}

void RecoveryWriter::wait()
{
    std::unique_lock<std::mutex> hold(mutex_);
    cv_.wait(hold, [this] { return !busy_ && !next_; });
}

void RecoveryWriter::run()
{
    std::unique_lock<std::mutex> hold(mutex_);
    for (;;) {
        // stop_ is checked first, so a job still waiting when the writer is destroyed is dropped.
        cv_.wait(hold, [this] { return stop_ || next_.has_value(); });
        if (stop_)
            return;
        Job job = std::move(*next_);
        next_.reset();
        busy_ = true;
        cancel_ = false;
        // The mutex is released while the job runs, so post can queue a newer job and raise
        // cancel_ in the meantime.
        hold.unlock();
        switch (job.kind) {
        case Job::Kind::Write: doWrite(job); break;
        case Job::Kind::Remove: doRemove(false); break;
        case Job::Kind::Close: doRemove(true); break;
        }
        hold.lock();
        busy_ = false;
        cv_.notify_all();
    }
}

void RecoveryWriter::doWrite(const Job &job)
{
    std::string error;
    // Looked at before every copy: a folder others could write in is never given one.
    if (!usePrivateFolder(folder_, error)) {
        done_(false, error);
        return;
    }
    if (!lock_.held()) {
        auto lock = tryLock(pathOf(kRecoveryLockSuffix), error);
        if (!lock) {
            done_(false, error.empty() ? "Cannot lock \"" + pathOf(kRecoveryLockSuffix) + "\"" : error);
            return;
        }
        lock_ = std::move(*lock);
    }
    NewFileWriter out;
    if (!out.open(pathOf(kRecoverySuffix), 0600, error)) {
        done_(false, error);
        return;
    }
    out.write(job.header);
    std::uint32_t sum = RecoveryChecksum(0, job.header);
    const std::string &text = *job.text;
    // Pieces of kPiece bytes (4 MiB) limit how long a cancel waits. For example, a 10 MiB text is
    // written as 4, 4 and 2 MiB with a check before each piece. The checksum covers the header and
    // then each piece in order.
    for (std::size_t at = 0; at < text.size(); at += kPiece) {
        if (cancel_) {
            out.abort();
            return;
        }
        const std::string_view piece(text.data() + at, std::min(kPiece, text.size() - at));
        sum = RecoveryChecksum(sum, piece);
        out.write(piece);
    }
    if (cancel_) {
        out.abort();
        return;
    }
    out.write(RecoverySumLine(sum));
    const bool ok = out.commit(error, true);
    done_(ok, error);
}

void RecoveryWriter::doRemove(bool alsoLock)
{
    // If no lock is held, this writer has never written or adopted a copy, so there is no file of
    // its own to remove.
    if (!lock_.held())
        return;
    ::unlink(pathOf(kRecoverySuffix).c_str());
    if (alsoLock)
        lock_.removeAndRelease();
}

} // namespace tavro
