/*
 * Builds the FORM start and end texts from the options and keeps the dialog's two event lists
 * apart. Ticked attributes follow a fixed order, each led by a space or, in vertical mode, by a
 * line break and four spaces.
 */
#include "dialogs/logic/form.h"

#include <algorithm>

namespace tavro {

namespace {

int clampEvent(int item)
{
    return std::clamp(item, 0, static_cast<int>(kFormEvents.size()) - 1);
}

} // namespace

TagTexts BuildForm(const FormOptions &o)
{
    const std::string in = o.vertical ? "\r\n    " : " ";
    std::string start = "<FORM";
    auto add = [&](bool ticked, const std::string &name, const std::string &value) {
        if (ticked)
            start += in + name + "\"" + value + "\"";
    };
    add(o.name, "name=", o.nameText);
    add(o.action, "action=", o.actionText);
    add(o.method, "method=", o.methodText);
    // An event index out of range takes the nearest end of kFormEvents, as in DistinctFormEvent.
    add(o.event, kFormEvents[static_cast<std::size_t>(clampEvent(o.eventItem))], o.eventScript);
    add(o.event2, kFormEvents[static_cast<std::size_t>(clampEvent(o.event2Item))], o.event2Script);
    add(o.enctype, "enctype=", o.enctypeText);
    add(o.classAttr, "class=", o.classText);
    add(o.style, "style=", o.styleText);
    add(o.title, "title=", o.titleText);
    add(o.target, "target=", o.targetText);
    // The blank line written in vertical mode is mirrored at the start of the end text.
    start += o.vertical ? ">\r\n\r\n" : ">\r\n";

    TagTexts tags;
    tags.start = std::move(start);
    tags.end = o.vertical ? "\r\n\r\n</FORM>\r\n" : "\r\n</FORM>\r\n";
    tags.kind = InsertKind::TagButton;
    return tags;
}

void SetFormMainGroup(FormOptions &o, bool ticked)
{
    o.name = o.action = o.method = o.enctype = o.event = o.event2 = ticked;
}

void SetFormExtraGroup(FormOptions &o, bool ticked)
{
    o.classAttr = o.style = o.title = o.target = ticked;
}

int DistinctFormEvent(int chosen, int other)
{
    chosen = clampEvent(chosen);
    if (chosen != clampEvent(other))
        return chosen;
    const int last = static_cast<int>(kFormEvents.size()) - 1;
    // With the last item at 11, a clash on 11 gives 9 and a clash on 4 gives 5.
    return chosen == last ? last - 2 : chosen + 1;
}

} // namespace tavro
