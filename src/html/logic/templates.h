#pragma once
// Page outlines for New Outline and New Web Page, and the document type lines of Insert DTD.
#include "platform/logic/version.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavro {

// The HTML specification option: HTML 4.0 unless "HTML 3.2" is checked ("HSpec").
enum class HtmlSpec { Html32, Html40 };
// Normal: black on white; Inverted: light text on black.
enum class OutlineStyle { Normal, Inverted };

// The outline is inserted as a tag pair: a selection becomes the body's content,
// otherwise the caret ends in the empty body between start and end.
struct OutlineText {
    std::string start;
    std::string end;
};
// The author is written as given, however long.
OutlineText PageOutline(HtmlSpec spec, OutlineStyle style, std::string_view author, bool crlf = true);

// New Web Page in an empty document: the whole text and the caret inside the body.
struct NewPageText {
    std::string text;
    std::size_t caret = 0;
};
NewPageText NewWebPage(HtmlSpec spec, OutlineStyle style, std::string_view author, bool crlf = true);

// New Outline, Customized: where the caret goes once the page generator inserted its page.
// text is the document, caret the caret after the insertion, insertStart the caret before it,
// indent the leading blank count there (Auto-indent only). Two line breaks before "</BODY>",
// after the indentation; 20 characters on when no "</BODY>" is near.
std::size_t CustomizedOutlineCaret(std::string_view text, std::size_t caret, std::size_t insertStart,
                                   std::size_t indent, bool autoIndent, bool crlf);

// One item of the "Insert &DTD" menu.
struct DtdItem {
    const char *name; // "d1".."d3", "e1".."e3"
    std::string caption;
    bool visible = true;
};
// The six items as the Html menu shows them for the chosen HTML version (the separator N39
// is visible exactly when d2 is).
std::vector<DtdItem> DtdMenu(HtmlSpec spec);
// The line Insert DTD puts at the top of the document, for an item name; nothing for a
// hidden item or an unknown name.
std::optional<std::string> DtdLine(std::string_view item, HtmlSpec spec, bool crlf = true);

} // namespace tavro
