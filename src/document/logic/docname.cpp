/*
 * String helpers that split document paths at the last '/' to build titles, dialog folders,
 * extensions and the "~" display form; the web and browsable checks defer to KindOfFile.
 */
#include "document/logic/docname.h"

#include "document/logic/filekinds.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

namespace tavro {

std::string ForwardSlashes(std::string text)
{
    std::replace(text.begin(), text.end(), '\\', '/');
    return text;
}

std::string FileNamePart(const std::string &path)
{
    const auto at = path.find_last_of('/');
    return at == std::string::npos ? path : path.substr(at + 1);
}

std::string FolderPart(const std::string &path)
{
    const auto at = path.find_last_of('/');
    return at == std::string::npos ? std::string() : path.substr(0, at + 1);
}

std::string FolderOf(const std::string &path)
{
    const std::string f = FolderPart(path);
    // Drops the trailing slash unless the folder part is the root: "/a/b.txt" gives "/a" and
    // "/b.txt" gives "/".
    return f.size() > 1 ? f.substr(0, f.size() - 1) : f;
}

std::string LowerExtension(const std::string &path)
{
    const std::string name = FileNamePart(path);
    // Only the name part is searched, so a dot in a folder name never counts: "a.tar.GZ" gives
    // ".gz".
    const auto dot = name.find_last_of('.');
    if (dot == std::string::npos)
        return {};
    std::string ext = name.substr(dot);
    for (char &c : ext)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext;
}

bool HasDrivePart(const std::string &path) { return !path.empty() && path[0] == '/'; }

std::string FormatTitle(const std::string &displayPath, bool fullPath, const std::string &appTitle)
{
    // Backslashes become slashes only in full-path titles; the cut to kMaxTitle counts bytes.
    std::string title = (fullPath ? displayPath : FileNamePart(displayPath)) + " - " + appTitle;
    if (fullPath)
        title = ForwardSlashes(title);
    if (title.size() > kMaxTitle)
        title.resize(kMaxTitle);
    return title;
}

bool IsWebKind(const std::string &name)
{
    return KindOfFile(name).web;
}

bool IsBrowsable(const std::string &name, bool onDisk)
{
    return !onDisk || KindOfFile(name).browsable;
}

std::string ToShortPathName(const std::string &path, const std::string &home)
{
    // The prefix must end at a component boundary: with home /h/u, /h/u/x becomes ~/x, while
    // /h/user and /h/u itself stay as they are. An empty or root home is never shortened.
    if (!home.empty() && home != "/" && path.size() > home.size() && path.compare(0, home.size(), home) == 0
        && path[home.size()] == '/')
        return "~" + path.substr(home.size());
    return path;
}

} // namespace tavro
