#pragma once
// Document files move in and out as raw bytes: nothing here converts anything.
// Saves go to a temporary file beside the target (unnamed where the filesystem
// offers it) that is flushed and renamed over it, so a full disk, a crash or a
// kill never leaves a truncated file. Where a replacement could not keep what the
// file is (other names, owner, group, attributes, a folder we may not write), the
// file is rewritten in place instead: its old bytes are copied aside first and put back
// on any failure, so it is whole old or whole new; a kill leaves the copy (see
// keptCopyStateFolder).
// Errors come back as one line of text naming the path and the system's reason.
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <vector>

namespace tavro {

// The whole file into `out` (replaced). Links are followed.
bool readFileBytes(const std::string &path, std::string &out, std::string &error);

// At most `maxBytes` from the start of the file into `out` (replaced).
bool readFilePrefix(const std::string &path, std::size_t maxBytes, std::string &out,
                    std::string &error);

// Hands the file to `sink` in pieces of `blockSize` bytes (the last one shorter), for
// loaders that want no whole-file buffer. A sink returning false stops the reading
// early; that is not a failure.
bool readFileChunks(const std::string &path, const std::function<bool(std::string_view)> &sink,
                    std::string &error, std::size_t blockSize = 4 << 20);
// The same, each piece read straight into memory the caller offers: `room(n)` gives space for n
// bytes (nullptr stops the reading as a failure), then `sink` gets the piece read into it.
bool readFileInto(const std::string &path, const std::function<char *(std::size_t)> &room,
                  const std::function<bool(std::string_view)> &sink, std::string &error,
                  std::size_t blockSize = 4 << 20);

// What readRegularFile does with a file larger than its limit.
enum class OverLimit { Refuse, ReadPrefix };
// The whole of a regular file of at most `maxBytes` into `out` (replaced). Anything else (a
// folder, device, pipe, socket) is refused before a byte is read, and the open never waits on
// a pipe; a larger file is refused too, or with ReadPrefix gives its first `maxBytes`.
bool readRegularFile(const std::string &path, std::uint64_t maxBytes, std::string &out, std::string &error,
                     OverLimit over = OverLimit::Refuse);

// Size of the regular file `path` names (links followed); nullopt when there is none.
std::optional<std::uint64_t> regularFileSize(const std::string &path);

// What the file looked like when it was read or written: a different stamp later
// means another program replaced or rewrote it.
struct FileStamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint64_t size = 0;
    std::int64_t mtimeSec = 0;
    std::int64_t mtimeNsec = 0;
    bool regular = false; // a regular file, not a folder, device, pipe or socket
    bool operator==(const FileStamp &) const = default;
};
// nullopt when nothing is there (links followed).
std::optional<FileStamp> fileStamp(const std::string &path);

// Why a file cannot be read into the editor, decided before a byte is read.
enum class LoadProblem { None, Folder, Device, Fifo, Socket, NotRegular, TooBigForEditor, TooBigForMemory };
struct LoadCheck {
    LoadProblem problem = LoadProblem::None;
    std::uint64_t size = 0;      // the file's size
    std::uint64_t limit = 0;     // what would have been needed below (editor limit or memory available)
};
// Regular files only, at most `editorLimit` bytes, and only when memory allows holding
// them (about twice the size: text and its styles). A path that cannot be examined
// gives None: the read reports its own error.
LoadCheck checkLoadable(const std::string &path, std::uint64_t editorLimit);
// Memory the system can still give (available RAM plus free swap); nullopt when unknown.
std::optional<std::uint64_t> availableMemory();

// How a save replaces an existing file.
enum class WriteWay {
    Replace, // a new file renamed over the old one: a failure never leaves a truncated file
    InPlace, // the file itself rewritten: a replacement could not keep what the file is
};
// The way a save to `path` goes (links followed); a file that does not exist yet is Replace.
// InPlace when the file has other names (hard links), another owner or a group we cannot
// give, extended attributes we may not set, or a folder we may not create files in.
WriteWay chooseWriteWay(const std::string &path);

struct AtomicWriteOptions {
    // Write to the file a symbolic link names, so the link keeps pointing at the
    // saved file; off, the link itself is replaced (a move's meaning).
    bool followSymlink = true;
    // Give the new file this file's permission bits, owner (when allowed) and times
    // instead of keeping the target's.
    const struct stat *attributesFrom = nullptr;
    // With attributesFrom: the file whose extended attributes and ACLs the new file gets.
    std::string attributesPath;
    // The size the new content will have, when known: a file written in place reserves it
    // before its first byte is overwritten, so a full disk is found while the file is whole.
    std::optional<std::uint64_t> expectedSize;
};

