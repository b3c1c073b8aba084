#pragma once
// The one path by which generated text reaches the document: the insertion primitives on the
// editor, each insertion one undo step. Tag commands, quick elements, typing aids, generator
// dialogs and the cliptext panel all insert through here.
#include "html/logic/insertion.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tavro {

class TmyR;
struct Settings;

class InsertionController {
public:
    InsertionController(TmyR &editor, const Settings &settings);

    TmyR &editor() const { return editor_; }
    // The line-break mode is LF. In RTF mode a break counts two positions, so texts keep "\r\n".
    bool lineBreakLf() const;
    bool autoIndent() const;
    // The caret's line from its start up to the selection start.
    std::string lineBeforeCaret() const;
    // What IndentBlock carries onto the lines: the line before the caret with Auto-indent on, else empty.
    std::string indentPrefix() const;

    // Start and end replace the selection; the caret lands between them, the editor takes the focus.
    void InsertTagPair(const std::string &start, const std::string &end);
    // Wraps the selection in start and end, or unwraps it when it carries them; the result stays selected.
    void WrapSelection(const std::string &start, const std::string &end);
    // The selection is replaced by text, the caret ends after it.
    void ReplaceSelection(const std::string &text);
    // text with the caret line's indentation after every line feed.
    std::string IndentBlock(const std::string &text) const;
    // Blanks and tabs that open the line of position, as far as they lie before it.
    std::size_t LeadingBlankCount(std::int64_t position) const;

    // The block insertion: texts in their "\r\n" form through the line-break mode, Auto-indent
    // (when the command indents) and the command's kind, with its caret.
    void Insert(const TagTexts &texts);
    // One text in its "\r\n" form by ReplaceSelection; the caret then goes to caretCrlf, an
    // offset counted in the "\r\n" form (unset: after the text).
    void InsertText(std::string_view crlfText, std::optional<std::size_t> caretCrlf = std::nullopt);
    // Replaces the selection by plan.text and selects plan's range, as one undo step. The
    // text is in the document's bytes already.
    void Apply(const EditPlan &plan, bool focus);
    // UTF-8 text (generated, stored, typed) as the document's bytes; nothing, after saying so,
    // when a one-byte document cannot hold one of its characters. Every primitive above converts.
    std::optional<std::string> documentBytes(std::string_view utf8) const;
    // Whether the document can hold every character of utf8; if not, says so in a box with
    // the given caption (the operation that would insert it).
    bool holds(std::string_view utf8, const QString &caption) const;

private:
    // An offset into UTF-8 text, counted in the document's bytes.
    std::size_t documentOffset(std::string_view utf8, std::size_t offset) const;

    TmyR &editor_;
    const Settings &settings_;
};

} // namespace tavro
