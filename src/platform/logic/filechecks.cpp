// What a file is before it is read or written: its stamp and size, the memory probe, the load
// check, and the way a save to it goes.
#include "platform/logic/fileio.h"

#include "platform/logic/fileparts.h"

#include <cstdio>
#include <cstring>

namespace tavro {

using namespace fileparts;

// stat follows links; nullopt when the path cannot be reached or names anything other than a
// regular file, so a folder has no size here.
std::optional<std::uint64_t> regularFileSize(const std::string &path)
{
    struct stat st;
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    return std::uint64_t(st.st_size);
}

// Follows links, so the stamp describes the file a link points to; the device and inode identify
// that file, and the size and nanosecond mtime show its last change.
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
    // Only the first 16 KB is read; a field beyond that counts as missing.
    if (!readFilePrefix("/proc/meminfo", 16384, info, error))
        return std::nullopt;
    const auto field = [&](const char *key) -> std::optional<std::uint64_t> {
        const auto at = info.find(key);
        if (at == std::string::npos)
            return std::nullopt;
        unsigned long long kb = 0;
        if (std::sscanf(info.c_str() + at + std::strlen(key), " %llu", &kb) != 1)
            return std::nullopt;
        // Values are in kB: "MemAvailable: 2048 kB" gives 2097152 bytes.
        return std::uint64_t(kb) * 1024;
    };
    const auto available = field("MemAvailable:");
    if (!available)
        return std::nullopt;
    // Free swap is added when listed, so 1 GB available plus 512 MB of swap counts as 1.5 GB;
    // without MemAvailable there is no figure at all.
    return *available + field("SwapFree:").value_or(0);
}

LoadCheck checkLoadable(const std::string &path, std::uint64_t editorLimit)
{
    LoadCheck c;
    struct stat st;
    // A path stat cannot reach returns the check as it was default-constructed.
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
    // Example: with 3 GB available, a 2 GB file is refused because it exceeds 1.5 GB; when memory
    // cannot be read, nothing is refused.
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
    // Link loops and unreadable links fall back to Replace, as does a target that is missing or
    // not a regular file.
    if (!resolveLinks(path, target, code))
        return WriteWay::Replace;
    struct stat st;
    if (::stat(target.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return WriteWay::Replace;
    return wayFor(target, st);
}

} // namespace tavro
