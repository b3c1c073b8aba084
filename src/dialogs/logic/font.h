#pragma once
// The font generator's FONT tag pair with its U, I and B tags, and what the sample shows.
#include "dialogs/logic/colorlist.h"
#include "html/logic/insertion.h"

#include <array>
#include <string>
#include <string_view>

namespace tavro {

inline constexpr const char *kFontTitle = "Font Customizer";
inline constexpr int kFontHelpContext = 124;
inline constexpr std::array<const char *, 19> kFontSizes = {"1",  "2",  "3",  "4",  "5",  "6",  "7",
                                                            "+1", "+2", "+3", "+4", "+5", "+6", "-1",
                                                            "-2", "-3", "-4", "-5", "-6"};
inline constexpr std::array<const char *, 11> kFontEvents = {
    " ( Select Events )", "onclick=",     "ondblclick=", "onmousedown=", "onmouseup=", "onmouseover=",
    "onmousemove=",       "onmouseout=",  "onkeypress=", "onkeyup=",     "onkeydown="};
inline constexpr std::array<const char *, 4> kFontIcsItems = {" ( style, class, id ) ", "style=", "class=", "id="};
inline constexpr std::array<const char *, 2> kFontDirItems = {"LTR", "RTL"};
inline constexpr const char *kRelativeSizeNote = "Relative size not applied";

struct FontOptions {
    bool face = true;            // chkFace
    std::string faceText = "Arial"; // cbFace
    bool size = true;            // chkSize
    std::string sizeText = "2";  // cbSize
    bool color = false;          // chkColor
    ColorChoice colorChoice;     // cbColor
    int eventItem = 0;           // cbEvents, index into kFontEvents; 0 writes nothing
    std::string eventScript;     // edtEvents
    int icsItem = 0;             // cbIcs, index into kFontIcsItems; 0 writes nothing
    std::string icsValue;        // edtIcs
    bool dir = false;            // chkDir
    std::string dirText = "LTR"; // cbDir
    bool lang = false;           // chkLang
    std::string langText = "en"; // cbLang
    bool title = false;          // chkTitle
    std::string titleText;       // edtTitle
    // A style box adds its tag while ticked and enabled; the dialog disables one whose tags
    // the selection already carries.
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool vertical = false;       // chkOne: every attribute on its own line
};

// The tag pair in its "\r\n" form, to go through PlanInsertion: a selection is wrapped,
// otherwise the caret ends between the tags.
TagTexts BuildFont(const FontOptions &options);

// Enable All: dir, lang and title ticked, the event list on "onclick=" and the class list on
// "style=", or all cleared and both lists on their placeholders.
void EnableAllFont(FontOptions &options, bool ticked);

// The style tags a selection already carries: "<b>" and after it "</b>", either case.
struct SelectionStyles {
    bool bold = false;
    bool italic = false;
    bool underline = false;
};
SelectionStyles StylesInSelection(std::string_view selection);

// The sample's point size for a size item ("1" to "7"; a relative size shows 38 points and the
// note); an unticked Size shows 11 points.
struct SampleSize {
    int points = 11;
    bool relative = false;
};
SampleSize FontSampleSize(bool sizeTicked, std::string_view size);

} // namespace tavro
