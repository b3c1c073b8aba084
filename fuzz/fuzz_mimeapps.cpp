// mimeapps.list, desktop entries and user-dirs.dirs come from the user's folders and any program
// may have written them: whatever they hold, associating must make Tavro the default and
// dissociating must give the previous default back.
#include "platform/logic/keyfile.h"
#include "shell/logic/associations.h"
#include "shell/logic/desktopfiles.h"

#include <cstdint>
#include <cstdlib>
#include <string>

using namespace tavro;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string in(reinterpret_cast<const char *>(data), size);
    if (KeyFileLines::parse(in).serialize() != in)
        std::abort();
    for (const char *mime : {"text/html", "text/plain"}) {
        const Associated a = AssociateInList(in, mime);
        if (!TavroIsDefault(a.mimeapps, mime))
            std::abort();
        const std::string back = DissociateInList(a.mimeapps, mime, a.previous.value_or(""));
        // A previous default is given back as it was read.
        if (a.previous && !a.previous->empty() && a.previous->find('\r') == std::string::npos
            && KeyFileLines::parse(back).get("Default Applications", mime) != *a.previous)
            std::abort();
    }
    UserDesktopEntry(in, "/usr/bin/tavro");
    ShortcutDesktopEntry(in, "/opt/a b/tavro");
    UserDirFromFile(in, "DESKTOP", "/home/ann");
    return 0;
}
