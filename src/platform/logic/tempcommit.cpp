// Puts a finished temporary file under its final name: flushed, named, closed, renamed over the target.
#include "platform/logic/tempcommit.h"

#include "platform/logic/diskseam.h"
#include "platform/logic/fileparts.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace tavro {

using namespace fileparts;

namespace {

bool linkUnnamed(int fd, std::string &tempPath, const std::string &shown,
                 const std::function<std::string()> &newName, std::string &error)
{
    char self[64];
    std::snprintf(self, sizeof self, "/proc/self/fd/%d", fd);
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempPath = newName();
        if (disk::linkat(AT_FDCWD, self, AT_FDCWD, tempPath.c_str(), AT_SYMLINK_FOLLOW) == 0)
            return true;
        const int err = errno;
        if (err != EEXIST) {
            if (disk::linkat(fd, "", AT_FDCWD, tempPath.c_str(), AT_EMPTY_PATH) == 0)
                return true;
            tempPath.clear();
            error = describe("Cannot write", shown, err);
            return false;
        }
    }
    tempPath.clear();
    error = describe("Cannot write", shown, EEXIST);
    return false;
}

} // namespace

bool commitTemporary(int &fd, std::string &tempPath, const std::string &target, const std::string &shown,
                     const std::function<std::string()> &newName, bool durable, std::string &error)
{
    // The data is on disk before any name shows it: a crash then leaves the old file or the
    // whole new one, also where no old file is replaced (a new name, a file system that does
    // not order a rename after the data it replaces).
    if (durable && !flushData(fd)) {
        error = describe("Cannot write", shown, errno);
        return false;
    }
    if (tempPath.empty() && !linkUnnamed(fd, tempPath, shown, newName, error))
        return false;
    const int closed = ::close(fd);
    const int closeErr = errno;
    fd = -1;
    if (closed != 0 && closeErr != EINTR) {
        error = describe("Cannot write", shown, closeErr);
        return false;
    }
    // rename() replaces whatever has the name, a link included, and never writes through it.
    if (disk::rename(tempPath.c_str(), target.c_str()) != 0) {
        error = describe("Cannot replace", shown, errno);
        return false;
    }
    tempPath.clear();
    if (durable)
        syncFolder(folderOf(target));
    return true;
}

} // namespace tavro
