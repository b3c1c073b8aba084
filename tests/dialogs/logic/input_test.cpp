/*
 * Checks the input generator. ChooseInputType sets the type and ticks that type's preset rows,
 * DisableAllInput clears them, and BuildInput writes one INPUT tag from the result. The text cases
 * cover the row order, the vertical layout and the filtering of numeric fields. The last test
 * checks BuildLanguageList, which fills the lang choices from a file's text or from a built-in
 * list.
 */
#include "dialogs/logic/input.h"
#include "dialogs/logic/languages.h"
#include "html/logic/insertion.h"

#include <gtest/gtest.h>

using namespace tavro;

TEST(InputGenerator, Texts)
{
    InputOptions defaults;
    InputOptions vertical;
    vertical.vertical = true;
    InputOptions checkbox;
    // Type 2 is checkbox; its flag box writes checked.
    ChooseInputType(checkbox, 2, false);
    checkbox.flag = true;
    InputOptions reset;
    ChooseInputType(reset, 6, false);
    InputOptions disabledAll;
    DisableAllInput(disabledAll);
    // With true after DisableAllInput, type 5 writes only its type, whereas choosing it with false
    // ticks name, tabindex, src and align, as TypePresets shows.
    ChooseInputType(disabledAll, 5, true);
    InputOptions id;
    id.cis = true;
    id.cisItem = 1;
    id.cisValue = "main";
    InputOptions numbers; // pasted past the key filters
    // Each number is filtered as it would be on typing. Tabindex keeps four digits, so 12F345
    // becomes 1234. Leading zeros and non-digits go, so 007 becomes 7 and x09 becomes 9.
    numbers.tabindex.value = "12F345";
    numbers.maxlength.value = "007";
    numbers.size.value = "x09";

    InputOptions every; // every row, in the table's order, with both flags
    every.cis = true;
    every.cisItem = 2;
    every.cisValue = "s";
    // Member pointers let one loop tick every row.
    InputField InputOptions::*rows[] = {
        &InputOptions::name,     &InputOptions::value,    &InputOptions::tabindex, &InputOptions::src,
        &InputOptions::alt,      &InputOptions::align,    &InputOptions::accesskey, &InputOptions::accept,
        &InputOptions::maxlength, &InputOptions::size,    &InputOptions::onfocus,  &InputOptions::onblur,
        &InputOptions::onselect, &InputOptions::onchange, &InputOptions::onclick,  &InputOptions::usemap,
        &InputOptions::title,    &InputOptions::lang,     &InputOptions::dir};
    for (auto row : rows)
        (every.*row).ticked = true;
    every.tabindex.value = "3";
    every.accesskey.value = "K";
    every.disabled = true;
    every.flag = true;
    // Type 1 is password, whose flag writes readonly; the class, id or style choice, here item 2
    // giving style, comes right after type.
    every.type = 1;
    InputOptions everyVertical = every;
    everyVertical.vertical = true;

    struct Case {
        const InputOptions *options;
        const char *text;
    } cases[] = {
        {&defaults, "<INPUT type=\"text\" name=\"\" tabindex=\"\" maxlength=\"\" size=\"\">"},
        {&vertical,
         "<INPUT\r\n    type=\"text\"\r\n    name=\"\"\r\n    tabindex=\"\"\r\n    maxlength=\"\"\r\n    size=\"\">\r\n"},
        {&checkbox, "<INPUT type=\"checkbox\" name=\"\" value=\"\" tabindex=\"\" align=\"left\" checked>"},
        {&reset, "<INPUT type=\"reset\">"},
        {&disabledAll, "<INPUT type=\"image\">"},
        {&id, "<INPUT type=\"text\" id=\"main\" name=\"\" tabindex=\"\" maxlength=\"\" size=\"\">"},
        {&numbers, "<INPUT type=\"text\" name=\"\" tabindex=\"1234\" maxlength=\"7\" size=\"9\">"},
        {&every, "<INPUT type=\"password\" style=\"s\" name=\"\" value=\"\" tabindex=\"3\" src=\"\" alt=\"\" "
                 "align=\"left\" accesskey=\"K\" accept=\"text/html\" maxlength=\"\" size=\"\" onfocus=\"\" "
                 "onblur=\"\" onselect=\"\" onchange=\"\" onclick=\"\" usemap=\"\" title=\"\" lang=\"en\" dir=\"LTR\" "
                 "disabled readonly>"},
        {&everyVertical,
         "<INPUT\r\n    type=\"password\"\r\n    style=\"s\"\r\n    name=\"\"\r\n    value=\"\"\r\n    tabindex=\"3\"\r\n"
         "    src=\"\"\r\n    alt=\"\"\r\n    align=\"left\"\r\n    accesskey=\"K\"\r\n    accept=\"text/html\"\r\n"
         "    maxlength=\"\"\r\n    size=\"\"\r\n    onfocus=\"\"\r\n    onblur=\"\"\r\n    onselect=\"\"\r\n"
         "    onchange=\"\"\r\n    onclick=\"\"\r\n    usemap=\"\"\r\n    title=\"\"\r\n    lang=\"en\"\r\n"
         "    dir=\"LTR\"\r\n    disabled\r\n    readonly>\r\n"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(BuildInput(*c.options), c.text);

    // LF mode turns each CRLF of the vertical text into LF.
    EXPECT_EQ(PrepareInsertion(BuildInput(vertical), true, "").text,
              "<INPUT\n    type=\"text\"\n    name=\"\"\n    tabindex=\"\"\n    maxlength=\"\"\n    size=\"\">\n");
}

TEST(InputGenerator, TypePresets)
{
    const char *expected[] = {
        "<INPUT type=\"text\" name=\"\" tabindex=\"\" align=\"left\" maxlength=\"\" size=\"\">",
        "<INPUT type=\"password\" name=\"\" tabindex=\"\" align=\"left\" maxlength=\"\" size=\"\">",
        "<INPUT type=\"checkbox\" name=\"\" value=\"\" tabindex=\"\" align=\"left\">",
        "<INPUT type=\"radio\" name=\"\" value=\"\" tabindex=\"\" align=\"left\">",
        "<INPUT type=\"submit\" name=\"\" tabindex=\"\" align=\"left\">",
        "<INPUT type=\"image\" name=\"\" tabindex=\"\" src=\"\" align=\"left\">",
        "<INPUT type=\"reset\">",
        "<INPUT type=\"button\" name=\"\" value=\"\" tabindex=\"\" align=\"left\" onclick=\"\">",
        "<INPUT type=\"hidden\" name=\"\" value=\"\">",
        "<INPUT type=\"file\" name=\"\" tabindex=\"\" align=\"left\" accept=\"text/html\" maxlength=\"\" size=\"\">",
    };
    // Checkbox and radio label their flag box checked; every other type labels it readonly.
    const char *flags[] = {"readonly", "readonly", "checked", "checked", "readonly",
                           "readonly", "readonly", "readonly", "readonly", "readonly"};
    for (int type = 0; type < 10; ++type) {
        // Start from a state with other boxes ticked: choosing a type clears them, but not
        // the class box or the vertical option.
        InputOptions o;
        o.usemap.ticked = o.disabled = o.flag = true;
        ChooseInputType(o, type, false);
        EXPECT_EQ(BuildInput(o), expected[type]);
        EXPECT_STREQ(InputFlagCaption(type), flags[type]);

        o.cis = o.vertical = true;
        ChooseInputType(o, type, true);
        EXPECT_TRUE(o.cis);
        EXPECT_TRUE(o.vertical);
    }

    InputOptions o;
    o.cis = o.vertical = o.disabled = true;
    DisableAllInput(o);
    // DisableAllInput also clears the class box, disabled and vertical, which were all set: the
    // tag has no id, no disabled and no line breaks.
    EXPECT_EQ(BuildInput(o), "<INPUT type=\"text\">");
}

// Number fields drop non-digits and leading zeros, keep a lone 0 and stop at ten digits; tabindex
// stops at four.
TEST(InputGenerator, NumericFields)
{
    EXPECT_EQ(InputNumberText("007"), "7");
    EXPECT_EQ(InputNumberText("0"), "0");
    EXPECT_EQ(InputNumberText("12345678901"), "1234567890");
    EXPECT_EQ(InputNumberText("4a2"), "42");
    EXPECT_EQ(TabindexText("12F345"), "1234");
}

TEST(InputGenerator, LanguageList)
{
    // File text is split at line breaks with blank lines dropped, and selected is the index of en,
    // here 1; without en it is -1.
    const LanguageList fromFile = BuildLanguageList(std::string_view("fr\r\nen\r\n\r\nde"));
    EXPECT_EQ(fromFile.items, (std::vector<std::string>{"fr", "en", "de"}));
    EXPECT_EQ(fromFile.selected, 1);

    EXPECT_EQ(BuildLanguageList(std::string_view("fr\nde\n")).selected, -1);

    // std::nullopt selects the built-in list of 18 codes, with the first item selected.
    const LanguageList builtIn = BuildLanguageList(std::nullopt);
    ASSERT_EQ(builtIn.items.size(), 18u);
    EXPECT_EQ(builtIn.items[1], "en-US");
    EXPECT_EQ(builtIn.items.back(), "sa");
    EXPECT_EQ(builtIn.selected, 0);
}
