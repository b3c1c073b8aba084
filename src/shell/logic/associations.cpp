/*
 * Edits the text of a mimeapps.list without touching any file. Each call parses the text into
 * KeyFileLines, changes one MIME type's value in the "Default Applications" group and serializes
 * it back. TavroIsDefault reads defaults the way MimeDefaults does, and firstIsTavro applies the
 * same first-entry rule to a stored value. The previous value that AssociateInList returns is what
 * DissociateInList takes back.
 */
#include "shell/logic/associations.h"

#include "platform/logic/desktopentry.h"
#include "platform/logic/keyfile.h"

#include <iterator>

namespace tavro {

namespace {

constexpr char kDefaults[] = "Default Applications";

// clang-format off
constexpr AssociationRow kRows[] = {
    {"chkPlainText", "Plain Text ( *.txt )", ".txt", "Tavro TXT File", "sTXT", "text/plain"},
    {"chkRichText", "Rich Text ( *.rtf )", ".rtf", "Tavro RTF File", "sRTF", "application/rtf"},
    {"chkHeader", "C Header ( *.h )", ".h", "Tavro H File", "sH", "text/x-chdr"},
    {"chkCbdHeader", "CBuilder Header ( *.hpp )", ".hpp", "Tavro HPP File", "sHPP", "text/x-c++hdr"},
    {"chkAsm", "Assembly Source ( *.asm )", ".asm", "Tavro ASM File", "sASM", "text/x-asm"},
    {"chkHtm", "Hyper Text 1 (*.htm )", ".htm", "Tavro HTM File", "sHTM", "text/html"},
    {"chkHtml", "Hyper Text 2 (*.html )", ".html", "Tavro HTML File", "sHTML", "text/html"},
    {"chkShtm", "Hyper Text 3 (*.shtm )", ".shtm", "Tavro SHTM File", "sSHTM", "text/x-server-parsed-html"},
    {"chkShtml", "Hyper Text 4 (*.shtml )", ".shtml", "Tavro SHTML File", "sSHTML", "text/x-server-parsed-html"},
    {"chkCss", "Cascading Style Sheet (*.css )", ".css", "Tavro CSS File", "sCSS", "text/css"},
};
// clang-format on

// The first desktop entry a value names (entries separated by semicolons, empty ones skipped,
// as MimeDefaults reads them).
bool firstIsTavro(std::string_view value)
{
    // For " ; tavro.desktop;gedit.desktop" the first piece trims to nothing and is skipped; the
    // second is "tavro.desktop", so the answer is true without reading further.
    while (!value.empty()) {
        const std::size_t semi = value.find(';');
        std::string_view one = value.substr(0, semi);
        while (!one.empty() && (one.front() == ' ' || one.front() == '\t'))
            one.remove_prefix(1);
        while (!one.empty() && (one.back() == ' ' || one.back() == '\t' || one.back() == '\r'))
            one.remove_suffix(1);
        if (!one.empty())
            return one == kTavroDesktopId;
        // A last piece with no ';' ends the loop.
        value = semi == std::string_view::npos ? std::string_view() : value.substr(semi + 1);
    }
    return false;
}

} // namespace

std::span<const AssociationRow> associationRows() { return {kRows, std::size(kRows)}; }

bool TavroIsDefault(std::string_view mimeapps, std::string_view mime)
{
    // Read as the preview reads the desktop's defaults, so the two never disagree.
    const auto ids = MimeDefaults(mimeapps, mime);
    return !ids.empty() && ids.front() == kTavroDesktopId;
}

Associated AssociateInList(std::string_view mimeapps, std::string_view mime)
{
    KeyFileLines list = KeyFileLines::parse(mimeapps);
    // A missing key reads as "", which firstIsTavro rejects, so in that case previous holds an
    // empty string rather than nothing.
    const std::string old = list.get(kDefaults, mime).value_or(std::string());
    Associated out;
    if (!firstIsTavro(old))
        out.previous = old;
    // The whole value is replaced: any programs listed after the old first one are dropped.
    list.set(kDefaults, mime, std::string(kTavroDesktopId) + ";");
    out.mimeapps = list.serialize();
    return out;
}

std::string DissociateInList(std::string_view mimeapps, std::string_view mime, std::string_view previous)
{
    // If the user has picked another program since, that choice is left alone.
    if (!TavroIsDefault(mimeapps, mime))
        return std::string(mimeapps);
    KeyFileLines list = KeyFileLines::parse(mimeapps);
    // A stored default naming Tavro itself gives nothing back.
    if (previous.empty() || firstIsTavro(previous) || !list.set(kDefaults, mime, previous))
        list.remove(kDefaults, mime);
    return list.serialize();
}

} // namespace tavro
