#pragma once
// The disk calls of the file code that tests make fail or watch, behind a link-time seam.
// The program gets the plain calls from diskseam.cpp in the platform library. A test executable
// defines every function below itself (tests/support/faultydisk.cpp, with the controls that
// make a disk fail), so the linker never takes the plain ones from the library there.
#include <cstddef>
#include <cstdint>
#include <string>
#include <sys/types.h>

namespace tavro::disk {

// write(2) of a piece of a file of which `written` bytes went out before.
ssize_t write(int fd, const void *data, std::size_t size, std::uint64_t written);
// The error the disk gives when a file of `written` bytes is flushed; 0 for none.
int flushError(std::uint64_t written);
// fdatasync(2) and fsync(2) of a file's data.
int fdatasync(int fd);
int fsync(int fd);
// fsync(2) of the folder open at dfd.
int fsyncFolder(int dfd, const std::string &folder);
int linkat(int fromDir, const char *from, int toDir, const char *to, int flags);
int rename(const char *from, const char *to);
// Temporary files may be made unnamed (O_TMPFILE) where the filesystem offers it.
bool unnamedFilesAllowed();

} // namespace tavro::disk
