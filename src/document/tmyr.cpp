#include "document/tmyr.h"

#include "platform/logic/fileio.h"
#include "document/logic/rtfplain.h"
#include "document/logic/rtfreader.h"
#include "document/logic/utf8.h"
#include "document/rtfdocument.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QDropEvent>
#include <QEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMimeData>
#include <QUrl>
#include <QFontDatabase>
#include <QStackedLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QMimeData>
#include <Qsci/qscicommand.h>
#include <Qsci/qscicommandset.h>
#include <Qsci/qsciscintilla.h>

#include <algorithm>
#include <memory>

namespace tavro {

namespace {

using Base = QsciScintillaBase;

// Debian's QScintilla asks Scintilla to count characters up to the caret for every
// accessibility query; on a 100 MB document that costs ~0.4 s a keystroke. A plain
// widget interface keeps the editor fast.
QAccessibleInterface *plainEditorAccessible(const QString &className, QObject *object)
{
    if ((className == QLatin1String("QsciScintilla") || className == QLatin1String("QsciScintillaBase"))
        && object && object->isWidgetType() && object->property("tavroEditor").toBool())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::EditableText);
    return nullptr;
}

const QEvent::Type kPaintNowEvent = static_cast<QEvent::Type>(QEvent::registerEventType());
constexpr qint64 kProgressAfterMs = 500;
// From this size on, the editor paints after the rest of the window when a file is loaded.
constexpr std::int64_t kDeferPaintSize = 1 << 20;

// Room left in the text buffer after a load: with none, the first edit or save copies it all.
constexpr unsigned long kLoadSlack = 1 << 20;

// Judged by the first line break only: enough to tell an LF file from a CR LF one.
bool firstLineBreakIsLf(std::string_view text)
{
    const std::size_t at = text.find('\n');
    return at != std::string_view::npos && (at == 0 || text[at - 1] != '\r');
}

long sciColor(const QColor &c) { return c.red() | (c.green() << 8) | (c.blue() << 16); }

QString familyFor(const QString &name)
{
    // The classic editor font is rarely installed here: use the system's fixed-width font instead.
    if (name.compare(QLatin1String("Fixedsys"), Qt::CaseInsensitive) == 0
        && !QFontDatabase::families().contains(name, Qt::CaseInsensitive))
        return QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
    return name;
}

QString decode(const std::string &bytes)
{
    if (isValidUtf8(bytes.data(), bytes.size()))
        return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

QString toRichText(const std::string &bytes)
{
    QString s = decode(bytes);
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
        if (!format || isReadOnly()) {
            QTextEdit::insertFromMimeData(source);
            return;
        }
        const QByteArray bytes = source->data(QLatin1String(format));
        QTextDocument piece;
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
        for (const char *f : {kRtfMime, kRtfMimeAlt})
            if (source->hasFormat(QLatin1String(f)))
                return f;
        return nullptr;
    }
};
std::string rangeBytes(const QsciScintilla *sci, long start, long end)
{
    if (!sci || end <= start)
        return {};
    const char *p = reinterpret_cast<const char *>(sci->SendScintilla(Base::SCI_GETRANGEPOINTER, start, end - start));
    return p ? std::string(p, static_cast<std::size_t>(end - start)) : std::string();
}

} // namespace

// Clipboard text that is a range of the plain editor until keep() copies it out.
class SelectionMime : public QMimeData {
public:
    SelectionMime(QsciScintilla *sci, long start, long end, bool utf8)
        : sci_(sci), start_(start), end_(end), utf8_(utf8)
    {
    }
    bool covers(long start, long end) const { return !kept_ && start == start_ && end == end_; }
    void keep()
    {
        if (kept_)
            return;
        bytes_ = rangeBytes(sci_, start_, end_);
        kept_ = true;
    }
    QStringList formats() const override { return {QStringLiteral("text/plain")}; }
    bool hasFormat(const QString &mime) const override { return mime == QLatin1String("text/plain"); }

protected:
    QVariant retrieveData(const QString &mime, QMetaType) const override
    {
        if (mime != QLatin1String("text/plain"))
            return {};
        const std::string bytes = kept_ ? bytes_ : rangeBytes(sci_, start_, end_);
        const auto n = static_cast<qsizetype>(bytes.size());
        return utf8_ ? QString::fromUtf8(bytes.data(), n) : QString::fromLatin1(bytes.data(), n);
    }

private:
    QPointer<QsciScintilla> sci_;
    long start_, end_;
    bool utf8_;
    bool kept_ = false;
    std::string bytes_;
};

