/*
 * Runs the whole-text commands on the editor's bytes by handing them to the pure transforms and
 * writing the results back. Trim and Strip HTML Tags share one path. rtfGuard asks before an RTF
 * document is made plain, workText reads the selection or the whole text, and putBack replaces
 * what was read. This happens inside a TmyR::QuietUpdate block. Prefix and Suffix first widen a
 * selection to whole lines and show a status-bar progress bar on large texts. wire registers each
 * command with its enabling rule.
 */
#include "editing/transformcontroller.h"

#include "editing/editingids.h"
#include "core/commands.h"
#include "core/logic/settings.h"
#include "core/qtstrings.h"
#include "document/documentcontroller.h"
#include "document/tmyr.h"
#include "core/datestamp.h"
#include "core/logic/datetimeformat.h"
#include "editing/logic/striptags.h"
#include "editing/logic/texttransforms.h"
#include "html/insertioncontroller.h"
#include "platform/desktop.h"
#include "platform/prompter.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QMenu>
#include <QProgressBar>
#include <QStatusBar>
#include <QMainWindow>

namespace tavro {

namespace {

// A progress bar inside the status bar for the length of a long rewrite.
class StatusProgress {
public:
    // Without show, or when frame is not a QMainWindow, no bar is made; done and the destructor
    // then do nothing.
    StatusProgress(QWidget *frame, bool show)
    {
        auto *window = qobject_cast<QMainWindow *>(frame);
        if (!show || !window)
            return;
        // The status bar is the bar's parent, but the destructor deletes it, so the bar lasts only
        // for the rewrite's scope.
        bar_ = new QProgressBar(window->statusBar());
        bar_->setObjectName(QStringLiteral("ProgressBar1"));
        bar_->setRange(0, 1000);
        bar_->setTextVisible(false);
        bar_->setGeometry(20, 2, 150, window->statusBar()->height() - 3);
        // repaint draws at once, because the rewrite that follows runs without returning to the
        // event loop.
        bar_->show();
        bar_->repaint();
    }
    void done()
    {
        if (bar_) {
            bar_->setValue(1000);
            bar_->repaint();
        }
    }
    ~StatusProgress() { delete bar_; }
    StatusProgress(const StatusProgress &) = delete;
    StatusProgress &operator=(const StatusProgress &) = delete;

private:
    QProgressBar *bar_ = nullptr;
};

} // namespace

TransformController::TransformController(const Context &ctx, DocumentController &document,
                                         InsertionController &insertion, QObject *parent)
    : QObject(parent), c_(ctx), document_(document), insertion_(insertion)
{
}

void TransformController::wire()
{
    CommandRegistry &cmd = c_.commands;
    TmyR &ed = c_.editor;
    // Line commands need text and a writable editor; the case commands also need a selection and
    // plain text.
    auto lines = [&ed] { return ed.hasLines() && !ed.readOnly(); };
    auto caseRule = [&ed] { return ed.selLength() > 0 && ed.plainText() && !ed.readOnly(); };
    for (const char *n : {ids::mnuTrail, ids::mnuLead, ids::mnuTrimBoth}) {
        const QString id = QString::fromLatin1(n);
        // The id is captured by value; Trim2Click reads its ending to choose the side.
        cmd.define(id, [this, id] { Trim2Click(id); }, lines);
    }
    cmd.define(ids::mnuUpperCase, [this] { mnuUpperCaseClick(); }, caseRule);
    cmd.define(ids::mnuLowerCase, [this] { mnuLowerCaseClick(); }, caseRule);
    cmd.define(ids::mnuCap, [this] { mnuCapClick(); }, caseRule);
    cmd.define(ids::mnuCapInv, [this] { mnuCapInvClick(); }, caseRule);
    for (const char *n : {ids::mnuPBlankLines1, ids::mnuPBlankLines2}) {
        const QString id = QString::fromLatin1(n);
        cmd.define(id, [this, id] { PrefixClick(id); }, lines);
    }
    for (const char *n : {ids::mnuSBlankLines1, ids::mnuSBlankLines2}) {
        const QString id = QString::fromLatin1(n);
        cmd.define(id, [this, id] { SuffixClick(id); }, lines);
    }
    cmd.define(ids::mnuStriph, [this] { mnuStriphClick(); }, lines);
    cmd.define(ids::mnuBytesWords, [this] { mnuBytesWordsClick(); });
    cmd.define(ids::mnuDateTime, [this] { mnuDateTimeClick(); }, [&ed] { return !ed.readOnly(); });
    // Choosing a format inserts it at once; the separator's place has no item.
    QStringList formats;
    // All seven slots are kept, as an empty id for a null entry or an unregistered action. Each
    // slot therefore keeps its position in the list passed to defineChoice with
    // settings.dateTimeFormat.
    for (int i = 0; i < 7; ++i) {
        const QString id = ids::dateFormatItems[i] ? QString::fromLatin1(ids::dateFormatItems[i]) : QString();
        formats << (!id.isEmpty() && cmd.find(id) ? id : QString());
    }
    cmd.defineChoice(formats, c_.settings.dateTimeFormat, [this] { mnuDateTimeClick(); });
    cmd.define(ids::mnuClear, [this] { mnuClearClick(); }, lines);
    cmd.define(ids::mnuCopyAll, [this] { mnuCopyAllClick(); }, [&ed] { return ed.selLength() == 0; });
    // The format labels are refreshed each time that menu opens.
    connect(c_.frame.menu(ids::mnuDformat), &QMenu::aboutToShow, this, &TransformController::mnuDformatClick);
}

bool TransformController::rtfGuard(const char *caption)
{
    // Plain text passes without a question. For RTF, the wording depends on whether there is a
    // selection, and only Yes proceeds.
    if (c_.editor.plainText())
        return true;
    centerMousePointer();
    return prompter().message(QString::fromLatin1(caption), qText(RtfGuardQuestion(c_.editor.selLength() > 0)),
                              MsgIcon::Warning, MsgButtons::YesNo)
        == Answer::Yes;
}

std::string TransformController::workText(bool &selection) const
{
    selection = c_.editor.selLength() > 0;
    return selection ? c_.editor.selText() : c_.editor.text();
}

void TransformController::putBack(const std::string &text, bool selection, std::int64_t start)
{
    if (selection) {
        // Called before anything changes the selection, so selLength is still the length of the
        // text that was read.
        c_.editor.replaceRange(start, c_.editor.selLength(), text);
        c_.editor.select(start, std::int64_t(text.size()));
        return;
    }
    c_.editor.replaceRange(0, c_.editor.textLength(), text);
}

void TransformController::showLineCount()
{
    c_.frame.UpdateCaretPosition();
    c_.frame.setPanelText(3, QStringLiteral(" col. 1 "));
}

void TransformController::Trim2Click(const QString &itemName)
{
    if (!rtfGuard(kTrimCaption))
        return;
    // Item ids ending in "Trail" trim trailing blanks and "Lead" leading ones; any other id trims
    // both.
    const TrimSide side = itemName.endsWith(QLatin1String("Trail"))  ? TrimSide::Trailing
                        : itemName.endsWith(QLatin1String("Lead")) ? TrimSide::Leading
                                                                    : TrimSide::Both;
    bool selection = false;
    const std::int64_t start = c_.editor.selStart();
    // The start line is taken before the rewrite, so after a whole-text replace the caret can
    // return to that line's start.
    const std::int64_t line = c_.editor.lineFromPosition(start);
    {
        TmyR::QuietUpdate quiet(c_.editor);
        const std::string text = workText(selection);
        putBack(TrimBlanks(text, side), selection, start);
        if (!selection)
            c_.editor.setCaret(c_.editor.positionFromLine(line));
    }
    showLineCount();
}

void TransformController::caseCommand(std::string (*convert)(std::string_view))
{
    // The same conditions as caseRule, checked again when the command runs.
    if (c_.editor.selLength() <= 0 || !c_.editor.plainText())
        return;
    const std::int64_t start = c_.editor.selStart();
    TmyR::QuietUpdate quiet(c_.editor);
    const std::string converted = convert(c_.editor.selText());
    c_.editor.replaceSelection(converted);
    c_.editor.select(start, std::int64_t(converted.size()));
}

void TransformController::mnuUpperCaseClick() { caseCommand(&ToUpperCase); }
void TransformController::mnuLowerCaseClick() { caseCommand(&ToLowerCase); }
void TransformController::mnuCapClick() { caseCommand(&Capitalize); }
void TransformController::mnuCapInvClick() { caseCommand(&InvertCase); }

// Ids ending in '1' work on every line; the others skip blank lines.
void TransformController::PrefixClick(const QString &itemName) { fix(true, itemName.endsWith(QLatin1Char('1'))); }
void TransformController::SuffixClick(const QString &itemName) { fix(false, itemName.endsWith(QLatin1Char('1'))); }

void TransformController::fix(bool prefix, bool allLines)
{
    if (!rtfGuard(prefix ? kPrefixCaption : kSuffixCaption))
        return;
    const FixLines lines = allLines ? FixLines::All : FixLines::NonBlank;
    centerMousePointer();
    const auto answer = prompter().inputText(
        qText(prefix ? PrefixPromptCaption(lines) : SuffixPromptCaption(lines)),
        QString::fromLatin1(prefix ? kPrefixPrompt : kSuffixPrompt),
        QString::fromLatin1(prefix ? kPrefixPreset : kSuffixPreset));
    // A cancelled prompt gives no answer and changes nothing.
    if (!answer)
        return;
    // The answer is turned into the editor's bytes before insertion.
    const std::string piece = c_.editor.bytesOf(*answer);
    const bool selection = c_.editor.selLength() > 0;
    const TextRange sel{std::size_t(c_.editor.selStart()), std::size_t(c_.editor.selLength())};
    // The top visible line is kept so a whole-text rewrite can scroll back to it.
    const int top = c_.editor.firstVisibleLine();
    {
        const std::string whole = c_.editor.text();
        // The bar appears only for texts over 5000 bytes.
        StatusProgress progress(c_.frame.frameWidget(), whole.size() > 5000);
        TmyR::QuietUpdate quiet(c_.editor);
        // Without a selection the whole text is rewritten. With one, Prefix widens it back to its
        // first line's start and Suffix to the end of its last line.
        const TextRange range = !selection ? TextRange{0, whole.size()}
                              : prefix     ? PrefixRange(whole, sel)
                                           : SuffixRange(whole, sel);
        const std::string_view part = std::string_view(whole).substr(range.start, range.length);
        const FixResult r = prefix ? AddPrefix(part, piece, lines) : AddSuffix(part, piece, lines);
        c_.editor.replaceRange(std::int64_t(range.start), std::int64_t(range.length), r.text);
        if (selection) {
            // From the old start over everything rewritten, so what was selected stays selected.
            c_.editor.select(std::int64_t(sel.start), std::int64_t(range.start + r.text.size() - sel.start));
        } else {
            c_.editor.setCaret(0);
            // Setting the caret to 0 can scroll; this scrolls by the difference back to the old
            // top line.
            c_.editor.scrollLines(top - c_.editor.firstVisibleLine());
        }
        progress.done();
    }
    // Focus returns to the editor after the input box.
    c_.editor.setFocus();
}

void TransformController::mnuStriphClick()
{
    if (!rtfGuard(kStripHtmlTagsCaption))
        return;
    bool selection = false;
    const std::int64_t start = c_.editor.selStart();
    const std::int64_t line = c_.editor.lineFromPosition(start);
    {
        TmyR::QuietUpdate quiet(c_.editor);
        const std::string text = workText(selection);
        // Tag stripping shows a bar only from 350000 bytes up.
        StatusProgress progress(c_.frame.frameWidget(), text.size() >= 350000);
        putBack(StripHtmlTags(text), selection, start);
        if (!selection)
            c_.editor.setCaret(c_.editor.positionFromLine(line));
        progress.done();
    }
    showLineCount();
}

void TransformController::mnuBytesWordsClick()
{
    const bool selection = c_.editor.selLength() > 0;
    // The plain document is counted in place; only a selection or RTF text is copied.
    std::string copy;
    std::string_view text;
    if (selection) {
        copy = c_.editor.selText();
        text = copy;
    } else if (c_.editor.plainText()) {
        text = c_.editor.textView();
    } else {
        copy = c_.editor.text();
        text = copy;
    }
    const ByteWordCount count = CountBytesWords(text);
    centerMousePointer();
    prompter().message(QString::fromLatin1(kByteWordCountCaption), qText(ByteWordCountMessage(count, selection)),
                       MsgIcon::None, MsgButtons::Ok);
}

void TransformController::mnuDateTimeClick()
{
    if (c_.editor.readOnly())
        return;
    // The stamp in the chosen format, followed by the document's line break, goes in through
    // InsertionController and replaces any selection.
    insertion_.ReplaceSelection(DateTimeStampText(c_.settings.dateTimeFormat) + document_.LineBreak());
}

void TransformController::mnuDformatClick()
{
    // Each format shows what it would insert now.
    for (int i = 0; i < 7; ++i) {
        // Null slots and unregistered items are skipped. Each label is the stamp that
        // DateTimeStampFor gives for that slot at this moment.
        if (QAction *a = ids::dateFormatItems[i] ? c_.commands.find(ids::dateFormatItems[i]) : nullptr)
            a->setText(qText(DateTimeStampFor(i)));
    }
}

void TransformController::mnuClearClick()
{
    if (c_.editor.readOnly())
        return;
    // Both replacements below happen while this UndoGroup is alive.
    const TmyR::UndoGroup undo(c_.editor);
    {
        TmyR::QuietUpdate quiet(c_.editor);
        c_.editor.select(0, c_.editor.textLength());
        // A short message fills the editor first, so the clearing is seen before the text goes.
        c_.editor.replaceSelection("\n\n\n  Clearing all up !\n\n\n");
    }
    c_.editor.repaint();
    QElapsedTimer timer;
    timer.start();
    // About 200 ms pass while paint and other non-input events are handled in slices of at most 20
    // ms; key and mouse input is held back.
    while (timer.elapsed() < 200)
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
    c_.editor.select(0, c_.editor.textLength());
    c_.editor.replaceSelection(std::string());
    // The document is marked modified even if it was already empty.
    c_.editor.setModified(true);
    c_.frame.UpdateCaretPosition();
}

void TransformController::mnuCopyAllClick()
{
    // textOf turns the editor's bytes into the QString the clipboard takes.
    QApplication::clipboard()->setText(c_.editor.textOf(c_.editor.text()));
}

} // namespace tavro
