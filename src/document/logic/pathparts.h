#pragma once
// Small path pieces the document logic shares. Folders are separated by '/'.
#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>

namespace tavro::pathparts {

// The file-name part: the text after the last '/', or the whole path.
inline std::string NamePart(std::string_view path)
{
    const auto slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// The folder part with its trailing '/'; empty when the path has no folder.
inline std::string FolderPart(std::string_view path)
{
    const auto slash = path.rfind('/');
    return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash + 1));
}

// ASCII-only lower case: texts are 8-bit bytes, and bytes above 127 are left alone.
inline std::string AsciiLower(std::string_view text)
{
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return (c >= 'A' && c <= 'Z') ? char(c + 32) : char(c); });
    return out;
}

// The name part's extension from its last full stop on, lower-cased ("" when none).
inline std::string LowerExtension(std::string_view path)
{
    const std::string name = NamePart(path);
    const auto dot = name.rfind('.');
    return dot == std::string::npos ? std::string() : AsciiLower(std::string_view(name).substr(dot));
}

// Whether ext is one of the listed extensions.
inline bool ExtensionIn(std::string_view ext, std::initializer_list<std::string_view> list)
{
    return std::find(list.begin(), list.end(), ext) != list.end();
}

inline bool SameTextIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && AsciiLower(a) == AsciiLower(b);
}

// Every backslash turned into '/', for paths shown to the user.
inline std::string ForwardSlashes(std::string_view text)
{
    std::string out(text);
    std::replace(out.begin(), out.end(), '\\', '/');
    return out;
}

} // namespace tavro::pathparts
