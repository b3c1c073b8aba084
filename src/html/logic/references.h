#pragma once
// Texts that refer to other files from the document: relative paths, the image tag,
// a location, a style sheet link and an external script, with their dialogs' filters and messages.
#include "html/logic/imagesize.h"

#include <optional>
#include <string>
#include <string_view>

namespace tavro {

// target relative to the folder of the document base, with "/" separators: "img/pic.gif",
// "../other/pic.gif". An untitled (not absolute) base or a relative target gives target unchanged.
// Folders are compared with case, as the file system names them.
std::string RelativePath(std::string_view base, std::string_view target);

// The image's alternative text: its name without folder and last extension; a name whose
// only full stop leads it (".gif") keeps it whole.
std::string ImageAltText(std::string_view path);

// The image tag's start text (ending with the alternative text) and its end text kImageTagEnd.
struct ImageTag {
    std::string start;
    std::size_t altLength = 0; // the alternative text: the last altLength bytes of start, selected afterwards
};
inline constexpr char kImageTagEnd[] = "\">";
// size is written only when given (a recognised format whose size could be read).
ImageTag BuildImageTag(std::string_view documentName, std::string_view imagePath, std::optional<ImageSize> size);

inline constexpr char kImageFilter[] =
    "Images (*.gif,*.jpg,*.jpeg,*.png,*.bmp)|*.gif; *.jpg; *.jpeg; *.png; *.bmp|GIF only (*.gif)|*.gif|"
    "JPEG only (*.jpg, *.jpeg)|*.jpg; *.jpeg|PNG only (*.png)|*.png|BMP only (*.bmp)|*.bmp|All files (*.*)|*.*";
inline constexpr char kImageDialogTitle[] = "Insert Image";
inline constexpr char kImageRefusedCaption[] = "Insert Image - Tavro";
inline constexpr char kImageRefusedText[] = "It could not be identified as an image !\n\nTry selecting another now !";
// A file with no zero byte in its first 8192 bytes is text, not an image; so is one that
// cannot be read.
inline bool RefusedAsImage(const ImageFileInfo &info) { return !info.zeroByte; }

// Insert Location.
inline constexpr char kLocationFilter[] =
    "HTML Files (*.htm,*.html,*.shtm,*.shtml)|*.htm; *.html; *.shtm; *.shtml|CSS Files (*.css)|*.css|"
    "Java Script (*.js)|*.js|PHP Files (*.php,*.php3,*.php4)|*.php; *.php3; *.php4|"
    "Images (*.gif,*.jpg,*.jpeg,*.png,*.bmp)|*.gif; *.jpg; *.jpeg; *.png; *.bmp|All Files (*.*)|*.*";
inline constexpr char kLocationDialogTitle[] = "Insert Location";
inline constexpr char kJavaScriptDialogTitle[] = "Insert Java Script";
// The location filter entry (from 1) preselected for the selected text; Insert Java Script
// starts on "Java Script (*.js)".
int LocationFilterIndex(std::string_view selection, bool forJavaScript);
// The text Insert Location puts in place of the selection (and then selects).
std::string LocationText(std::string_view documentName, std::string_view target);

// Insert Style Sheet.
inline constexpr char kStyleSheetFilter[] = "Style Sheets (*.css)|*.css|All Files (*.*)|*.*";
inline constexpr char kStyleSheetDialogTitle[] = "Insert CSS";
inline constexpr char kStyleSheetRefusedCaption[] = "Insert a Style Sheet - Tavro";
inline constexpr char kStyleSheetRefusedText[] =
    "It could not be identified as a Style Sheet !\n\nTry selecting another now !";
struct StyleSheetLink {
    std::string text;
    std::size_t pathStart = 0;  // the relative path inside text, selected afterwards
    std::size_t pathLength = 0;
};
StyleSheetLink BuildStyleSheetLink(std::string_view documentName, std::string_view styleSheet);

// Insert Java Script: this pair goes in first, then Insert Location fills the src value.
inline constexpr char kScriptStart[] = "<SCRIPT language=\"JavaScript\" src=\"";
std::string ScriptEnd(bool crlf);

} // namespace tavro
