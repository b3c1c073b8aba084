/*
 * The table is built once, on the first call; HelpPageFor searches it in order and falls back to
 * its first row.
 */
#include "shell/logic/helptopics.h"

namespace tavro {

const std::vector<HelpTopic> &HelpTopics()
{
    static const std::vector<HelpTopic> topics = {
        {kContentsHelpContext, "index.html"},
        {75, "options-general.html"},
        {77, "options-html.html"},
        {79, "options-assoc.html"},
        {83, "frameset.html"},
        {93, "table.html"},
        {103, "newpage.html"},
        {120, "link.html"},
        {124, "font.html"},
        {126, "form.html"},
        {128, "lists.html"},
        {130, "input.html"},
        {135, "edititem.html"},
    };
    return topics;
}

std::string HelpPageFor(int context)
{
    for (const HelpTopic &t : HelpTopics())
        if (t.context == context)
            return t.page;
    // The first row is the contents context, so HelpPageFor(99) gives "index.html".
    return HelpTopics().front().page;
}

} // namespace tavro
