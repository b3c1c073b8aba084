#include "document/plaineditor.h"

#include "core/shownfont.h"
#include "document/editorkeys.h"
#include "document/logic/rtfplain.h"
#include "document/logic/utf8.h"
#include "document/primaryselection.h"
#include "document/tmyr.h"
#include "document/tmyrlexer.h"
#include "platform/logic/fileio.h"

#include "ILexer.h"
#include "Lexilla.h"
#include "SciLexer.h"
#include "ScintillaEditBase.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QClipboard>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QMimeData>

#include <algorithm>
#include <cstring>

namespace tavro {

namespace {

// The editor answers accessibility queries as a plain editable widget: a text interface that
// counts characters up to the caret on every query costs ~0.4 s a keystroke on a 100 MB document.
QAccessibleInterface *plainEditorAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String("ScintillaEditBase") && object && object->isWidgetType()
        && object->property("tavroEditor").toBool())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::EditableText);
    return nullptr;
}

const QEvent::Type kPaintNowEvent = static_cast<QEvent::Type>(QEvent::registerEventType());
constexpr qint64 kProgressAfterMs = 500;
// From this size on, the editor paints after the rest of the window when a file is loaded.
constexpr std::int64_t kDeferPaintSize = 1 << 20;

// The marker that markLine places: drawn as nothing.
constexpr int kLineMark = 20;

// Room left in the text buffer after a load: with none, the first edit or save copies it all.
constexpr unsigned long kLoadSlack = 1 << 20;

long sciColor(const QColor &c) { return c.red() | (c.green() << 8) | (c.blue() << 16); }

} // namespace

PlainEditor::PlainEditor(TmyR &host) : host_(host)
{
    sci_ = new ScintillaEditBase(&host);
    sci_->setObjectName(QStringLiteral("TmyRPlain"));
    sci_->setProperty("tavroEditor", true);
    static bool factoryInstalled = false;
    if (!factoryInstalled) {
        QAccessible::installFactory(plainEditorAccessible);
        factoryInstalled = true;
    }

    // Uncoloured text needs no style bytes (as many as the text's); colouring adds them.
    const sptr_t document = sci(SCI_CREATEDOCUMENT, 0, SC_DOCUMENTOPTION_STYLES_NONE);
    sci(SCI_SETDOCPOINTER, 0, document);
    sci(SCI_RELEASEDOCUMENT, 0, document);
    // Only the "before" notifications: nothing here needs more, and each costs a signal per edit.
    sci(SCI_SETMODEVENTMASK, SC_MOD_BEFOREINSERT | SC_MOD_BEFOREDELETE);
    for (int m = 0; m < 5; ++m)
        sci(SCI_SETMARGINWIDTHN, m, 0);
    sci(SCI_SETMARGINWIDTHN, 1, 4);
    sci(SCI_MARKERDEFINE, kLineMark, SC_MARK_EMPTY);
    sci(SCI_SETCODEPAGE, SC_CP_UTF8);
    // With no lexer at all every paint counts as new styling, and Scintilla then lays the caret
    // line out again; the null lexer marks text styled at no cost.
    sci(SCI_SETILEXER, 0, reinterpret_cast<sptr_t>(CreateLexer("null")));
    sci(SCI_SETWRAPMODE, SC_WRAP_NONE);
    sci(SCI_SETSCROLLWIDTH, 1);
    sci(SCI_SETSCROLLWIDTHTRACKING, 1);
    sci(SCI_SETVSCROLLBAR, 1);
    sci(SCI_SETHSCROLLBAR, 1);
    sci(SCI_SETEOLMODE, SC_EOL_CRLF);
    sci(SCI_SETSELEOLFILLED, 0);
    // Selections in the desktop's colours.
    const QPalette pal = sci_->palette();
    sci(SCI_SETSELFORE, 1, sciColor(pal.color(QPalette::Active, QPalette::HighlightedText)));
    sci(SCI_SETSELBACK, 1, sciColor(pal.color(QPalette::Active, QPalette::Highlight)));
    // No brace matching, auto-indent or autocompletion: the component does none of these unless asked.
    keys_ = std::make_unique<EditorKeys>(sci_);
    lazy_ = std::make_unique<LazySelections>(sci_);
    // The window owns the context menu.
    sci_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(sci_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { emit host_.contextMenuRequested(sci_->mapToGlobal(at)); });

    connect(sci_, &ScintillaEditBase::notify, this, [this](Scintilla::NotificationData *n) {
        switch (static_cast<int>(n->nmhdr.code)) {
        case SCN_MODIFIED:
            longestLine_ = -1;
            // Only an insertion that may make its line too long to restyle on every key is
            // looked at again once it is in.
            if (colouring_ != Colouring::None && (static_cast<int>(n->modificationType) & SC_MOD_BEFOREINSERT) &&
                sci(SCI_LINELENGTH, static_cast<unsigned long>(sci(SCI_LINEFROMPOSITION, static_cast<unsigned long>(n->position))))
                        + n->length > kColouringLineLimit)
                longLineCheck_ = true;
            keepLazyCopies();
            host_.noteChange();
            break;
        case SCN_SAVEPOINTLEFT:
        case SCN_SAVEPOINTREACHED:
            host_.noteChange();
            break;
        case SCN_UPDATEUI:
            host_.schedule();
            break;
        default:
            break;
        }
    });
    connect(sci_, &ScintillaEditBase::primaryClaimed, this, [this](bool nonEmpty) {
        // An emptied selection leaves the last one published, as X11 programs do.
        if (nonEmpty && host_.plainText())
            lazy_->publishPrimary(utf8_);
    });
    // Announced after the input's event, once however many characters it refused.
    connect(sci_, &ScintillaEditBase::textRefused, this, [this](const QString &text) { host_.noteRefused(text); });
    sci_->installEventFilter(&host_);
    sci_->viewport()->installEventFilter(&host_);
}

