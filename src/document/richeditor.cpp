/*
 * Adapts a QTextEdit to the editor backend used for RTF documents. Every position crosses
 * toRich/fromRich, which map between the view's character positions and byte positions in which a
 * paragraph break counts as CR LF and text counts as UTF-8. Loads replace the content with signals
 * blocked and end in finishLoad, which clears undo and the modified flag before telling the host.
 * Text, caret and selection changes are forwarded to the host. RichView adds RTF to the clipboard
 * in both directions.
 */
#include "document/richeditor.h"

#include "document/logic/rtfreader.h"
#include "document/logic/utf8.h"
#include "document/tmyr.h"
#include "platform/logic/fileio.h"

#include <QAbstractTextDocumentLayout>
#include <QMimeData>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>

namespace tavro {

namespace {

QString decode(const std::string &bytes)
{
    // Bytes that are not valid UTF-8 are read as Latin-1, so every byte becomes one character and
    // nothing is lost.
    if (isValidUtf8(bytes.data(), bytes.size()))
        return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

QString toRichText(const std::string &bytes)
{
    QString s = decode(bytes);
    // CR LF must be replaced before a lone CR; in the other order "a\r\nb" would become two breaks
    // instead of one.
    s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

// What the RTF view shows, as bytes: a paragraph break is CR LF, everything else one character,
// so the text's characters line up with our positions.
std::string fromRichText(const QString &s)
{
    QString t;
    t.reserve(s.size() + s.size() / 32);
    for (QChar c : s) {
        switch (c.unicode()) {
        // toRawText and selectedText mark block breaks with U+2029. For example, "ab", a break and
        // "c" become "ab\r\nc", 5 bytes, which matches the byte positions computed in
        // rtfdocument.cpp.
        case QChar::ParagraphSeparator:
            t += QLatin1String("\r\n");
            break;
        case QChar::LineSeparator:
        case 0xFDD0: // frame boundaries of pasted tables
        case 0xFDD1:
            t += QLatin1Char('\n');
            break;
        default:
            t += c;
        }
    }
    const QByteArray b = t.toUtf8();
    return std::string(b.constData(), static_cast<std::size_t>(b.size()));
}

constexpr char kRtfMime[] = "text/rtf";
constexpr char kRtfMimeAlt[] = "application/rtf";

// The RTF view: its clipboard also carries RTF, which word processors offer and take.
class RichView : public QTextEdit {
public:
    using QTextEdit::QTextEdit;

protected:
    QMimeData *createMimeDataFromSelection() const override
    {
        const QTextDocumentFragment fragment(textCursor());
        auto *data = new QMimeData;
        data->setText(fragment.toPlainText());
        data->setHtml(fragment.toHtml());
        QTextDocument piece;
        // The fragment is copied into a scratch document because the RTF writer works on a whole
        // document.
        QTextCursor(&piece).insertFragment(fragment);
        const std::string rtf = WriteRtfFrom(piece);
        data->setData(QLatin1String(kRtfMime), QByteArray(rtf.data(), static_cast<qsizetype>(rtf.size())));
        return data;
    }
    bool canInsertFromMimeData(const QMimeData *source) const override
    {
        return rtfOf(source) != nullptr || QTextEdit::canInsertFromMimeData(source);
    }
    void insertFromMimeData(const QMimeData *source) override
    {
        const char *format = rtfOf(source);
        // A read-only view, or data without RTF, falls back to QTextEdit's own handling.
        if (!format || isReadOnly()) {
            QTextEdit::insertFromMimeData(source);
            return;
        }
        const QByteArray bytes = source->data(QLatin1String(format));
        QTextDocument piece;
        // The RTF is parsed into a scratch document and then inserted as one fragment at the
        // caret, which replaces any selection.
        ReadRtfInto(piece, std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())));
        QTextCursor c = textCursor();
        c.insertFragment(QTextDocumentFragment(&piece));
        setTextCursor(c);
        ensureCursorVisible();
    }

private:
    static const char *rtfOf(const QMimeData *source)
    {
        if (!source)
            return nullptr;
        // text/rtf is preferred when the data offers both names.
        for (const char *f : {kRtfMime, kRtfMimeAlt})
            if (source->hasFormat(QLatin1String(f)))
                return f;
        return nullptr;
    }
};

} // namespace

RichEditor::RichEditor(TmyR &host) : host_(host)
{
    // The view is a child of the host widget, and the host filters its events.
    rich_ = new RichView(&host);
    rich_->setObjectName(QStringLiteral("TmyRRich"));
    rich_->setAcceptRichText(true);
    rich_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(rich_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { emit host_.contextMenuRequested(rich_->mapToGlobal(at)); });
    // A load blocks these signals, so noteChange and schedule only see the user's changes and
    // programmatic edits.
    connect(rich_, &QTextEdit::textChanged, this, [this] { host_.noteChange(); });
    connect(rich_, &QTextEdit::cursorPositionChanged, this, [this] { host_.schedule(); });
    connect(rich_, &QTextEdit::selectionChanged, this, [this] { host_.schedule(); });
    rich_->installEventFilter(&host_);
}

QWidget *RichEditor::widget() const { return rich_; }

// toRawText keeps the block breaks as U+2029, which fromRichText turns into CR LF.
std::string RichEditor::text() const { return fromRichText(rich_->document()->toRawText()); }

// characterCount includes the break that ends the last block, hence the minus one before the value
// is converted to bytes.
std::int64_t RichEditor::textLength() const { return fromRich(rich_->document()->characterCount() - 1); }

void RichEditor::loadBytes(const char *data, std::size_t size)
{
    {
        // The blocker keeps setPlainText from reporting a change; finishLoad then marks the text
        // unmodified.
        const QSignalBlocker block(rich_);
        rich_->setPlainText(toRichText(std::string(data, size)));
    }
    finishLoad();
}

bool RichEditor::loadFile(const std::string &path, std::string &error)
{
    std::string bytes;
    // On a read failure, error is filled and the content is left untouched.
    if (!readFileBytes(path, bytes, error))
        return false;
    loadModel(ReadRtf(bytes));
    return true;
}

void RichEditor::loadModel(const RtfDocument &model)
{
    QTextDocument *old = rich_->document();
    // The view deletes only the document it made itself; the ones made here are ours to delete.
    const bool oldIsOurs = old->parent() == rich_;
    // Filled while no view lays it out, then shown: the view lays out the first screen at once
    // and the rest in the background, where filling its own document lays out everything.
    auto *fresh = new QTextDocument(rich_);
    // The default font and text option are copied from the old document, so the swap does not
    // change the text's appearance.
    fresh->setDefaultFont(old->defaultFont());
    fresh->setDefaultTextOption(old->defaultTextOption());
    ModelIntoDocument(*fresh, model);
    {
        const QSignalBlocker block(rich_);
        rich_->setDocument(fresh);
    }
    // The old document is deleted only after the view has moved to the new one.
    if (oldIsOurs)
        delete old;
    finishLoad();
}

void RichEditor::reloadAsUndoStep(const RtfDocument &model)
{
    QTextDocument fresh;
    fresh.setDefaultFont(rich_->document()->defaultFont());
    ModelIntoDocument(fresh, model);
    QTextCursor c(rich_->document());
    // Replacing the whole text inside one edit block makes a single undo step. The signals are not
    // blocked, so the host sees the change.
    c.beginEditBlock();
    c.select(QTextCursor::Document);
    c.insertFragment(QTextDocumentFragment(&fresh));
    c.endEditBlock();
    c.movePosition(QTextCursor::Start);
    rich_->setTextCursor(c);
}

void RichEditor::showText(const std::string &bytes)
{
    rich_->setPlainText(toRichText(bytes));
    // This marks the shown text as unmodified, even though it was replaced.
    rich_->document()->setModified(false);
}

void RichEditor::finishLoad()
{
    QTextDocument *d = rich_->document();
    // Both the modified flag and the undo stacks are cleared, so undo cannot return to the
    // previous content.
    d->setModified(false);
    d->clearUndoRedoStacks();
    {
        const QSignalBlocker block(rich_);
        rich_->setTextCursor(QTextCursor(d));
        // Typing at the start takes the first character's format, not a stale one.
        rich_->setCurrentCharFormat(QTextCursor(d).charFormat());
    }
    // The host is told only after the caret and the typing format are set.
    host_.loaded();
}

std::string RichEditor::rtf(const QFont &) const { return WriteRtfFrom(*rich_->document()); }

int RichEditor::lineCount() const
{
    // This returns 0 for an empty text even though the document always has one block. An empty
    // last block is not counted: "a\r\n" gives 1 line, "a\r\nb" gives 2.
    if (host_.textLength() == 0)
        return 0;
    QTextDocument *d = rich_->document();
    return d->lastBlock().length() <= 1 ? d->blockCount() - 1 : d->blockCount();
}

std::string RichEditor::line(int index) const
{
    QTextBlock b = rich_->document()->findBlockByNumber(index);
    // An index past the end gives an empty string.
    return b.isValid() ? fromRichText(b.text()) : std::string();
}

void RichEditor::addLine(const std::string &text, const std::string &)
{
    QTextCursor c(rich_->document());
    c.movePosition(QTextCursor::End);
    // The first line goes into the document's existing empty block; each later line opens a new
    // block.
    if (host_.textLength() > 0)
        c.insertBlock();
    c.insertText(toRichText(text));
}

int RichEditor::toRich(std::int64_t pos) const { return DocumentPosition(*rich_->document(), pos); }

std::int64_t RichEditor::fromRich(int pos) const { return CrLfPosition(*rich_->document(), pos); }

std::int64_t RichEditor::selStart() const { return fromRich(rich_->textCursor().selectionStart()); }

std::int64_t RichEditor::selLength() const
{
    const QTextCursor c = rich_->textCursor();
    // The length is measured in bytes, not characters: a selection holding only "é" has length 2.
    return fromRich(c.selectionEnd()) - fromRich(c.selectionStart());
}

std::string RichEditor::selText() const { return fromRichText(rich_->textCursor().selectedText()); }

void RichEditor::replaceSelection(const std::string &text)
{
    QTextCursor c = rich_->textCursor();
    // The cursor is a copy, so it is set back on the view so that the caret follows the insertion.
    c.insertText(toRichText(text));
    rich_->setTextCursor(c);
}

void RichEditor::replaceRange(std::int64_t start, std::int64_t length, std::string_view text)
{
    // The range as the view selects it, then replaced as typing would.
    host_.select(start, length);
    host_.replaceSelection(std::string(text));
}

void RichEditor::select(std::int64_t start, std::int64_t end)
{
    QTextCursor c = rich_->textCursor();
    c.setPosition(toRich(start));
    // The anchor is at start and the caret at end; an end before start gives a backward selection.
    c.setPosition(toRich(end), QTextCursor::KeepAnchor);
    rich_->setTextCursor(c);
}

void RichEditor::setCaret(std::int64_t pos)
{
    QTextCursor c = rich_->textCursor();
    c.setPosition(toRich(pos));
    rich_->setTextCursor(c);
}

std::string RichEditor::textRange(std::int64_t start, std::int64_t end) const
{
    // This converts the whole text on every call. std::string::substr throws std::out_of_range
    // when start is past the end.
    return text().substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start));
}

