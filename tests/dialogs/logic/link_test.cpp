/*
 * Checks the link generator. BuildLinkStart writes the A start tag from LinkOptions, and BuildLink
 * adds the description and end tag along with a caret offset. The protocol helpers give the scheme
 * text and the label of the address box. Each text case starts from default options and changes
 * only what its lambda sets.
 */
#include "dialogs/logic/link.h"

#include <gtest/gtest.h>

#include <functional>

using namespace tavro;

TEST(LinkGenerator, Texts)
{
    struct Case {
        const char *what;
        std::function<void(LinkOptions &)> set;
        const char *start;
    };
    const Case cases[] = {
        {"defaults", [](LinkOptions &o) { o.url = "index.htm"; },
         "<A href=\"index.htm\" target=\"_top\" title=\"\">"},
        {"upper-cased ftp", [](LinkOptions &o) {
             o.localFile = false;
             o.protocol = 1;
             o.lowerProtocol = false;
             // Protocol 1 is FTP; with lowerProtocol off the scheme is written upper-case and put
             // before the address.
             o.url = "host/f";
         },
         "<A href=\"FTP://host/f\" target=\"_top\" title=\"\">"},
        {"mailto", [](LinkOptions &o) {
             EnableAllLink(o, true);
             o.localFile = false;
             // Choosing mailto after enabling every attribute leaves only href and title, and the
             // address gets mailto: with no slashes.
             ChooseLinkProtocol(o, kLinkMailto);
             o.url = "me@x.org";
         },
         "<A href=\"mailto:me@x.org\" title=\"\">"},
        {"local file keeps no protocol", [](LinkOptions &o) {
             o.protocol = 3;
             // A local file takes no scheme even with a protocol set, and quotes in the address
             // are kept verbatim.
             o.url = "a b/\"c\".htm";
         },
         "<A href=\"a b/\"c\".htm\" target=\"_top\" title=\"\">"},
        {"every attribute in its order", [](LinkOptions &o) {
             // Ticked in reverse: the order stays fixed.
             o.onclick = {true, "go()"};
             o.charset = {true, "UTF-8"};
             // classItem 3 writes the value as style, placed after rev and before charset.
             o.classItem = 3;
             o.classValue = "color:red";
             // A ticked rev with no value writes Stylesheet.
             o.rev.ticked = true;
             o.rel = {true, "Next"};
             o.lang = {true, "ko"};
             o.title.value = "T";
             o.name = {true, "n"};
             o.type = {true, "text"};
             o.target.value = "_blank";
             o.localFile = false;
         },
         "<A href=\"http://\" target=\"_blank\" type=\"text\" name=\"n\" title=\"T\" lang=\"ko\" rel=\"Next\""
         " rev=\"Stylesheet\" style=\"color:red\" charset=\"UTF-8\" onclick=\"go()\">"},
        {"enable all", [](LinkOptions &o) { EnableAllLink(o, true); },
         "<A href=\"\" target=\"_top\" type=\"\" name=\"\" title=\"\" lang=\"en\" rel=\"Stylesheet\""
         " rev=\"Stylesheet\" class=\"\" charset=\"ISO-8859-1\" onclick=\"\">"},
        {"enable all cleared", [](LinkOptions &o) {
             EnableAllLink(o, true);
             EnableAllLink(o, false);
         },
         "<A href=\"\">"},
        {"lang without a selection", [](LinkOptions &o) { o.lang = {true, ""}; },
         "<A href=\"\" target=\"_top\" title=\"\" lang=\"\">"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        LinkOptions o;
        c.set(o);
        EXPECT_EQ(BuildLinkStart(o), c.start);
    }
}

TEST(LinkGenerator, BuildPutsTheCaretBeforeTheEndTag)
{
    LinkOptions o;
    o.url = "index.htm";
    o.description = "Home";
    const LinkText t = BuildLink(o);
    EXPECT_EQ(t.text, "<A href=\"index.htm\" target=\"_top\" title=\"\">Home</A>");
    // The caret sits after the description, just before </A>.
    EXPECT_EQ(t.text.substr(t.caret), "</A>");
}

TEST(LinkGenerator, ProtocolCasingAndAddressLabel)
{
    EXPECT_EQ(ProtocolText(4, true), "gopher://");
    EXPECT_EQ(ProtocolText(4, false), "GOPHER://");
    EXPECT_EQ(ProtocolText(kLinkMailto, false), "MAILTO:");
    // The label is Local File whenever localFile is set, whatever the protocol.
    EXPECT_STREQ(LinkAddressLabel(true, kLinkMailto), "Local File");
    EXPECT_STREQ(LinkAddressLabel(false, kLinkMailto), "E-mail");
    EXPECT_STREQ(LinkAddressLabel(false, 0), "URL");
}
