#include "html/insertioncontroller.h"

#include "core/logic/settings.h"
#include "document/tmyr.h"

#include <QString>

namespace tavro {

InsertionController::InsertionController(TmyR &editor, const Settings &settings)
    : editor_(editor), settings_(settings)
{
}

bool InsertionController::lineBreakLf() const
{
    return editor_.plainText() && editor_.newLinesLf();
}

bool InsertionController::autoIndent() const { return settings_.autoIndent; }

std::string InsertionController::lineBeforeCaret() const
{
    const std::int64_t start = editor_.selStart();
    return editor_.textRange(editor_.positionFromLine(editor_.lineFromPosition(start)), start);
}

std::string InsertionController::indentPrefix() const { return autoIndent() ? lineBeforeCaret() : std::string(); }

void InsertionController::Apply(const EditPlan &plan, bool focus)
{
    const std::int64_t at = editor_.selStart();
    {
        TmyR::UndoGroup step(editor_);
        editor_.replaceSelection(plan.text);
    }
    editor_.select(at + static_cast<std::int64_t>(plan.selStart), static_cast<std::int64_t>(plan.selLength));
    if (focus)
        editor_.setFocus();
}

void InsertionController::InsertTagPair(const std::string &start, const std::string &end)
{
    Apply({start + end, start.size(), 0}, true);
}

void InsertionController::WrapSelection(const std::string &start, const std::string &end)
{
    const tavro::WrapResult r = tavro::WrapSelection(editor_.selText(), start, end);
    Apply({r.text, 0, r.text.size()}, false);
}

void InsertionController::ReplaceSelection(const std::string &text) { Apply({text, text.size(), 0}, false); }

std::string InsertionController::IndentBlock(const std::string &text) const
{
    return tavro::IndentBlock(text, lineBeforeCaret());
}

std::size_t InsertionController::LeadingBlankCount(std::int64_t position) const
{
    return tavro::LeadingBlankCount(editor_.textRange(editor_.positionFromLine(editor_.lineFromPosition(position)), position));
}

void InsertionController::Insert(const TagTexts &texts)
{
    const std::string selected = editor_.selText();
    const EditPlan plan = PlanInsertion(texts, selected, lineBreakLf(), indentPrefix());
    // A wrapped selection stays where it is; an insertion leaves the caret in the editor.
    const bool wraps = texts.kind == InsertKind::TagButton && !selected.empty();
    Apply(plan, !wraps);
}

void InsertionController::InsertText(std::string_view crlfText, std::optional<std::size_t> caretCrlf)
{
    const Prepared p = PrepareInsertion(crlfText, lineBreakLf(), indentPrefix());
    const std::size_t caret = caretCrlf ? p.MapOffset(*caretCrlf) : p.text.size();
    Apply({p.text, caret, 0}, true);
}

} // namespace tavro
