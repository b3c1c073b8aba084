#pragma once
// The desktop's default application for a MIME type: mimeapps.list defaults and the Exec line of
// a desktop entry, turned into a program and its arguments without any shell.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavro {

// The desktop entries a mimeapps.list (or defaults.list) names for mime in its
// [Default Applications] group, in order.
std::vector<std::string> MimeDefaults(std::string_view listFile, std::string_view mime);

// The Exec line of a desktop entry's [Desktop Entry] group split into its arguments (the
// entry's escapes and quoting undone); nothing when the entry has no usable Exec.
std::optional<std::vector<std::string>> DesktopEntryExec(std::string_view entryFile);

// The arguments with the field codes filled: %u and %U the URL, %f and %F the local path,
// %% a percent sign; %i, %c, %k and the deprecated codes dropped. When no code asks for the
// file, the URL is appended, as desktops do.
std::vector<std::string> ExpandExec(const std::vector<std::string> &exec, std::string_view url,
                                    std::string_view path);

} // namespace tavro
