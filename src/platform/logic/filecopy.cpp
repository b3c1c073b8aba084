// Copying and moving files; a copy is written through the safe writer and keeps what the source is.
#include "platform/logic/fileio.h"

#include "platform/logic/diskseam.h"
#include "platform/logic/fileparts.h"

#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

namespace tavro {

using namespace fileparts;

namespace {

// Streams an open source file into the writer in large blocks.
bool pump(int fd, const std::string &src, AtomicFileWriter &writer, std::string &error)
{
    const std::size_t block = 4 * kWriteBuffer;
    std::unique_ptr<char[]> buf(new char[block]);
    for (;;) {
        const ssize_t r = ::read(fd, buf.get(), block);
        if (r < 0) {
            if (errno == EINTR)
                continue;
            error = describe("Cannot read", src, errno);
            return false;
        }
        if (r == 0)
            return true;
        if (!writer.write(buf.get(), std::size_t(r)))
            return true; // commit() reports the write failure
    }
}

// src's bytes to dst, written safely, with src's permission bits, times, owner (when allowed),
// extended attributes and ACLs. followSymlink: a link at dst keeps pointing at the copy;
// off, whatever is at dst is replaced, links included.
bool copyWhole(const std::string &src, const std::string &dst, bool followSymlink, std::string &error)
{
    int fd;
    struct stat st;
    if (!openForReading(src, fd, st, error))
        return false;
    AtomicWriteOptions options;
    options.followSymlink = followSymlink;
    options.attributesFrom = &st;
    options.attributesPath = src;
    AtomicFileWriter writer;
    const bool ok = writer.open(dst, error, options) && pump(fd, src, writer, error);
    ::close(fd);
    return ok && writer.commit(error);
}

// The old name's removal and the new name are durable once both folders are flushed.
void syncFoldersOfMove(const std::string &src, const std::string &dst)
{
    syncFolder(folderOf(dst));
    if (folderOf(src) != folderOf(dst))
        syncFolder(folderOf(src));
}

} // namespace

bool copyFileBytes(const std::string &src, const std::string &dst, std::string &error)
{
    return copyWhole(src, dst, true, error);
}

bool moveFile(const std::string &src, const std::string &dst, std::string &error)
{
    if (disk::rename(src.c_str(), dst.c_str()) == 0) {
        syncFoldersOfMove(src, dst);
        return true;
    }
    const int code = errno;
    const std::string what = "Cannot move " + quoted(src) + " to";
    if (code != EXDEV) {
        error = describe(what.c_str(), dst, code);
        return false;
    }
    struct stat st;
    if (::lstat(src.c_str(), &st) != 0) {
        error = describe(what.c_str(), dst, errno);
        return false;
    }
    if (!S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode)) {
        error = describe(what.c_str(), dst, code);
        return false;
    }
    // The source must be removable before the target is replaced, or the move would
    // end half done with the old target already gone.
    if (::faccessat(AT_FDCWD, folderOf(src).c_str(), W_OK, AT_EACCESS) != 0) {
        error = describe(what.c_str(), dst, errno);
        return false;
    }

    if (S_ISLNK(st.st_mode)) {
        std::string link;
        if (!readLink(src, link)) {
            error = describe(what.c_str(), dst, errno);
            return false;
        }
        std::string temp;
        int made = -1;
        for (int attempt = 0; attempt < 100 && made != 0; ++attempt) {
            temp = tempNameBeside(folderOf(dst), nameOf(dst));
            made = ::symlink(link.c_str(), temp.c_str());
            if (made != 0 && errno != EEXIST)
                break;
        }
        if (made != 0) {
            error = describe(what.c_str(), dst, errno);
            return false;
        }
        if (disk::rename(temp.c_str(), dst.c_str()) != 0) {
            error = describe(what.c_str(), dst, errno);
            ::unlink(temp.c_str());
            return false;
        }
    } else {
        // A move replaces whatever is at dst, links included.
        if (!copyWhole(src, dst, false, error))
            return false;
    }
    if (::unlink(src.c_str()) != 0) {
        error = describe("Cannot remove", src, errno);
        return false;
    }
    syncFoldersOfMove(src, dst);
    return true;
}

} // namespace tavro
