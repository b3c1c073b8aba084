#pragma once
// What the window knows about the one document it holds.
#include "document/logic/docname.h"
#include "platform/logic/colorcode.h"

#include <cstdint>
#include <string>

namespace tavro {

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
    // Where the open dialog starts and the name it proposes.
    std::string OpenDialogFolder;
    std::string OpenDialogFileName;
};

} // namespace tavro