TmyR::TmyR(QWidget *parent) : QWidget(parent)
{
    stack_ = new QStackedLayout(this);
    stack_->setContentsMargins(0, 0, 0, 0);
    sci_ = new QsciScintilla(this);
    sci_->setObjectName(QStringLiteral("TmyRPlain"));
    sci_->setProperty("tavroEditor", true);
    static bool factoryInstalled = false;
    if (!factoryInstalled) {
        QAccessible::installFactory(plainEditorAccessible);
        factoryInstalled = true;
    }
    stack_->addWidget(sci_);
    setFocusProxy(sci_);

    // Only the "before" notifications: the others make Debian's build count characters per edit.
    sci(Base::SCI_SETMODEVENTMASK, Base::SC_MOD_BEFOREINSERT | Base::SC_MOD_BEFOREDELETE);
    for (int m = 0; m < 5; ++m)
        sci_->setMarginWidth(m, 0);
    sci_->setMarginWidth(1, 4);
    sci_->setUtf8(true);
    // With no lexer at all every paint counts as new styling, and Scintilla then re-reads the
    // whole caret line to check its layout; the null lexer marks text styled at no cost.
    sci(Base::SCI_SETLEXER, Base::SCLEX_NULL);
    // QsciScintilla works out the caret's column on every caret move by counting from the start
    // of the line (O(line) on a minified file); nothing here uses that signal.
    QObject::disconnect(sci_, SIGNAL(SCN_UPDATEUI(int)), sci_, SLOT(handleUpdateUI(int)));
    sci_->setWrapMode(QsciScintilla::WrapNone);
    sci(Base::SCI_SETSCROLLWIDTH, 1);
    sci(Base::SCI_SETSCROLLWIDTHTRACKING, 1);
    sci(Base::SCI_SETVSCROLLBAR, 1);
    sci(Base::SCI_SETHSCROLLBAR, 1);
    sci(Base::SCI_SETEOLMODE, Base::SC_EOL_CRLF);
    sci(Base::SCI_SETSELEOLFILLED, 0);
    sci_->setBraceMatching(QsciScintilla::NoBraceMatch);
    sci_->setAutoIndent(false);
    sci_->setAutoCompletionSource(QsciScintilla::AcsNone);
    // The window owns the context menu.
    sci_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(sci_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { emit contextMenuRequested(sci_->mapToGlobal(at)); });

    connect(sci_, &Base::SCN_MODIFIED, this, [this](int, int, const char *, int, int, int, int, int, int, int) {
        keepLazyCopy();
        changePending_ = true;
        schedule();
    });
    connect(sci_, &Base::SCN_SAVEPOINTLEFT, this, [this] { changePending_ = true; schedule(); });
    connect(sci_, &Base::SCN_SAVEPOINTREACHED, this, [this] { changePending_ = true; schedule(); });
    connect(sci_, &Base::SCN_UPDATEUI, this, [this](int) { schedule(); });
    sci_->installEventFilter(this);
    sci_->viewport()->installEventFilter(this);

    font_ = QFont(QStringLiteral("Fixedsys"), 10);
    applyFont();
    applyColors();
}

TmyR::~TmyR() { keepLazyCopy(); }

long TmyR::sci(unsigned int msg, unsigned long w, long l) const { return sci_->SendScintilla(msg, w, l); }

long TmyR::sciPtr(unsigned int msg, unsigned long w, const void *p) const
{
    return sci_->SendScintilla(msg, w, const_cast<void *>(p));
}