bool RichEditor::overwriteMode() const { return rich_->overwriteMode(); }

void RichEditor::setOverwriteMode(bool on) { rich_->setOverwriteMode(on); }

std::int64_t RichEditor::lineFromPosition(std::int64_t pos) const
{
    return rich_->document()->findBlock(toRich(pos)).blockNumber();
}

std::int64_t RichEditor::positionFromLine(std::int64_t line) const
{
    const QTextBlock b = rich_->document()->findBlockByNumber(static_cast<int>(line));
    // A line past the end gives -1.
    return b.isValid() ? fromRich(b.position()) : -1;
}

// This is the block under the top-left corner of the viewport.
int RichEditor::firstVisibleLine() const { return rich_->cursorForPosition(QPoint(0, 0)).block().blockNumber(); }

void RichEditor::setFirstVisibleLine(int line)
{
    // Negative lines are treated as 0; a line past the end leaves the scroll position unchanged.
    const QTextBlock b = rich_->document()->findBlockByNumber(std::max(line, 0));
    if (!b.isValid())
        return;
    QScrollBar *bar = rich_->verticalScrollBar();
    const QRectF r = rich_->document()->documentLayout()->blockBoundingRect(b);
    // Block tops in layout coordinates match the vertical scroll bar's range, so the block is
    // brought to the top.
    bar->setValue(static_cast<int>(r.top()));
}

