// Tavro's desktop entry, its shortcuts and the user's desktop folder.
#include "platform/logic/desktopentry.h"
#include "platform/logic/keyfile.h"
#include "shell/logic/desktopfiles.h"

#include <gtest/gtest.h>

using namespace tavro;

namespace {

const std::string kEntry = "[Desktop Entry]\nType=Application\nName=Tavro\nExec=tavro %F\nIcon=tavro\n"
                           "MimeType=text/plain;text/html;\n";

} // namespace

TEST(DesktopFiles, ExecStartsTheProgramWithTheFilesWhateverItsPath)
{
    // Read back the way desktops read it: the program is the path itself and %F the files.
    for (const std::string path : {"/usr/bin/tavro", "/opt/my apps/tavro", "/h/it's \"q\" $HOME `x` \\b 100%/t",
                                   "/tab\there", "/new\nline", "/h/\xc3\xa9t\xc3\xa9/tavro"}) {
        const auto entry = UserDesktopEntry(kEntry, path);
        ASSERT_TRUE(entry) << path;
        const auto exec = DesktopEntryExec(*entry);
        ASSERT_TRUE(exec) << path;
        // GLib wants the first word to name a program before '%' is read: such a path goes through sh.
        const auto expected = path.find('%') == std::string::npos
            ? std::vector<std::string>{path, "/f g"}
            : std::vector<std::string>{"/bin/sh", "-c", "exec \"$0\" \"$@\"", path, "/f g"};
        EXPECT_EQ(ExpandExec(*exec, "file:///f", "/f g"), expected) << path;
    }
    EXPECT_EQ(ExecValue("/usr/bin/tavro"), "/usr/bin/tavro %F"); // nothing to quote: left bare
    EXPECT_EQ(ExecValue("/a b/t"), "\"/a b/t\" %F");
    // Not UTF-8 or other control characters: no desktop entry can hold the path.
    EXPECT_EQ(ExecValue("/h/\xe9t\xe9"), std::nullopt);
    EXPECT_EQ(ExecValue("/h/\x01"), std::nullopt);
}

TEST(DesktopFiles, UserEntryChangesOnlyExec)
{
    EXPECT_EQ(UserDesktopEntry(kEntry, "/opt/t/tavro"),
              "[Desktop Entry]\nType=Application\nName=Tavro\nExec=/opt/t/tavro %F\nIcon=tavro\nMimeType=text/plain;text/html;\n");
}

TEST(DesktopFiles, ShortcutIsNamedForTheVersionAndStartsInTheProgramsFolder)
{
    const auto s = ShortcutDesktopEntry(kEntry, "/opt/my apps/tavro");
    ASSERT_TRUE(s);
    const KeyFileLines f = KeyFileLines::parse(*s);
    EXPECT_EQ(f.get("Desktop Entry", "Name"), "Tavro 1.22");
    EXPECT_EQ(f.get("Desktop Entry", "Path"), "/opt/my apps");
    EXPECT_EQ(f.get("Desktop Entry", "Exec"), "\"/opt/my apps/tavro\" %F");
    EXPECT_EQ(f.get("Desktop Entry", "MimeType"), std::nullopt);
    EXPECT_EQ(f.get("Desktop Entry", "Icon"), "tavro");
}

TEST(DesktopFiles, UserDirs)
{
    struct Case {
        const char *file;
        std::optional<std::string> desktop;
    };
    const Case cases[] = {
        {"# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_MUSIC_DIR=\"$HOME/M\"\n", "/home/ann/Desktop"},
        {"XDG_DESKTOP_DIR=\"$HOME/Bureau\"", "/home/ann/Bureau"},
        {"XDG_DESKTOP_DIR=\"/data/desk top\"\n", "/data/desk top"},
        {"XDG_DESKTOP_DIR=\"$HOME/a \\\"q\\\" \\$x\"\n", "/home/ann/a \"q\" $x"},
        {"XDG_DESKTOP_DIR=\"$HOME\"\n", "/home/ann"},
        {"XDG_DESKTOP_DIR=\"$HOME/One\"\nXDG_DESKTOP_DIR=\"$HOME/Two\"\n", "/home/ann/Two"},
        {"XDG_DESKTOP_DIR=\"relative/path\"\n", std::nullopt},
        {"XDG_DESKTOP_DIR=\"$HOME/unclosed\n", std::nullopt},
        {"#XDG_DESKTOP_DIR=\"/x\"\nXDG_DOWNLOAD_DIR=\"/d\"\n", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(UserDirFromFile(c.file, "DESKTOP", "/home/ann"), c.desktop) << c.file;
}
