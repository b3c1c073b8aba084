#include "document/logic/documentpaths.h"

#include "document/logic/docname.h"

#include <filesystem>
#include <system_error>

namespace tavro {

std::string StripExtension(std::string_view path)
{
    const auto slash = path.rfind('/');
    const std::size_t nameStart = slash == std::string_view::npos ? 0 : slash + 1;
    const auto dot = path.rfind('.');
    if (dot == std::string_view::npos || dot <= nameStart)
        return std::string(path);
    return std::string(path.substr(0, dot));
}

std::string BackupFileName(std::string_view path) { return std::string(path) + ".bak"; }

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

    std::vector<std::string_view> parts;
    std::string_view rest = joined;
    while (!rest.empty()) {
        const auto slash = rest.find('/');
        const std::string_view part = rest.substr(0, slash);
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
        if (part.empty() || part == ".")
            continue;
        if (part == "..") {
            if (!parts.empty())
                parts.pop_back();
            continue;
        }
        parts.push_back(part);
    }
    std::string out;
    for (const auto part : parts) {
        out += '/';
        out += part;
    }
    return out.empty() ? std::string("/") : out;
}

std::string ToLongPathName(std::string_view path)
{
    std::error_code ec;
    const auto cwd = std::filesystem::current_path(ec);
    return ToLongPathName(path, ec ? std::string("/") : cwd.string());
}

std::string JoinCommandLine(const std::vector<std::string> &arguments)
{
    std::string joined;
    for (const auto &argument : arguments)
        joined += argument;
    return joined;
}

SaveAsProposal ProposeSaveAsName(std::string_view fileName, bool documentOnDisk)
{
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
    if (path.empty() || path.back() != '/')
        path += '/';
    return path + kExportFileName;
}

} // namespace tavro
