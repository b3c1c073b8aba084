/*
 * Wraps two editing backends behind one widget: a plain-text editor made at construction and an
 * RTF editor made on first use. Both sit in a stacked layout, and editor_ points at the one for
 * the current mode. Most calls forward to editor_, while settings that do not depend on the mode
 * (font, colours, read-only, overwrite) go to every backend that exists. Backends report edits
 * through noteChange, noteRefused and loaded; these set pending flags and post a single queued
 * flushNotifications, which emits changed and selectionChanged only while the event mask is
 * non-zero. The widget also filters its editors' events to track held keys and buttons, claim
 * shortcuts and turn dropped local files into filesDropped.
 */
#include "document/tmyr.h"

#include "core/shownfont.h"
#include "document/logic/rtfreader.h"
#include "document/plaineditor.h"
#include "document/richeditor.h"

#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QSignalBlocker>
#include <QStackedLayout>
#include <QTextEdit>
#include <QUrl>

#include <algorithm>
#include <utility>

namespace tavro {

namespace {

// Judged by the first line break only: enough to tell an LF file from a CR LF one.
bool firstLineBreakIsLf(std::string_view text)
{
    // Example: in "a\r\nb" the break is at 2 and '\r' sits at 1, so the result is false. "a\nb"
    // gives true, a text with no '\n' gives false, and a '\n' at position 0 has nothing before it,
    // so it counts as LF.
    const std::size_t at = text.find('\n');
    return at != std::string_view::npos && (at == 0 || text[at - 1] != '\r');
}

// The first character beyond one byte (a pair of surrogates kept whole), or nothing.
QString firstUnheld(const QString &text)
{
    // Code units above 0xFF cannot be stored as one byte. For example, "café€" stops at "€", while
    // "é" (0xE9) passes.
    const auto at = std::find_if(text.begin(), text.end(), [](QChar c) { return c.unicode() > 0xFF; });
    if (at == text.end())
        return {};
    const qsizetype i = at - text.begin();
    // A high surrogate takes its low partner too, unless it is the last unit. A character outside
    // the BMP therefore comes back as two units, and the reported character is never half a pair.
    return text.mid(i, at->isHighSurrogate() && i + 1 < text.size() ? 2 : 1);
}

} // namespace

TmyR::TmyR(QWidget *parent) : QWidget(parent)
{
    // Owned by this widget through Qt's parent. The backends' widgets are added to it, and only
    // the current one is shown.
    stack_ = new QStackedLayout(this);
    stack_->setContentsMargins(0, 0, 0, 0);
    // The plain backend lives as long as the control, and editor_ starts on it because plain_
    // starts true.
    plainEditor_ = std::make_unique<PlainEditor>(*this);
    editor_ = plainEditor_.get();
    stack_->addWidget(plainEditor_->widget());
    setFocusProxy(plainEditor_->widget());
    font_ = QFont(QStringLiteral("Fixedsys"), 10);
    // editor_ and the layout must exist first: applyFont and applyColors reach the plain editor
    // directly, and the rich one only once it has been made.
    applyFont();
    applyColors();
}

// Before the plain editor is destroyed, any selection put on the clipboard by copyLazily takes its
// bytes, just as it does before the text changes.
TmyR::~TmyR() { plainEditor_->keepLazyCopies(); }

RichEditor &TmyR::rich()
{
    // Made once and then kept. It gets the current wrap, any key filter installed earlier, this
    // widget as its viewport's event filter (for drops and input tracking), and the current font
    // and colours. Adding it to the stack does not show it.
    if (!richEditor_) {
        richEditor_ = std::make_unique<RichEditor>(*this);
        richEditor_->setWrap(wordWrap_);
        stack_->addWidget(richEditor_->widget());
        if (keyFilter_)
            richEditor_->widget()->installEventFilter(keyFilter_);
        richEditor_->view()->viewport()->installEventFilter(this);
        applyFont();
        applyColors();
    }
    return *richEditor_;
}

QTextEdit *TmyR::richEditor() { return rich().view(); }

QAbstractScrollArea *TmyR::plainEditor() const { return plainEditor_->scrollArea(); }

QWidget *TmyR::activeEditor() const { return editor_->widget(); }

void TmyR::setPlainText(bool plain)
{
    if (plain == plain_)
        return;
    // The text is about to be replaced, so lazily copied selections take their bytes first.
    plainEditor_->keepLazyCopies();
    // The visible text moves to the other view; formatting does not survive the trip.
    const bool wasModified = modified();
    const std::string bytes = text();
    plain_ = plain;
    if (plain) {
        // editor_ must point at the plain backend before loadBytes, which forwards to it.
        editor_ = plainEditor_.get();
        stack_->setCurrentWidget(editor_->widget());
        loadBytes(bytes);
    } else {
        RichEditor &r = rich();
        editor_ = &r;
        // None of the view's own signals are delivered while showText fills it.
        const QSignalBlocker block(r.view());
        r.showText(bytes);
        stack_->setCurrentWidget(r.widget());
    }
    forcedModified_ = wasModified;
    // Focus given to this widget goes on to the editor now shown.
    setFocusProxy(activeEditor());
}

std::string TmyR::text() const { return editor_->text(); }

std::string_view TmyR::textView() const { return editor_->textView(); }

std::int64_t TmyR::textLength() const { return editor_->textLength(); }

void TmyR::loadBytes(const char *data, std::size_t size) { editor_->loadBytes(data, size); }

bool TmyR::loadFile(const std::string &path, std::string &error) { return editor_->loadFile(path, error); }

void TmyR::loadRtf(const std::string &rtf) { loadRich(ReadRtf(rtf)); }

void TmyR::loadRich(const RtfDocument &model) { rich().loadModel(model); }

bool TmyR::reloadAsUndoStep(std::string_view bytes)
{
    // Plain-mode version: in rich mode, or when the editor is read-only, nothing changes.
    if (!plain_ || readOnly())
        return false;
    // The whole text is replaced as one undo step, so Undo brings the old content back.
    replaceRange(0, textLength(), bytes);
    if (textLength() != static_cast<std::int64_t>(bytes.size()))
        return false; // refused as too long: replaceRange said so
    plainEditor_->reloaded(bytes);
    // The new bytes may break lines differently, so the document's LF state is worked out again,
    // and the typed line break is set from it and the kept mode.
    documentLf_ = firstLineBreakIsLf(textView());
    setLineBreakLf(modeLf_);
    // Sets a save point, so the reload counts as unmodified even though it sits on the undo stack.
    setModified(false);
    return true;
}

bool TmyR::reloadAsUndoStep(const RtfDocument &model)
{
    // Reached only in rich mode, where setPlainText(false) has already made richEditor_.
    if (plain_ || readOnly())
        return false;
    richEditor_->reloadAsUndoStep(model);
    setModified(false);
    // Unlike the plain version, this one sends its notifications now.
    flushNotifications();
    return true;
}

// Either backend's load ends here: no undo step, not modified, line breaks as the text has them.
void TmyR::loaded()
{
    // A load leaves nothing forced as modified; setPlainText restores its own saved flag after
    // this.
    forcedModified_ = false;
    documentLf_ = firstLineBreakIsLf(textView());
    setLineBreakLf(modeLf_);
    // -1 matches no real selection, so the next flush sees the selection as moved and sends
    // selectionChanged even if the caret sits where it was.
    lastSelStart_ = lastSelEnd_ = -1;
    // Marks the load as a change, so a flush with a non-zero mask emits changed.
    changePending_ = true;
    flushNotifications();
}

std::string TmyR::rtf() const { return editor_->rtf(font_); }

bool TmyR::isUtf8() const { return plainEditor_->isUtf8(); }

std::string TmyR::bytesOf(const QString &text) const
{
    // Latin-1 is used only for a one-byte plain document whose text is all at or below 0xFF.
    // "café" becomes four bytes with é as 0xE9, while "a€" stays UTF-8 in either kind of document.
    const bool latin1 = plain_ && !isUtf8()
                     && std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() <= 0xFF; });
    if (!latin1)
        return text.toStdString();
    const QByteArray bytes = text.toLatin1();
    return std::string(bytes.constData(), std::size_t(bytes.size()));
}

