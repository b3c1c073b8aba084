#pragma once
// What the file code shares: names and links of paths, its error lines, opening and reading a file, flushes.
#include "platform/logic/fileio.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace tavro::fileparts {

// Small pieces are gathered up to this size; larger ones go straight to the file.
constexpr std::size_t kWriteBuffer = 1 << 20;
// One read() or write() asks for at most this much (the kernel stops near 2 GB anyway).
constexpr std::size_t kMaxIo = std::size_t(1) << 30;
constexpr std::size_t kNameMax = 255;

std::string quoted(const std::string &path);
// "<what> "<path>": <the system's reason>"
std::string describe(const char *what, const std::string &path, int code);

std::string folderOf(const std::string &path);
// Empty when the path ends with a slash: such a path can only name a folder.
std::string nameOf(const std::string &path);
bool readLink(const std::string &path, std::string &out);
// Follows links on the last component until it names something that is not a link,
// or nothing at all (a dangling link's target is where the new file goes).
bool resolveLinks(const std::string &path, std::string &out, int &code);

// The prefix of a temporary file beside a file of this name, and a new unused-looking name with it:
// ".<name>.tavro-XXXXXX", cut so the whole still fits the filesystem's name limit.
constexpr std::size_t kTempRandom = 6;
std::string tempPrefix(const std::string &name);
std::string tempNameBeside(const std::string &folder, const std::string &name);

// The file's data on disk; filesystems that cannot sync say so with EINVAL or ENOTSUP, and
// there is nothing to wait for then.
bool flushData(int fd);
// A new or renamed name is durable once its folder is flushed.
void syncFolder(const std::string &folder);

// Opens for reading without waiting on a pipe; a folder is refused.
bool openForReading(const std::string &path, int &fd, struct stat &st, std::string &error);
// Reads up to `limit` bytes. `expected` (the size the file reports) sizes the one
// allocation; files that report no size (proc, pipes) or grow meanwhile are read on.
bool readAtMost(int fd, std::size_t limit, std::size_t expected, std::string &out, int &code);

std::vector<std::string> xattrNames(const std::string &path);
// How a save replaces the existing regular file target (links resolved) with this stat.
WriteWay wayFor(const std::string &target, const struct stat &st);

} // namespace tavro::fileparts
