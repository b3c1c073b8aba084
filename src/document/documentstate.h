#pragma once
// What the window knows about the one document it holds.
#include "document/logic/docname.h"
#include "platform/logic/colorcode.h"
#include "platform/logic/fileio.h"

#include <cstdint>
#include <optional>
#include <string>

namespace tavro {

struct PlainColors {
    ColorCode background = kSysWindow;
    ColorCode text = kBlack;
};

// The document's file as load, save, the window's activation and the change check last saw
// it. Enable rules read this and never the disk: a stalled mount must not stall typing.
struct DiskState {
    std::string name;               // the file these facts are about
    bool regularFile = false;       // it was a regular file then
    std::optional<FileStamp> loaded; // what was last read or written (size, time, inode)
};

struct DocumentState {
    std::string FileName = kUntitled;
    bool IsBinary = false;
    DiskState Disk;
    PlainColors SavedPlainColors;
    // Where the open dialog starts and the name it proposes.
    std::string OpenDialogFolder;
    std::string OpenDialogFileName;
};

} // namespace tavro