QTextEdit *TmyR::richEditor()
{
    if (!rich_) {
        rich_ = new RichView(this);
        rich_->setObjectName(QStringLiteral("TmyRRich"));
        rich_->setAcceptRichText(true);
        rich_->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(rich_, &QWidget::customContextMenuRequested, this,
                [this](const QPoint &at) { emit contextMenuRequested(rich_->mapToGlobal(at)); });
        rich_->setLineWrapMode(wordWrap_ ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
        stack_->addWidget(rich_);
        connect(rich_, &QTextEdit::textChanged, this, [this] { changePending_ = true; schedule(); });
        connect(rich_, &QTextEdit::cursorPositionChanged, this, [this] { schedule(); });
        connect(rich_, &QTextEdit::selectionChanged, this, [this] { schedule(); });
        rich_->installEventFilter(this);
        if (keyFilter_)
            rich_->installEventFilter(keyFilter_);
        rich_->viewport()->installEventFilter(this);
        applyFont();
        applyColors();
    }
    return rich_;
}

QWidget *TmyR::activeEditor() const
{
    return plain_ ? static_cast<QWidget *>(sci_) : static_cast<QWidget *>(rich_);
}

void TmyR::setPlainText(bool plain)
{
    if (plain == plain_)
        return;
    keepLazyCopy();
    // The visible text moves to the other view; formatting does not survive the trip.
    const bool wasModified = modified();
    if (plain) {
        const std::string bytes = fromRichText(rich_->document()->toRawText());
        plain_ = true;
        stack_->setCurrentWidget(sci_);
        loadBytes(bytes);
    } else {
        const std::string bytes = text();
        QTextEdit *r = richEditor();
        plain_ = false;
        const QSignalBlocker block(r);
        r->setPlainText(toRichText(bytes));
        r->document()->setModified(false);
        stack_->setCurrentWidget(r);
    }
    forcedModified_ = wasModified;
    setFocusProxy(activeEditor());
}

std::string TmyR::text() const
{
    if (!plain_)
        return fromRichText(rich_->document()->toRawText());
    return std::string(textView());
}

std::string_view TmyR::textView() const
{
    if (!plain_)
        return {};
    const auto len = static_cast<std::size_t>(sci(Base::SCI_GETLENGTH));
    if (len == 0)
        return {};
    const char *p = static_cast<const char *>(sci_->SendScintillaPtrResult(Base::SCI_GETCHARACTERPOINTER));
    return std::string_view(p, len);
}

std::int64_t TmyR::textLength() const
{
    if (plain_)
        return sci(Base::SCI_GETLENGTH);
    return fromRich(rich_->document()->characterCount() - 1);
}

void TmyR::loadBytes(const char *data, std::size_t size)
{
    if (!plain_) {
        {
            const QSignalBlocker block(rich_);
            rich_->setPlainText(toRichText(std::string(data, size)));
        }
        finishRichLoad();
        return;
    }
    const bool ro = readOnly();
    startLoad();
    setCodePage(isValidUtf8(data, size));
    if (size > 0) {
        sci(Base::SCI_ALLOCATE, size + kLoadSlack);
        sci_->SendScintilla(Base::SCI_APPENDTEXT, static_cast<uintptr_t>(size), data);
    }
    finishLoad(ro);
}

bool TmyR::loadFile(const std::string &path, std::string &error)
{
    if (!plain_) {
        std::string bytes;
        if (!readFileBytes(path, bytes, error))
            return false;
        loadRtf(bytes);
        return true;
    }
    const auto size = regularFileSize(path);
    const bool ro = readOnly();
    startLoad();
    if (size && *size > 0)
        sci(Base::SCI_ALLOCATE, static_cast<unsigned long>(*size + kLoadSlack));
    Utf8Validator utf8;
    QElapsedTimer clock;
    clock.start();
    qint64 done = 0, shownAt = 0;
    const qint64 total = size ? static_cast<qint64>(*size) : 0;
    std::uint64_t received = 0;
    bool tooLong = false;
    bool ok = readFileChunks(
        path,
        [&](std::string_view piece) {
            // A file that grows while it is read stops at what the editor can hold.
            received += piece.size();
            if (received > static_cast<std::uint64_t>(kTextLimit)) {
                tooLong = true;
                return false;
            }
            utf8.feed(piece.data(), piece.size());
            sci_->SendScintilla(Base::SCI_APPENDTEXT, static_cast<uintptr_t>(piece.size()), piece.data());
            done += static_cast<qint64>(piece.size());
            // Only a load that is slow enough to notice shows its progress, ten times a second.
            const qint64 now = clock.elapsed();
            if (now >= kProgressAfterMs && now - shownAt >= 100) {
                shownAt = now;
                emit loadProgress(done, total);
            }
            return true;
        },
        error);
    if (shownAt > 0)
        emit loadProgress(-1, total);
    if (tooLong) {
        ok = false;
        error = "Cannot open \"" + path + "\": it grew past what the editor holds (" + std::to_string(kTextLimit)
            + " bytes).";
    }
    if (!ok)
        sci(Base::SCI_CLEARALL);
    const bool isUtf8 = ok && utf8.finish();
    setCodePage(isUtf8);
    finishLoad(ro);
    return ok;
}

void TmyR::loadRtf(const std::string &rtf)
{
    loadRich(ReadRtf(rtf));
}

void TmyR::loadRich(const RtfDocument &model)
{
    QTextEdit *r = richEditor();
    QTextDocument *old = r->document();
    // The view deletes only the document it made itself; the ones made here are ours to delete.
    const bool oldIsOurs = old->parent() == r;
    // Filled while no view lays it out, then shown: the view lays out the first screen at once
    // and the rest in the background, where filling its own document lays out everything.
    auto *fresh = new QTextDocument(r);
    fresh->setDefaultFont(old->defaultFont());
    fresh->setDefaultTextOption(old->defaultTextOption());
    ModelIntoDocument(*fresh, model);
    {
        const QSignalBlocker block(r);
        r->setDocument(fresh);
    }
    if (oldIsOurs)
        delete old;
    finishRichLoad();
}

// As a plain load: no undo step, not modified, caret at the start.
void TmyR::finishRichLoad()
{
    documentLf_ = false;
    QTextDocument *d = rich_->document();
    d->setModified(false);
    d->clearUndoRedoStacks();
    {
        const QSignalBlocker block(rich_);
        rich_->setTextCursor(QTextCursor(d));
        // Typing at the start takes the first character's format, not a stale one.
        rich_->setCurrentCharFormat(QTextCursor(d).charFormat());
    }
    forcedModified_ = false;
    documentLf_ = firstLineBreakIsLf(textView());
    setLineBreakLf(modeLf_);
    lastSelStart_ = lastSelEnd_ = -1;
    changePending_ = true;
    flushNotifications();
}

std::string TmyR::rtf() const
{
    if (!plain_)
        return WriteRtfFrom(*rich_->document());
    // The face actually shown, so the RTF reads back looking the same.
    return PlainTextToRtf(textView(), familyFor(font_.family()).toStdString(),
                          font_.pointSize() > 0 ? font_.pointSize() : 10);
}

void TmyR::deferFirstPaint()
{
    // The window's title and panels are painted first; the editor's own paint, which lays out
    // a long line, follows in the next pass (low priority: after the pending update request).
    sci_->viewport()->setUpdatesEnabled(false);
    QCoreApplication::postEvent(this, new QEvent(kPaintNowEvent), Qt::LowEventPriority - 1);
}

void TmyR::customEvent(QEvent *event)
{
    if (event->type() == kPaintNowEvent)
        sci_->viewport()->setUpdatesEnabled(true);
    QWidget::customEvent(event);
}

void TmyR::setCodePage(bool utf8)
{
    if (utf8 != utf8_) {
        utf8_ = utf8;
        sci_->setUtf8(utf8);
    }
}

void TmyR::startLoad()
{
    keepLazyCopy();
    sci_->setWrapMode(QsciScintilla::WrapNone);
    sci(Base::SCI_SETREADONLY, 0);
    sci(Base::SCI_SETUNDOCOLLECTION, 0);
    sci(Base::SCI_CLEARALL);
}

// A load is no edit: no undo step, not modified, caret at the start.
void TmyR::finishLoad(bool readOnly)
{
    applyWrap();
    sci(Base::SCI_SETUNDOCOLLECTION, 1);
    sci(Base::SCI_EMPTYUNDOBUFFER);
    sci(Base::SCI_SETSAVEPOINT);
    // Caret and view at the start without scrolling to the caret, which would lay out the
    // first line now; a long line is laid out once, by the first paint.
    sci(Base::SCI_SETEMPTYSELECTION, 0);
    sci(Base::SCI_SETFIRSTVISIBLELINE, 0);
    sci(Base::SCI_SETXOFFSET, 0);
    sci(Base::SCI_SETREADONLY, readOnly ? 1 : 0);
    if (textLength() >= kDeferPaintSize)
        deferFirstPaint();
    forcedModified_ = false;
    documentLf_ = firstLineBreakIsLf(textView());
    setLineBreakLf(modeLf_);
    lastSelStart_ = lastSelEnd_ = -1;
    changePending_ = true;
    flushNotifications();
}

int TmyR::lineCount() const
{
    if (!plain_) {
        if (textLength() == 0)
            return 0;
        QTextDocument *d = rich_->document();
        return d->lastBlock().length() <= 1 ? d->blockCount() - 1 : d->blockCount();
    }
    const long n = sci(Base::SCI_GETLINECOUNT);
    const long last = n - 1;
    const long lastLen = sci(Base::SCI_GETLINEENDPOSITION, last) - sci(Base::SCI_POSITIONFROMLINE, last);
    return static_cast<int>(lastLen == 0 ? n - 1 : n);
}

std::string TmyR::line(int index) const
{
    if (index < 0)
        return {};
    if (!plain_) {
        QTextBlock b = rich_->document()->findBlockByNumber(index);
        return b.isValid() ? fromRichText(b.text()) : std::string();
    }
    if (index >= sci(Base::SCI_GETLINECOUNT))
        return {};
    const long start = sci(Base::SCI_POSITIONFROMLINE, index);
    const long end = sci(Base::SCI_GETLINEENDPOSITION, index);
    if (end <= start)
        return {};
    const char *p = reinterpret_cast<const char *>(sci(Base::SCI_GETRANGEPOINTER, start, end - start));
    return p ? std::string(p, static_cast<std::size_t>(end - start)) : std::string();
}

void TmyR::clearLines()
{
    loadBytes("", 0);
}

void TmyR::addLine(const std::string &text, const std::string &lineBreak)
{
    if (!plain_) {
        QTextCursor c(richEditor()->document());
        c.movePosition(QTextCursor::End);
        if (textLength() > 0)
            c.insertBlock();
        c.insertText(toRichText(text));
        flushNotifications();
        return;
    }
    std::string add;
    const std::int64_t len = textLength();
    if (len > 0) {
        const long lastLine = sci(Base::SCI_GETLINECOUNT) - 1;
        if (sci(Base::SCI_GETLINEENDPOSITION, lastLine) > sci(Base::SCI_POSITIONFROMLINE, lastLine))
            add = lineBreak;
    }
    add += text;
    add += lineBreak;
    sci_->SendScintilla(Base::SCI_APPENDTEXT, static_cast<uintptr_t>(add.size()), add.data());
    flushNotifications();
}

int TmyR::toRich(std::int64_t pos) const { return DocumentPosition(*rich_->document(), pos); }

std::int64_t TmyR::fromRich(int pos) const { return CrLfPosition(*rich_->document(), pos); }

std::int64_t TmyR::selStart() const
{
    if (plain_)
        return sci(Base::SCI_GETSELECTIONSTART);
    return fromRich(rich_->textCursor().selectionStart());
}

std::int64_t TmyR::selLength() const
{
    if (plain_)
        return sci(Base::SCI_GETSELECTIONEND) - sci(Base::SCI_GETSELECTIONSTART);
    const QTextCursor c = rich_->textCursor();
    return fromRich(c.selectionEnd()) - fromRich(c.selectionStart());
}

std::string TmyR::selText() const
{
    if (!plain_)
        return fromRichText(rich_->textCursor().selectedText());
    const long start = sci(Base::SCI_GETSELECTIONSTART);
    const long end = sci(Base::SCI_GETSELECTIONEND);
    if (end <= start)
        return {};
    const char *p = reinterpret_cast<const char *>(sci(Base::SCI_GETRANGEPOINTER, start, end - start));
    return p ? std::string(p, static_cast<std::size_t>(end - start)) : std::string();
}

void TmyR::replaceSelection(const std::string &text)
{
    if (!plain_) {
        QTextCursor c = rich_->textCursor();
        c.insertText(toRichText(text));
        rich_->setTextCursor(c);
        flushNotifications();
        return;
    }
    // Through the target with an explicit length, so NUL bytes survive.
    sci(Base::SCI_BEGINUNDOACTION);
    sci(Base::SCI_TARGETFROMSELECTION);
    sci_->SendScintilla(Base::SCI_REPLACETARGET, static_cast<uintptr_t>(text.size()), text.data());
    const long end = sci(Base::SCI_GETTARGETEND);
    sci(Base::SCI_ENDUNDOACTION);
    sci(Base::SCI_GOTOPOS, end);
    flushNotifications();
}

void TmyR::replaceRange(std::int64_t start, std::int64_t length, std::string_view text)
{
    if (!plain_) {
        select(start, length);
        replaceSelection(std::string(text));
        return;
    }
    const std::int64_t total = textLength();
    start = std::clamp<std::int64_t>(start, 0, total);
    length = std::clamp<std::int64_t>(length, 0, total - start);
    const std::int64_t grown = total - length + static_cast<std::int64_t>(text.size());
    // Grown once to the final size; not when every byte goes, since the component then
    // frees its buffer and sizes the next one by what is inserted.
    if (grown > total && length < total)
        sci(Base::SCI_ALLOCATE, static_cast<unsigned long>(grown + kLoadSlack));
    sci(Base::SCI_BEGINUNDOACTION);
    sci(Base::SCI_SETTARGETRANGE, static_cast<unsigned long>(start), static_cast<long>(start + length));
    sci_->SendScintilla(Base::SCI_REPLACETARGET, static_cast<uintptr_t>(text.size()), text.data());
    const long end = sci(Base::SCI_GETTARGETEND);
    sci(Base::SCI_ENDUNDOACTION);
    sci(Base::SCI_GOTOPOS, end);
    flushNotifications();
}

void TmyR::select(std::int64_t start, std::int64_t length)
{
    const std::int64_t len = textLength();
    start = std::clamp<std::int64_t>(start, 0, len);
    const std::int64_t end = std::clamp<std::int64_t>(start + std::max<std::int64_t>(length, 0), start, len);
    if (plain_) {
        sci(Base::SCI_SETSEL, start, end);
    } else {
        QTextCursor c = rich_->textCursor();
        c.setPosition(toRich(start));
        c.setPosition(toRich(end), QTextCursor::KeepAnchor);
        rich_->setTextCursor(c);
    }
    flushNotifications();
}

std::string TmyR::bytesOf(const QString &text) const
{
    const bool latin1 = plain_ && !utf8_
                     && std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() <= 0xFF; });
    if (!latin1)
        return text.toStdString();
    const QByteArray bytes = text.toLatin1();
    return std::string(bytes.constData(), std::size_t(bytes.size()));
}