PlainEditor::~PlainEditor() = default;

long PlainEditor::sci(unsigned int msg, unsigned long w, long l) const { return sci_->send(msg, w, l); }

long PlainEditor::sciPtr(unsigned int msg, unsigned long w, const void *p) const
{
    return sci_->send(msg, w, reinterpret_cast<sptr_t>(p));
}

QWidget *PlainEditor::widget() const { return sci_; }

QAbstractScrollArea *PlainEditor::scrollArea() const { return sci_; }

std::string_view PlainEditor::textView() const
{
    const auto len = static_cast<std::size_t>(sci(SCI_GETLENGTH));
    if (len == 0)
        return {};
    const char *p = reinterpret_cast<const char *>(sci(SCI_GETCHARACTERPOINTER));
    return std::string_view(p, len);
}

std::int64_t PlainEditor::textLength() const { return sci(SCI_GETLENGTH); }

void PlainEditor::loadBytes(const char *data, std::size_t size)
{
    const bool ro = readOnly();
    startLoad();
    setCodePage(isValidUtf8(data, size));
    if (size > 0) {
        sci(SCI_ALLOCATE, size + kLoadSlack);
        sciPtr(SCI_APPENDTEXT, size, data);
    }
    finishLoad(ro);
}

bool PlainEditor::loadFile(const std::string &path, std::string &error)
{
    const auto size = regularFileSize(path);
    const bool ro = readOnly();
    startLoad();
    if (size && *size > 0)
        sci(SCI_ALLOCATE, static_cast<unsigned long>(*size + kLoadSlack));
    Utf8Validator utf8;
    QElapsedTimer clock;
    clock.start();
    qint64 done = 0, shownAt = 0;
    const qint64 total = size ? static_cast<qint64>(*size) : 0;
    std::uint64_t received = 0;
    bool tooLong = false;
    // Each piece is read straight into the editor's buffer, then taken in from there.
    bool ok = readFileInto(
        path, [&](std::size_t n) { return reinterpret_cast<char *>(sci(SCI_GETAPPENDSPACE, n)); },
        [&](std::string_view piece) {
            // A file that grows while it is read stops at what the editor can hold.
            received += piece.size();
            if (received > static_cast<std::uint64_t>(TmyR::kTextLimit)) {
                tooLong = true;
                return false;
            }
            utf8.feed(piece.data(), piece.size());
            sciPtr(SCI_APPENDTEXT, piece.size(), piece.data());
            if (done == 0 && total > static_cast<qint64>(piece.size())) {
                // Line starts for the whole file as the first piece has them, with a little to
                // spare: their table then grows once instead of being copied as it grows. At most
                // a line per 8 bytes: a first piece of short lines does not reserve for the rest.
                const double perByte = std::min(0.125, static_cast<double>(sci(SCI_GETLINECOUNT)) / static_cast<double>(piece.size()));
                sci(SCI_ALLOCATELINES, static_cast<unsigned long>(perByte * static_cast<double>(total) * 1.05) + 16);
            }
            done += static_cast<qint64>(piece.size());
            // Only a load that is slow enough to notice shows its progress, ten times a second.
            const qint64 now = clock.elapsed();
            if (now >= kProgressAfterMs && now - shownAt >= 100) {
                shownAt = now;
                emit host_.loadProgress(done, total);
            }
            return true;
        },
        error);
    if (shownAt > 0)
        emit host_.loadProgress(-1, total);
    if (tooLong) {
        ok = false;
        error = "Cannot open \"" + path + "\": it grew past what the editor holds (" + std::to_string(TmyR::kTextLimit)
            + " bytes).";
    }
    if (!ok)
        sci(SCI_CLEARALL);
    const bool isUtf8 = ok && utf8.finish();
    setCodePage(isUtf8);
    finishLoad(ro);
    return ok;
}

