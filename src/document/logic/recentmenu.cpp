/*
 * Turns the recent-files list and the display options into plain view data for the ReOpen submenu
 * and the Reload/Quick Open command. BuildRecentMenu fills one item for each shown entry and sets
 * the menu's visibility flags from whether any entry is shown. The other functions derive
 * captions, hints and image indexes from entry 0 or from a path's kind.
 */
#include "document/logic/recentmenu.h"

#include "document/logic/filekinds.h"

#include "document/logic/docname.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>


namespace tavro {

namespace {

// "&1  " to "&F  " for the first fifteen items, then the letters G to K.
std::string Accelerator(int i)
{
    // One key for each of the twenty positions, so i must be 0 to 19; e.g. i 9 gives "&A  ".
    static constexpr char keys[] = "123456789ABCDEFGHIJK";
    return std::string("&") + keys[i] + "  ";
}

} // namespace

int RecentFileImage(const std::string &path)
{
    // The index depends only on the kind that KindOfFile reports. JavaScript and Java share one
    // image, and the text-like kinds share another.
    switch (KindOfFile(path).kind) {
    case FileKind::Html: return 52;
    case FileKind::Rtf: return 53;
    case FileKind::C: return 54;
    case FileKind::Header: return 55;
    case FileKind::Css: return 56;
    case FileKind::JavaScript:
    case FileKind::Java: return 58;
    case FileKind::Text:
    case FileKind::VbScript:
    case FileKind::Php:
    case FileKind::Perl:
    case FileKind::Ini: return 57;
    default: return -1;
    }
}

RecentMenu BuildRecentMenu(const RecentFiles &list, const RecentMenuOptions &options)
{
    RecentMenu menu;
    // An item keeps its entry's position, so an empty entry leaves a hidden gap while the
    // accelerator still names the position. For example, if only entry 2 is filled, item 2 is
    // shown with "&3  ".
    for (int i = 0; i < RecentFiles::kCapacity; ++i) {
        const std::string &entry = list.At(i);
        if (entry.empty())
            continue;
        const std::string shown = options.shortNames ? ToShortPathName(entry, options.home) : entry;
        RecentMenuItem &item = menu.items[i];
        item.visible = true;
        // The image is chosen from the shown path, after any shortening.
        item.image = RecentFileImage(shown);
        item.caption = options.nameOnly ? Accelerator(i) + FileNamePart(shown)
                                        : ForwardSlashes(Accelerator(i) + shown);
        menu.separatorVisible = true;
    }
    // vacant is the opposite of separatorVisible. n32Visible ends up equal to separatorVisible,
    // since removeFromListVisible implies it.
    menu.vacantVisible = !menu.separatorVisible;
    menu.listCommandsVisible = menu.separatorVisible;
    menu.removeFromListVisible = menu.separatorVisible && options.documentOnDisk;
    menu.n32Visible = menu.listCommandsVisible || menu.removeFromListVisible;
    return menu;
}

std::string CannotOpenRecentText(const std::string &path)
{
    return "Cannot open the file:\n\n\"" + path + "\"";
}

ReloadCommandView ReloadCommandFor(bool documentOnDisk, const RecentFiles &list)
{
    ReloadCommandView view;
    view.reloadMode = documentOnDisk;
    // In Quick Open mode menuImage stays unset, so the menu keeps its current image.
    if (documentOnDisk) {
        view.buttonImage = 14;
        view.menuImage = 14;
        view.caption = "&Reload";
        view.hint = "Reload|Reload current file";
    } else {
        view.buttonImage = 22;
        view.caption = "&Quick Open";
        view.hint = list.At(0).empty() ? "Quick Open|Unavailable - MRU Files List is empty!"
                                       : "Quick Open|Open the most recently accessed file";
    }
    return view;
}

std::string ReloadButtonHint(bool reloadMode, const RecentFiles &list, bool fullPathOnTitle)
{
    if (reloadMode)
        return "(Reload (F4)|Reload current file";
    const std::string &first = list.At(0);
    if (first.empty())
        return "Quick Open (F4) - [Unavailable]|MRU Files List is empty!";
    const std::string hint = "Quick Open (F4) - [" + (fullPathOnTitle ? first : FileNamePart(first)) +
                             "]|Open the most recently accessed file";
    return fullPathOnTitle ? ForwardSlashes(hint) : hint;
}

} // namespace tavro
