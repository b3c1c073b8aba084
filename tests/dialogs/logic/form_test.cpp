/*
 * Checks the form generator end to end: BuildForm makes the FORM tag pair from FormOptions and
 * PlanInsertion places it, giving the inserted text and the selection afterwards. With nothing
 * selected the caret lands on the empty body line, before the closing tag; a selection is wrapped
 * and then stays selected. DistinctFormEvent keeps the two event lists from naming the same event.
 */
#include "dialogs/logic/form.h"

#include <gtest/gtest.h>

using namespace tavro;

TEST(FormGenerator, Insertions)
{
    FormOptions defaults;
    FormOptions vertical;
    vertical.vertical = true;
    FormOptions none;
    // Clearing the main group removes even the default name, method, onsubmit and onreset
    // attributes, leaving a bare FORM.
    SetFormMainGroup(none, false);
    FormOptions all;
    SetFormMainGroup(all, true);
    SetFormExtraGroup(all, true);
    all.nameText = "f";
    all.actionText = "/go";
    all.methodText = "GET";
    // Item 2 of the first event list writes onclick and item 11 of the second writes onkeydown, as
    // the expected text shows.
    all.eventItem = 2;
    all.eventScript = "a()";
    all.event2Item = 11;
    all.event2Script = "b()";
    all.enctypeText = "multipart/form-data";
    all.classText = "c";
    all.styleText = "s";
    all.titleText = "t";
    all.targetText = "_blank";
    FormOptions allVertical = all;
    allVertical.vertical = true;

    struct Case {
        const FormOptions *options;
        const char *selection;
        bool lf;
        const char *text;
        const char *caretBefore; // the text from the caret on, when nothing was selected
    } cases[] = {
        {&defaults, "", false, "<FORM name=\"\" method=\"POST\" onsubmit=\"\" onreset=\"\">\r\n\r\n</FORM>\r\n",
         "\r\n</FORM>\r\n"},
        {&vertical, "", false,
         "<FORM\r\n    name=\"\"\r\n    method=\"POST\"\r\n    onsubmit=\"\"\r\n    onreset=\"\">\r\n\r\n\r\n\r\n</FORM>\r\n",
         "\r\n\r\n</FORM>\r\n"},
        {&defaults, "", true, "<FORM name=\"\" method=\"POST\" onsubmit=\"\" onreset=\"\">\n\n</FORM>\n", "\n</FORM>\n"},
        {&defaults, "X", false, "<FORM name=\"\" method=\"POST\" onsubmit=\"\" onreset=\"\">\r\nX\r\n</FORM>\r\n", nullptr},
        {&none, "", false, "<FORM>\r\n\r\n</FORM>\r\n", "\r\n</FORM>\r\n"},
        {&all, "", false,
         "<FORM name=\"f\" action=\"/go\" method=\"GET\" onclick=\"a()\" onkeydown=\"b()\" enctype=\"multipart/form-data\" "
         "class=\"c\" style=\"s\" title=\"t\" target=\"_blank\">\r\n\r\n</FORM>\r\n",
         "\r\n</FORM>\r\n"},
        {&allVertical, "", true,
         "<FORM\n    name=\"f\"\n    action=\"/go\"\n    method=\"GET\"\n    onclick=\"a()\"\n    onkeydown=\"b()\"\n"
         "    enctype=\"multipart/form-data\"\n    class=\"c\"\n    style=\"s\"\n    title=\"t\"\n    target=\"_blank\">"
         "\n\n\n\n</FORM>\n",
         "\n\n</FORM>\n"},
    };
    for (const auto &c : cases) {
        // PlanInsertion takes the tag texts, the selected text, the LF flag and the auto-indent
        // prefix; with lf true every CRLF in the output becomes LF.
        const EditPlan plan = PlanInsertion(BuildForm(*c.options), c.selection, c.lf, "");
        EXPECT_EQ(plan.text, c.text);
        if (c.caretBefore) {
            EXPECT_EQ(plan.selLength, 0u);
            EXPECT_EQ(plan.text.substr(plan.selStart), c.caretBefore) << c.text;
        } else {
            EXPECT_EQ(plan.selStart, 0u); // the wrapped result stays selected
            EXPECT_EQ(plan.selLength, plan.text.size());
        }
    }
}

TEST(FormGenerator, AutoIndentCarriesIntoBothTags)
{
    // The two-space indent follows each line break, so the empty body line, the closing tag and
    // the caret position after the final break all start indented.
    const EditPlan plan = PlanInsertion(BuildForm(FormOptions{}), "", false, "  ");
    EXPECT_EQ(plan.text, "<FORM name=\"\" method=\"POST\" onsubmit=\"\" onreset=\"\">\r\n  \r\n  </FORM>\r\n  ");
    EXPECT_EQ(plan.text.substr(plan.selStart), "\r\n  </FORM>\r\n  ");
}

TEST(FormGenerator, EventListsNeverMatch)
{
    EXPECT_EQ(DistinctFormEvent(1, 1), 2);   // "onreset=" against "onreset=" gives "onclick="
    EXPECT_EQ(DistinctFormEvent(11, 11), 9); // "onkeydown=" against itself gives "onkeypress="
    EXPECT_EQ(DistinctFormEvent(0, 1), 0);
    EXPECT_EQ(DistinctFormEvent(10, 11), 10);
}
