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
//   text <m>\n<m bytes>          the text, to the end of the file
//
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

// The header for a text of textSize bytes; the text follows it directly.
std::string RecoveryHeader(const RecoveryInfo &info, std::uint64_t textSize);

struct RecoveryHead {
    RecoveryInfo info;
    std::size_t headerSize = 0; // where the text starts
    std::uint64_t textSize = 0;
};
// The header at the start of `prefix` (the file's first bytes, or all of it); fileSize is the
// whole file's size, which must be the header and the text exactly. nullopt with why otherwise.
std::optional<RecoveryHead> ParseRecoveryHead(std::string_view prefix, std::uint64_t fileSize, std::string &why);

struct RecoveredDocument {
    RecoveryInfo info;
    std::string_view text; // points into the file's bytes
};
std::optional<RecoveredDocument> ParseRecoveryFile(std::string_view file, std::string &why);

// A window's files in the recovery folder: "<id>.tavro-recovery" and its lock "<id>.lock".
inline constexpr std::string_view kRecoverySuffix = ".tavro-recovery";
inline constexpr std::string_view kRecoveryLockSuffix = ".lock";
// The id of a recovery file's name; nullopt for any other name.
std::optional<std::string> RecoveryIdOf(std::string_view fileName);
// A new id: when, which process, which window of it.
std::string NewRecoveryId(std::int64_t time, long pid, int serial);

// One leftover as the start-up question names it.
struct RecoveryListing {
    std::string name;   // the document's name, or the recovery file's when it cannot be read
    std::string when;   // RecoveryTimeText of its time; empty when it cannot be read
    std::string damage; // why it cannot be read; empty when it can
};
// "yyyy-mm-dd hh:mm" in local time.
std::string RecoveryTimeText(std::int64_t time);
inline constexpr const char *kRecoveryCaption = "Recovery - Tavro";
std::string RecoveryQuestionText(const std::vector<RecoveryListing> &leftovers);
// Told once when a recovery copy cannot be written; error names the file and the reason.
std::string RecoveryWriteFailedText(const std::string &error);
// The caption of a window that shows recovered text read-only.
std::string RecoveredViewTitle(const std::string &name, const std::string &when);

// Windows started to take over one leftover: "--recovery restore|show <lock fd> <recovery file>"
// as the first arguments.
struct RecoveryStart {
    bool show = false; // read-only beside the original, else restored as the document
    int lockFd = -1;   // the lock handed over by the window that asked
    std::string file;
};
inline constexpr std::string_view kRecoveryOption = "--recovery";
std::optional<RecoveryStart> RecoveryStartOf(const std::vector<std::string> &args);
std::vector<std::string> RecoveryStartArgs(const RecoveryStart &start);

} // namespace tavro