std::optional<std::string> TmyR::heldBytesOf(const QString &text)
{
    // Only a one-byte plain document can refuse. firstUnheld gives the first character it cannot
    // hold, e.g. "€" from "a€b".
    const QString unheld = plain_ && !isUtf8() ? firstUnheld(text) : QString();
    if (unheld.isEmpty())
        return bytesOf(text);
    // Emitted at once, unlike noteRefused, which waits for the next flush.
    emit charactersRefused(unheld);
    return std::nullopt;
}

QString TmyR::textOf(std::string_view bytes) const
{
    const auto n = static_cast<qsizetype>(bytes.size());
    // Mirrors bytesOf: byte 0xE9 reads as "é" in a one-byte plain document and as part of UTF-8
    // otherwise.
    return plain_ && !isUtf8() ? QString::fromLatin1(bytes.data(), n) : QString::fromUtf8(bytes.data(), n);
}

int TmyR::lineCount() const { return editor_->lineCount(); }

// A negative index gives an empty line without asking the backend.
std::string TmyR::line(int index) const { return index < 0 ? std::string() : editor_->line(index); }

// Loading nothing leaves no undo step, just as loadBytes does.
void TmyR::clearLines() { loadBytes("", 0); }

void TmyR::addLine(const std::string &text, const std::string &lineBreak)
{
    editor_->addLine(text, lineBreak);
    // Calls that change text or selection flush at once, so changed and selectionChanged are sent
    // before they return.
    flushNotifications();
}

