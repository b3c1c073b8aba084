/*
 * Looks up tag commands by id or control name, converts them into TagTexts, and builds the Break
 * text from the line-break mode and an indentation prefix.
 */
#include "html/logic/tagcommands.h"

namespace tavro {

const TagCommand *FindTagCommand(std::string_view nameOrControl)
{
    for (const TagCommand &cmd : kTagCommands) {
        // The id is checked before the controls, entry by entry in table order; the first match
        // wins.
        if (nameOrControl == cmd.command)
            return &cmd;
        for (const char *control : cmd.controls)
            if (control && nameOrControl == control)
                return &cmd;
    }
    return nullptr;
}

TagTexts ToTagTexts(const TagCommand &cmd)
{
    TagTexts t;
    t.start = cmd.start;
    t.end = cmd.end;
    t.kind = cmd.kind;
    t.indents = cmd.indents;
    return t;
}

std::string BreakText(bool lf, std::string_view indentPrefix)
{
    std::string text = "<BR>";
    text += lf ? "\n" : "\r\n";
    // Only the leading blanks of the prefix are kept, so the new line starts at the current line's
    // indentation.
    text += LeadingBlanks(indentPrefix);
    return text;
}

} // namespace tavro
