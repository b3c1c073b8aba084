#pragma once
// The simple tag commands of the HTML bar and its font-related popup: texts, insertion kind and RTF behaviour.
#include "html/logic/insertion.h"

#include <array>
#include <string>
#include <string_view>

namespace tavro {

// What a command does while the editor holds RTF.
enum class RtfAction {
    InsertTags,      // the same tags as in plain mode
    ToggleBold,
    ToggleItalic,
    ToggleUnderline,
    ToggleStrikeOut,
    FontDialog,      // the editor font dialog of "&Set Font..."
};

struct TagCommand {
    const char *command;                 // stable id
    std::array<const char *, 2> controls; // HTML bar button and/or mnpFnt item; nullptr when absent
    const char *caption;                 // of the mnpFnt item, nullptr for a button only
    const char *buttonHint;              // nullptr when there is no HTML bar button
    const char *itemHint;                // the one mnpFnt assigns its item when it opens, nullptr when no item
    const char *start;                   // "\r\n" form
    const char *end;                     // "" for Replace
    InsertKind kind;
    bool indents;                        // IndentBlock when Auto-indent is on
    RtfAction rtf;
    bool enabledInRtf;                   // mnpFnt disables the plain-only items when it opens
};

inline constexpr std::array<TagCommand, 22> kTagCommands = {{
    {"Bold", {"bthBold", "B1"}, "&B",
     "Bold|Insert bold tags or render selected portion in bold format",
     "Bold|Insert bold tags or render selected portion in bold format",
     "<B>", "</B>", InsertKind::TagButton, false, RtfAction::ToggleBold, true},
    {"Italic", {"bthItalic", "I1"}, "&I",
     "Italic|Insert italic tags or italicize selected portion",
     "Render text in italicized type",
     "<I>", "</I>", InsertKind::TagButton, false, RtfAction::ToggleItalic, true},
    {"Underline", {"bthULine", "U1"}, "&U",
     "Underline|Insert underline tags or render selected portion underlined",
     "Underline|Insert underline tags or render selected portion underlined",
     "<U>", "</U>", InsertKind::TagButton, false, RtfAction::ToggleUnderline, true},
    {"S", {"STRIKE1", nullptr}, "&S",
     nullptr,
     "Render text in strike-through type by S tags",
     "<S>", "</S>", InsertKind::TagButton, false, RtfAction::ToggleStrikeOut, false},
    {"STRIKE", {"STRIKE2", nullptr}, "STRI&KE",
     nullptr,
     "Render text in strike-through type by STRIKE tags",
     "<STRIKE>", "</STRIKE>", InsertKind::TagButton, false, RtfAction::ToggleStrikeOut, true},
    {"BIG", {"BIG1", nullptr}, "BI&G",
     nullptr,
     "Render text in a large font",
     "<BIG>", "</BIG>", InsertKind::TagButton, false, RtfAction::InsertTags, false},
    {"SMALL", {"SMALL1", nullptr}, "S&MALL",
     nullptr,
     "Render text in a small font",
     "<SMALL>", "</SMALL>", InsertKind::TagButton, false, RtfAction::InsertTags, false},
    {"TT", {"TT1", nullptr}, "&TT",
     nullptr,
     "Render text as teletype or monospaced",
     "<TT>", "</TT>", InsertKind::TagButton, false, RtfAction::InsertTags, false},
    {"EM", {"Emphasis1", nullptr}, "&EM",
     nullptr,
     "Insert emphasizing tags or render selected text emphasized (usually by italicizing)",
     "<EM>", "</EM>", InsertKind::TagButton, false, RtfAction::InsertTags, false},
    {"STRONG", {"Strong1", nullptr}, "ST&RONG",
     nullptr,
     "Insert Strong tags or render selected portion bold",
     "<STRONG>", "</STRONG>", InsertKind::TagButton, false, RtfAction::InsertTags, false},
    {"PRE", {"PRE1", nullptr}, "&PRE",
     nullptr,
     "Insert tags for pre-formatted text or render selected portion in fixed-width type",
     "\r\n<PRE>\r\n", "\r\n</PRE>\r\n", InsertKind::TagButton, true, RtfAction::InsertTags, false},
    {"Paragraph", {"tbhPara", nullptr}, nullptr,
     "Paragraph|Insert paragraph tags",
     nullptr,
     "\r\n<P>\r\n", "\r\n</P>\r\n", InsertKind::TagButton, false, RtfAction::InsertTags, true},
    {"Font", {"bthFont", nullptr}, nullptr,
     "(R) Font...|Insert font tags or embrace selected text with them",
     nullptr,
     "<FONT face=\"\" size=\"\" color=\"\">", "</FONT>", InsertKind::TagButton, false, RtfAction::FontDialog, true},
    {"Center", {"bthCenter", nullptr}, nullptr,
     "Cneter|Insert tags for centered text or render selected portion centered",
     nullptr,
     "<CENTER>", "</CENTER>", InsertKind::TagButton, false, RtfAction::InsertTags, true},
    {"Right", {"bthRight", nullptr}, nullptr,
     "Right Aligned|Insert tags for right aligned paragraph or render selected portion as such",
     nullptr,
     "<DIV align=\"right\">", "</DIV>", InsertKind::TagButton, false, RtfAction::InsertTags, true},
    {"Comment", {"bthRem", nullptr}, nullptr,
     "Comment|Insert comment tags for users own note or render selected portion as comment",
     nullptr,
     "<!-- ", " -->", InsertKind::TagButton, false, RtfAction::InsertTags, true},
    {"Anchor", {"bthAnchor", nullptr}, nullptr,
     "(R) Anchor...|Create an anchor",
     nullptr,
     "<A href=\"\" target=\"_top\">", "</A>", InsertKind::TagButton, false, RtfAction::InsertTags, true},
    {"DIV", {"btnDiv", nullptr}, nullptr,
     "DIV|insert or append DIV element",
     nullptr,
     "<DIV class=\"\">", "</DIV>", InsertKind::TagButton, false, RtfAction::InsertTags, true},
    {"SPAN", {"btnSpan", nullptr}, nullptr,
     "SPAN|Insert or append SPAN element",
     nullptr,
     "<SPAN class=\"\">", "</SPAN>", InsertKind::TagButton, false, RtfAction::InsertTags, true},
    {"PHP", {"btnPhp", nullptr}, nullptr,
     "<?php   ?>|",
     nullptr,
     "<?php\r\n", "\r\n?>", InsertKind::TagButton, true, RtfAction::InsertTags, true},
    {"HR", {"bthHR", nullptr}, nullptr,
     "Horizontal Ruler|Insert horizontal ruler",
     nullptr,
     "<HR width=\"100%\" size=\"", "\">", InsertKind::TagPair, false, RtfAction::InsertTags, true},
    {"Nbsp", {"tbhNbsp", nullptr}, nullptr,
     "Non-breaking space|Insert a non-breakinig space",
     nullptr,
     "&nbsp;", "", InsertKind::Replace, false, RtfAction::InsertTags, true},
}};

// By command id or by any of its control names; nullptr when unknown.
const TagCommand *FindTagCommand(std::string_view nameOrControl);

TagTexts ToTagTexts(const TagCommand &cmd);

// The Break command (and Return with Auto-break): "<BR>", the mode's line break, then the
// indentation of indentPrefix (the line up to the caret with Auto-indent on, else empty).
// It replaces the selection; the caret ends after it.
std::string BreakText(bool lf, std::string_view indentPrefix);

// Hints of the Break button, set while the mouse is over it.
inline constexpr const char *kBreakHintOn = "(R) Auto-breaking is on|'<BR>' is inserted at the end of line with every CR";
inline constexpr const char *kBreakHintOff = "(R) Break|Insert '<BR>' for line break";
inline constexpr const char *kFontPopupHint = "Font-related elements..|Insert or append  font-related elements";

} // namespace tavro