void PlainEditor::reloaded(std::string_view bytes)
{
    setCodePage(isValidUtf8(bytes.data(), bytes.size()));
    longestLine_ = -1;
    updateLineNumberMargin();
}

std::string PlainEditor::rtf(const QFont &font) const
{
    // The face actually shown, so the RTF reads back looking the same.
    return PlainTextToRtf(textView(), shownFont(QFont(font.family())).family().toStdString(),
                          font.pointSize() > 0 ? font.pointSize() : 10);
}

void PlainEditor::deferFirstPaint()
{
    // The window's title and panels are painted first; the editor's own paint, which lays out
    // a long line, follows in the next pass (low priority: after the pending update request).
    sci_->viewport()->setUpdatesEnabled(false);
    QCoreApplication::postEvent(this, new QEvent(kPaintNowEvent), Qt::LowEventPriority - 1);
}

void PlainEditor::customEvent(QEvent *event)
{
    if (event->type() == kPaintNowEvent)
        sci_->viewport()->setUpdatesEnabled(true);
    QObject::customEvent(event);
}

void PlainEditor::setCodePage(bool utf8)
{
    if (utf8 != utf8_) {
        utf8_ = utf8;
        // Code page 0 shows each byte as one Latin-1 character.
        sci(SCI_SETCODEPAGE, utf8 ? SC_CP_UTF8 : 0);
    }
}

void PlainEditor::startLoad()
{
    keepLazyCopies();
    sci(SCI_SETWRAPMODE, SC_WRAP_NONE);
    sci(SCI_SETREADONLY, 0);
    sci(SCI_SETUNDOCOLLECTION, 0);
    sci(SCI_CLEARALL);
}

// A load is no edit: no undo step, not modified, caret at the start.
void PlainEditor::finishLoad(bool readOnly)
{
    applyWrap(host_.wrapsNow());
    sci(SCI_SETUNDOCOLLECTION, 1);
    sci(SCI_EMPTYUNDOBUFFER);
    sci(SCI_SETSAVEPOINT);
    // Caret and view at the start without scrolling to the caret, which would lay out the
    // first line now; a long line is laid out once, by the first paint.
    sci(SCI_SETEMPTYSELECTION, 0);
    sci(SCI_SETFIRSTVISIBLELINE, 0);
    sci(SCI_SETXOFFSET, 0);
    sci(SCI_SETREADONLY, readOnly ? 1 : 0);
    longestLine_ = -1;
    updateLineNumberMargin();
    if (textLength() >= kDeferPaintSize)
        deferFirstPaint();
    host_.loaded();
}

