#pragma once
// Find, Find Again and Replace All on the document's bytes, with their messages.
#include "editing/logic/textrange.h"

#include <optional>
#include <string>
#include <string_view>

namespace tavro {

struct FindOptions {
    bool matchCase = false; // off: ASCII letters match either case; other bytes match only themselves
    bool wholeWord = false; // the match has no word byte right before or right after it
    bool regex = false;     // the find text is a regular expression (regexsearch.h)
    bool wrapAround = false; // Find goes on from the document's start when nothing follows
};

// Word bytes of the whole-word rule: ASCII letters and digits, '_', and every byte from 128
// (so a UTF-8 letter counts as part of a word).
bool IsWordByte(unsigned char c);

// The longest find text the dialogs take.
inline constexpr std::size_t kMaxFindTextLength = 255;

// First match of `what` that starts at or after `from`. An empty `what` matches nothing.
std::optional<TextRange> FindText(std::string_view text, std::string_view what, std::size_t from,
                                  const FindOptions &options);

// Where Find searches from: the caret when nothing is selected, else one character past the
// selection start, CR LF and a UTF-8 sequence counting as one character, so a repeated search
// never finds the match it has just selected.
std::size_t SearchStart(std::string_view text, TextRange selection);

// Find and Find Again: the match to select next, or none (the selection then stays as it was).
std::optional<TextRange> FindNext(std::string_view text, std::string_view what, TextRange selection,
                                  const FindOptions &options);

// Replace All refuses a find text that is a line end alone ("\r\n", "\r" or "\n").
bool IsRefusedReplaceAllText(std::string_view what);

struct ReplaceAllResult {
    std::size_t count = 0;       // replacements made
    std::string text;            // the new document; filled only when count > 0
    std::size_t caret = 0;       // where the caret goes afterwards
    std::size_t firstMatch = 0;  // old text [firstMatch, lastMatchEnd) became
    std::size_t lastMatchEnd = 0; // new text [firstMatch, text.size() - (old size - lastMatchEnd))
};

// Replaces match by match from `from` to the end: each search starts right after the text just
// inserted and sees the document as changed so far (the byte before a match may be the end of
// the previous replacement). Computed in one pass. A refused or empty find text replaces nothing.
ReplaceAllResult ReplaceAll(std::string_view text, std::string_view what, std::string_view with, std::size_t from,
                            const FindOptions &options);

// Message texts and captions.
inline constexpr const char *kFindCaption = "Find - Tavro";
inline constexpr const char *kReplaceAllCaption = "Replace All - Tavro";
inline constexpr const char *kReplaceCaption = "Replace - Tavro";
std::string NotFoundMessage(std::string_view what);
std::string LineEndRefusalMessage();
std::string ReplaceAllCountMessage(std::size_t count);
// The Find Again button's hint for the text it would search (empty: nothing to search for).
std::string FindAgainHint(std::string_view what);

} // namespace tavro