void RichEditor::scrollLines(int lines)
{
    QScrollBar *bar = rich_->verticalScrollBar();
    // The step is the view's font line spacing, so lines with other sizes do not move by exactly
    // one line each.
    bar->setValue(bar->value() + lines * rich_->fontMetrics().lineSpacing());
}

void RichEditor::ensureCaretVisible() { rich_->ensureCursorVisible(); }

bool RichEditor::canUndo() const { return rich_->document()->isUndoAvailable(); }

void RichEditor::undo() { rich_->undo(); }

// Edit blocks belong to the document: the cursor that opens one need not be the one that closes it.
void RichEditor::beginUndoGroup() { rich_->textCursor().beginEditBlock(); }

void RichEditor::endUndoGroup() { rich_->textCursor().endEditBlock(); }

// This works on a copy of the view's cursor, but the selected text is removed from the shared
// document.
void RichEditor::clearSelection() { rich_->textCursor().removeSelectedText(); }

void RichEditor::cut() { rich_->cut(); }

void RichEditor::copy() { rich_->copy(); }

bool RichEditor::paste()
{
    rich_->paste(); // the editor's own paste keeps the formatting
    return true;
}

bool RichEditor::modified() const { return rich_->document()->isModified(); }

// modified() reports changes made after this point.
void RichEditor::setSavePoint() { rich_->document()->setModified(false); }

bool RichEditor::readOnly() const { return rich_->isReadOnly(); }

void RichEditor::setReadOnly(bool on) { rich_->setReadOnly(on); }

void RichEditor::setWrap(bool on) { rich_->setLineWrapMode(on ? QTextEdit::WidgetWidth : QTextEdit::NoWrap); }

void RichEditor::applyFont(const QFont &font, const QByteArray &family)
{
    QFont f = font;
    f.setFamily(QString::fromUtf8(family));
    // Only the document's default font changes; runs with their own family or size keep them.
    rich_->document()->setDefaultFont(f);
}

void RichEditor::applyColors(const QColor &bg, const QColor &fg)
{
    QPalette pal = rich_->palette();
    pal.setColor(QPalette::Base, bg);
    pal.setColor(QPalette::Text, fg);
    // Base sets the background and Text sets the default text color; characters with their own
    // color keep it.
    rich_->setPalette(pal);
}

} // namespace tavro