QString TmyR::textOf(std::string_view bytes) const
{
    const auto n = static_cast<qsizetype>(bytes.size());
    return plain_ && !utf8_ ? QString::fromLatin1(bytes.data(), n) : QString::fromUtf8(bytes.data(), n);
}

std::int64_t TmyR::characterStart(std::int64_t pos) const
{
    auto byteAt = [this](std::int64_t p) { return static_cast<unsigned char>(sci(Base::SCI_GETCHARAT, static_cast<unsigned long>(p))); };
    if (pos <= 0 || pos >= textLength())
        return pos;
    if (byteAt(pos) == '\n' && byteAt(pos - 1) == '\r')
        return pos - 1;
    if (utf8_) {
        std::int64_t lead = pos;
        while (lead > 0 && pos - lead < 3 && (byteAt(lead) & 0xC0) == 0x80)
            --lead;
        if (lead != pos && byteAt(lead) >= 0xC0)
            return lead;
    }
    return pos;
}

void TmyR::setCaret(std::int64_t pos)
{
    pos = std::clamp<std::int64_t>(pos, 0, textLength());
    if (plain_) {
        // A remembered position can fall inside a line break or a character once the text
        // has changed; typing there would split it.
        sci(Base::SCI_GOTOPOS, characterStart(pos));
    } else {
        QTextCursor c = rich_->textCursor();
        c.setPosition(toRich(pos));
        rich_->setTextCursor(c);
    }
    flushNotifications();
}

