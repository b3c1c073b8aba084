#pragma once
// Naming rules of the document: title bar text, kinds decided by the extension.
#include "platform/logic/version.h"

#include <string>

namespace tavro {

inline constexpr const char *kUntitled = "Untitled";
// Longest title the bar takes; longer ones are cut.
inline constexpr std::size_t kMaxTitle = 259;

// Every backslash replaced by a forward slash.
std::string ForwardSlashes(std::string text);
// The part after the last folder separator.
std::string FileNamePart(const std::string &path);
// The folder part, with its trailing separator ("" when none).
std::string FolderPart(const std::string &path);
// The folder as a dialog or the settings name it: no trailing separator ("/" for the root), "" when none.
std::string FolderOf(const std::string &path);
// Lower-cased extension with its dot ("" when none).
std::string LowerExtension(const std::string &path);
// An absolute path: the stand-in for "has a drive part".
bool HasDrivePart(const std::string &path);

// Title: "<name part or full display path> - <app title>", cut to kMaxTitle.
std::string FormatTitle(const std::string &displayPath, bool fullPath, const std::string &appTitle = kAppTitle);

// Documents of web kind show "WEB" and may bring up the HTML bar.
bool IsWebKind(const std::string &name);
// Browsable documents can be previewed; any document not on disk is browsable too.
bool IsBrowsable(const std::string &name, bool onDisk);

// Display form of a path: the home folder shown as "~" (there is no short form here).
std::string ToShortPathName(const std::string &path, const std::string &home);

} // namespace tavro
