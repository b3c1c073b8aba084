#pragma once
// Files Tavro reads and later writes back whole (the settings file, clip item files, the
// desktop's lists and entries): one it could not read whole is never written over, so the
// lines it holds that we never saw survive.
#include "platform/logic/fileio.h"

#include <cstdint>
#include <string>

namespace tavro {

enum class ReadBack {
    Missing,    // nothing there (or a link to nothing): a new file may be written
    Whole,      // read whole into out
    Start,      // larger than the limit: out holds its first `limit` bytes (with OverLimit::ReadPrefix)
    Unreadable, // anything else: a loop of links, no permission, a folder, a pipe, too large
};

// Reads path for a later write-back; error says why when it is not Missing or Whole.
ReadBack readForWriteBack(const std::string &path, std::uint64_t limit, std::string &out, std::string &error,
                          OverLimit over = OverLimit::Refuse);

// Whether a file read this way may be written over.
inline bool mayWriteBack(ReadBack r) { return r == ReadBack::Missing || r == ReadBack::Whole; }

} // namespace tavro