std::string TmyR::textRange(std::int64_t start, std::int64_t end) const
{
    const std::int64_t len = textLength();
    start = std::clamp<std::int64_t>(start, 0, len);
    end = std::clamp<std::int64_t>(end, start, len);
    if (end == start)
        return {};
    if (!plain_)
        return text().substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start));
    const char *p = reinterpret_cast<const char *>(sci(Base::SCI_GETRANGEPOINTER, start, end - start));
    return p ? std::string(p, static_cast<std::size_t>(end - start)) : std::string();
}

bool TmyR::overwriteMode() const
{
    return plain_ ? sci(Base::SCI_GETOVERTYPE) != 0 : rich_->overwriteMode();
}

void TmyR::setOverwriteMode(bool on)
{
    sci(Base::SCI_SETOVERTYPE, on ? 1 : 0);
    if (rich_)
        rich_->setOverwriteMode(on);
}

void TmyR::installKeyFilter(QObject *filter)
{
    keyFilter_ = filter;
    sci_->installEventFilter(filter);
    if (rich_)
        rich_->installEventFilter(filter);
}

std::int64_t TmyR::lineFromPosition(std::int64_t pos) const
{
    pos = std::clamp<std::int64_t>(pos, 0, textLength());
    if (plain_)
        return sci(Base::SCI_LINEFROMPOSITION, pos);
    return rich_->document()->findBlock(toRich(pos)).blockNumber();
}

