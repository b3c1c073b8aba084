#pragma once
// Every value the settings file holds, in one plain struct, and the two walks over the key
// table that move it between the struct and the file in their fixed orders.
#include "platform/logic/colorcode.h"

#include <string>
#include <vector>

namespace tavro {

class IniFile;

struct Settings {
    // [Main]
    bool autoBracket = false;
    bool maximized = false;
    int top = 81, left = 27, width = 566, height = 284;
    std::string lastFolder;       // written only when not empty
    // The file Insert File and Save Copy As used last; the file stores the document's name,
    // which becomes this at the next start. Written only when not empty.
    std::string sideFile;
    std::string searchText;
    int clipTextWidth = 150;
    int clipItem = 0;
    std::string defaultExtension = "txt";
    // [Bars]
    bool toolBar = true;
    bool htmlBarAtBottom = false;
    bool statusBar = true;
    bool buttonText = false;
    // [Menu]
    bool saveOnExit = true;
    bool systemColours = false;
    bool fullPath = false;
    bool wordWrap = true;
    bool onTop = false;
    bool autoIndent = true;
    bool autoBreak = false;
    bool htmlBarVisible = false;
    bool htmlBarWrap = false;
    int dateTimeFormat = 4; // position in the Date/Time Format submenu (the separator counts); -1 writes nothing
    bool nameOnly = false;
    bool colourByCode = false;
    bool clipTextVisible = false;
    bool html32 = false;
    bool css1 = false;
    bool crlf = true;
    bool shortNames = false;
    // [Rich]
    bool fontBold = false;
    bool fontItalic = false;
    std::string fontName = "Fixedsys";
    int fontSize = 8; // 0 or less writes nothing
    ColorCode plainBack = kSysWindow;
    ColorCode plainText = kBlack;
    // [Bools]
    bool oneClick = false;
    bool addToIE = false;
    bool autoConvertRtf = false;
    bool confirmExit = false;
    bool autoShowHtmlBar = false;
    bool replaceAllPos = false;
    bool noRecycleBin = false;
    bool keepFind = false;
    bool createBackup = false;
    bool quotes = true;
    // [MRUI] 1..20
    std::vector<std::string> recentFiles = std::vector<std::string>(20);
    // [Browsers]
    std::string designatedBrowser;
    // [Tavro]: our own additions, in a section of their own.
    bool syntaxColouring = true;
    bool lineNumbers = false;

    // Not stored: this session's choices.
    static constexpr int kAutoClipOff = 0, kAutoCopy = 1, kAutoPaste = 2;
    int autoClip = kAutoClipOff; // Auto-copy or Auto-paste, at most one
    bool reverseColours = false;
    bool autoCopy() const { return autoClip == kAutoCopy; }
    bool autoPaste() const { return autoClip == kAutoPaste; }

    bool operator==(const Settings &) const = default;
};

// Reads every key of the load order into s; a missing key leaves the value s holds, or takes
// the key's fixed default, as the table says. Window bounds are skipped once "Max" reads true.
void ReadSettings(const IniFile &ini, Settings &s);
// Writes every key of the save order from s.
void WriteSettings(IniFile &ini, const Settings &s);

} // namespace tavro
