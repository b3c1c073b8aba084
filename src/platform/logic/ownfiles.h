#pragma once
// Files Tavro makes for itself beside the user's own (recovery copies, previews): never made or
// read through a symbolic link someone planted under their name, never more readable than
// asked, and under names nobody can guess where a guess would matter.
// Errors come back as one line of text naming the path and the system's reason.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace tavro {

// 2 * bytes lowercase hex digits from the kernel's random source.
std::string randomHex(std::size_t bytes);

// Makes folder (and its missing parents) private to the user and checks that it can hold
// private files: a real folder, not a link, owned by the user and writable by nobody else.
// Read and search bits for others are taken away. False with why otherwise.
bool usePrivateFolder(const std::string &folder, std::string &error);

// A new file that takes path's name when committed. It is created unnamed (or under a random
// hidden name) with O_EXCL, given exactly `mode` before its first byte, then renamed over path:
// a link at path is replaced, never followed. Without a successful commit nothing stays.
class NewFileWriter {
public:
    NewFileWriter() = default;
    ~NewFileWriter() { abort(); }
    NewFileWriter(const NewFileWriter &) = delete;
    NewFileWriter &operator=(const NewFileWriter &) = delete;

    // group: the group the file gets when it is not the user's own; where that cannot be
    // given, the group's bits are taken from mode.
    bool open(const std::string &path, mode_t mode, std::string &error, std::optional<gid_t> group = std::nullopt);
    // False once a write has failed; commit() then says why.
    bool write(std::string_view bytes);
    // durable: the data and the name are on the disk before this returns.
    bool commit(std::string &error, bool durable);
    void abort();

private:
    std::string path_;
    std::string folder_;
    std::string tempPath_; // empty while the file has no name
    int fd_ = -1;
    int failure_ = 0;
};

// The whole of a regular file of at most maxBytes into out, refusing a link at its name (and
// anything but a regular file) before a byte is read.
bool readOwnFile(const std::string &path, std::uint64_t maxBytes, std::string &out, std::string &error);

} // namespace tavro
