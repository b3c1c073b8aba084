#pragma once
// Text rules of loading, inserting and exporting a document.
#include <optional>
#include <string>
#include <string_view>

namespace tavro {

// The log stamp: when the document's text (or its first line) starts with ".LOG", the text to
// append at its end: "\r\n", the date/time text, "\r\n" (always CR LF, whatever the line-break
// mode). dateTime is what Insert Date/Time would insert, without its own line break.
// nullopt: no stamp. The document is modified once the stamp is appended.
std::optional<std::string> LogStamp(std::string_view documentText, std::string_view dateTime);

// What Insert File puts into the document: the file's text up to its first zero byte.
std::string_view InsertableText(std::string_view fileText);

// The hidden Export commands: every line break (CR LF, lone CR, lone LF) becomes CR or LF.
// Every other byte, zero bytes included, is kept.
enum class ExportBreak { Cr, Lf };
std::string ConvertLineBreaks(std::string_view text, ExportBreak target);

} // namespace tavro
