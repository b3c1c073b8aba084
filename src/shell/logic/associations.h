#pragma once
// Tavro as the program of ten file types: each extension stands for the MIME type the desktop
// gives it, and Tavro owns a type when its desktop entry is that type's default in the user's
// mimeapps.list. The previous default is kept in the settings file and given back later.
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tavro {

struct AssociationRow {
    const char *box;       // check box on the options dialog's File Association page
    const char *caption;
    const char *extension;
    const char *typeName;  // the type's name where the type is our own
    const char *key;       // settings key of section "FileAssoc": the previous default
    const char *mime;      // what the desktop calls files with this extension
};
// The ten rows in page order. Rows that share a MIME type (.htm and .html, .shtm and .shtml)
// share its association.
std::span<const AssociationRow> associationRows();

inline constexpr char kTavroDesktopId[] = "tavro.desktop";
inline constexpr char kFileAssocSection[] = "FileAssoc";
inline constexpr char kAssociationFailedText[] = "Icon assigning procedure failed!";
inline constexpr char kAssociationFailedCaption[] = "Tavro - File Association";

// Whether the user's mimeapps.list makes Tavro the default for mime.
bool TavroIsDefault(std::string_view mimeapps, std::string_view mime);

struct Associated {
    std::string mimeapps; // the list with Tavro as the default
    // The default it had, to keep under the row's key; nothing when it was Tavro already.
    std::optional<std::string> previous;
};
// Tavro made the default for mime; every other line stays as it was.
Associated AssociateInList(std::string_view mimeapps, std::string_view mime);
// While Tavro is still mime's default: the previous default put back, or Tavro's line removed
// when there was none (the desktop's own default then applies). Otherwise the list unchanged.
std::string DissociateInList(std::string_view mimeapps, std::string_view mime, std::string_view previous);

} // namespace tavro