std::int64_t TmyR::selStart() const { return editor_->selStart(); }

std::int64_t TmyR::selLength() const { return editor_->selLength(); }

std::string TmyR::selText() const { return editor_->selText(); }

bool TmyR::roomFor(std::int64_t removed, std::uint64_t added)
{
    // Room left once the removed part is gone. Example: with the text 10 below kTextLimit and 5
    // removed, room is 15, so 15 added bytes fit and 16 are refused.
    const std::int64_t room = kTextLimit - (textLength() - removed);
    // A text already past the limit gives negative room. That is floored at 0 before the unsigned
    // compare, so only adding nothing passes.
    if (added <= static_cast<std::uint64_t>(std::max<std::int64_t>(room, 0)))
        return true;
    emit textLimitReached();
    return false;
}

void TmyR::replaceSelection(const std::string &text)
{
    // The selection is what gets replaced, so its length counts as removed.
    if (!roomFor(selLength(), text.size()))
        return;
    editor_->replaceSelection(text);
    flushNotifications();
}

void TmyR::replaceRange(std::int64_t start, std::int64_t length, std::string_view text)
{
    // No room check and no flush happen here; reloadAsUndoStep detects a refusal from the length
    // afterwards.
    editor_->replaceRange(start, length, text);
}

void TmyR::select(std::int64_t start, std::int64_t length)
{
    const std::int64_t len = textLength();
    // Both ends are clamped into the text, and the backend gets an end, not a length. Example:
    // with 10 characters, select(8, 5) becomes 8 to 10, and a negative length gives an empty
    // selection at start.
    start = std::clamp<std::int64_t>(start, 0, len);
    const std::int64_t end = std::clamp<std::int64_t>(start + std::max<std::int64_t>(length, 0), start, len);
    editor_->select(start, end);
    flushNotifications();
}

std::int64_t TmyR::characterStart(std::int64_t pos) const
{
    // The text's ends and anything outside them are returned unchanged; other positions are
    // resolved by the plain editor.
    if (pos <= 0 || pos >= textLength())
        return pos;
    return plainEditor_->characterStart(pos);
}

void TmyR::setCaret(std::int64_t pos)
{
    // Clamped, so kEnd or any larger position puts the caret at the end and a negative one puts it
    // at the start.
    editor_->setCaret(std::clamp<std::int64_t>(pos, 0, textLength()));
    flushNotifications();
}

std::string TmyR::textRange(std::int64_t start, std::int64_t end) const
{
    const std::int64_t len = textLength();
    start = std::clamp<std::int64_t>(start, 0, len);
    // end is clamped to no less than start, so a reversed range such as (7, 3) gives an empty
    // string without reaching the backend.
    end = std::clamp<std::int64_t>(end, start, len);
    if (end == start)
        return {};
    return editor_->textRange(start, end);
}

