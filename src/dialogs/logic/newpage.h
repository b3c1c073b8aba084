#pragma once
// The new page generator's page outline: head information, background image and the five
// body colours as six hexadecimal digits each.
#include "html/logic/templates.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace tavro {

inline constexpr const char *kNewPageTitle = "New Page Generator";
inline constexpr int kNewPageHelpContext = 103;
inline constexpr const char *kDefaultPageTitle = "New Page";
inline constexpr const char *kContentTypePrefix = "text/html; charset=";
inline constexpr const char *kBackImageFilter =
    "Images ( *.gif,*.jpg,*.jpeg,*.png,*.bmp )|*.gif; *.jpg; *.jpeg; *.png; *.bmp|BMP Only ( *.bmp )|*.bmp|"
    "JPEG Only ( *.jpg; *.jpeg )|*.jpg;*.jpeg|GIF Only ( *.gif )|*.gif|PNG Only ( *.png )|*.png|All Files (*.*)|*.*";

// The body colours in the order of their swatches.
enum PageColor { kBack, kText, kLink, kVisited, kActive };
inline constexpr std::array<const char *, 5> kDefaultPageColors = {"FFFFFF", "000000", "0000FF", "000080", "FF0000"};

struct NewPageOptions {
    std::string title = kDefaultPageTitle; // edtTitle, always written
    bool contentType = true;               // chkCtype
    std::string contentTypeText = "text/html; charset=ISO-8859-1"; // cbCtype
    bool author = true;                    // chkAuthor
    std::string authorText;                // edtAuthor: the registered owner at first
    bool keywords = false;                 // chkKey
    std::string keywordsText;              // edtKey
    bool description = false;              // chkDesc
    std::string descriptionText;           // edtDesc
    bool backImage = false;                // chkBkimg
    std::string backImageText;             // edtImg
    std::array<std::string, 5> colors = {kDefaultPageColors[0], kDefaultPageColors[1], kDefaultPageColors[2],
                                         kDefaultPageColors[3], kDefaultPageColors[4]};
};

// The content-type items: kContentTypePrefix and each character set.
std::string ContentTypeItem(std::size_t charset);

// The page in its "\r\n" form; three empty lines make the body.
std::string BuildNewPage(const NewPageOptions &options, HtmlSpec spec);

// A colour edit's text after a change: empty gives "000000", a short one is padded with "0"
// on the right, one that is not six hexadecimal digits gives "000000"; letters upper case.
std::string HexColorText(std::string_view text);
// The colour's red, green and blue from a settled text.
struct Rgb {
    int red = 0, green = 0, blue = 0;
};
Rgb HexColorRgb(std::string_view settled);
// Six upper-case digits RRGGBB.
std::string HexColorOf(int red, int green, int blue);

// A key typed into a colour edit: a hexadecimal digit overwrites the digit after the caret; with
// the caret after the sixth digit it only takes the caret back to the first. Other keys change nothing.
struct HexEdit {
    std::string text;
    std::size_t caret = 0;
};
HexEdit TypeHexDigit(std::string_view text, std::size_t caret, char key);

// "Reset to Default" is offered while a colour differs from its default.
bool PageColorsAreDefault(const std::array<std::string, 5> &colors);

} // namespace tavro