int PlainEditor::lineCount() const
{
    const long n = sci(SCI_GETLINECOUNT);
    const long last = n - 1;
    const long lastLen = sci(SCI_GETLINEENDPOSITION, last) - sci(SCI_POSITIONFROMLINE, last);
    return static_cast<int>(lastLen == 0 ? n - 1 : n);
}

std::string PlainEditor::line(int index) const
{
    if (index >= sci(SCI_GETLINECOUNT))
        return {};
    return textRange(sci(SCI_POSITIONFROMLINE, index), sci(SCI_GETLINEENDPOSITION, index));
}

void PlainEditor::addLine(const std::string &text, const std::string &lineBreak)
{
    std::string add;
    if (textLength() > 0) {
        const long lastLine = sci(SCI_GETLINECOUNT) - 1;
        if (sci(SCI_GETLINEENDPOSITION, lastLine) > sci(SCI_POSITIONFROMLINE, lastLine))
            add = lineBreak;
    }
    add += text;
    add += lineBreak;
    sciPtr(SCI_APPENDTEXT, add.size(), add.data());
}

std::int64_t PlainEditor::selStart() const { return sci(SCI_GETSELECTIONSTART); }

std::int64_t PlainEditor::selLength() const { return sci(SCI_GETSELECTIONEND) - sci(SCI_GETSELECTIONSTART); }

std::string PlainEditor::selText() const { return textRange(sci(SCI_GETSELECTIONSTART), sci(SCI_GETSELECTIONEND)); }

void PlainEditor::replaceSelection(const std::string &text)
{
    // Through the target with an explicit length, so NUL bytes survive.
    sci(SCI_BEGINUNDOACTION);
    sci(SCI_TARGETFROMSELECTION);
    sciPtr(SCI_REPLACETARGET, text.size(), text.data());
    const long end = sci(SCI_GETTARGETEND);
    sci(SCI_ENDUNDOACTION);
    sci(SCI_GOTOPOS, end);
}

void PlainEditor::replaceRange(std::int64_t start, std::int64_t length, std::string_view text)
{
    const std::int64_t total = textLength();
    start = std::clamp<std::int64_t>(start, 0, total);
    length = std::clamp<std::int64_t>(length, 0, total - start);
    if (!host_.roomFor(length, text.size()))
        return;
    const std::int64_t grown = total - length + static_cast<std::int64_t>(text.size());
    // Grown once to the final size; not when every byte goes, since the component then
    // frees its buffer and sizes the next one by what is inserted.
    if (grown > total && length < total)
        sci(SCI_ALLOCATE, static_cast<unsigned long>(grown + kLoadSlack));
    sci(SCI_BEGINUNDOACTION);
    sci(SCI_SETTARGETRANGE, static_cast<unsigned long>(start), static_cast<long>(start + length));
    sciPtr(SCI_REPLACETARGET, text.size(), text.data());
    const long end = sci(SCI_GETTARGETEND);
    sci(SCI_ENDUNDOACTION);
    sci(SCI_GOTOPOS, end);
    host_.flushNotifications();
}

void PlainEditor::select(std::int64_t start, std::int64_t end) { sci(SCI_SETSEL, start, end); }

void PlainEditor::setCaret(std::int64_t pos)
{
    // A remembered position can fall inside a line break or a character once the text
    // has changed; typing there would split it.
    sci(SCI_GOTOPOS, characterStart(pos));
}

