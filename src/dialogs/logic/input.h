#pragma once
// The INPUT generator's tag, its type presets and its numeric fields.
#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace tavro {

inline constexpr const char *kInputTitle = "INPUT Customizer";
// Caption of the boxes the generator shows: its operation and the program.
inline constexpr const char *kInputErrorCaption = "INPUT - Tavro";
inline constexpr int kInputHelpContext = 130;
inline constexpr std::array<const char *, 10> kInputTypes = {"text",  "password", "checkbox", "radio",  "submit",
                                                             "image", "reset",    "button",   "hidden", "file"};
inline constexpr std::array<const char *, 3> kInputCisItems = {"class=", "id=", "style="};
inline constexpr std::array<const char *, 4> kInputAlignItems = {"left", "center", "right", "justify"};
inline constexpr std::array<const char *, 2> kInputDirItems = {"LTR", "RTL"};
inline constexpr std::array<const char *, 30> kInputAcceptItems = {
    "text/html", "text/plain", "text/sgml", "text/richtext", "text/tab-separated-values", "text/css", "text/xml",
    "multipart/header-set", "multipart/form-data", "application/postscript", "application/rtf", "application/pdf",
    "application/zip", "application/msword", "application/sgml", "application/xml", "application/batch-SMTP",
    "application/index", "image/jpeg", "image/gif", "image/tiff", "image/ief", "audio/basic", "audio/32kadpcm",
    "audio/telephone-event", "audio/tone", "video/mpeg", "video/quicktime", "model/vrml", "model/mesh"};
inline constexpr std::size_t kInputNumberMaxLength = 10; // maxlength and size
inline constexpr std::size_t kTabindexMaxLength = 4;
inline constexpr const char *kInputImageDialogTitle = "Select an Image";
inline constexpr const char *kInputImageFilter =
    "Images (*.gif,*.jpg,*.jpeg,*.png,*.bmp)|*.gif; *.jpg; *.jpeg; *.png; *.bmp|All Files (*.*)|*.*";
inline constexpr const char *kInputVerticalCaption = "Align attributes in the vertical";
inline constexpr const char *kInputDisableAllCaption = "Disable All";

// One attribute row: its check box and the text of its field.
struct InputField {
    bool ticked = false;
    std::string value;
};

struct InputOptions {
    int type = 0;          // index into kInputTypes: "text"
    bool cis = false;      // chkCis
    int cisItem = 0;       // cbCis, index into kInputCisItems
    std::string cisValue;  // edtCis
    InputField name{true, ""};
    InputField value;
    InputField tabindex{true, ""};
    InputField src;        // the "..." button fills it with LocationText
    InputField alt;
    InputField align{false, "left"};
    InputField accesskey;
    InputField accept{false, "text/html"};
    InputField maxlength{true, ""};
    InputField size{true, ""};
    InputField onfocus;
    InputField onblur;
    InputField onselect;
    InputField onchange;
    InputField onclick;
    InputField usemap;
    InputField title;
    InputField lang{false, "en"};
    InputField dir{false, "LTR"};
    bool disabled = false; // chkDisabled
    bool flag = false;     // chkReadCheck: "readonly", or "checked" for a checkbox or radio
    bool vertical = false; // chkVert: every attribute on its own line
};

// An attribute row after the class row: its field and its check box's caption, written as it reads.
struct InputRow {
    InputField InputOptions::*field;
    const char *caption;
};
// The rows in output order, "name=" to "dir=".
std::span<const InputRow> InputRows();

// The tag in its "\r\n" form (a line break only with vertical); it replaces the selection
// and the caret stays after it.
std::string BuildInput(const InputOptions &options);

// The flag box's caption for a type.
const char *InputFlagCaption(int type);

// The boxes a type ticks, in the order the dialog ticks them: the last one keeps the focus.
std::span<InputField InputOptions::*const> InputTypeBoxes(int type);

// Choosing a type: every box but the class box and vertical is cleared, then, unless
// "Disable All" is ticked, the type's own boxes are ticked.
void ChooseInputType(InputOptions &options, int type, bool disableAll);
// Ticking "Disable All" clears every other box.
void DisableAllInput(InputOptions &options);

// maxlength and size after a change: digits only, no leading zero ("007" shows "7"), at most ten.
std::string InputNumberText(std::string_view text);
// tabindex after a change: digits only, at most four.
std::string TabindexText(std::string_view text);

} // namespace tavro
