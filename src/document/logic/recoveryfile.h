#pragma once
// The recovery file: what a modified document's window writes so that a crash or kill loses
// little. A short header of lines, each field's bytes counted where it may hold anything, then
// the document's bytes as the editor held them:
//
//   Tavro recovery 1\n
//   path <n>\n<n bytes>\n        the document's name ("Untitled" for a new one)
//   kind plain|rtf\n             the editor mode: plain bytes, or RTF source
//   breaks crlf|lf\n             the line breaks new lines got
//   time <seconds>\n             when it was written (seconds since 1970, UTC)
//   disk none|<dev> <ino> <size> <sec> <nsec>\n   the file as the document last read or wrote it
//   text <m>\n<m bytes>          the text
//   sum <8 hex digits>\n         CRC-32C of every byte before this line
//
// Copies written before the checksum ("Tavro recovery 1", the text to the end of the file)
// are still read: they were whole when the program that wrote them ended.
// Read back after a crash, it is outside input: anything but exactly this is refused with why.
#include "platform/logic/fileio.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavro {

struct RecoveryInfo {
    std::string path;            // the document's name, as bytes
    bool rtf = false;            // the text is RTF source for the RTF view
    bool lf = false;             // new line breaks were LF alone
    std::int64_t time = 0;       // seconds since 1970
    std::optional<FileStamp> disk; // the document's file as last read or written
};

// The header for a text of textSize bytes; the text follows it directly, then the sum line.
std::string RecoveryHeader(const RecoveryInfo &info, std::uint64_t textSize);
// CRC-32C of bytes, going on from the sum of what came before them (0 at the start).
std::uint32_t RecoveryChecksum(std::uint32_t sum, std::string_view bytes);
// The line that ends a copy whose header and text sum to sum.
std::string RecoverySumLine(std::uint32_t sum);
inline constexpr std::size_t kRecoverySumLineSize = 13;
// The whole copy, as the writer puts it on disk.
std::string RecoveryFileBytes(const RecoveryInfo &info, std::string_view text);

struct RecoveryHead {
    RecoveryInfo info;
    std::size_t headerSize = 0; // where the text starts
    std::uint64_t textSize = 0;
    bool summed = true;         // a sum line follows the text (not in copies of the first version)
};
// The header at the start of `prefix` (the file's first bytes, or all of it); fileSize is the
// whole file's size, which must be the header, the text and (but in the first version) the sum
// line exactly. nullopt with why otherwise.
std::optional<RecoveryHead> ParseRecoveryHead(std::string_view prefix, std::uint64_t fileSize, std::string &why);

struct RecoveredDocument {
    RecoveryInfo info;
    std::string_view text; // points into the file's bytes
    // Why the text is not what was written (its checksum differs); empty when it is.
    std::string damage;
};
// nullopt with why when the copy cannot be read at all; a copy whose checksum differs is read,
// with its damage said.
std::optional<RecoveredDocument> ParseRecoveryFile(std::string_view file, std::string &why);

// A window's files in the recovery folder: "<id>.tavro-recovery" and its lock "<id>.lock".
inline constexpr std::string_view kRecoverySuffix = ".tavro-recovery";
inline constexpr std::string_view kRecoveryLockSuffix = ".lock";
// The id of a recovery file's name; nullopt for any other name.
std::optional<std::string> RecoveryIdOf(std::string_view fileName);
// A new id: when, which process, which window of it, and a random part nobody can guess.
std::string NewRecoveryId(std::int64_t time, long pid, int serial, std::string_view random);

// One leftover as the start-up question names it.
struct RecoveryListing {
    std::string name;   // the document's name, or the recovery file's when it cannot be read
    std::string when;   // RecoveryTimeText of its time; empty when it cannot be read
    std::uint64_t size = 0; // the text's bytes
    std::string damage; // why it cannot be read, or (with when) why its text cannot be trusted
};
// "yyyy-mm-dd hh:mm:ss" in local time.
std::string RecoveryTimeText(std::int64_t time);
inline constexpr const char *kRecoveryCaption = "Recovery - Tavro";
// The question about one leftover, the number-th of count (counted from 1).
std::string RecoveryQuestionText(const RecoveryListing &leftover, std::size_t number, std::size_t count);
// Told once when a recovery copy cannot be written; error names the file and the reason.
std::string RecoveryWriteFailedText(const std::string &error);
// The caption of a window that shows recovered text read-only.
std::string RecoveredViewTitle(const std::string &name, const std::string &when, bool damaged);

// Windows started to take over one leftover:
// "--recovery restore|show <lock fd> <place> <recovery file>" as the first arguments.
struct RecoveryStart {
    bool show = false; // read-only beside the original, else restored as the document
    int lockFd = -1;   // the lock handed over by the window that asked
    int place = 0;     // the place-th window opened beside the asking one; 0: where windows open
    std::string file;
};
inline constexpr std::string_view kRecoveryOption = "--recovery";
std::optional<RecoveryStart> RecoveryStartOf(const std::vector<std::string> &args);
std::vector<std::string> RecoveryStartArgs(const RecoveryStart &start);

// Where the place-th window (from 1) opens beside a window at original, within the screen's
// area: beside it where there is room, else on the half of the screen away from its middle,
// each further one a step down and to the right.
struct WindowBounds {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const WindowBounds &) const = default;
};
WindowBounds BesideBounds(const WindowBounds &original, const WindowBounds &area, int place);

} // namespace tavro