std::int64_t PlainEditor::characterStart(std::int64_t pos) const
{
    auto byteAt = [this](std::int64_t p) { return static_cast<unsigned char>(sci(SCI_GETCHARAT, static_cast<unsigned long>(p))); };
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

std::string PlainEditor::textRange(std::int64_t start, std::int64_t end) const
{
    if (end <= start)
        return {};
    const char *p = reinterpret_cast<const char *>(sci(SCI_GETRANGEPOINTER, start, end - start));
    return p ? std::string(p, static_cast<std::size_t>(end - start)) : std::string();
}

bool PlainEditor::overwriteMode() const { return sci(SCI_GETOVERTYPE) != 0; }

void PlainEditor::setOverwriteMode(bool on) { sci(SCI_SETOVERTYPE, on ? 1 : 0); }

std::int64_t PlainEditor::lineFromPosition(std::int64_t pos) const { return sci(SCI_LINEFROMPOSITION, pos); }

std::int64_t PlainEditor::positionFromLine(std::int64_t line) const { return sci(SCI_POSITIONFROMLINE, line); }

int PlainEditor::markLine(std::int64_t line)
{
    if (line < 0 || line >= sci(SCI_GETLINECOUNT))
        return -1;
    return static_cast<int>(sci(SCI_MARKERADD, static_cast<unsigned long>(line), kLineMark));
}

std::int64_t PlainEditor::markedLine(int mark) const
{
    return mark < 0 ? -1 : sci(SCI_MARKERLINEFROMHANDLE, static_cast<unsigned long>(mark));
}

void PlainEditor::clearMarks() { sci(SCI_MARKERDELETEALL, kLineMark); }

int PlainEditor::firstVisibleLine() const
{
    return static_cast<int>(sci(SCI_DOCLINEFROMVISIBLE, sci(SCI_GETFIRSTVISIBLELINE)));
}

void PlainEditor::setFirstVisibleLine(int line)
{
    sci(SCI_SETFIRSTVISIBLELINE, sci(SCI_VISIBLEFROMDOCLINE, std::max(line, 0)));
}

void PlainEditor::scrollLines(int lines) { sci(SCI_LINESCROLL, 0, lines); }

void PlainEditor::ensureCaretVisible() { sci(SCI_SCROLLCARET); }

void PlainEditor::keepTopLine(int top)
{
    if (top <= 0)
        return;
    // Scintilla lays lines out again only when it paints, and does not keep the top line when
    // unwrapping; making the last line visible lays them all out now, so the top line can be set.
    sci(SCI_ENSUREVISIBLE, sci(SCI_GETLINECOUNT) - 1);
    setFirstVisibleLine(top);
}

int PlainEditor::linesOnScreen() const { return static_cast<int>(sci(SCI_LINESONSCREEN)); }

bool PlainEditor::canUndo() const { return sci(SCI_CANUNDO) != 0; }

void PlainEditor::undo() { sci(SCI_UNDO); }

void PlainEditor::beginUndoGroup() { sci(SCI_BEGINUNDOACTION); }

void PlainEditor::endUndoGroup() { sci(SCI_ENDUNDOACTION); }

void PlainEditor::clearSelection() { sci(SCI_CLEAR); }

void PlainEditor::cut() { sci(SCI_CUT); }

void PlainEditor::copy() { sci(SCI_COPY); }

void PlainEditor::copyLazily()
{
    // Rectangular and multiple selections are not one range of bytes: Scintilla copies those.
    if (sci(SCI_GETSELECTIONS) > 1 || sci(SCI_SELECTIONISRECTANGLE)) {
        copy();
        return;
    }
    lazy_->copy(sci(SCI_GETSELECTIONSTART), sci(SCI_GETSELECTIONEND), utf8_);
}

void PlainEditor::keepLazyCopies()
{
    // While the clipboard still holds our range, its bytes are taken before they change.
    lazy_->keep();
}

bool PlainEditor::pasteFits()
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    if (!data || !data->hasText())
        return true;
    const QString text = data->text();
    // A UTF-16 unit is at most three UTF-8 bytes, and one more where a LF becomes CR LF.
    if (4 * text.size() <= TmyR::kTextLimit - textLength() + selLength())
        return true;
    return host_.roomFor(selLength(), static_cast<std::uint64_t>(text.toUtf8().size() + text.count(QLatin1Char('\n'))));
}

bool PlainEditor::paste()
{
    if (!pasteFits())
        return false;
    sci(SCI_PASTE);
    return true;
}

bool PlainEditor::modified() const { return sci(SCI_GETMODIFY) != 0; }

void PlainEditor::setSavePoint() { sci(SCI_SETSAVEPOINT); }

bool PlainEditor::readOnly() const { return sci(SCI_GETREADONLY) != 0; }

void PlainEditor::setReadOnly(bool on) { sci(SCI_SETREADONLY, on ? 1 : 0); }

void PlainEditor::mute()
{
    // Changes made while muted are not seen: the clipboard's range is kept now.
    keepLazyCopies();
    sci(SCI_SETMODEVENTMASK, 0);
}

