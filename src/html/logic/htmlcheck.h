#pragma once
// Checking a page with libtidy: the document's bytes in, Tidy's warnings and errors out, each
// with its place in those bytes. The bytes are only read.
#include "html/logic/templates.h"

#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tavro {

struct HtmlCheckOptions {
    // The version checked against when the page declares none with a DOCTYPE.
    HtmlSpec spec = HtmlSpec::Html40;
    // The bytes are UTF-8 text; otherwise each byte is one character.
    bool utf8 = true;
};

struct HtmlCheckMessage {
    bool error = false;         // else a warning
    int line = 0;               // from 1; 0 for a message about the whole page
    int column = 0;             // from 1, in bytes of the line as the status bar counts; 0 without a line
    std::int64_t position = -1; // byte offset in the document; -1 without a line
    std::string text;           // with Tidy's prefix: "Warning: ..." or "Error: ..."
};

// Shared with the thread that runs a check: another thread may stop it and watch its progress.
struct HtmlCheckControl {
    std::atomic<bool> cancel{false};
    std::atomic<std::uint64_t> bytesRead{0};
};

struct HtmlCheckResult {
    std::vector<HtmlCheckMessage> messages; // in document order
    bool cancelled = false;
};

// Runs Tidy with accessibility checks off. A cancelled check stops reading at once and
// returns no messages.
HtmlCheckResult CheckHtml(std::string_view bytes, const HtmlCheckOptions &options,
                          HtmlCheckControl *control = nullptr);

// Turns Tidy's places into byte places and sorts the messages into document order. Tidy
// counts a line's characters from 1: a tab one, control characters none, in UTF-8 a
// character per lead byte; it skips a UTF-8 byte-order mark. A place past a line's end or
// past the last line is put at that end.
void LocateTidyPlaces(std::string_view bytes, bool utf8, std::vector<HtmlCheckMessage> &messages);

// Tidy holds the whole page as a tree: a check of `size` bytes needs up to this much memory
// (about seventeen times the page was measured). Tidy ends the program when memory runs out,
// so a page that would need more than the system has is not checked.
std::uint64_t HtmlCheckMemoryNeed(std::uint64_t size);

} // namespace tavro