// Where a file written in place keeps its old bytes while it is rewritten: beside it as
// ".NAME.tavro-old" (".NAME.tavro-old.2" and on when that name is taken), or, when its folder
// refuses the copy, in $XDG_STATE_HOME/tavro (~/.local/state/tavro; TAVRO_HOME when set) as
// "NAME.tavro-old[.N]" with the file's path in "NAME.tavro-old[.N].path". Both are made new,
// never through a link or over a file already there; the writer holds a lock on the copy while it
// lives. Removed once the write succeeded or was undone; a copy still there after a kill holds
// the file's last whole content.
std::string keptCopyStateFolder();

// A kept copy that no writer holds: the write in place it belonged to was cut short (a kill, a
// crash) or could not put the old bytes back. It holds the file's content from before that write.
struct KeptCopy {
    std::string file; // the file it is a copy of (links resolved)
    std::string path; // the copy
    std::string note; // its note in the state folder; empty for a copy beside the file
    std::uint64_t size = 0;
    std::int64_t mtimeSec = 0; // when it was made
};
// The kept copies of the file path names (beside it, then in the state folder). Only the user's
// own regular files count; links are not followed.
std::vector<KeptCopy> findKeptCopies(const std::string &path);
// Every kept copy in the state folder, each with the file its note names.
std::vector<KeptCopy> keptCopiesInStateFolder();
// The copy's bytes, read without following a link.
bool readKeptCopy(const KeptCopy &copy, std::string &out, std::string &error);
// Removes the copy and its note.
bool removeKeptCopy(const KeptCopy &copy, std::string &error);

// Streams one file's new content. open() makes the temporary file, write() may be
// called any number of times with pieces of any size, commit() flushes and renames
// it over the target. Without a successful commit the temporary file is removed
// and the target is never touched.
class AtomicFileWriter {
public:
    AtomicFileWriter() = default;
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter &) = delete;
    AtomicFileWriter &operator=(const AtomicFileWriter &) = delete;

    bool open(const std::string &path, std::string &error, const AtomicWriteOptions &options = {});
    // False once any write has failed; commit() then reports why.
    bool write(const char *data, std::size_t size);
    bool write(std::string_view bytes) { return write(bytes.data(), bytes.size()); }
    bool commit(std::string &error);
    void abort();
    // How the open file is being written.
    WriteWay way() const { return inPlace_ ? WriteWay::InPlace : WriteWay::Replace; }

private:
    bool flushBuffer();
    bool writeOut(const char *data, std::size_t size);
    bool openInPlace(std::string &error, std::optional<std::uint64_t> expectedSize);
    bool keepOldBytes(std::string &error);
    bool copyOldBytesTo(const std::string &folder, const std::string &name, bool sideNote, int &code);
    bool restoreOldBytes();
    void dropKeptCopy();
    bool failInPlace(std::string &error, int code);
    bool openTemporary(const std::string &folder, const std::string &name, mode_t mode, std::string &error);

    std::string path_;    // as the caller named it, for messages
    std::string target_;  // the file that is replaced (links resolved)
    std::string tempPath_; // empty while the temporary file has no name
    std::string folder_;
    std::string name_;
    int fd_ = -1;
    bool inPlace_ = false;
    bool unnamed_ = false;
    int failure_ = 0;     // errno of the first failed write
    std::uint64_t written_ = 0;
    std::string buffer_;  // gathers small pieces into large writes
    std::optional<struct stat> attributes_; // mode and owner given at commit (times too with keepTimes_)
    bool keepTimes_ = false;
    // In place: the old content and where its copy is kept until the new one is on disk.
    std::uint64_t oldSize_ = 0;
    int keptFd_ = -1;
    std::string keptPath_;
    std::string keptNotePath_; // the side file naming the original, for a copy in the state folder
};

bool writeFileAtomic(const std::string &path, std::string_view bytes, std::string &error);
// The pieces are written one after another, as one file.
bool writeFileAtomic(const std::string &path, std::span<const std::string_view> pieces,
                     std::string &error);

// Copies `src` to `dst` byte for byte, written the same safe way; `dst` gets the
// permission bits, times and (when allowed) owner of `src`, so a backup of a private
// file stays private. A link at `dst` keeps pointing at the copy.
bool copyFileBytes(const std::string &src, const std::string &dst, std::string &error);

// Renames `src` to `dst`, replacing a file at `dst`. Across filesystems the file is
// copied beside `dst`, renamed into place and only then removed from `src`; an
// existing `dst` is never deleted before the move has succeeded.
bool moveFile(const std::string &src, const std::string &dst, std::string &error);

} // namespace tavro
