#pragma once
// The desktop's recently-used list (an XBEL file shared by every program of the desktop).
#include <optional>
#include <string>

namespace tavro {

// Returns the list's new text with uri recorded as just used by this program; other
// programs' entries are kept byte for byte. existing may be empty (no list yet). A list
// that is not whole (no closing tag, an entry left open) is not ours to repair: nullopt,
// and the caller leaves it as it is.
std::optional<std::string> RecordRecentlyUsed(const std::string &existing, const std::string &uri, const std::string &mimeType,
                               const std::string &isoTime, const std::string &appName, const std::string &appExec);

} // namespace tavro