std::int64_t TmyR::positionFromLine(std::int64_t line) const
{
    if (plain_)
        return sci(Base::SCI_POSITIONFROMLINE, line);
    const QTextBlock b = rich_->document()->findBlockByNumber(static_cast<int>(line));
    return b.isValid() ? fromRich(b.position()) : -1;
}

int TmyR::firstVisibleLine() const
{
    if (plain_)
        return static_cast<int>(sci(Base::SCI_DOCLINEFROMVISIBLE, sci(Base::SCI_GETFIRSTVISIBLELINE)));
    return rich_->cursorForPosition(QPoint(0, 0)).block().blockNumber();
}

void TmyR::setFirstVisibleLine(int line)
{
    if (plain_) {
        sci(Base::SCI_SETFIRSTVISIBLELINE, sci(Base::SCI_VISIBLEFROMDOCLINE, std::max(line, 0)));
        return;
    }
    const QTextBlock b = rich_->document()->findBlockByNumber(std::max(line, 0));
    if (!b.isValid())
        return;
    QScrollBar *bar = rich_->verticalScrollBar();
    const QRectF r = rich_->document()->documentLayout()->blockBoundingRect(b);
    bar->setValue(static_cast<int>(r.top()));
}

void TmyR::ensureCaretVisible()
{
    if (plain_)
        sci(Base::SCI_SCROLLCARET);
    else
        rich_->ensureCursorVisible();
}

void TmyR::scrollLines(int lines)
{
    if (plain_) {
        sci(Base::SCI_LINESCROLL, 0, lines);
    } else {
        QScrollBar *bar = rich_->verticalScrollBar();
        bar->setValue(bar->value() + lines * rich_->fontMetrics().lineSpacing());
    }
}

