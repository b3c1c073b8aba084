#pragma once
// The whole-text transforms on the document's bytes: trim, case, prefix, suffix, byte/word count.
#include "editing/logic/textrange.h"

#include <string>
#include <string_view>

namespace tavro {

// A line end is CR LF, a lone LF or a lone CR, as the editor shows lines; no line-break mode
// is needed because the transforms read the line ends the text has.

// Blanks for Trim: bytes 0 to 32 other than CR and LF.
bool IsTrimBlank(unsigned char c);

enum class TrimSide { Trailing, Leading, Both };
// Drops runs of blanks before a line end or the text's end (Trailing), at the text's start or
// after a line end (Leading), or both. Blanks between other bytes stay.
std::string TrimBlanks(std::string_view text, TrimSide side);

// Case commands: ASCII letters only; every other byte, UTF-8 included, is left alone.
std::string ToUpperCase(std::string_view text);
std::string ToLowerCase(std::string_view text);
// A letter at the start or after a non-letter becomes upper case, after a letter lower case.
std::string Capitalize(std::string_view text);
std::string InvertCase(std::string_view text);

enum class FixLines { All, NonBlank }; // "+ Blank Lines" and "- Blank Lines"

struct FixResult {
    std::string text;
    std::size_t inserted = 0; // how many times the prefix or suffix went in
};

// The prefix at the start of every line. NonBlank skips empty lines.
FixResult AddPrefix(std::string_view text, std::string_view prefix, FixLines lines);
// The suffix before every line end. NonBlank skips empty lines. A text without line ends gets
// it at its end; otherwise a last line with no line end after it gets none.
FixResult AddSuffix(std::string_view text, std::string_view suffix, FixLines lines);

// The range Prefix rewrites for a selection: extended back to the start of its first line.
TextRange PrefixRange(std::string_view text, TextRange selection);
// The range Suffix rewrites for a selection: extended to the end of the line holding its last
// byte, with that line's line end.
TextRange SuffixRange(std::string_view text, TextRange selection);

struct ByteWordCount {
    std::size_t bytes = 0;
    std::size_t words = 0; // a byte above 32 at the start or after a byte from 1 to 32
    std::size_t carriageReturns = 0;
    std::size_t lineFeeds = 0;
    std::size_t lines = 0; // unwrapped lines: 0 for an empty text, else line feeds + 1
};
ByteWordCount CountBytesWords(std::string_view text);

// Message texts, captions and prompts.
inline constexpr const char *kByteWordCountCaption = "Byte/Word Count - Tavro";
std::string ByteWordCountMessage(const ByteWordCount &count, bool selection);
inline constexpr const char *kTrimCaption = "Trim - Tavro";
inline constexpr const char *kStripHtmlTagsCaption = "Strip HTML Tags - Tavro";
inline constexpr const char *kPrefixCaption = "Prefix - Tavro";
inline constexpr const char *kSuffixCaption = "Suffix - Tavro";
// Asked before a transform that makes RTF plain.
std::string RtfGuardQuestion(bool selection);
std::string PrefixPromptCaption(FixLines lines);
std::string SuffixPromptCaption(FixLines lines);
inline constexpr const char *kPrefixPrompt = "Input a prefix string or character :";
inline constexpr const char *kSuffixPrompt = "Input a suffix string or character :";
inline constexpr const char *kPrefixPreset = ">";
inline constexpr const char *kSuffixPreset = "<BR>";

} // namespace tavro
