/*
 * Every insertion passes through the same steps. Its UTF-8 text becomes the document's bytes, or
 * the insertion is refused with a message when a one-byte document cannot hold a character. Caret
 * offsets are recounted in those bytes, and the text is shaped by the insertion logic for the
 * line-break mode and indentation. Apply then swaps it for the selection as one undo step and
 * selects the planned range.
 */
#include "html/insertioncontroller.h"

#include "core/logic/settings.h"
#include "core/qtstrings.h"
#include "document/logic/docname.h"
#include "document/logic/filemessages.h"
#include "document/tmyr.h"
#include "platform/prompter.h"

#include <algorithm>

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
    // The range runs from the start of selStart's line up to selStart. With "  <p>x" and the
    // selection starting just after "<p>", it yields "  <p>".
    return editor_.textRange(editor_.positionFromLine(editor_.lineFromPosition(start)), start);
}

std::string InsertionController::indentPrefix() const { return autoIndent() ? lineBeforeCaret() : std::string(); }

void InsertionController::Apply(const EditPlan &plan, bool focus)
{
    // Taken before the replacement, because the plan's offsets count from where the inserted text
    // begins.
    const std::int64_t at = editor_.selStart();
    {
        // The braces close the undo group before the selection is set, so the step holds only the
        // replacement.
        TmyR::UndoGroup step(editor_);
        editor_.replaceSelection(plan.text);
    }
    // With at = 100 and the plan {"<b></b>", 3, 0}, the caret lands at 103, between the tags.
    editor_.select(at + static_cast<std::int64_t>(plan.selStart), static_cast<std::int64_t>(plan.selLength));
    if (focus)
        editor_.setFocus();
}

std::optional<std::string> InsertionController::documentBytes(std::string_view utf8) const
{
    // The check runs first so that a refusal shows its message before any conversion; kAppTitle is
    // the caption of that box.
    if (!holds(utf8, QString::fromLatin1(kAppTitle)))
        return std::nullopt;
    if (!editor_.plainText() || editor_.isUtf8())
        return std::string(utf8);
    // toLatin1 cannot lose anything here, because holds has already confirmed that every character
    // is at most 0xFF.
    const QByteArray bytes = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())).toLatin1();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

bool InsertionController::holds(std::string_view utf8, const QString &caption) const
{
    if (!editor_.plainText() || editor_.isUtf8())
        return true;
    const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    // Each UTF-16 unit is tested, so a character outside the Basic Multilingual Plane is caught by
    // its surrogates, which are above 0xFF. Only the first offending character is reported.
    for (const QChar c : text)
        if (c.unicode() > 0xFF) {
            // Written as UTF-8 it would turn into other characters when the file is read back.
            prompter().message(caption, qText(OneByteRefusalText(QString(c).toStdString())),
                               MsgIcon::Warning, MsgButtons::Ok);
            return false;
        }
    return true;
}

std::size_t InsertionController::documentOffset(std::string_view utf8, std::size_t offset) const
{
    if (!editor_.plainText() || editor_.isUtf8())
        return offset;
    // A one-byte document counts a character where UTF-8 counts its lead and continuation bytes.
    const std::string_view before = utf8.substr(0, std::min(offset, utf8.size()));
    // Only bytes that are not UTF-8 continuation bytes are counted. For "é<" (C3 A9 3C) and offset
    // 3, all three bytes lie before it and two are counted, giving 2.
    return static_cast<std::size_t>(std::count_if(before.begin(), before.end(),
                                                  [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

void InsertionController::InsertTagPair(const std::string &start, const std::string &end)
{
    // Both texts are converted before anything is touched, so a refusal of either one leaves the
    // document unchanged.
    const auto s = documentBytes(start), e = documentBytes(end);
    if (!s || !e)
        return;
    // The caret is set at s->size(), right after the start text, with nothing selected.
    Apply({*s + *e, s->size(), 0}, true);
}

void InsertionController::WrapSelection(const std::string &start, const std::string &end)
{
    const auto s = documentBytes(start), e = documentBytes(end);
    if (!s || !e)
        return;
    // The free WrapSelection decides whether to wrap or unwrap. The whole result is then selected,
    // and the focus stays where it was.
    const tavro::WrapResult r = tavro::WrapSelection(editor_.selText(), *s, *e);
    Apply({r.text, 0, r.text.size()}, false);
}

void InsertionController::ReplaceSelection(const std::string &text)
{
    const auto t = documentBytes(text);
    if (!t)
        return;
    Apply({*t, t->size(), 0}, false);
}

std::string InsertionController::IndentBlock(const std::string &text) const
{
    // Unlike indentPrefix, this uses the caret line whether or not Auto-indent is on.
    return tavro::IndentBlock(text, lineBeforeCaret());
}

std::size_t InsertionController::LeadingBlankCount(std::int64_t position) const
{
    return tavro::LeadingBlankCount(editor_.textRange(editor_.positionFromLine(editor_.lineFromPosition(position)), position));
}

void InsertionController::Insert(const TagTexts &given)
{
    TagTexts texts = given;
    const auto s = documentBytes(given.start), e = documentBytes(given.end);
    if (!s || !e)
        return;
    texts.start = *s;
    texts.end = *e;
    // The caret was counted in UTF-8 over start followed by end, so it is recounted over that same
    // joined text.
    if (given.caret)
        texts.caret = documentOffset(given.start + given.end, *given.caret);
    const std::string selected = editor_.selText();
    const EditPlan plan = PlanInsertion(texts, selected, lineBreakLf(), indentPrefix());
    // A wrapped selection stays where it is; an insertion leaves the caret in the editor.
    const bool wraps = texts.kind == InsertKind::TagButton && !selected.empty();
    Apply(plan, !wraps);
}

void InsertionController::InsertText(std::string_view utf8Text, std::optional<std::size_t> caretCrlf)
{
    const auto crlfText = documentBytes(utf8Text);
    if (!crlfText)
        return;
    if (caretCrlf)
        caretCrlf = documentOffset(utf8Text, *caretCrlf);
    const Prepared p = PrepareInsertion(*crlfText, lineBreakLf(), indentPrefix());
    // MapOffset carries an offset in the "\r\n" form through what PrepareInsertion changed, such
    // as line breaks and indentation. When no caret is given, the caret goes to the end of the
    // prepared text.
    const std::size_t caret = caretCrlf ? p.MapOffset(*caretCrlf) : p.text.size();
    Apply({p.text, caret, 0}, true);
}

} // namespace tavro
