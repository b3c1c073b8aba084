#pragma once
// Typing aids as texts: Return, auto-bracket, Shift+Space, line indent/unindent and Go to line.
#include "platform/logic/version.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tavro {

// What Return writes in place of the selection: "<BR>" with Auto-break, the mode's line break,
// then the indentation of indentPrefix (the caret's line up to the caret with Auto-indent on,
// else empty). The caret ends after it.
std::string ReturnText(bool autoBreak, bool lf, std::string_view indentPrefix);

// The pair typed for an opening "<", "(", "[", "{", "'" or "\"" with Auto-bracket on; the caret
// then stands one position back, between the two. nullopt for every other character.
std::optional<std::string_view> AutoBracketPair(char typed);

inline constexpr const char *kShiftSpaceText = "&nbsp;";

struct TypingOptions {
    bool isBinary = false;
    bool lf = false;
    bool autoBreak = false;
    bool autoIndent = false;
    bool autoBracket = false;
};

// What a typed character does in the editor.
struct KeyPressAction {
    bool swallow = false;          // false: the character reaches the editor unchanged
    std::string text;              // replaces the selection when swallowed
    std::size_t caret = 0;         // caret offset into text afterwards
    bool clearShiftSpace = false;  // the Shift+Space flag is spent
};

// lineBeforeCaret: the caret's line from its start up to the caret. shiftSpace: the flag set
// at the last Space key-down when Shift was held.
KeyPressAction DecideKeyPress(char typed, const TypingOptions &options, bool shiftSpace,
                              std::string_view lineBeforeCaret);

// Ctrl+Shift+L / Ctrl+Shift+U over whole lines. block: the document text from the start of the
// selection start's line to the end of the line holding the selection end (its break excluded);
// lines end at "\r\n", "\n" or a lone "\r". selStart/selLength are relative to the block start.
struct LineBlockEdit {
    bool changed = false;
    std::string text;          // the new block
    std::size_t selStart = 0;  // the new selection, relative to the block start
    std::size_t selLength = 0;
};
LineBlockEdit IndentLines(std::string_view block, std::size_t selStart, std::size_t selLength);
LineBlockEdit UnindentLines(std::string_view block, std::size_t selStart, std::size_t selLength);

inline constexpr const char *kWordWrapQuestion = "Needs Word-wrap off.\nShall I set it off for you?";
inline constexpr const char *kIndentCaption = "Line-indent - Tavro";
inline constexpr const char *kUnindentCaption = "Line-unindent - Tavro";

// A whole number as typed: blanks around it and a sign allowed; digits beyond the range of
// long long saturate, so a huge number reads as out of range rather than as text.
std::optional<long long> ParseInteger(std::string_view text);

// Go to line.
inline constexpr const char *kGotoInputCaption = "Goto Specified Line - Tavro";
inline constexpr const char *kGotoInputPrompt = "Enter a line numer to go to :";
inline constexpr const char *kGotoMessageCaption = "Goto Line - " TAVRO_APP_TITLE;
inline constexpr const char *kGotoNotInteger = "Please enter an integer rather than a string.";

struct GotoLineResult {
    bool ok = false;
    int line = 0;         // zero-based line to put the caret at the start of, when ok
    std::string message;  // warning text otherwise, shown with kGotoMessageCaption
};

// answer: what the input box returned (its preset text on Cancel); lineCount: the document's lines.
GotoLineResult ParseGotoLine(std::string_view answer, int lineCount);
std::string GotoPresetText(int lineCount);

} // namespace tavro