bool TmyR::canUndo() const
{
    return plain_ ? sci(Base::SCI_CANUNDO) != 0 : rich_->document()->isUndoAvailable();
}

void TmyR::undo()
{
    if (plain_)
        sci(Base::SCI_UNDO);
    else
        rich_->undo();
    flushNotifications();
}

void TmyR::clearSelection()
{
    if (plain_)
        sci(Base::SCI_CLEAR);
    else
        rich_->textCursor().removeSelectedText();
    flushNotifications();
}

void TmyR::cut()
{
    if (plain_)
        sci_->cut();
    else
        rich_->cut();
    flushNotifications();
}

void TmyR::copy()
{
    if (plain_)
        sci_->copy();
    else
        rich_->copy();
}

void TmyR::copyLazily()
{
    const long start = sci(Base::SCI_GETSELECTIONSTART);
    const long end = sci(Base::SCI_GETSELECTIONEND);
    // Rectangular and multiple selections are not one range of bytes: Scintilla copies those.
    if (!plain_ || sci(Base::SCI_GETSELECTIONS) > 1 || sci(Base::SCI_SELECTIONISRECTANGLE)) {
        copy();
        return;
    }
    if (end <= start || (lazyCopy_ && lazyCopy_->covers(start, end)))
        return;
    auto *data = new SelectionMime(sci_, start, end, utf8_);
    QGuiApplication::clipboard()->setMimeData(data);
    lazyCopy_ = data;
}

void TmyR::keepLazyCopy()
{
    // While the clipboard still holds our range, its bytes are taken before they change.
    if (lazyCopy_)
        lazyCopy_->keep();
}

void TmyR::paste()
{
    if (plain_)
        sci_->paste();
    else
        rich_->paste(); // the editor's own paste keeps the formatting
    flushNotifications();
}

void TmyR::pasteWithFormat()
{
    if (plain_)
        sci_->paste();
    else
        rich_->paste();
    flushNotifications();
}

bool TmyR::modified() const
{
    if (forcedModified_)
        return true;
    return plain_ ? sci(Base::SCI_GETMODIFY) != 0 : rich_->document()->isModified();
}

void TmyR::setModified(bool on)
{
    forcedModified_ = on;
    if (!on) {
        if (plain_)
            sci(Base::SCI_SETSAVEPOINT);
        else
            rich_->document()->setModified(false);
    }
}

bool TmyR::readOnly() const
{
    return plain_ ? sci(Base::SCI_GETREADONLY) != 0 : rich_->isReadOnly();
}

void TmyR::setReadOnly(bool on)
{
    sci(Base::SCI_SETREADONLY, on ? 1 : 0);
    if (rich_)
        rich_->setReadOnly(on);
}

void TmyR::setWordWrap(bool on)
{
    // Wrapping changes how many screen lines each document line takes; the top line stays the same.
    const int top = firstVisibleLine();
    wordWrap_ = on;
    applyWrap();
    if (plain_ && top > 0) {
        // Scintilla lays lines out again only when it paints, and does not keep the top line when
        // unwrapping; making the last line visible lays them all out now, so the top line can be set.
        sci(Base::SCI_ENSUREVISIBLE, sci(Base::SCI_GETLINECOUNT) - 1);
        setFirstVisibleLine(top);
    }
    if (rich_)
        rich_->setLineWrapMode(on ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
}

bool TmyR::wrapsNow() const { return wordWrap_ && textLength() <= kWrapLimit; }

void TmyR::applyWrap()
{
    // Wrapping lays out every line; past the limit that would stall the editor for a minute.
    sci_->setWrapMode(wrapsNow() ? QsciScintilla::WrapWord : QsciScintilla::WrapNone);
}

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
    const QByteArray family = familyFor(font_.family()).toUtf8();
    const int size = font_.pointSize() > 0 ? font_.pointSize() : 10;
    sci_->SendScintilla(Base::SCI_STYLESETFONT, static_cast<uintptr_t>(Base::STYLE_DEFAULT), family.constData());
    sci(Base::SCI_STYLESETSIZE, Base::STYLE_DEFAULT, size);
    sci(Base::SCI_STYLESETBOLD, Base::STYLE_DEFAULT, font_.bold() ? 1 : 0);
    sci(Base::SCI_STYLESETITALIC, Base::STYLE_DEFAULT, font_.italic() ? 1 : 0);
    sci(Base::SCI_STYLESETUNDERLINE, Base::STYLE_DEFAULT, font_.underline() ? 1 : 0);
    sci(Base::SCI_STYLECLEARALL);
    if (rich_) {
        QFont f = font_;
        f.setFamily(QString::fromUtf8(family));
        rich_->document()->setDefaultFont(f);
    }
}

