// The default-application lookup: mimeapps.list defaults, Exec lines and their field codes.
#include "platform/logic/desktopentry.h"

#include <gtest/gtest.h>

using namespace tavro;
using Args = std::vector<std::string>;

// Only the [Default Applications] group counts. The same type under [Added Associations] is
// ignored, comment lines are skipped, and an unknown type gives an empty list.
TEST(DesktopEntry, MimeDefaultsFromTheDefaultGroupOnly)
{
    const char *list = "[Added Associations]\ntext/html=added.desktop;\n\n"
                       "[Default Applications]\n# comment\ntext/plain=ed.desktop\n"
                       "text/html = first.desktop; second.desktop;\r\n";
    // Blanks around = and after ; go, the trailing ; adds no empty entry, and the \r of the CRLF
    // is dropped.
    EXPECT_EQ(MimeDefaults(list, "text/html"), Args({"first.desktop", "second.desktop"}));
    EXPECT_TRUE(MimeDefaults(list, "image/png").empty());
    EXPECT_TRUE(MimeDefaults("[Added Associations]\ntext/html=a.desktop\n", "text/html").empty());
}

TEST(DesktopEntry, ExecLineQuotingAndEscapes)
{
    struct Case {
        const char *entry;
        std::optional<Args> exec;
    } cases[] = {
        {"[Desktop Entry]\nName=B\nExec=/usr/bin/browser --new-window %u\n",
         Args{"/usr/bin/browser", "--new-window", "%u"}},
        {"[Desktop Entry]\nExec=\"/opt/My Browser/run\" \"a \\\\\"b\\\\\"\" %U\n",
         Args{"/opt/My Browser/run", "a \"b\"", "%U"}},
        // The value escapes come off first, so an escaped blank still separates arguments.
        {"[Desktop Entry]\nExec=/bin/x\\sy %f\n", Args{"/bin/x", "y", "%f"}},
        {"[Desktop Action new]\nExec=other\n[Desktop Entry]\nName=none\n", std::nullopt},
        {"[Desktop Entry]\nExec=\"unclosed %u\n", std::nullopt},
        {"[Desktop Entry]\nExec=\n", std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(DesktopEntryExec(c.entry), c.exec) << c.entry;
}

// Each field code is filled with one whole argument and never split or passed to a shell. %u takes
// the URL, %F the path, %i nothing and %% a single %, also inside a longer argument.
TEST(DesktopEntry, FieldCodesFilledNeverInterpreted)
{
    const std::string url = "file:///tmp/a%20b/tvr_~0.htm", path = "/tmp/a b/tvr_~0.htm";
    EXPECT_EQ(ExpandExec({"br", "%u"}, url, path), Args({"br", url}));
    EXPECT_EQ(ExpandExec({"br", "%F", "%i", "--x=%%"}, url, path), Args({"br", path, "--x=%"}));
    EXPECT_EQ(ExpandExec({"br", "--url=%u"}, url, path), Args({"br", "--url=" + url}));
    // No field code: the URL goes last. A path with shell characters stays one argument.
    EXPECT_EQ(ExpandExec({"br"}, "file:///x;rm", "/x;rm"), Args({"br", "file:///x;rm"}));
}
