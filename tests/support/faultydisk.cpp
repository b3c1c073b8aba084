// The disk calls of the test executables: the plain calls, failed or recorded as a test asks.
#include "support/faultydisk.h"

#include "platform/logic/diskseam.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <stdio.h>
#include <unistd.h>

namespace tavro {

namespace {

// Set by the test controls below and read by the seam calls; each is atomic, and the trace vector
// is guarded by g_traceLock.
std::atomic<bool> g_failArmed{false};
std::atomic<std::uint64_t> g_failAfter{0};
std::atomic<int> g_failCode{ENOSPC};
std::atomic<bool> g_namedTemps{false};
std::atomic<bool> g_tracing{false};
std::mutex g_traceLock;
std::vector<std::string> g_trace;

void trace(std::string step)
{
    if (!g_tracing.load())
        return;
    std::lock_guard lock(g_traceLock);
    g_trace.push_back(std::move(step));
}

} // namespace

namespace disk {

// `written` is what this file has already received. Once armed, a call at or past the limit fails,
// and otherwise the size is clipped to stop at the limit: with limit 100, written 90 and size 50
// only 10 bytes go, and the next call fails.
ssize_t write(int fd, const void *data, std::size_t size, std::uint64_t written)
{
    if (g_failArmed.load()) {
        const std::uint64_t limit = g_failAfter.load();
        if (written >= limit) {
            errno = g_failCode.load();
            return -1;
        }
        size = std::size_t(std::min<std::uint64_t>(size, limit - written));
    }
    return ::write(fd, data, size);
}

// Reports the error once the file has reached the limit, so a file of exactly `bytes` bytes fails
// at the flush.
int flushError(std::uint64_t written)
{
    return g_failArmed.load() && written >= g_failAfter.load() ? g_failCode.load() : 0;
}

int fdatasync(int fd)
{
    trace("flush file");
    return ::fdatasync(fd);
}

int fsync(int fd)
{
    trace("flush file");
    return ::fsync(fd);
}

int fsyncFolder(int dfd, const std::string &folder)
{
    trace("flush folder " + folder);
    return ::fsync(dfd);
}

int linkat(int fromDir, const char *from, int toDir, const char *to, int flags)
{
    trace("link");
    return ::linkat(fromDir, from, toDir, to, flags);
}

int rename(const char *from, const char *to)
{
    trace("rename");
    return ::rename(from, to);
}

bool unnamedFilesAllowed() { return !g_namedTemps.load(); }

} // namespace disk

namespace fileio_test {

// The limit and the code are stored before the flag, so a seam call that sees the flag armed also
// reads the new values.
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
    // Clears the trace under the lock before switching, so records from an earlier run never mix
    // in.
    std::lock_guard lock(g_traceLock);
    g_trace.clear();
    g_tracing = on;
}

std::vector<std::string> durabilityTrace()
{
    std::lock_guard lock(g_traceLock);
    return g_trace;
}

} // namespace fileio_test

} // namespace tavro
