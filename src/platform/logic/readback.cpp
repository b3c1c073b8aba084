/*
 * Sorts a file about to be rewritten into missing, read whole, read only its start, or unreadable,
 * so callers overwrite only what they saw whole.
 */
#include "platform/logic/readback.h"

#include <cerrno>
#include <sys/stat.h>

namespace tavro {

ReadBack readForWriteBack(const std::string &path, std::uint64_t limit, std::string &out, std::string &error,
                          OverLimit over)
{
    out.clear();
    error.clear();
    struct stat st;
    if (::stat(path.c_str(), &st) != 0 && errno == ENOENT)
        return ReadBack::Missing;
    if (readRegularFile(path, limit, out, error))
        return ReadBack::Whole;
    const auto size = regularFileSize(path);
    // The prefix read runs only when the size shows the limit was the reason, and error keeps the
    // first read's reason.
    if (over == OverLimit::ReadPrefix && size && *size > limit) {
        std::string ignored;
        if (readRegularFile(path, limit, out, ignored, OverLimit::ReadPrefix))
            return ReadBack::Start;
    }
    out.clear();
    return ReadBack::Unreadable;
}

} // namespace tavro