bool TmyR::overwriteMode() const { return editor_->overwriteMode(); }

void TmyR::setOverwriteMode(bool on)
{
    // Set on both backends, so the state carries over a mode switch.
    plainEditor_->setOverwriteMode(on);
    if (richEditor_)
        richEditor_->setOverwriteMode(on);
}

void TmyR::installKeyFilter(QObject *filter)
{
    // Kept so rich() can install it on a rich editor made later.
    keyFilter_ = filter;
    plainEditor_->widget()->installEventFilter(filter);
    if (richEditor_)
        richEditor_->widget()->installEventFilter(filter);
}

std::int64_t TmyR::lineFromPosition(std::int64_t pos) const
{
    // Clamped like setCaret, so positions past the end map to the last line.
    return editor_->lineFromPosition(std::clamp<std::int64_t>(pos, 0, textLength()));
}

std::int64_t TmyR::positionFromLine(std::int64_t line) const { return editor_->positionFromLine(line); }

int TmyR::markLine(std::int64_t line) { return editor_->markLine(line); }

// Marks live in the plain editor only.
std::int64_t TmyR::markedLine(int mark) const { return plainEditor_->markedLine(mark); }

void TmyR::clearMarks() { plainEditor_->clearMarks(); }

int TmyR::firstVisibleLine() const { return editor_->firstVisibleLine(); }

void TmyR::setFirstVisibleLine(int line) { editor_->setFirstVisibleLine(line); }

void TmyR::ensureCaretVisible() { editor_->ensureCaretVisible(); }

void TmyR::scrollLines(int lines) { editor_->scrollLines(lines); }

bool TmyR::canUndo() const { return editor_->canUndo(); }

void TmyR::undo()
{
    editor_->undo();
    flushNotifications();
}

void TmyR::clearSelection()
{
    editor_->clearSelection();
    flushNotifications();
}

void TmyR::cut()
{
    editor_->cut();
    flushNotifications();
}

void TmyR::copy() { editor_->copy(); }

void TmyR::copyLazily() { editor_->copyLazily(); }

void TmyR::paste()
{
    if (editor_->paste())
        flushNotifications();
}

void TmyR::pasteWithFormat() { paste(); }

// True when forced by setModified or setPlainText, or when the current backend has changes since
// its save point.
bool TmyR::modified() const { return forcedModified_ || editor_->modified(); }

void TmyR::setModified(bool on)
{
    forcedModified_ = on;
    // Clearing the flag marks the backend's current undo state as saved; setting it only forces
    // the flag and leaves the save point alone.
    if (!on)
        editor_->setSavePoint();
}

bool TmyR::readOnly() const { return editor_->readOnly(); }

void TmyR::setReadOnly(bool on)
{
    // Applied to both backends, so switching mode keeps read-only.
    plainEditor_->setReadOnly(on);
    if (richEditor_)
        richEditor_->setReadOnly(on);
}

void TmyR::setWordWrap(bool on)
{
    // Wrapping changes how many screen lines each document line takes; the top line stays the same.
    const int top = firstVisibleLine();
    wordWrap_ = on;
    // The plain editor wraps only while wrapsNow holds, i.e. for texts up to kWrapLimit (8 << 20,
    // 8388608). The rich editor follows the request as given.
    plainEditor_->applyWrap(wrapsNow());
    // Applied to the active editor after the wrap change, using the top line read before it.
    editor_->keepTopLine(top);
    if (richEditor_)
        richEditor_->setWrap(on);
}

// Checked at each call, so the answer changes as the text grows past or shrinks below the limit.
bool TmyR::wrapsNow() const { return wordWrap_ && textLength() <= kWrapLimit; }

void TmyR::setLineBreakLf(bool lf)
{
    modeLf_ = lf;
    // LF is typed when either the mode or the document asks for it: a CR LF mode on an LF document
    // still types LF.
    plainEditor_->setLineBreakLf(modeLf_ || documentLf_);
}

std::string TmyR::typedLineBreak() const { return plainEditor_->typedLineBreak(); }

int TmyR::linesOnScreen() const { return plainEditor_->linesOnScreen(); }

