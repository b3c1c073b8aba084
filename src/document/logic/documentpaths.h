#pragma once
// Names the file commands derive from the document's name: the path without its extension,
// the backup copy, the names the save dialogs propose, the files of the command line, and
// the long form of a path as the file system resolves it.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tavro {

// The path without the extension of its name part (from the name's last full stop on).
// Unchanged when the name has no full stop (a dotted folder does not count) or when its only
// full stop leads the name: hidden files such as ".bashrc" have no extension.
std::string StripExtension(std::string_view path);

// The backup copy lies beside the file: ".bak" appended to the whole name (page.htm.bak).
std::string BackupFileName(std::string_view path);

// What the file system says of a name, asked with its bytes: Qt's file names lose bytes that
// are not UTF-8. Links are followed.
bool PathExists(const std::string &path);
bool IsFolder(const std::string &path);
bool IsRegularFile(const std::string &path);

// The absolute form of path, relative to currentDir, as the file system resolves it: the
// canonical path of its folder (links and ".." resolved the way opening the file would) and
// the name as given, so a file that is a link keeps its own name. Below the deepest folder
// that exists the rest is taken as written. Repeated and trailing '/' are dropped; empty
// stays empty.
std::string ToLongPathName(std::string_view path, std::string_view currentDir);
// The same against the process's working folder (the command-line path at start-up).
std::string ToLongPathName(std::string_view path);

// The files named on the command line, one per argument, in order. An argument that names
// an existing file is a file whatever it looks like, and so is everything after "--"; other
// arguments starting with '-' are the toolkit's options (with the value of those that take
// one), collected in toolkitOptions when given, else taken as files too.
std::vector<std::string> CommandLineFiles(const std::vector<std::string> &arguments,
                                          const std::function<bool(const std::string &)> &exists,
                                          std::vector<std::string> *toolkitOptions = nullptr);

struct SaveAsProposal {
    std::string fileName;      // what the Save As dialog shows
    bool becomesUntitled = false; // the document is renamed "Untitled" before the dialog opens
};
// Save As: a document on disk proposes its full path without extension; any other document
// proposes its name part and becomes "Untitled" (title reset, Delete File off, Save on).
SaveAsProposal ProposeSaveAsName(std::string_view fileName, bool documentOnDisk);
// Save Copy As proposes the name part without extension (the dialog starts elsewhere).
std::string ProposeSaveCopyAsName(std::string_view fileName);
// Move (Rename) proposes the full path without extension. Save Selection As proposes nothing ("").
std::string ProposeMoveName(std::string_view fileName);

// The hidden Export commands always write this file in the user's home folder.
inline constexpr char kExportFileName[] = "Text1234.txt";
std::string ExportFilePath(std::string_view homeDir);

} // namespace tavro
