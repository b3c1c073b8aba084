#pragma once
// The one table of file-name extensions: what kind of document each names, whether it is
// web material (the HTML bar, the "WEB" panel) and whether a browser can show it.
#include <string>
#include <string_view>

namespace tavro {

enum class FileKind { Other, Text, Html, C, Header, Css, JavaScript, Java, VbScript, Rtf, Php, Perl, Ini, Xml, Asp, Image };

struct FileKindInfo {
    FileKind kind = FileKind::Other;
    bool web = false;       // edited as web material
    bool browsable = false; // a browser shows it
};

// By the name's extension, compared without regard to case.
FileKindInfo KindOfFile(std::string_view name);

} // namespace tavro