void TmyR::applyColors()
{
    sci(Base::SCI_STYLESETBACK, Base::STYLE_DEFAULT, sciColor(bg_));
    sci(Base::SCI_STYLESETFORE, Base::STYLE_DEFAULT, sciColor(fg_));
    sci(Base::SCI_STYLECLEARALL);
    sci(Base::SCI_SETCARETFORE, sciColor(fg_));
    if (rich_) {
        QPalette pal = rich_->palette();
        pal.setColor(QPalette::Base, bg_);
        pal.setColor(QPalette::Text, fg_);
        rich_->setPalette(pal);
    }
}

void TmyR::setEventMask(int mask)
{
    eventMask_ = mask;
    if (mask != 0) {
        // What changed while muted is not announced afterwards.
        changePending_ = false;
        lastSelStart_ = selStart();
        lastSelEnd_ = lastSelStart_ + selLength();
    } else if (plain_) {
        // Changes made while muted are not seen: the clipboard's range is kept now.
        keepLazyCopy();
        sci(Base::SCI_SETMODEVENTMASK, 0);
    }
    if (mask != 0)
        sci(Base::SCI_SETMODEVENTMASK, Base::SC_MOD_BEFOREINSERT | Base::SC_MOD_BEFOREDELETE);
}

void TmyR::setRedraw(bool on)
{
    setUpdatesEnabled(on);
    if (on)
        update();
}

void TmyR::hideSelection(bool hide)
{
    sci(Base::SCI_HIDESELECTION, hide ? 1 : 0);
}

void TmyR::schedule()
{
    if (pending_)
        return;
    pending_ = true;
    QMetaObject::invokeMethod(this, &TmyR::flushNotifications, Qt::QueuedConnection);
}

void TmyR::flushNotifications()
{
    pending_ = false;
    if (eventMask_ == 0) {
        changePending_ = false;
        return;
    }
    const std::int64_t start = selStart();
    const std::int64_t end = start + selLength();
    const bool selMoved = start != lastSelStart_ || end != lastSelEnd_;
    const bool changed = changePending_;
    changePending_ = false;
    lastSelStart_ = start;
    lastSelEnd_ = end;
    if (changed)
        emit this->changed();
    if (changed || selMoved)
        emit selectionChanged();
}

bool TmyR::handleFileDrop(QEvent *event)
{
    auto *drop = static_cast<QDropEvent *>(event);
    const QMimeData *data = drop->mimeData();
    if (!data || !data->hasUrls())
        return false;
    QStringList paths;
    for (const QUrl &url : data->urls())
        if (url.isLocalFile())
            paths << url.toLocalFile();
    if (paths.isEmpty())
        return false;
    drop->acceptProposedAction();
    if (event->type() == QEvent::Drop)
        emit filesDropped(paths);
    return true;
}

bool TmyR::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        if (handleFileDrop(event))
            return true;
        break;
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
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
    return QWidget::eventFilter(watched, event);
}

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
    e_.setEventMask(mask_);
}

TmyR::UndoGroup::UndoGroup(TmyR &e) : e_(e)
{
    if (e_.plain_)
        e_.sci(Base::SCI_BEGINUNDOACTION);
    else
        e_.rich_->textCursor().beginEditBlock();
}

TmyR::UndoGroup::~UndoGroup()
{
    if (e_.plain_)
        e_.sci(Base::SCI_ENDUNDOACTION);
    else
        e_.rich_->textCursor().endEditBlock();
}

void TmyR::setLineBreakLf(bool lf)
{
    modeLf_ = lf;
    sci_->setEolMode(modeLf_ || documentLf_ ? QsciScintilla::EolUnix : QsciScintilla::EolWindows);
}

void TmyR::releaseKey(const QKeySequence &key)
{
    if (key.isEmpty())
        return;
    const int combined = key[0].toCombined();
    if (QsciCommand *cmd = sci_->standardCommands()->boundTo(combined)) {
        if (cmd->key() == combined)
            cmd->setKey(0);
        if (cmd->alternateKey() == combined)
            cmd->setAlternateKey(0);
    }
}

RtfSelectionAttributes TmyR::selectionAttributes() const
{
    return rich_ ? SelectionAttributes(*rich_) : RtfSelectionAttributes{};
}

void TmyR::mergeSelectionFormat(const QTextCharFormat &format)
{
    // Also the format typing uses when nothing is selected.
    richEditor()->mergeCurrentCharFormat(format);
    flushNotifications();
}

void TmyR::toggleSelectionStyle(RtfStyle style)
{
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


} // namespace tavro
