/*
 * Checks the lists generator. BuildList writes an OL or UL block from ListOptions together with a
 * caret offset. The count helpers normalise the numbers typed into the list count field and into
 * the count prompt. One test runs the text through PrepareInsertion in each line mode and indent,
 * checking that the caret maps to the same spot.
 */
#include "dialogs/logic/lists.h"
#include "html/logic/insertion.h"

#include <gtest/gtest.h>

using namespace tavro;

TEST(ListsGenerator, Texts)
{
    ListOptions defaults;
    ListOptions squares;
    squares.ordered = false;
    squares.style = 2;
    squares.items = {"a", "b"};
    squares.blankLines = true;
    ListOptions roman;
    roman.style = 3;
    // An empty item still gets its marker, written as <LI> with a trailing space.
    roman.items = {"x", ""};
    ListOptions nav;
    nav.attribute = true;
    // attributeKind 2 writes id; the default kind writes class, as the upper case shows.
    nav.attributeKind = 2;
    nav.attributeValue = "nav";
    ListOptions upper;
    upper.style = 4;
    upper.attribute = true;
    upper.attributeValue = "a\"b"; // verbatim

    struct Case {
        const ListOptions *options;
        const char *text;
    } cases[] = {
        {&defaults, "<OL type=\"1\">\r\n    <LI> \r\n</OL>\r\n"},
        {&squares, "<UL type=\"square\">\r\n    <LI> a\r\n    <BR>\r\n    <BR>\r\n    <LI> b\r\n    <BR>\r\n    <BR>\r\n</UL>\r\n"},
        {&roman, "<OL type=\"i\">\r\n    <LI> x\r\n    <LI> \r\n</OL>\r\n"},
        {&nav, "<OL type=\"1\" id=\"nav\">\r\n    <LI> \r\n</OL>\r\n"},
        {&upper, "<OL type=\"I\" class=\"a\"b\">\r\n    <LI> \r\n</OL>\r\n"},
    };
    for (const auto &c : cases) {
        const ListText t = BuildList(*c.options);
        EXPECT_EQ(t.text, c.text);
        // The caret is right after the first marker, so the first item can be typed at once.
        EXPECT_EQ(t.text.substr(t.caret - 5, 5), "<LI> ") << c.text;
    }
}

TEST(ListsGenerator, CaretAfterTheFirstMarkerInEveryMode)
{
    ListOptions o;
    o.ordered = false;
    o.items = {"one", "two"};
    const ListText t = BuildList(o);
    for (bool lf : {false, true})
        for (const char *prefix : {"", "  \t"}) {
            const Prepared p = PrepareInsertion(t.text, lf, prefix);
            EXPECT_EQ(p.text.find('\r') == std::string::npos, lf);
            // MapOffset shifts the offset past removed CRs and added indents, so in every mode the
            // caret still lands just before "one".
            const std::size_t caret = p.MapOffset(t.caret);
            EXPECT_EQ(p.text.substr(caret), std::string("one") + (lf ? "\n" : "\r\n") + prefix + "    <LI> two" +
                                                (lf ? "\n" : "\r\n") + prefix + "</UL>" + (lf ? "\n" : "\r\n") +
                                                prefix);
        }
}

TEST(CountFields, ListCountAndPromptRules)
{
    struct Case {
        const char *typed;
        bool list; // the lists generator's field, else the count prompt's
        const char *shown;
        int value;
    } cases[] = {
        {"", true, "1", 1},       {"400", true, "300", 300}, {"0", true, "1", 1},
        {"05", true, "5", 5},     {"00", true, "1", 1},      {"300", true, "300", 300},
        {"", false, "1", 1},      {"0", false, "0", 0},      {"1001", false, "1000", 1000},
        {"-2", false, "1", 1},    {"250", false, "250", 250},
    };
    for (const auto &c : cases) {
        // The list count is kept within 1 to 300, with empty or zero giving 1. The prompt allows
        // 0, caps at 1000 and turns empty or negative input into 1.
        const auto f = c.list ? NormalizeListCount(c.typed) : NormalizeIdecideCount(c.typed);
        ASSERT_TRUE(f) << c.typed;
        EXPECT_EQ(f->text, c.shown) << c.typed;
        EXPECT_EQ(f->value, c.value) << c.typed;
    }
    // Text that is not a plain number is rejected, so no value comes back.
    EXPECT_FALSE(NormalizeListCount("ab"));
    EXPECT_FALSE(NormalizeIdecideCount("1e3"));

    EXPECT_EQ(IdecideStep(0, false), 0);
    EXPECT_EQ(IdecideStep(1, false), 0);
    EXPECT_EQ(IdecideStep(0, true), 1);
    EXPECT_EQ(ReadIdecideCount("0"), 0); // Cancel sets "0": nothing is inserted
    EXPECT_EQ(ReadIdecideCount("12"), 12);
    EXPECT_FALSE(ReadIdecideCount("x"));
}