void TmyR::releaseKey(const QKeySequence &key) { plainEditor_->releaseKey(key); }

void TmyR::setEditorFont(const QFont &font)
{
    font_ = font;
    applyFont();
}

void TmyR::setBackground(const QColor &c)
{
    bg_ = c;
    applyColors();
    emit colorsChanged();
}

void TmyR::setTextColor(const QColor &c)
{
    fg_ = c;
    applyColors();
    emit colorsChanged();
}

void TmyR::applyFont()
{
    // The family is put through shownFont and handed to the backends as UTF-8 beside the full
    // font.
    const QByteArray family = shownFont(QFont(font_.family())).family().toUtf8();
    plainEditor_->applyFont(font_, family);
    if (richEditor_)
        richEditor_->applyFont(font_, family);
}

void TmyR::applyColors()
{
    plainEditor_->applyColors(bg_, fg_);
    if (richEditor_)
        richEditor_->applyColors(bg_, fg_);
}

Colouring TmyR::colouring() const { return plainEditor_->colouring(); }

void TmyR::setColouring(Colouring mode) { plainEditor_->setColouring(mode); }

SyntaxRole TmyR::roleAt(std::int64_t pos)
{
    // Rich mode, and positions outside the text, count as plain text without asking the lexer.
    if (!plain_ || pos < 0 || pos >= textLength())
        return SyntaxRole::Text;
    return plainEditor_->roleAt(pos);
}

std::int64_t TmyR::styledEnd() const { return plainEditor_->styledEnd(); }

std::int64_t TmyR::longestLine() const { return plainEditor_->longestLine(); }

bool TmyR::lineNumbers() const { return plainEditor_->lineNumbers(); }

void TmyR::setLineNumbers(bool on) { plainEditor_->setLineNumbers(on); }

int TmyR::lineNumberWidth() const { return plainEditor_->lineNumberWidth(); }

RtfSelectionAttributes TmyR::selectionAttributes() const
{
    // Does not create the rich editor: without one, the attributes are defaults.
    return richEditor_ ? SelectionAttributes(*richEditor_->view()) : RtfSelectionAttributes{};
}

void TmyR::mergeSelectionFormat(const QTextCharFormat &format)
{
    // Also the format typing uses when nothing is selected.
    richEditor()->mergeCurrentCharFormat(format);
    flushNotifications();
}

void TmyR::toggleSelectionStyle(RtfStyle style)
{
    // richEditor() makes the rich editor if it does not exist yet, so these formatting calls never
    // find it missing.
    ToggleSelectionStyle(*richEditor(), style);
    flushNotifications();
}

bool TmyR::changeSelectionPointSize(int delta)
{
    const bool changed = ChangeSelectionPointSize(*richEditor(), delta);
    flushNotifications();
    return changed;
}

void TmyR::setSelectionColor(ColorCode color)
{
    SetSelectionColor(*richEditor(), color);
    flushNotifications();
}

void TmyR::setEventMask(int mask)
{
    eventMask_ = mask;
    if (mask != 0) {
        // What changed while muted is not announced afterwards.
        changePending_ = false;
        // The remembered selection is set to the current one, so the first flush after unmuting
        // reports only later moves.
        lastSelStart_ = selStart();
        lastSelEnd_ = lastSelStart_ + selLength();
        // Unmuting calls the plain editor's listen whatever the mode, while muting calls mute on
        // the current backend.
        plainEditor_->listen();
    } else {
        editor_->mute();
    }
}

void TmyR::setRedraw(bool on)
{
    setUpdatesEnabled(on);
    // With updates off, repaints are skipped, so one update is requested when they come back.
    if (on)
        update();
}

void TmyR::hideSelection(bool hide) { plainEditor_->hideSelection(hide); }

void TmyR::noteChange()
{
    changePending_ = true;
    schedule();
}

void TmyR::noteRefused(const QString &text)
{
    // Only the first refused character before a flush is kept and announced.
    if (refused_.isEmpty())
        refused_ = firstUnheld(text);
    schedule();
}

void TmyR::schedule()
{
    // Any number of notes in one pass of the event loop share a single queued flush; pending_ is
    // cleared when it runs.
    if (pending_)
        return;
    pending_ = true;
    // Queued, so it runs after the current event or edit has finished.
    QMetaObject::invokeMethod(this, &TmyR::flushNotifications, Qt::QueuedConnection);
}

