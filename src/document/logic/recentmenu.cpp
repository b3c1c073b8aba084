#include "document/logic/recentmenu.h"

#include "document/logic/docname.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>


namespace tavro {

namespace {

bool In(const std::string &ext, std::initializer_list<std::string_view> list)
{
    return std::find(list.begin(), list.end(), ext) != list.end();
}

// "&1  " to "&F  " for the first fifteen items, then the letters G to K.
std::string Accelerator(int i)
{
    static constexpr char keys[] = "123456789ABCDEFGHIJK";
    return std::string("&") + keys[i] + "  ";
}

} // namespace

int RecentFileImage(const std::string &path)
{
    const std::string ext = LowerExtension(path);
    if (In(ext, {".htm", ".html", ".dhtm", ".dhtml", ".shtm", ".shtml"}))
        return 52;
    if (ext == ".rtf")
        return 53;
    if (In(ext, {".c", ".cpp", ".cxx"}))
        return 54;
    if (In(ext, {".h", ".hpp"}))
        return 55;
    if (ext == ".css")
        return 56;
    if (In(ext, {".js", ".java"}))
        return 58;
    if (In(ext, {".txt", ".vbs", ".php", ".php3", ".php4", ".pl", ".pm", ".cgi", ".ini"}))
        return 57;
    return -1;
}

RecentMenu BuildRecentMenu(const RecentFiles &list, const RecentMenuOptions &options)
{
    RecentMenu menu;
    for (int i = 0; i < RecentFiles::kCapacity; ++i) {
        const std::string &entry = list.At(i);
        if (entry.empty())
            continue;
        const std::string shown = options.shortNames ? ToShortPathName(entry, options.home) : entry;
        RecentMenuItem &item = menu.items[i];
        item.visible = true;
        item.image = RecentFileImage(shown);
        item.caption = options.nameOnly ? Accelerator(i) + FileNamePart(shown)
                                        : ForwardSlashes(Accelerator(i) + shown);
        menu.separatorVisible = true;
    }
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
