// Writes the default clip item files into the folder named on the command line, built by the
// very code the program uses for a group whose file is missing; they are installed as data.
// Font faces are left out: their defaults are the fonts of the machine Tavro runs on.
#include "cliptext/logic/clipsets.h"
#include "cliptext/logic/tags200.h"

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

using namespace tavro;

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    std::set<std::string> written;
    for (int group = 0; group < kClipGroupCount; ++group) {
        if (group == kGroupFontFaces)
            continue;
        for (HtmlVersion html : {HtmlVersion::Html32, HtmlVersion::Html40})
            for (CssLevel css : {CssLevel::Level1, CssLevel::Level2}) {
                const std::string name = ItemFileName(group, html, css);
                if (!written.insert(name).second)
                    continue;
                Tags200 tags;
                std::string error;
                if (!BuildDefaultSet(tags, group, html, css, {}) || !SaveItemFile(folder + "/" + name, tags, error)) {
                    std::fprintf(stderr, "%s: %s\n", name.c_str(), error.c_str());
                    return 1;
                }
            }
    }
    return 0;
}
