/*
 * Path helpers for the document: stripping extensions, proposing names for save, copy and move,
 * and building absolute paths without needing the file to exist. ToLongPathName joins a relative
 * path to the working folder, squeezes repeated slashes, and resolves the folder part through
 * realpath where it exists, while a missing last part is kept as written. CommandLineFiles
 * separates file arguments from toolkit options.
 */
#include "document/logic/documentpaths.h"

#include "document/logic/docname.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <system_error>

namespace tavro {

std::string StripExtension(std::string_view path)
{
    // A dot counts only if it comes after the first character of the last name, so "/a.b/c" and
    // ".profile" are returned whole, while "/d/x.tar.gz" becomes "/d/x.tar".
    const auto slash = path.rfind('/');
    const std::size_t nameStart = slash == std::string_view::npos ? 0 : slash + 1;
    const auto dot = path.rfind('.');
    if (dot == std::string_view::npos || dot <= nameStart)
        return std::string(path);
    return std::string(path.substr(0, dot));
}

std::string BackupFileName(std::string_view path) { return std::string(path) + ".bak"; }

namespace {

std::string lastComponent(const std::string &path)
{
    // With no slash, rfind gives npos and npos + 1 wraps to 0, so the whole path is returned.
    return path.substr(path.rfind('/') + 1);
}

std::string parentOf(const std::string &path)
{
    const auto slash = path.rfind('/');
    return slash == 0 || slash == std::string::npos ? std::string("/") : path.substr(0, slash);
}

// The folder as the file system names it: its canonical path where it exists; below the
// deepest folder that exists, nothing can be a link, so the rest is taken as written.
std::string resolveFolder(const std::string &folder)
{
    // realpath succeeds only where the folder exists, giving its path with links and dot segments
    // resolved; the buffer it allocates is freed here.
    if (char *real = ::realpath(folder.c_str(), nullptr)) {
        std::string out(real);
        std::free(real);
        return out;
    }
    if (folder == "/")
        return folder;
    const std::string name = lastComponent(folder);
    // Otherwise the parent is resolved first, recursing up to the root, and then the last name is
    // applied: ".." climbs from the resolved parent, and "." or an empty name adds nothing.
    const std::string parent = resolveFolder(parentOf(folder));
    if (name.empty() || name == ".")
        return parent;
    if (name == "..")
        return parentOf(parent);
    return parent == "/" ? "/" + name : parent + "/" + name;
}

} // namespace

bool PathExists(const std::string &path)
{
    std::error_code ec;
    // The error_code overloads here make a failure such as a denied permission answer false
    // instead of throwing.
    return std::filesystem::exists(path, ec);
}

bool IsFolder(const std::string &path)
{
    std::error_code ec;
    return std::filesystem::is_directory(path, ec);
}

bool IsRegularFile(const std::string &path)
{
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

std::string ToLongPathName(std::string_view path, std::string_view currentDir)
{
    if (path.empty())
        return {};
    std::string joined;
    if (path.front() != '/') {
        joined = currentDir;
        joined += '/';
    }
    joined += path;
    // Repeated slashes name nothing; a trailing one names the folder itself.
    std::string clean;
    // A slash is kept only when the last kept character is not one: "a//b/" with the working
    // folder /w ends as "/w/a/b" once the trailing slash is dropped.
    for (char c : joined)
        if (c != '/' || clean.empty() || clean.back() != '/')
            clean += c;
    while (clean.size() > 1 && clean.back() == '/')
        clean.pop_back();
    const std::string name = lastComponent(clean);
    // A trailing . or .., or the root itself, is resolved whole; otherwise only the folder is, so
    // a last part that is a link or does not exist keeps its own name.
    if (name == "." || name == ".." || clean == "/")
        return resolveFolder(clean);
    const std::string folder = resolveFolder(parentOf(clean));
    return folder == "/" ? "/" + name : folder + "/" + name;
}

std::string ToLongPathName(std::string_view path)
{
    std::error_code ec;
    const auto cwd = std::filesystem::current_path(ec);
    // When the working folder cannot be read, relative paths are taken from the root.
    return ToLongPathName(path, ec ? std::string("/") : cwd.string());
}

std::vector<std::string> CommandLineFiles(const std::vector<std::string> &arguments,
                                          const std::function<bool(const std::string &)> &exists,
                                          std::vector<std::string> *toolkitOptions)
{
    // Toolkit options that take the next argument as their value.
    static const char *const withValue[] = {"-platform", "-platformpluginpath", "-platformtheme", "-plugin",
                                            "-qwindowgeometry", "-qwindowicon", "-qwindowtitle", "-display",
                                            "-geometry", "-style", "-stylesheet", "-session", "-name", "-title",
                                            "-fontengine", "-qmljsdebugger", "-graphicssystem"};
    std::vector<std::string> files;
    bool onlyFiles = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string &a = arguments[i];
        // Arguments after "--", anything not starting with '-', and a dash-name that exists are
        // all files; checking exists lets a file named like an option still open.
        if (onlyFiles || a.empty() || a[0] != '-' || exists(a)) {
            files.push_back(a);
            continue;
        }
        if (a == "--") {
            onlyFiles = true;
            continue;
        }
        if (toolkitOptions) {
            toolkitOptions->push_back(a);
            const bool takesValue = std::any_of(std::begin(withValue), std::end(withValue),
                                                [&](const char *o) { return a == o || a == std::string("-") + o; });
            // A value-taking option, in its - or -- form, consumes the next argument unless it is
            // written with '=' or comes last. Without a toolkitOptions list, dash arguments are
            // kept as files.
            if (takesValue && a.find('=') == std::string::npos && i + 1 < arguments.size())
                toolkitOptions->push_back(arguments[++i]);
        } else {
            files.push_back(a);
        }
    }
    return files;
}

SaveAsProposal ProposeSaveAsName(std::string_view fileName, bool documentOnDisk)
{
    // A document on disk proposes its full path without the extension; one not on disk proposes
    // only its name part, with the second field true.
    if (documentOnDisk)
        return {StripExtension(fileName), false};
    return {FileNamePart(std::string(fileName)), true};
}

std::string ProposeSaveCopyAsName(std::string_view fileName)
{
    return FileNamePart(StripExtension(fileName));
}

std::string ProposeMoveName(std::string_view fileName) { return StripExtension(fileName); }

std::string ExportFilePath(std::string_view homeDir)
{
    std::string path(homeDir);
    // A slash is added only when missing, so "/home/u" and "/home/u/" give the same path.
    if (path.empty() || path.back() != '/')
        path += '/';
    return path + kExportFileName;
}

} // namespace tavro