void PlainEditor::listen() { sci(SCI_SETMODEVENTMASK, SC_MOD_BEFOREINSERT | SC_MOD_BEFOREDELETE); }

void PlainEditor::hideSelection(bool hide) { sci(SCI_HIDESELECTION, hide ? 1 : 0); }

void PlainEditor::applyWrap(bool wrap)
{
    // Wrapping lays out every line; past the limit that would stall the editor for a minute.
    // A wrapped document keeps every line's layout, as unwrapped scrolling would otherwise lay
    // each line out again to find where its screen lines start. Unwrapped, the lines on screen
    // keep theirs: with the caret's line alone kept, a paint of a long line and a line below it
    // laid the long one out again on every caret blink.
    sci(SCI_SETLAYOUTCACHE, wrap ? SC_CACHE_DOCUMENT : SC_CACHE_PAGE);
    sci(SCI_SETWRAPMODE, wrap ? SC_WRAP_WORD : SC_WRAP_NONE);
}

void PlainEditor::setLineBreakLf(bool lf) { sci(SCI_SETEOLMODE, lf ? SC_EOL_LF : SC_EOL_CRLF); }

std::string PlainEditor::typedLineBreak() const
{
    return sci(SCI_GETEOLMODE) == SC_EOL_LF ? "\n" : sci(SCI_GETEOLMODE) == SC_EOL_CR ? "\r" : "\r\n";
}

bool PlainEditor::claimsKey(const QKeyEvent *key, bool readOnly) const { return keys_->claims(key, readOnly); }

void PlainEditor::releaseKey(const QKeySequence &key) { keys_->release(key); }

void PlainEditor::applyFont(const QFont &font, const QByteArray &family)
{
    const int size = font.pointSize() > 0 ? font.pointSize() : 10;
    sciPtr(SCI_STYLESETFONT, STYLE_DEFAULT, family.constData());
    sci(SCI_STYLESETSIZE, STYLE_DEFAULT, size);
    sci(SCI_STYLESETBOLD, STYLE_DEFAULT, font.bold() ? 1 : 0);
    sci(SCI_STYLESETITALIC, STYLE_DEFAULT, font.italic() ? 1 : 0);
    sci(SCI_STYLESETUNDERLINE, STYLE_DEFAULT, font.underline() ? 1 : 0);
    // Where the font gives every printable ASCII character one width, the component takes
    // widths from a table instead of measuring text: a 4 MB line opens in ~0.5 s, not ~5 s.
    sci(SCI_STYLESETCHECKMONOSPACED, STYLE_DEFAULT, 1);
    applySyntaxStyles();
    marginDigits_ = 0; // the digits' width changes with the font
    updateLineNumberMargin();
}

void PlainEditor::applyColors(const QColor &bg, const QColor &fg)
{
    bg_ = bg;
    fg_ = fg;
    sci(SCI_STYLESETBACK, STYLE_DEFAULT, sciColor(bg_));
    sci(SCI_STYLESETFORE, STYLE_DEFAULT, sciColor(fg_));
    applySyntaxStyles();
    sci(SCI_SETCARETFORE, sciColor(fg_));
}

void PlainEditor::setColouring(Colouring mode)
{
    if (mode == colouring_)
        return;
    colouring_ = mode;
    // Style bytes only while there is colouring to hold.
    sci(SCI_SETDOCUMENTSTYLES, mode != Colouring::None ? 1 : 0);
    sci(SCI_SETILEXER, 0, reinterpret_cast<sptr_t>(LexerFor(mode)));
    for (const LexerSetting &s : LexerSettingsFor(mode)) {
        if (s.kind == LexerSetting::Keywords)
            sciPtr(SCI_SETKEYWORDS, static_cast<unsigned long>(s.set), s.value);
        else
            sciPtr(SCI_SETPROPERTY, reinterpret_cast<uptr_t>(s.name), s.value);
    }
    // The text keeps the old lexer's styles until restyled: from the top, as far as it is shown.
    sci(SCI_STARTSTYLING, 0);
    // Uncoloured text uses one style, so the table may stay; changing it would lay out again
    // every line already laid out (a long line costs a second layout).
    if (mode != Colouring::None)
        applySyntaxStyles();
}

