#pragma once
// The frameset generator's text: eight arrangements of up to four frames, optionally a whole page.
#include "html/logic/templates.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace tavro {

inline constexpr const char *kFramesetTitle = "Frameset Generator";
inline constexpr int kFramesetHelpContext = 83;
inline constexpr std::array<const char *, 8> kFrameArrangements = {
    "2 Frames Hor.",    "2 Frames Vertical", "3 Frames Hor.",  "3 Frames Vertical",
    "4 Frames Hor.",    "4 Frames Vertical", "3 Frames _Hor.", "3 Frames _Vertical"};
inline constexpr std::array<const char *, 3> kScrollingItems = {"auto", "yes", "no"};
inline constexpr std::array<const char *, 4> kFramesetCisItems = {" ( class, id, style )", "class=", "id=", "style="};
inline constexpr std::size_t kFrameMarginMaxLength = 4;
inline constexpr std::size_t kMaxAuthorLength = 40;
inline constexpr const char *kFrameSourceFilter =
    "HTML Files (*.htm(l),*.shtm(l))|*.htm; *.html; *.shtm; *.shtml|All Files (*.*)|*.*";

// How many frames (and page tabs) an arrangement uses: 2, 3 or 4.
int FrameCount(int arrangement);

// One page of frame attributes.
struct FrameOptions {
    std::string name;                 // edtName1..4
    std::string src;                  // edtSrc1..4; the "...." button fills it with LocationText
    std::string scrolling = "auto";   // cbScrolling1..4
    bool noresize = false;            // chkNoresize1..4
    bool useClass = false;            // chkClass1..4
    std::string className;            // edtClass1..4
    bool marginHeight = false;        // chkMH1..4
    std::string marginHeightText;     // edtMH1..4
    bool marginWidth = false;         // chkMW1..4
    std::string marginWidthText;      // edtMW1..4
    bool frameborder = false;         // chkFB1..4
    std::string frameborderText = "0"; // edtFB1..4
};

// The four pages as the dialog opens: named "Frame1" to "Frame4".
inline std::array<FrameOptions, 4> DefaultFrames()
{
    std::array<FrameOptions, 4> frames;
    for (std::size_t k = 0; k < frames.size(); ++k)
        frames[k].name = "Frame" + std::to_string(k + 1);
    return frames;
}

struct FramesetOptions {
    int arrangement = 0; // index into kFrameArrangements
    std::array<FrameOptions, 4> frames = DefaultFrames();
    bool noBorder = false;  // chkNoborder
    int cisItem = 0;        // cbCis, index into kFramesetCisItems; 0 writes nothing
    std::string cisValue;   // edtCis
    bool onload = false;    // chkLoad
    std::string onloadText; // edtLoad
    bool onunload = false;    // chkUnload
    std::string onunloadText; // edtUnload
    bool complete = false;  // chkComplete
    HtmlSpec spec = HtmlSpec::Html40; // head of the complete page
    std::string author;     // the owner's name; the page keeps at most 40 characters of it
};

struct FramesetText {
    std::string text;  // "\r\n" form; PrepareInsertion gives the mode's form
    std::size_t caret; // the end, or with a complete page the start of the empty line after "</FRAMESET>"
};

FramesetText BuildFrameset(const FramesetOptions &options);
// One "<FRAME ...>" line, without indentation or line break.
std::string BuildFrameLine(const FrameOptions &frame);

// The frameborder edit after a change: its first character when that is "0" or "1", else "0".
std::string FrameborderText(std::string_view text);
// The margin edits: digits and Backspace pass the key filter; a pasted text keeps its first four digits.
bool FrameMarginKeyAccepted(char key);
std::string FrameMarginText(std::string_view text);

} // namespace tavro
