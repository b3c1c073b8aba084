// Reading files: whole, a prefix, in pieces, or a regular file only; nothing is converted.
#include "platform/logic/fileio.h"

#include "platform/logic/fileparts.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

namespace tavro {

using namespace fileparts;

namespace {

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

} // namespace tavro
