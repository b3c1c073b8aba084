#pragma once
// The link generator's anchor: a protocol, an address and the ticked attributes, either as a
// start tag around a selection or as a whole element built from a description.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace tavro {

inline constexpr const char *kLinkTitle = "Anchor :";
inline constexpr int kLinkHelpContext = 120;
inline constexpr std::array<const char *, 6> kLinkProtocols = {"http://",   "ftp://",    "mailto:",
                                                               "telnet://", "gopher://", "nntp://"};
inline constexpr int kLinkMailto = 2;
inline constexpr std::array<const char *, 9> kLinkTypes = {"",      "application", "audio",     "image", "message",
                                                           "model", "multipart",   "text",      "video"};
inline constexpr std::array<const char *, 15> kLinkRelations = {
    "Alternate", "Stylesheet", "Start", "Next",     "Prev",       "Contents", "Index",   "Glossary",
    "Copyright", "Chapter",    "Section", "Subsection", "Appendix", "Help",  "Bookmark"};
// The character sets a document may name, in the lists' order.
inline constexpr std::array<const char *, 29> kCharsets = {
    "ISO-8859-1",  "ISO-8859-2",  "ISO-8859-3",   "ISO-8859-4",     "ISO-8859-5",  "ISO-8859-6",
    "ISO-8859-7",  "ISO-8859-8",  "ISO-8859-9",   "ISO-8859-10",    "ISO-8859-11", "ISO-8859-15",
    "ISO-2022-KR", "ISO-2022-JP", "ISO-2022-JP-2", "KS_C_5601-1987", "EUC-KR",      "EUC-JP",
    "EUC-TW",      "UTF-7",       "UTF-8",        "KOI8-R",         "Shift_JIS",   "GB2312",
    "Big5",        "US-ASCII",    "windows-1250", "windows-1251",   "windows-1253"};
inline constexpr std::array<const char *, 4> kLinkClassItems = {"( class, id , style )", "class=", "id=", "style="};
inline constexpr const char *kLinkEnd = "</A>";
inline constexpr const char *kLinkFileFilter =
    "HTML Files (*.htm(l),*.shtm(l),*.dhtm(l)|*.htm; *.html; *.shtm; *.shtml; *.dhtm; *.dhtml|"
    "Images (*.gif,*.jpg,*.jpeg,*.png,*.bmp)|*.gif; *.jpg; *.jpeg; *.png; *.bmp|All Files (*.*)|*.*";

// One optional attribute: its box and its field's text.
struct LinkField {
    bool ticked = false;
    std::string value;
};

struct LinkOptions {
    int protocol = 0;         // cbProtocol, index into kLinkProtocols
    bool lowerProtocol = true; // chkLower
    bool localFile = true;    // chkFile: no protocol is written
    std::string url;          // edtUrl
    std::string description;  // edtTxt, build mode only
    LinkField target{true, "_top"};
    LinkField type;
    LinkField rel{false, "Stylesheet"};
    LinkField rev{false, "Stylesheet"};
    LinkField name;
    LinkField title{true, ""};
    LinkField lang{false, "en"};
    LinkField charset{false, "ISO-8859-1"};
    LinkField onclick;
    int classItem = 0;        // cbClass, index into kLinkClassItems; 0 writes nothing
    std::string classValue;   // edtClass
};

// A protocol as the list shows it: lower case, or upper case with "Lower-cased Protocol" clear.
std::string ProtocolText(int protocol, bool lower);

// The caption over the address: "Local File", "E-mail" for "mailto:", else "URL".
const char *LinkAddressLabel(bool localFile, int protocol);

// The start tag, attributes in their fixed order whatever order they were ticked in.
std::string BuildLinkStart(const LinkOptions &options);

// Build: the start tag, the description and "</A>", the caret before "</A>".
struct LinkText {
    std::string text;
    std::size_t caret = 0;
};
LinkText BuildLink(const LinkOptions &options);

// Enable All: every optional attribute ticked, the class row on "class=", or all cleared.
void EnableAllLink(LinkOptions &options, bool ticked);

// Choosing "mailto:" leaves the title alone ticked.
void ChooseLinkProtocol(LinkOptions &options, int protocol);

} // namespace tavro