void TmyR::flushNotifications()
{
    pending_ = false;
    if (!refused_.isEmpty())
        emit charactersRefused(std::exchange(refused_, QString()));
    plainEditor_->updateLineNumberMargin();
    if (plainEditor_->lineGrewTooLong())
        emit lineTooLongToColour();
    if (eventMask_ == 0) {
        // A change seen while muted is dropped, not kept for later.
        changePending_ = false;
        return;
    }
    const std::int64_t start = selStart();
    const std::int64_t end = start + selLength();
    // Selection moves are found by comparing both ends with those of the last flush.
    const bool selMoved = start != lastSelStart_ || end != lastSelEnd_;
    const bool changed = changePending_;
    changePending_ = false;
    lastSelStart_ = start;
    lastSelEnd_ = end;
    if (changed)
        emit this->changed();
    // A change always sends selectionChanged as well, after changed.
    if (changed || selMoved)
        emit selectionChanged();
}

bool TmyR::handleFileDrop(QEvent *event)
{
    auto *drop = static_cast<QDropEvent *>(event);
    const QMimeData *data = drop->mimeData();
    // Drops without URLs, or with no local file among them, return false and go on to the editor
    // as usual.
    if (!data || !data->hasUrls())
        return false;
    QStringList paths;
    for (const QUrl &url : data->urls())
        if (url.isLocalFile())
            paths << url.toLocalFile();
    if (paths.isEmpty())
        return false;
    // Accepted on drag enter and move too, so the drag can land. Only the drop itself emits, and
    // returning true keeps the editor from inserting the names.
    drop->acceptProposedAction();
    if (event->type() == QEvent::Drop)
        emit filesDropped(paths);
    return true;
}

bool TmyR::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // Accepting the override makes Qt deliver the key to the plain editor as a key press
        // instead of firing a window shortcut. The plain editor decides which keys it claims,
        // given the read-only state.
        if (watched == plainEditor_->widget() && plainEditor_->claimsKey(static_cast<QKeyEvent *>(event), readOnly())) {
            event->accept();
            return true;
        }
        break;
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        if (handleFileDrop(event))
            return true;
        break;
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
        // Held from press to release. Each input event also posts a flush, so selection changes
        // from dragging or typing get reported.
        inputHeld_ = true;
        schedule();
        break;
    case QEvent::KeyRelease:
    case QEvent::MouseButtonRelease:
        schedule();
        // A repeating key sends releases of its own while still held down.
        if (event->type() == QEvent::MouseButtonRelease || !static_cast<QKeyEvent *>(event)->isAutoRepeat()) {
            inputHeld_ = false;
            emit inputReleased();
        }
        break;
    case QEvent::FocusOut:
        // The release may go to another window; nothing is held here any more.
        if (inputHeld_) {
            inputHeld_ = false;
            emit inputReleased();
        }
        break;
    case QEvent::MouseMove:
        schedule();
        break;
    default:
        break;
    }
    // Drop and shortcut events handled above stop there; all others carry on to their target.
    return QWidget::eventFilter(watched, event);
}

// Saves the current mask so the destructor can restore it. While this object lives, there are no
// notifications, repaints or selection highlight.
TmyR::QuietUpdate::QuietUpdate(TmyR &e) : e_(e), mask_(e.eventMask())
{
    e_.setEventMask(0);
    e_.setRedraw(false);
    e_.hideSelection(true);
}

TmyR::QuietUpdate::~QuietUpdate()
{
    e_.hideSelection(false);
    e_.setRedraw(true);
    // The mask is restored last, so setEventMask takes the selection as it now stands and nothing
    // of the muted change is announced.
    e_.setEventMask(mask_);
}

// Opens and closes the group on whichever backend editor_ names at that moment, so the mode must
// not switch while a group is open.
TmyR::UndoGroup::UndoGroup(TmyR &e) : e_(e) { e_.editor_->beginUndoGroup(); }

TmyR::UndoGroup::~UndoGroup() { e_.editor_->endUndoGroup(); }

} // namespace tavro
