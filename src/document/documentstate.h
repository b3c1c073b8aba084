#pragma once
// What the window knows about the one document it holds.
#include "document/logic/docname.h"

#include <cstdint>
#include <string>

namespace tavro {

// Colours in the settings file's form: 0x00BBGGRR, or 0x80000000 + a system colour index.
using ColorCode = std::int32_t;
inline constexpr ColorCode kSysWindow = static_cast<ColorCode>(0x80000005u);
inline constexpr ColorCode kSysWindowText = static_cast<ColorCode>(0x80000008u);
inline constexpr ColorCode kBlack = 0x000000;
inline constexpr ColorCode kWhite = 0xFFFFFF;

struct PlainColors {
    ColorCode background = kSysWindow;
    ColorCode text = kBlack;
};

struct DocumentState {
    std::string FileName = kUntitled;
    bool IsBinary = false;
    std::string SideFilePath;
    std::string DefaultExtension = "txt";
    std::string DesignatedBrowser;
    PlainColors SavedPlainColors;
};

} // namespace tavro
