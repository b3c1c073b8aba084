// The plain disk calls the program makes: no test control reaches them.
#include "platform/logic/diskseam.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

namespace tavro::disk {

ssize_t write(int fd, const void *data, std::size_t size, std::uint64_t) { return ::write(fd, data, size); }
int flushError(std::uint64_t) { return 0; }
int fdatasync(int fd) { return ::fdatasync(fd); }
int fsync(int fd) { return ::fsync(fd); }
int fsyncFolder(int dfd, const std::string &) { return ::fsync(dfd); }
int linkat(int fromDir, const char *from, int toDir, const char *to, int flags)
{
    return ::linkat(fromDir, from, toDir, to, flags);
}
int rename(const char *from, const char *to) { return ::rename(from, to); }
bool unnamedFilesAllowed() { return true; }

} // namespace tavro::disk
