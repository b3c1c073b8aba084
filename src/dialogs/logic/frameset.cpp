/*
 * Writes a FRAMESET in one of eight arrangements from up to four frame lines, optionally inside a
 * complete HTML page, and returns where the caret should stand. The arrangement decides how many
 * frame lines go in and how the framesets nest. The margin and frameborder helpers reduce the
 * frame fields to what is written.
 */
#include "dialogs/logic/frameset.h"

#include "dialogs/logic/fields.h"

#include <algorithm>

namespace tavro {

namespace {

// How many frames each arrangement places, matching the switch in BuildFrameset: arrangements 4
// and 5 use all four, 0 and 1 only two.
constexpr int kFrameCounts[] = {2, 2, 3, 3, 4, 4, 3, 3};

int clampArrangement(int arrangement)
{
    return std::clamp(arrangement, 0, static_cast<int>(kFrameArrangements.size()) - 1);
}

// The first n characters of a UTF-8 text; continuation bytes belong to the character before.
std::string_view firstCharacters(std::string_view text, std::size_t n)
{
    std::size_t i = 0;
    // A character is counted at its lead byte, and the loop stops on the lead byte of character
    // n+1: for "hé!" with n 2 it stops at "!", keeping "hé"; a shorter text is kept whole.
    for (std::size_t count = 0; i < text.size(); ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && count++ == n)
            break;
    return text.substr(0, i);
}

// The closing tail of a complete page; the caret stands where it begins.
constexpr std::string_view kPageTail = "\r\n\r\n</HTML>\r\n";

std::string pageHead(HtmlSpec spec, std::string_view author)
{
    std::string head = "<!DOCTYPE HTML PUBLIC \"";
    head += spec == HtmlSpec::Html32 ? "-//W3C//DTD HTML 3.2 Final//EN" : "-//W3C//DTD HTML 4.0 Transitional//EN";
    head += "\">\r\n<HTML>\r\n\r\n<HEAD>\r\n    <TITLE>New Web Page</TITLE>\r\n    <META name=\"Generator\" "
            "CONTENT=\"Tavro ";
    head += kVersionText;
    head += "\">\r\n    <META http-equiv=\"Content-Type\" CONTENT=\"text/html\">\r\n    <META name=\"Author\" "
            "CONTENT=\"";
    // The author is cut to kMaxAuthorLength characters, not bytes, so no multi-byte character is
    // split at the cut.
    head += firstCharacters(author, kMaxAuthorLength);
    head += "\">\r\n    <META name=\"Description\" CONTENT=\"\">\r\n</HEAD>\r\n\r\n";
    return head;
}

} // namespace

int FrameCount(int arrangement)
{
    return kFrameCounts[clampArrangement(arrangement)];
}

std::string BuildFrameLine(const FrameOptions &f)
{
    std::string line = "<FRAME name=\"" + f.name + "\" src=\"" + f.src + "\" scrolling=\"" + f.scrolling + "\"";
    if (f.useClass)
        line += " class=\"" + f.className + "\"";
    if (f.marginHeight)
        line += " marginheight=\"" + FrameMarginText(f.marginHeightText) + "\"";
    if (f.marginWidth)
        line += " marginwidth=\"" + FrameMarginText(f.marginWidthText) + "\"";
    if (f.frameborder)
        line += " frameborder=\"" + FrameborderText(f.frameborderText) + "\"";
    if (f.noresize)
        line += " noresize";
    return line + ">";
}

FramesetText BuildFrameset(const FramesetOptions &o)
{
    // All four lines are built whatever the arrangement; the switch takes only the ones it needs.
    std::string f[4];
    for (int k = 0; k < 4; ++k)
        f[k] = BuildFrameLine(o.frames[static_cast<std::size_t>(k)]);

    std::string set = "<FRAMESET";
    if (o.noBorder)
        set += " border=\"0\"";
    const int cis = std::clamp(o.cisItem, 0, static_cast<int>(kFramesetCisItems.size()) - 1);
    if (cis != 0)
        set += std::string(" ") + kFramesetCisItems[static_cast<std::size_t>(cis)] + "\"" + o.cisValue + "\"";
    if (o.onload)
        set += " onload=\"" + o.onloadText + "\"";
    if (o.onunload)
        set += " onunload=\"" + o.onunloadText + "\"";
    // This space separates the last attribute from the rows or cols attribute the switch adds.
    set += " ";

    const std::string in = "\r\n    ";
    const std::string nested = "\r\n        ";
    // The arrangement is clamped, so anything past 7 ends in the default three-column layout and
    // anything below 0 in arrangement 0.
    switch (clampArrangement(o.arrangement)) {
    case 0:
        set += "rows=\"25%,*\">" + in + f[0] + in + f[1];
        break;
    case 1:
        set += "cols=\"25%,*\">" + in + f[0] + in + f[1];
        break;
    case 2:
        set += "rows=\"25%,*\">" + in + f[0] + in + "<FRAMESET cols=\"50%,*\">" + nested + f[1] + nested + f[2] + in +
               "</FRAMESET>";
        break;
    case 3:
        set += "cols=\"25%,*\">" + in + f[0] + in + "<FRAMESET rows=\"50%,*\">" + nested + f[1] + nested + f[2] + in +
               "</FRAMESET>";
        break;
    case 4:
        // Three rows whose middle row is split into two columns holding the second and third
        // frames; the fourth fills the bottom row.
        set += "rows=\"25%,50%,*\">" + in + f[0] + in + "<FRAMESET cols=\"50%,*\">" + nested + f[1] + nested + f[2] +
               in + "</FRAMESET>" + in + f[3];
        break;
    case 5:
        set += "cols=\"25%,50%,*\">" + in + f[0] + in + "<FRAMESET rows=\"50%,*\">" + nested + f[1] + nested + f[2] +
               in + "</FRAMESET>" + in + f[3];
        break;
    case 6:
        set += "rows=\"33%,*,33%\">" + in + f[0] + in + f[1] + in + f[2];
        break;
    default:
        set += "cols=\"33%,*,33%\">" + in + f[0] + in + f[1] + in + f[2];
        break;
    }
    set += "\r\n\r\n    <NOFRAMES>\r\n        <P>Your browser does not support frames.\r\n    </NOFRAMES>";
    set += "\r\n</FRAMESET>\r\n";

    // A bare frameset puts the caret after its last line.
    if (!o.complete) {
        const std::size_t end = set.size();
        return {std::move(set), end};
    }
    std::string page = pageHead(o.spec, o.author) + set;
    // In a full page the caret stands before the closing tail, after the frameset.
    const std::size_t caret = page.size();
    page += kPageTail;
    return {std::move(page), caret};
}

std::string FrameborderText(std::string_view text)
{
    // Only a leading "1" writes "1"; "0", "yes" or an empty field write "0".
    return !text.empty() && text[0] == '1' ? "1" : "0";
}

bool FrameMarginKeyAccepted(char key)
{
    return IsDigitKey(key);
}

std::string FrameMarginText(std::string_view text)
{
    // Pasted text such as "1a2" becomes "12", cut to kFrameMarginMaxLength digits.
    return KeepDigits(text, kFrameMarginMaxLength);
}

} // namespace tavro
