#pragma once
// Insertion primitives as plain text operations: line-break form, indentation, wrap/unwrap and the tag-button rule.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tavro {

// Removes every occurrence of ch; StripChar('\r', "\r\n") is "\n", StripChar('\r', "\r") is "".
std::string StripChar(char ch, std::string text);

// The run of blanks and tabs that opens linePrefix (the caret's line up to the caret).
std::string_view LeadingBlanks(std::string_view linePrefix);
std::size_t LeadingBlankCount(std::string_view linePrefix);

// text with the indentation of linePrefix inserted after every "\n", the last one included.
// linePrefix may be the line up to the caret or its indentation already; an empty one changes nothing.
std::string IndentBlock(std::string_view text, std::string_view linePrefix);

// A text in its final form, built from its "\r\n" form, the line-break mode and the Auto-indent prefix.
class Prepared {
public:
    std::string text;
    // Offset k counted in the "\r\n" form to the same place in text. An offset just after a line
    // feed lands after the indentation that follows it; one between "\r" and "\n" lands before the "\n".
    std::size_t MapOffset(std::size_t k) const;

private:
    friend Prepared PrepareInsertion(std::string_view, bool, std::string_view);
    std::string crlf_;
    bool lf_ = false;
    std::size_t indent_ = 0;
};

// lf: the line-break mode is LF. indentPrefix: the caret's line up to the selection start when
// Auto-indent is on, empty otherwise.
Prepared PrepareInsertion(std::string_view crlfText, bool lf, std::string_view indentPrefix);

// Wrap or unwrap decision on the selected text; the tags match ignoring the case of ASCII letters,
// and only a selection at least as long as both tags together can unwrap.
struct WrapResult {
    bool unwraps = false;
    std::string text; // what replaces the selection, and stays selected
};
bool CarriesTags(std::string_view selected, std::string_view start, std::string_view end);
WrapResult WrapSelection(std::string_view selected, std::string_view start, std::string_view end);

// How a command puts its texts into the document.
enum class InsertKind {
    TagButton,  // tag-button rule: wrap/unwrap a selection, else InsertTagPair
    TagPair,    // always InsertTagPair: a selection is replaced, the caret lands after start
    Replace,    // ReplaceSelection with start alone, caret after it
};

// The outcome of one insertion relative to the selection start: replace the selection by
// text, then select [selStart, selStart + selLength) (selLength 0: just a caret).
struct EditPlan {
    std::string text;
    std::size_t selStart = 0;
    std::size_t selLength = 0;
};

// Start and end of a command in their "\r\n" form.
struct TagTexts {
    std::string start;
    std::string end;
    InsertKind kind = InsertKind::TagButton;
    bool indents = true; // the texts go through IndentBlock when Auto-indent is on
    // Where the caret goes when the insertion leaves no selection, as an offset into start + end
    // in the "\r\n" form; unset: directly after start (or after the text for Replace).
    std::optional<std::size_t> caret;
};

// The tag-button rule on already prepared texts.
EditPlan TagButtonRule(std::string_view selected, std::string_view start, std::string_view end);

// The whole block insertion: line-break form, Auto-indent, the command's kind and its caret.
// indentPrefix as for PrepareInsertion.
EditPlan PlanInsertion(const TagTexts &texts, std::string_view selected, bool lf, std::string_view indentPrefix);

} // namespace tavro
