#pragma once
// What inserting a clip of the cliptext window puts into the document, and where the caret goes.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tavro {

// The window's choices that shape an insertion.
struct ClipInsertOptions {
    bool startTag = false;     // "<Start>"
    bool endTag = false;       // "</End>"
    bool singleQuotes = true;  // "Quotes"
    bool doubleQuotes = false; // "Double"
    // The caret line's leading blanks and tabs when Auto-indent is on (empty otherwise,
    // and empty at column 0); carried onto every line of an indented insertion.
    std::string indent;
};

// One insertion. With `marker` the tag-button rule applies: nothing selected inserts
// start + end with the caret between them, a selection is wrapped in start and end (or
// unwrapped). Without it `start` replaces the selection and `end` is empty. Texts keep
// the clip's own line breaks; in LF mode the caller drops the CRs of start and end
// separately, which keeps the caret offset right.
struct ClipInsertion {
    bool marker = false;
    std::string start;
    std::string end;

    std::string text() const { return start + end; }
    // Caret offset into text() when nothing was selected.
    std::size_t caretOffset() const { return start.size(); }
};

// The caret marker "^|" splits `text`; a marker at the very first character is not one,
// and such a text is inserted whole, marker included.
ClipInsertion SplitAtCaretMarker(std::string_view text);

// The element group's bare tag text for the title when "<Start>" and/or "</End>" is
// checked, before upper-casing: "<N>", "</N>" or "<N>^|</N>".
std::string ElementTagText(std::string_view title, bool startTag, bool endTag);

// The insertion a clip of the group at `group` (title and body) makes; nullopt when
// it inserts nothing.
std::optional<ClipInsertion> ClipInsertionFor(int group, std::string_view title, std::string_view body,
                                              const ClipInsertOptions &options);

// The result of an insertion over the selected text `selected` (empty: none): the
// text that replaces the selection and the selection left after it, both counted from
// where the replaced selection started.
struct ClipEdit {
    std::string text;
    std::size_t selStart = 0;
    std::size_t selLength = 0;
};
ClipEdit ApplyClipInsertion(const ClipInsertion &insertion, std::string_view selected);

} // namespace tavro