SyntaxRole PlainEditor::roleAt(std::int64_t pos)
{
    // A word is classified where it ends: style to the end of pos's line, from the line where
    // styling stopped, as a paint would.
    if (styledEnd() <= pos) {
        const long next = sci(SCI_POSITIONFROMLINE, static_cast<unsigned long>(sci(SCI_LINEFROMPOSITION, pos) + 1));
        const long from = sci(SCI_POSITIONFROMLINE, static_cast<unsigned long>(sci(SCI_LINEFROMPOSITION, styledEnd())));
        sci(SCI_COLOURISE, static_cast<unsigned long>(from), next > pos ? next : -1);
    }
    // The component answers with a signed char: styles past 127 come back negative.
    return RoleOf(colouring_, static_cast<int>(sci(SCI_GETSTYLEAT, static_cast<unsigned long>(pos)) & 0xFF));
}

std::int64_t PlainEditor::styledEnd() const { return sci(SCI_GETENDSTYLED); }

std::int64_t PlainEditor::longestLine() const
{
    if (longestLine_ >= 0)
        return longestLine_;
    // Asked of the facade only now: taking the text in place moves the component's gap.
    const std::string_view text = host_.textView();
    std::int64_t longest = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        const void *hit = std::memchr(text.data() + start, '\n', text.size() - start);
        const std::size_t end = hit ? static_cast<std::size_t>(static_cast<const char *>(hit) - text.data()) : text.size();
        longest = std::max<std::int64_t>(longest, static_cast<std::int64_t>(end - start));
        start = end + 1;
    }
    longestLine_ = longest;
    return longest;
}

bool PlainEditor::lineGrewTooLong()
{
    if (!longLineCheck_)
        return false;
    longLineCheck_ = false;
    return colouring_ != Colouring::None && longestLine() > kColouringLineLimit;
}

void PlainEditor::setLineNumbers(bool on)
{
    lineNumbers_ = on;
    marginDigits_ = 0;
    updateLineNumberMargin();
}

int PlainEditor::lineNumberWidth() const { return static_cast<int>(sci(SCI_GETMARGINWIDTHN, 0)); }

void PlainEditor::updateLineNumberMargin()
{
    if (!lineNumbers_) {
        if (marginDigits_ != -1)
            sci(SCI_SETMARGINWIDTHN, 0, 0);
        marginDigits_ = -1;
        return;
    }
    // Widened only when the count passes a power of ten, so typing never shifts the text.
    const int digits = LineNumberDigits(sci(SCI_GETLINECOUNT));
    if (digits == marginDigits_)
        return;
    marginDigits_ = digits;
    const std::string nines(static_cast<std::size_t>(digits), '9');
    const long width = sciPtr(SCI_TEXTWIDTH, STYLE_LINENUMBER, nines.c_str());
    sci(SCI_SETMARGINTYPEN, 0, SC_MARGIN_NUMBER);
    sci(SCI_SETMARGINWIDTHN, 0, width + 8);
}

void PlainEditor::applySyntaxStyles()
{
    sci(SCI_STYLECLEARALL);
    const ColorCode text = static_cast<ColorCode>(sciColor(fg_));
    const ColorCode back = static_cast<ColorCode>(sciColor(bg_));
    if (colouring_ != Colouring::None) {
        const SyntaxPalette palette = SyntaxPaletteFor(text, back);
        for (int style = 0; style <= 255; ++style) {
            if (style >= STYLE_DEFAULT && style <= STYLE_LASTPREDEFINED)
                continue;
            const SyntaxRole role = RoleOf(colouring_, style);
            if (role != SyntaxRole::Text)
                sci(SCI_STYLESETFORE, static_cast<unsigned long>(style), palette[static_cast<int>(role)]);
        }
    }
    sci(SCI_STYLESETBACK, STYLE_LINENUMBER, MarginBackFor(text, back));
    sci(SCI_STYLESETFORE, STYLE_LINENUMBER, MarginTextFor(text, back));
}

} // namespace tavro
