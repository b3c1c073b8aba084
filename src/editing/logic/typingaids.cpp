/*
 * Computes what the typing aids write, as plain strings and offsets with no editor access.
 * DecideKeyPress chooses between a Return text, an auto-bracket pair and the Shift+Space entity.
 * IndentLines and UnindentLines share helpers that find line starts and clamp the selection, then
 * map the old selection onto the rewritten block. ParseInteger feeds ParseGotoLine, and the Go to
 * line preset is the last line's number.
 */
#include "editing/logic/typingaids.h"

#include "html/logic/insertion.h"
#include "html/logic/tagcommands.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <vector>

namespace tavro {

std::string ReturnText(bool autoBreak, bool lf, std::string_view indentPrefix)
{
    // Auto-break hands the whole text to BreakText; otherwise the mode's break is followed by
    // whatever LeadingBlanks takes from indentPrefix.
    if (autoBreak)
        return BreakText(lf, indentPrefix);
    std::string text = lf ? "\n" : "\r\n";
    text += LeadingBlanks(indentPrefix);
    return text;
}

std::optional<std::string_view> AutoBracketPair(char typed)
{
    switch (typed) {
    case '<': return "<>";
    case '(': return "()";
    case '[': return "[]";
    case '{': return "{}";
    case '\'': return "''";
    case '"': return "\"\"";
    default: return std::nullopt;
    }
}

KeyPressAction DecideKeyPress(char typed, const TypingOptions &options, bool shiftSpace,
                              std::string_view lineBeforeCaret)
{
    KeyPressAction action;
    // Binary documents get no aids: the default action is not swallowed, so the key goes to the
    // editor as typed.
    if (options.isBinary)
        return action;
    // Return is decided first, so it neither uses nor clears the Shift+Space flag.
    if (typed == '\r') {
        action.swallow = true;
        action.text = ReturnText(options.autoBreak, options.lf,
                                 options.autoIndent ? lineBeforeCaret : std::string_view());
        action.caret = action.text.size();
        return action;
    }
    // While the Shift+Space flag is set, brackets and quotes are typed singly.
    if (!shiftSpace && options.autoBracket) {
        if (auto pair = AutoBracketPair(typed)) {
            action.swallow = true;
            action.text = std::string(*pair);
            action.caret = 1;
            return action;
        }
    }
    // Only a Space spends the flag; any other unswallowed character leaves it set.
    if (shiftSpace && typed == ' ') {
        action.swallow = true;
        action.text = kShiftSpaceText;
        action.caret = action.text.size();
        action.clearShiftSpace = true;
    }
    return action;
}

namespace {

// Offsets where the lines of block begin; a lone "\r" ends a line as "\n" and "\r\n" do.
std::vector<std::size_t> lineStarts(std::string_view block)
{
    std::vector<std::size_t> starts{0};
    for (std::size_t i = 0; i < block.size(); ++i) {
        if (block[i] == '\r' && i + 1 < block.size() && block[i + 1] == '\n')
            ++i;
        if (block[i] == '\r' || block[i] == '\n')
            starts.push_back(i + 1);
    }
    return starts;
}

// The selection's end kept inside the block, without overflowing on a huge length.
std::size_t selectionEnd(std::size_t selStart, std::size_t selLength, std::size_t size)
{
    // After the clamp, size - selStart cannot underflow, and the sum never exceeds size.
    selStart = std::min(selStart, size);
    return selStart + std::min(selLength, size - selStart);
}

bool lineBreakAt(std::string_view block, std::size_t i)
{
    // The block's end counts as a break, so an empty last line has no first character to remove.
    return i >= block.size() || block[i] == '\r' || block[i] == '\n';
}

} // namespace

LineBlockEdit IndentLines(std::string_view block, std::size_t selStart, std::size_t selLength)
{
    const std::vector<std::size_t> starts = lineStarts(block);
    LineBlockEdit edit;
    edit.changed = true;
    edit.text.reserve(block.size() + starts.size());
    std::size_t next = 0;
    // The loop runs to block.size() inclusive, so a start at the very end, after a trailing break,
    // still gets its blank.
    for (std::size_t i = 0; i <= block.size(); ++i) {
        if (next < starts.size() && starts[next] == i) {
            edit.text += ' ';
            ++next;
        }
        if (i < block.size())
            edit.text += block[i];
    }
    // A blank inserted at a position moves that position along, as typing there would.
    auto map = [&](std::size_t p) {
        // For "ab\ncd" (starts 0 and 3), a selection at 1 of length 3 ends at 4; map gives 2 and
        // 6, so "b\n c" stays selected in " ab\n cd".
        std::size_t moved = 0;
        for (std::size_t s : starts)
            moved += s <= p;
        return p + moved;
    };
    const std::size_t end = selectionEnd(selStart, selLength, block.size());
    edit.selStart = map(std::min(selStart, block.size()));
    edit.selLength = map(end) - edit.selStart;
    return edit;
}

LineBlockEdit UnindentLines(std::string_view block, std::size_t selStart, std::size_t selLength)
{
    std::vector<std::size_t> removed;
    for (std::size_t s : lineStarts(block)) {
        // CR and LF lie within 1 to 32, so this check stops a line whose first byte is its break
        // from losing that break.
        const auto c = static_cast<unsigned char>(lineBreakAt(block, s) ? 0 : block[s]);
        if (c >= 1 && c <= 32)
            removed.push_back(s);
    }
    LineBlockEdit edit;
    edit.selStart = std::min(selStart, block.size());
    edit.selLength = selectionEnd(selStart, selLength, block.size()) - edit.selStart;
    edit.text = std::string(block);
    // With nothing to remove, the block comes back unchanged, with the clamped selection and
    // changed false.
    if (removed.empty())
        return edit;
    edit.changed = true;
    edit.text.clear();
    std::size_t next = 0;
    for (std::size_t i = 0; i < block.size(); ++i) {
        if (next < removed.size() && removed[next] == i) {
            ++next;
            continue;
        }
        edit.text += block[i];
    }
    // Every removed character before a position pulls it back by one, whether or not its line
    // changed; a blanket "one per line" would let the selection drift off its lines.
    auto map = [&](std::size_t p) {
        // For " ab\n\tcd" both first bytes go, and a selection from 0 to 7 maps to 0 to 5, all of
        // "ab\ncd".
        std::size_t pulled = 0;
        for (std::size_t r : removed)
            pulled += r < p;
        return p - pulled;
    };
    const std::size_t end = selectionEnd(selStart, selLength, block.size());
    edit.selStart = map(std::min(selStart, block.size()));
    edit.selLength = map(end) - edit.selStart;
    return edit;
}

std::optional<long long> ParseInteger(std::string_view text)
{
    // Only spaces and tabs are trimmed; a blank answer or a lone sign gives nullopt.
    auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty())
        return std::nullopt;
    constexpr long long kMax = std::numeric_limits<long long>::max() / 10 - 1;
    long long value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        // Once value reaches kMax, later digits are still checked but no longer added, so
        // value*10+9 cannot overflow and the negation stays in range.
        if (value < kMax)
            value = value * 10 + (c - '0');
    }
    return negative ? -value : value;
}

GotoLineResult ParseGotoLine(std::string_view answer, int lineCount)
{
    GotoLineResult r;
    const std::optional<long long> k = ParseInteger(answer);
    if (!k) {
        r.message = kGotoNotInteger;
        return r;
    }
    // The dialog counts lines from 1. A lineCount below 1 puts every number out of range.
    if (*k >= 1 && *k <= lineCount) {
        r.ok = true;
        r.line = static_cast<int>(*k - 1);
        return r;
    }
    char buf[80];
    std::snprintf(buf, sizeof buf, "Please enter an integer between 1 and %d.", lineCount);
    r.message = buf;
    return r;
}

std::string GotoPresetText(int lineCount)
{
    // The last line's number, so accepting the preset goes to the last line.
    return std::to_string(lineCount);
}

} // namespace tavro
