/*
 * Looks up a name's extension in one constant table and returns that row's kind and its web and
 * browsable flags. The scan is linear and stops at the first matching row. An extension found in
 * no row gives the default FileKindInfo: Other, with both flags false.
 */
#include "document/logic/filekinds.h"

#include "document/logic/docname.h"

#include <algorithm>
#include <iterator>

namespace tavro {

namespace {

// One table row: the extension with its leading full stop, and the kind and flags that go with it.
struct Row {
    std::string_view ext;
    FileKindInfo info;
};

using K = FileKind;
constexpr Row kRows[] = {
    {".txt", {K::Text, false, false}},
    {".htm", {K::Html, true, true}},
    {".html", {K::Html, true, true}},
    {".shtm", {K::Html, true, true}},
    {".shtml", {K::Html, true, true}},
    {".dhtm", {K::Html, true, true}},
    {".dhtml", {K::Html, true, true}},
    {".xml", {K::Xml, false, true}},
    {".xhtm", {K::Xml, false, true}},
    {".xhtml", {K::Xml, false, true}},
    {".asp", {K::Asp, true, true}},
    {".css", {K::Css, true, false}},
    {".js", {K::JavaScript, true, false}},
    {".java", {K::Java, false, false}},
    {".vbs", {K::VbScript, false, false}},
    {".c", {K::C, false, false}},
    {".cpp", {K::C, false, false}},
    {".cxx", {K::C, false, false}},
    {".h", {K::Header, false, false}},
    {".hpp", {K::Header, false, false}},
    {".rtf", {K::Rtf, false, false}},
    {".php", {K::Php, true, false}},
    {".php2", {K::Other, true, false}},
    {".php3", {K::Php, true, false}},
    {".php4", {K::Php, false, false}},
    {".pl", {K::Perl, true, false}},
    {".pm", {K::Perl, true, false}},
    {".cgi", {K::Perl, true, false}},
    {".ini", {K::Ini, false, false}},
    {".jpg", {K::Image, false, false}},
    {".jpeg", {K::Image, false, false}},
    {".png", {K::Image, false, false}},
    {".gif", {K::Image, false, false}},
    {".bmp", {K::Image, false, false}},
};

} // namespace

FileKindInfo KindOfFile(std::string_view name)
{
    // The extension is compared exactly with each row's ext, so it matches only in the lower-case,
    // dot-led form the rows use.
    const std::string ext = LowerExtension(std::string(name));
    const auto it = std::find_if(std::begin(kRows), std::end(kRows), [&](const Row &r) { return r.ext == ext; });
    return it == std::end(kRows) ? FileKindInfo{} : it->info;
}

} // namespace tavro
