/*
 * Builds the texts that refer from the document to another file: a relative path, an image tag
 * with its alternative text, a location, a style-sheet link and a script's closing text.
 * RelativePath is the shared step. The builders pass its result through ForwardSlashes and record,
 * as byte offsets into the returned text, the part that is selected afterwards.
 */
#include "html/logic/references.h"

#include "document/logic/filekinds.h"

#include "document/logic/docname.h"
#include "document/logic/documentpaths.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace tavro {

namespace {
// The folders of an absolute path's folder part, empty names (from "//") left out.
std::vector<std::string_view> folders(std::string_view path)
{
    std::vector<std::string_view> out;
    const auto slash = path.rfind('/');
    // The last component is the file name and is dropped; "/a//b/f.htm" gives {"a", "b"}.
    std::string_view folder = path.substr(0, slash == std::string_view::npos ? 0 : slash);
    while (!folder.empty()) {
        const auto next = folder.find('/');
        const std::string_view name = folder.substr(0, next);
        if (!name.empty())
            out.push_back(name);
        if (next == std::string_view::npos)
            break;
        folder.remove_prefix(next + 1);
    }
    return out;
}

bool absolute(std::string_view path) { return !path.empty() && path.front() == '/'; }
} // namespace

std::string RelativePath(std::string_view base, std::string_view target)
{
    // Only two absolute paths share a root; anything else keeps the full target.
    if (!absolute(base) || !absolute(target))
        return std::string(target);
    const auto from = folders(base);
    const auto to = folders(target);
    std::size_t common = 0;
    // Shared leading folders are skipped; each remaining base folder becomes "../" and each
    // remaining target folder is appended. Base "/s/doc/x.htm" with target "/s/img/p.gif" has
    // common = 1 and gives "../img/p.gif".
    while (common < from.size() && common < to.size() && from[common] == to[common])
        ++common;
    std::string out;
    for (std::size_t i = common; i < from.size(); ++i)
        out += "../";
    for (std::size_t i = common; i < to.size(); ++i) {
        out += to[i];
        out += '/';
    }
    // The target is absolute here, so rfind finds at least its leading '/', and the substring is
    // its file name.
    out += target.substr(target.rfind('/') + 1);
    return out;
}

std::string ImageAltText(std::string_view path)
{
    return StripExtension(FileNamePart(std::string(path)));
}

ImageTag BuildImageTag(std::string_view documentName, std::string_view imagePath, std::optional<ImageSize> size)
{
    ImageTag tag;
    tag.start = "<IMG border=\"0\" src=\"" + RelativePath(documentName, imagePath);
    // Width and height are written only when a size was read; otherwise the tag goes from src
    // straight to alt.
    if (size)
        tag.start += "\" width=\"" + std::to_string(size->width) + "\" height=\"" + std::to_string(size->height);
    const std::string alt = ImageAltText(imagePath);
    tag.start += "\" alt=\"" + alt;
    tag.start = ForwardSlashes(std::move(tag.start));
    // The alternative text ends start, so its length alone locates it for selection.
    tag.altLength = alt.size();
    return tag;
}

int LocationFilterIndex(std::string_view selection, bool forJavaScript)
{
    int index = forJavaScript ? 3 : 1;
    // A selection shorter than 4 or longer than 259 bytes is not classified and keeps entry 1, or
    // 3 for Java Script. Otherwise the file kind chooses the entry, and an unknown kind gets 6,
    // "All Files".
    if (selection.size() < 4 || selection.size() > 259)
        return index;
    switch (KindOfFile(std::string(selection)).kind) {
    case FileKind::Image: return 5;
    case FileKind::Html: return 1;
    case FileKind::Css: return 2;
    case FileKind::JavaScript: return 3;
    case FileKind::Php: return 4;
    default: return 6;
    }
}

std::string LocationText(std::string_view documentName, std::string_view target)
{
    return ForwardSlashes(RelativePath(documentName, target));
}

StyleSheetLink BuildStyleSheetLink(std::string_view documentName, std::string_view styleSheet)
{
    static constexpr std::string_view head = "<LINK href=\"";
    StyleSheetLink link;
    link.text = ForwardSlashes(std::string(head) + RelativePath(documentName, styleSheet)
                               + "\" rel=\"stylesheet\" type=\"text/css\">");
    link.pathStart = head.size();
    // The length is the total minus the fixed head and tail, so the path occupies bytes
    // [pathStart, pathStart + pathLength).
    link.pathLength = link.text.size() - head.size()
                      - std::string_view("\" rel=\"stylesheet\" type=\"text/css\">").size();
    return link;
}

// Closes the src value and the opening tag, then puts the closing tag on its own line with the
// mode's line break.
std::string ScriptEnd(bool crlf) { return crlf ? "\">\r\n</SCRIPT>" : "\">\n</SCRIPT>"; }

} // namespace tavro
