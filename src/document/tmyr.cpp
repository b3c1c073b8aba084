#include "document/tmyr.h"

#include "core/shownfont.h"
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
#include <QStackedLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QMimeData>
#include "ScintillaEditBase.h"
#include "ILexer.h"
#include "Lexilla.h"
#include "SciLexer.h"
#include "document/tmyrlexer.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <utility>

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

// The editor's own key bindings, a fixed classic set so the keys users' hands know do what they
// expect whatever the component's defaults. Qt key (with modifiers) -> Scintilla command.
struct KeyBinding {
    int key;
    unsigned int command;
};
constexpr int kShift = Qt::SHIFT, kCtrl = Qt::CTRL, kAlt = Qt::ALT;
constexpr KeyBinding kKeyBindings[] = {
    {Qt::Key_Down, SCI_LINEDOWN}, {kShift | Qt::Key_Down, SCI_LINEDOWNEXTEND},
    {kAlt | kShift | Qt::Key_Down, SCI_LINEDOWNRECTEXTEND}, {kCtrl | Qt::Key_Down, SCI_LINESCROLLDOWN},
    {Qt::Key_Up, SCI_LINEUP}, {kShift | Qt::Key_Up, SCI_LINEUPEXTEND},
    {kAlt | kShift | Qt::Key_Up, SCI_LINEUPRECTEXTEND}, {kCtrl | Qt::Key_Up, SCI_LINESCROLLUP},
    {kCtrl | Qt::Key_BracketRight, SCI_PARADOWN}, {kCtrl | kShift | Qt::Key_BracketRight, SCI_PARADOWNEXTEND},
    {kCtrl | Qt::Key_BracketLeft, SCI_PARAUP}, {kCtrl | kShift | Qt::Key_BracketLeft, SCI_PARAUPEXTEND},
    {Qt::Key_Left, SCI_CHARLEFT}, {kShift | Qt::Key_Left, SCI_CHARLEFTEXTEND},
    {kAlt | kShift | Qt::Key_Left, SCI_CHARLEFTRECTEXTEND},
    {Qt::Key_Right, SCI_CHARRIGHT}, {kShift | Qt::Key_Right, SCI_CHARRIGHTEXTEND},
    {kAlt | kShift | Qt::Key_Right, SCI_CHARRIGHTRECTEXTEND},
    {kCtrl | Qt::Key_Left, SCI_WORDLEFT}, {kCtrl | kShift | Qt::Key_Left, SCI_WORDLEFTEXTEND},
    {kCtrl | Qt::Key_Right, SCI_WORDRIGHT}, {kCtrl | kShift | Qt::Key_Right, SCI_WORDRIGHTEXTEND},
    {kCtrl | Qt::Key_Slash, SCI_WORDPARTLEFT}, {kCtrl | kShift | Qt::Key_Slash, SCI_WORDPARTLEFTEXTEND},
    {kCtrl | Qt::Key_Backslash, SCI_WORDPARTRIGHT}, {kCtrl | kShift | Qt::Key_Backslash, SCI_WORDPARTRIGHTEXTEND},
    {kAlt | Qt::Key_Home, SCI_HOMEDISPLAY},
    {Qt::Key_Home, SCI_VCHOME}, {kShift | Qt::Key_Home, SCI_VCHOMEEXTEND},
    {kAlt | kShift | Qt::Key_Home, SCI_VCHOMERECTEXTEND},
    {Qt::Key_End, SCI_LINEEND}, {kShift | Qt::Key_End, SCI_LINEENDEXTEND},
    {kAlt | kShift | Qt::Key_End, SCI_LINEENDRECTEXTEND}, {kAlt | Qt::Key_End, SCI_LINEENDDISPLAY},
    {kCtrl | Qt::Key_Home, SCI_DOCUMENTSTART}, {kCtrl | kShift | Qt::Key_Home, SCI_DOCUMENTSTARTEXTEND},
    {kCtrl | Qt::Key_End, SCI_DOCUMENTEND}, {kCtrl | kShift | Qt::Key_End, SCI_DOCUMENTENDEXTEND},
    {Qt::Key_PageUp, SCI_PAGEUP}, {kShift | Qt::Key_PageUp, SCI_PAGEUPEXTEND},
    {kAlt | kShift | Qt::Key_PageUp, SCI_PAGEUPRECTEXTEND},
    {Qt::Key_PageDown, SCI_PAGEDOWN}, {kShift | Qt::Key_PageDown, SCI_PAGEDOWNEXTEND},
    {kAlt | kShift | Qt::Key_PageDown, SCI_PAGEDOWNRECTEXTEND},
    {Qt::Key_Delete, SCI_CLEAR}, {Qt::Key_Backspace, SCI_DELETEBACK}, {kShift | Qt::Key_Backspace, SCI_DELETEBACK},
    {kCtrl | Qt::Key_Backspace, SCI_DELWORDLEFT}, {kCtrl | Qt::Key_Delete, SCI_DELWORDRIGHT},
    {kCtrl | kShift | Qt::Key_Backspace, SCI_DELLINELEFT}, {kCtrl | kShift | Qt::Key_Delete, SCI_DELLINERIGHT},
    {kCtrl | kShift | Qt::Key_L, SCI_LINEDELETE}, {kCtrl | Qt::Key_L, SCI_LINECUT},
    {kCtrl | kShift | Qt::Key_T, SCI_LINECOPY}, {kCtrl | Qt::Key_T, SCI_LINETRANSPOSE},
    {kCtrl | Qt::Key_A, SCI_SELECTALL}, {kCtrl | Qt::Key_D, SCI_SELECTIONDUPLICATE},
    {kCtrl | Qt::Key_U, SCI_LOWERCASE}, {kCtrl | kShift | Qt::Key_U, SCI_UPPERCASE},
    {kCtrl | Qt::Key_X, SCI_CUT}, {kShift | Qt::Key_Delete, SCI_CUT},
    {kCtrl | Qt::Key_C, SCI_COPY}, {kCtrl | Qt::Key_Insert, SCI_COPY},
    {kCtrl | Qt::Key_V, SCI_PASTE}, {kShift | Qt::Key_Insert, SCI_PASTE},
    {Qt::Key_Insert, SCI_EDITTOGGLEOVERTYPE},
    {Qt::Key_Return, SCI_NEWLINE}, {kShift | Qt::Key_Return, SCI_NEWLINE},
    {Qt::Key_Tab, SCI_TAB}, {kShift | Qt::Key_Tab, SCI_BACKTAB}, {Qt::Key_Escape, SCI_CANCEL},
    {kCtrl | Qt::Key_Z, SCI_UNDO}, {kAlt | Qt::Key_Backspace, SCI_UNDO}, {kCtrl | Qt::Key_Y, SCI_REDO},
    {kCtrl | Qt::Key_Plus, SCI_ZOOMIN}, {kCtrl | Qt::Key_Minus, SCI_ZOOMOUT},
};

// A Qt key with modifiers as Scintilla names it (key code, modifiers in the high word), or -1.
long sciKeyOf(int combined)
{
    const int key = combined & ~Qt::KeyboardModifierMask;
    long code = 0;
    switch (key) {
    case Qt::Key_Down: code = SCK_DOWN; break;
    case Qt::Key_Up: code = SCK_UP; break;
    case Qt::Key_Left: code = SCK_LEFT; break;
    case Qt::Key_Right: code = SCK_RIGHT; break;
    case Qt::Key_Home: code = SCK_HOME; break;
    case Qt::Key_End: code = SCK_END; break;
    case Qt::Key_PageUp: code = SCK_PRIOR; break;
    case Qt::Key_PageDown: code = SCK_NEXT; break;
    case Qt::Key_Delete: code = SCK_DELETE; break;
    case Qt::Key_Insert: code = SCK_INSERT; break;
    case Qt::Key_Escape: code = SCK_ESCAPE; break;
    case Qt::Key_Backspace: code = SCK_BACK; break;
    case Qt::Key_Plus: code = SCK_ADD; break;
    case Qt::Key_Minus: code = SCK_SUBTRACT; break;
    case Qt::Key_Backtab:
    case Qt::Key_Tab: code = SCK_TAB; break;
    case Qt::Key_Enter:
    case Qt::Key_Return: code = SCK_RETURN; break;
    default:
        if (key <= 0 || key > 0x7F)
            return -1;
        code = key;
    }
    long mods = 0;
    if (combined & Qt::SHIFT)
        mods |= SCMOD_SHIFT;
    if (combined & Qt::CTRL)
        mods |= SCMOD_CTRL;
    if (combined & Qt::ALT)
        mods |= SCMOD_ALT;
    return code | (mods << 16);
}

const QEvent::Type kPaintNowEvent = static_cast<QEvent::Type>(QEvent::registerEventType());
constexpr qint64 kProgressAfterMs = 500;
// From this size on, the editor paints after the rest of the window when a file is loaded.
constexpr std::int64_t kDeferPaintSize = 1 << 20;

// The marker that markLine places: drawn as nothing.
constexpr int kLineMark = 20;

// Room left in the text buffer after a load: with none, the first edit or save copies it all.
constexpr unsigned long kLoadSlack = 1 << 20;

// Judged by the first line break only: enough to tell an LF file from a CR LF one.
bool firstLineBreakIsLf(std::string_view text)
{
    const std::size_t at = text.find('\n');
    return at != std::string_view::npos && (at == 0 || text[at - 1] != '\r');
}

// The first character beyond one byte (a pair of surrogates kept whole), or nothing.
QString firstUnheld(const QString &text)
{
    const auto at = std::find_if(text.begin(), text.end(), [](QChar c) { return c.unicode() > 0xFF; });
    if (at == text.end())
        return {};
    const qsizetype i = at - text.begin();
    return text.mid(i, at->isHighSurrogate() && i + 1 < text.size() ? 2 : 1);
}

long sciColor(const QColor &c) { return c.red() | (c.green() << 8) | (c.blue() << 16); }

QString familyFor(const QString &name) { return shownFont(QFont(name)).family(); }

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
std::string rangeBytes(const ScintillaEditBase *sci, long start, long end)
{
    if (!sci || end <= start)
        return {};
    const char *p = reinterpret_cast<const char *>(sci->send(SCI_GETRANGEPOINTER, start, end - start));
    return p ? std::string(p, static_cast<std::size_t>(end - start)) : std::string();
}

} // namespace

// Clipboard text that is a range of the plain editor until keep() copies it out.
class SelectionMime : public QMimeData {
public:
    SelectionMime(ScintillaEditBase *sci, long start, long end, bool utf8)
        : sci_(sci), start_(start), end_(end), utf8_(utf8)
    {
    }
    bool covers(long start, long end) const { return !kept_ && start == start_ && end == end_; }
    // Points a range not yet kept at another one, for a selection that is still growing.
    bool retarget(long start, long end)
    {
        if (kept_)
            return false;
        start_ = start;
        end_ = end;
        return true;
    }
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
    QPointer<ScintillaEditBase> sci_;
    long start_, end_;
    bool utf8_;
    bool kept_ = false;
    std::string bytes_;
};

TmyR::TmyR(QWidget *parent) : QWidget(parent)
{
    stack_ = new QStackedLayout(this);
    stack_->setContentsMargins(0, 0, 0, 0);
    sci_ = new ScintillaEditBase(this);
    sci_->setObjectName(QStringLiteral("TmyRPlain"));
    sci_->setProperty("tavroEditor", true);
    static bool factoryInstalled = false;
    if (!factoryInstalled) {
        QAccessible::installFactory(plainEditorAccessible);
        factoryInstalled = true;
    }
    stack_->addWidget(sci_);
    setFocusProxy(sci_);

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
    sci(SCI_CLEARALLCMDKEYS);
    for (const KeyBinding &b : kKeyBindings) {
        sci(SCI_ASSIGNCMDKEY, static_cast<unsigned long>(sciKeyOf(b.key)), b.command);
        keys_.emplace_back(b.key, b.command);
    }
    // The window owns the context menu.
    sci_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(sci_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { emit contextMenuRequested(sci_->mapToGlobal(at)); });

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
            keepLazyCopy();
            changePending_ = true;
            schedule();
            break;
        case SCN_SAVEPOINTLEFT:
        case SCN_SAVEPOINTREACHED:
            changePending_ = true;
            schedule();
            break;
        case SCN_UPDATEUI:
            schedule();
            break;
        default:
            break;
        }
    });
    connect(sci_, &ScintillaEditBase::primaryClaimed, this, &TmyR::publishPrimary);
    // Announced after the input's event, once however many characters it refused.
    connect(sci_, &ScintillaEditBase::textRefused, this, [this](const QString &text) {
        if (refused_.isEmpty())
            refused_ = firstUnheld(text);
        schedule();
    });
    sci_->installEventFilter(this);
    sci_->viewport()->installEventFilter(this);

    font_ = QFont(QStringLiteral("Fixedsys"), 10);
    applyFont();
    applyColors();
}

TmyR::~TmyR() { keepLazyCopy(); }

long TmyR::sci(unsigned int msg, unsigned long w, long l) const { return sci_->send(msg, w, l); }

long TmyR::sciPtr(unsigned int msg, unsigned long w, const void *p) const
{
    return sci_->send(msg, w, reinterpret_cast<sptr_t>(p));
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

QAbstractScrollArea *TmyR::plainEditor() const { return sci_; }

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
    const auto len = static_cast<std::size_t>(sci(SCI_GETLENGTH));
    if (len == 0)
        return {};
    const char *p = reinterpret_cast<const char *>(sci(SCI_GETCHARACTERPOINTER));
    return std::string_view(p, len);
}

std::int64_t TmyR::textLength() const
{
    if (plain_)
        return sci(SCI_GETLENGTH);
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
        sci(SCI_ALLOCATE, size + kLoadSlack);
        sciPtr(SCI_APPENDTEXT, size, data);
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
            if (received > static_cast<std::uint64_t>(kTextLimit)) {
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
        sci(SCI_CLEARALL);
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

bool TmyR::reloadAsUndoStep(std::string_view bytes)
{
    if (!plain_ || readOnly())
        return false;
    const std::int64_t before = textLength();
    replaceRange(0, before, bytes);
    if (textLength() != static_cast<std::int64_t>(bytes.size()))
        return false; // refused as too long: replaceRange said so
    setCodePage(isValidUtf8(bytes.data(), bytes.size()));
    documentLf_ = firstLineBreakIsLf(textView());
    setLineBreakLf(modeLf_);
    longestLine_ = -1;
    updateLineNumberMargin();
    setModified(false);
    return true;
}

bool TmyR::reloadAsUndoStep(const RtfDocument &model)
{
    if (plain_ || readOnly())
        return false;
    QTextDocument fresh;
    fresh.setDefaultFont(rich_->document()->defaultFont());
    ModelIntoDocument(fresh, model);
    QTextCursor c(rich_->document());
    c.beginEditBlock();
    c.select(QTextCursor::Document);
    c.insertFragment(QTextDocumentFragment(&fresh));
    c.endEditBlock();
    c.movePosition(QTextCursor::Start);
    rich_->setTextCursor(c);
    setModified(false);
    flushNotifications();
    return true;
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
        // Code page 0 shows each byte as one Latin-1 character.
        sci(SCI_SETCODEPAGE, utf8 ? SC_CP_UTF8 : 0);
    }
}

void TmyR::startLoad()
{
    keepLazyCopy();
    sci(SCI_SETWRAPMODE, SC_WRAP_NONE);
    sci(SCI_SETREADONLY, 0);
    sci(SCI_SETUNDOCOLLECTION, 0);
    sci(SCI_CLEARALL);
}

// A load is no edit: no undo step, not modified, caret at the start.
void TmyR::finishLoad(bool readOnly)
{
    applyWrap();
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
    const long n = sci(SCI_GETLINECOUNT);
    const long last = n - 1;
    const long lastLen = sci(SCI_GETLINEENDPOSITION, last) - sci(SCI_POSITIONFROMLINE, last);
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
    if (index >= sci(SCI_GETLINECOUNT))
        return {};
    const long start = sci(SCI_POSITIONFROMLINE, index);
    const long end = sci(SCI_GETLINEENDPOSITION, index);
    if (end <= start)
        return {};
    const char *p = reinterpret_cast<const char *>(sci(SCI_GETRANGEPOINTER, start, end - start));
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
        const long lastLine = sci(SCI_GETLINECOUNT) - 1;
        if (sci(SCI_GETLINEENDPOSITION, lastLine) > sci(SCI_POSITIONFROMLINE, lastLine))
            add = lineBreak;
    }
    add += text;
    add += lineBreak;
    sciPtr(SCI_APPENDTEXT, add.size(), add.data());
    flushNotifications();
}

int TmyR::toRich(std::int64_t pos) const { return DocumentPosition(*rich_->document(), pos); }

std::int64_t TmyR::fromRich(int pos) const { return CrLfPosition(*rich_->document(), pos); }

std::int64_t TmyR::selStart() const
{
    if (plain_)
        return sci(SCI_GETSELECTIONSTART);
    return fromRich(rich_->textCursor().selectionStart());
}

std::int64_t TmyR::selLength() const
{
    if (plain_)
        return sci(SCI_GETSELECTIONEND) - sci(SCI_GETSELECTIONSTART);
    const QTextCursor c = rich_->textCursor();
    return fromRich(c.selectionEnd()) - fromRich(c.selectionStart());
}

std::string TmyR::selText() const
{
    if (!plain_)
        return fromRichText(rich_->textCursor().selectedText());
    const long start = sci(SCI_GETSELECTIONSTART);
    const long end = sci(SCI_GETSELECTIONEND);
    if (end <= start)
        return {};
    const char *p = reinterpret_cast<const char *>(sci(SCI_GETRANGEPOINTER, start, end - start));
    return p ? std::string(p, static_cast<std::size_t>(end - start)) : std::string();
}

bool TmyR::roomFor(std::int64_t removed, std::uint64_t added)
{
    const std::int64_t room = kTextLimit - (textLength() - removed);
    if (added <= static_cast<std::uint64_t>(std::max<std::int64_t>(room, 0)))
        return true;
    emit textLimitReached();
    return false;
}

void TmyR::replaceSelection(const std::string &text)
{
    if (!roomFor(selLength(), text.size()))
        return;
    if (!plain_) {
        QTextCursor c = rich_->textCursor();
        c.insertText(toRichText(text));
        rich_->setTextCursor(c);
        flushNotifications();
        return;
    }
    // Through the target with an explicit length, so NUL bytes survive.
    sci(SCI_BEGINUNDOACTION);
    sci(SCI_TARGETFROMSELECTION);
    sciPtr(SCI_REPLACETARGET, text.size(), text.data());
    const long end = sci(SCI_GETTARGETEND);
    sci(SCI_ENDUNDOACTION);
    sci(SCI_GOTOPOS, end);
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
    if (!roomFor(length, text.size()))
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
    flushNotifications();
}

void TmyR::select(std::int64_t start, std::int64_t length)
{
    const std::int64_t len = textLength();
    start = std::clamp<std::int64_t>(start, 0, len);
    const std::int64_t end = std::clamp<std::int64_t>(start + std::max<std::int64_t>(length, 0), start, len);
    if (plain_) {
        sci(SCI_SETSEL, start, end);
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

std::optional<std::string> TmyR::heldBytesOf(const QString &text)
{
    const QString unheld = plain_ && !utf8_ ? firstUnheld(text) : QString();
    if (unheld.isEmpty())
        return bytesOf(text);
    emit charactersRefused(unheld);
    return std::nullopt;
}

QString TmyR::textOf(std::string_view bytes) const
{
    const auto n = static_cast<qsizetype>(bytes.size());
    return plain_ && !utf8_ ? QString::fromLatin1(bytes.data(), n) : QString::fromUtf8(bytes.data(), n);
}

std::int64_t TmyR::characterStart(std::int64_t pos) const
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

void TmyR::setCaret(std::int64_t pos)
{
    pos = std::clamp<std::int64_t>(pos, 0, textLength());
    if (plain_) {
        // A remembered position can fall inside a line break or a character once the text
        // has changed; typing there would split it.
        sci(SCI_GOTOPOS, characterStart(pos));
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
    const char *p = reinterpret_cast<const char *>(sci(SCI_GETRANGEPOINTER, start, end - start));
    return p ? std::string(p, static_cast<std::size_t>(end - start)) : std::string();
}

bool TmyR::overwriteMode() const
{
    return plain_ ? sci(SCI_GETOVERTYPE) != 0 : rich_->overwriteMode();
}

void TmyR::setOverwriteMode(bool on)
{
    sci(SCI_SETOVERTYPE, on ? 1 : 0);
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
        return sci(SCI_LINEFROMPOSITION, pos);
    return rich_->document()->findBlock(toRich(pos)).blockNumber();
}

std::int64_t TmyR::positionFromLine(std::int64_t line) const
{
    if (plain_)
        return sci(SCI_POSITIONFROMLINE, line);
    const QTextBlock b = rich_->document()->findBlockByNumber(static_cast<int>(line));
    return b.isValid() ? fromRich(b.position()) : -1;
}

int TmyR::markLine(std::int64_t line)
{
    if (!plain_ || line < 0 || line >= sci(SCI_GETLINECOUNT))
        return -1;
    return static_cast<int>(sci(SCI_MARKERADD, static_cast<unsigned long>(line), kLineMark));
}

std::int64_t TmyR::markedLine(int mark) const
{
    return mark < 0 ? -1 : sci(SCI_MARKERLINEFROMHANDLE, static_cast<unsigned long>(mark));
}

void TmyR::clearMarks() { sci(SCI_MARKERDELETEALL, kLineMark); }

int TmyR::firstVisibleLine() const
{
    if (plain_)
        return static_cast<int>(sci(SCI_DOCLINEFROMVISIBLE, sci(SCI_GETFIRSTVISIBLELINE)));
    return rich_->cursorForPosition(QPoint(0, 0)).block().blockNumber();
}

void TmyR::setFirstVisibleLine(int line)
{
    if (plain_) {
        sci(SCI_SETFIRSTVISIBLELINE, sci(SCI_VISIBLEFROMDOCLINE, std::max(line, 0)));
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
        sci(SCI_SCROLLCARET);
    else
        rich_->ensureCursorVisible();
}

void TmyR::scrollLines(int lines)
{
    if (plain_) {
        sci(SCI_LINESCROLL, 0, lines);
    } else {
        QScrollBar *bar = rich_->verticalScrollBar();
        bar->setValue(bar->value() + lines * rich_->fontMetrics().lineSpacing());
    }
}

bool TmyR::canUndo() const
{
    return plain_ ? sci(SCI_CANUNDO) != 0 : rich_->document()->isUndoAvailable();
}

void TmyR::undo()
{
    if (plain_)
        sci(SCI_UNDO);
    else
        rich_->undo();
    flushNotifications();
}

void TmyR::clearSelection()
{
    if (plain_)
        sci(SCI_CLEAR);
    else
        rich_->textCursor().removeSelectedText();
    flushNotifications();
}

void TmyR::cut()
{
    if (plain_)
        sci(SCI_CUT);
    else
        rich_->cut();
    flushNotifications();
}

void TmyR::copy()
{
    if (plain_)
        sci(SCI_COPY);
    else
        rich_->copy();
}

void TmyR::copyLazily()
{
    const long start = sci(SCI_GETSELECTIONSTART);
    const long end = sci(SCI_GETSELECTIONEND);
    // Rectangular and multiple selections are not one range of bytes: Scintilla copies those.
    if (!plain_ || sci(SCI_GETSELECTIONS) > 1 || sci(SCI_SELECTIONISRECTANGLE)) {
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
    if (lazyPrimary_)
        lazyPrimary_->keep();
}

void TmyR::publishPrimary(bool nonEmpty)
{
    // An emptied selection leaves the last one published, as X11 programs do.
    if (!nonEmpty || !plain_)
        return;
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (sci(SCI_GETSELECTIONS) > 1 || sci(SCI_SELECTIONISRECTANGLE)) {
        keepLazyCopy();
        lazyPrimary_ = nullptr;
        std::string bytes(static_cast<std::size_t>(sci(SCI_GETSELTEXT)), '\0');
        sciPtr(SCI_GETSELTEXT, 0, bytes.data());
        auto *data = new QMimeData;
        data->setText(textOf(bytes));
        clipboard->setMimeData(data, QClipboard::Selection);
        return;
    }
    const long start = sci(SCI_GETSELECTIONSTART);
    const long end = sci(SCI_GETSELECTIONEND);
    // A growing selection moves the range already published: no copy and no new claim per key.
    if (lazyPrimary_ && lazyPrimary_->retarget(start, end))
        return;
    auto *data = new SelectionMime(sci_, start, end, utf8_);
    clipboard->setMimeData(data, QClipboard::Selection);
    lazyPrimary_ = data;
}

bool TmyR::pasteFits()
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    if (!data || !data->hasText())
        return true;
    const QString text = data->text();
    // A UTF-16 unit is at most three UTF-8 bytes, and one more where a LF becomes CR LF.
    if (4 * text.size() <= kTextLimit - textLength() + selLength())
        return true;
    return roomFor(selLength(), static_cast<std::uint64_t>(text.toUtf8().size() + text.count(QLatin1Char('\n'))));
}

void TmyR::paste()
{
    if (plain_ && !pasteFits())
        return;
    if (plain_)
        sci(SCI_PASTE);
    else
        rich_->paste(); // the editor's own paste keeps the formatting
    flushNotifications();
}

void TmyR::pasteWithFormat()
{
    if (plain_ && !pasteFits())
        return;
    if (plain_)
        sci(SCI_PASTE);
    else
        rich_->paste();
    flushNotifications();
}

bool TmyR::modified() const
{
    if (forcedModified_)
        return true;
    return plain_ ? sci(SCI_GETMODIFY) != 0 : rich_->document()->isModified();
}

void TmyR::setModified(bool on)
{
    forcedModified_ = on;
    if (!on) {
        if (plain_)
            sci(SCI_SETSAVEPOINT);
        else
            rich_->document()->setModified(false);
    }
}

bool TmyR::readOnly() const
{
    return plain_ ? sci(SCI_GETREADONLY) != 0 : rich_->isReadOnly();
}

void TmyR::setReadOnly(bool on)
{
    sci(SCI_SETREADONLY, on ? 1 : 0);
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
        sci(SCI_ENSUREVISIBLE, sci(SCI_GETLINECOUNT) - 1);
        setFirstVisibleLine(top);
    }
    if (rich_)
        rich_->setLineWrapMode(on ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
}

bool TmyR::wrapsNow() const { return wordWrap_ && textLength() <= kWrapLimit; }

void TmyR::applyWrap()
{
    // Wrapping lays out every line; past the limit that would stall the editor for a minute.
    // A wrapped document keeps every line's layout, as unwrapped scrolling would otherwise lay
    // each line out again to find where its screen lines start. Unwrapped, the lines on screen
    // keep theirs: with the caret's line alone kept, a paint of a long line and a line below it
    // laid the long one out again on every caret blink.
    sci(SCI_SETLAYOUTCACHE, wrapsNow() ? SC_CACHE_DOCUMENT : SC_CACHE_PAGE);
    sci(SCI_SETWRAPMODE, wrapsNow() ? SC_WRAP_WORD : SC_WRAP_NONE);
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
    sciPtr(SCI_STYLESETFONT, STYLE_DEFAULT, family.constData());
    sci(SCI_STYLESETSIZE, STYLE_DEFAULT, size);
    sci(SCI_STYLESETBOLD, STYLE_DEFAULT, font_.bold() ? 1 : 0);
    sci(SCI_STYLESETITALIC, STYLE_DEFAULT, font_.italic() ? 1 : 0);
    sci(SCI_STYLESETUNDERLINE, STYLE_DEFAULT, font_.underline() ? 1 : 0);
    // Where the font gives every printable ASCII character one width, the component takes
    // widths from a table instead of measuring text: a 4 MB line opens in ~0.5 s, not ~5 s.
    sci(SCI_STYLESETCHECKMONOSPACED, STYLE_DEFAULT, 1);
    applySyntaxStyles();
    marginDigits_ = 0; // the digits' width changes with the font
    updateLineNumberMargin();
    if (rich_) {
        QFont f = font_;
        f.setFamily(QString::fromUtf8(family));
        rich_->document()->setDefaultFont(f);
    }
}

void TmyR::applyColors()
{
    sci(SCI_STYLESETBACK, STYLE_DEFAULT, sciColor(bg_));
    sci(SCI_STYLESETFORE, STYLE_DEFAULT, sciColor(fg_));
    applySyntaxStyles();
    sci(SCI_SETCARETFORE, sciColor(fg_));
    if (rich_) {
        QPalette pal = rich_->palette();
        pal.setColor(QPalette::Base, bg_);
        pal.setColor(QPalette::Text, fg_);
        rich_->setPalette(pal);
    }
}

namespace {

using R = SyntaxRole;

// Roles of the HTML and XML lexer's styles (its scripts and PHP included).
SyntaxRole hypertextRole(int style)
{
    if (style >= kEmbeddedCssStyles)
        return cssRole(style - kEmbeddedCssStyles);
    switch (style) {
    case SCE_H_TAG: case SCE_H_TAGUNKNOWN: case SCE_H_TAGEND: case SCE_H_XMLSTART: case SCE_H_XMLEND:
        return R::Tag;
    case SCE_H_ATTRIBUTE: case SCE_H_ATTRIBUTEUNKNOWN: return R::Attribute;
    case SCE_H_NUMBER: return R::Number;
    case SCE_H_DOUBLESTRING: case SCE_H_SINGLESTRING: case SCE_H_VALUE: return R::Value;
    case SCE_H_COMMENT: case SCE_H_XCCOMMENT: case SCE_H_SGML_COMMENT: case SCE_H_SGML_1ST_PARAM_COMMENT:
        return R::Comment;
    case SCE_H_ENTITY: case SCE_H_SGML_ENTITY: return R::Entity;
    case SCE_H_SCRIPT: case SCE_H_ASP: case SCE_H_ASPAT: case SCE_H_QUESTION: case SCE_H_CDATA:
    case SCE_H_SGML_DEFAULT: case SCE_H_SGML_COMMAND: case SCE_H_SGML_1ST_PARAM: case SCE_H_SGML_SPECIAL:
    case SCE_H_SGML_BLOCK_DEFAULT:
        return R::Special;
    case SCE_H_SGML_DOUBLESTRING: case SCE_H_SGML_SIMPLESTRING: return R::Value;
    case SCE_HPHP_HSTRING: case SCE_HPHP_SIMPLESTRING: return R::Value;
    case SCE_HPHP_WORD: return R::Keyword;
    case SCE_HPHP_NUMBER: return R::Number;
    case SCE_HPHP_VARIABLE: case SCE_HPHP_HSTRING_VARIABLE: case SCE_HPHP_COMPLEX_VARIABLE: return R::Attribute;
    case SCE_HPHP_COMMENT: case SCE_HPHP_COMMENTLINE: return R::Comment;
    default: break;
    }
    // Client-side JavaScript and the same styles shifted for ASP's.
    for (int base : {SCE_HJ_START, SCE_HJA_START}) {
        switch (style - base + SCE_HJ_START) {
        case SCE_HJ_START: return R::Special;
        case SCE_HJ_COMMENT: case SCE_HJ_COMMENTLINE: case SCE_HJ_COMMENTDOC: return R::Comment;
        case SCE_HJ_NUMBER: return R::Number;
        case SCE_HJ_KEYWORD: return R::Keyword;
        case SCE_HJ_DOUBLESTRING: case SCE_HJ_SINGLESTRING: case SCE_HJ_STRINGEOL: case SCE_HJ_REGEX: return R::Value;
        default: break;
        }
    }
    return R::Text;
}

SyntaxRole javaScriptRole(int style)
{
    switch (style) {
    case SCE_C_COMMENT: case SCE_C_COMMENTLINE: case SCE_C_COMMENTDOC: case SCE_C_COMMENTLINEDOC:
    case SCE_C_COMMENTDOCKEYWORD: case SCE_C_COMMENTDOCKEYWORDERROR:
        return R::Comment;
    case SCE_C_NUMBER: return R::Number;
    case SCE_C_WORD: case SCE_C_WORD2: return R::Keyword;
    case SCE_C_STRING: case SCE_C_CHARACTER: case SCE_C_STRINGEOL: case SCE_C_REGEX: case SCE_C_STRINGRAW:
    case SCE_C_VERBATIM: case SCE_C_TRIPLEVERBATIM: case SCE_C_ESCAPESEQUENCE:
        return R::Value;
    default: return R::Text;
    }
}

SyntaxRole roleOf(Colouring mode, int style)
{
    switch (mode) {
    case Colouring::Html:
    case Colouring::Xml: return hypertextRole(style);
    case Colouring::Css: return cssRole(style);
    case Colouring::JavaScript: return javaScriptRole(style);
    default: return R::Text;
    }
}

const char *const kJavaScriptWords =
    "async await break case catch class const continue debugger default delete do else export extends false "
    "finally for function if import in instanceof let new null of return static super switch this throw true "
    "try typeof undefined var void while with yield";
const char *const kPhpWords =
    "abstract and array as break callable case catch class clone const continue declare default die do echo "
    "else elseif empty enddeclare endfor endforeach endif endswitch endwhile eval exit extends false final "
    "finally fn for foreach function global goto if implements include include_once instanceof insteadof "
    "interface isset list match namespace new null or print private protected public readonly require "
    "require_once return static switch throw trait true try unset use var while xor yield";

// Declarations the HTML lexer knows after "<!"; any other word there is shown as an error.
const char *const kSgmlWords = "DOCTYPE doctype ELEMENT ATTLIST ENTITY NOTATION";

} // namespace

SyntaxRole cssRole(int style)
{
    switch (style) {
    case SCE_CSS_TAG: case SCE_CSS_CLASS: case SCE_CSS_ID: case SCE_CSS_PSEUDOCLASS: case SCE_CSS_UNKNOWN_PSEUDOCLASS:
    case SCE_CSS_PSEUDOELEMENT: case SCE_CSS_EXTENDED_PSEUDOCLASS: case SCE_CSS_EXTENDED_PSEUDOELEMENT:
    case SCE_CSS_ATTRIBUTE:
        return R::Tag;
    case SCE_CSS_IDENTIFIER: case SCE_CSS_UNKNOWN_IDENTIFIER: case SCE_CSS_IDENTIFIER2: case SCE_CSS_IDENTIFIER3:
    case SCE_CSS_EXTENDED_IDENTIFIER: case SCE_CSS_VARIABLE:
        return R::Attribute;
    case SCE_CSS_VALUE: case SCE_CSS_DOUBLESTRING: case SCE_CSS_SINGLESTRING: return R::Value;
    case SCE_CSS_COMMENT: return R::Comment;
    case SCE_CSS_IMPORTANT: case SCE_CSS_DIRECTIVE: case SCE_CSS_GROUP_RULE: return R::Keyword;
    default: return R::Text;
    }
}

void TmyR::setColouring(Colouring mode)
{
    if (mode == colouring_)
        return;
    colouring_ = mode;
    // Style bytes only while there is colouring to hold.
    sci(SCI_SETDOCUMENTSTYLES, mode != Colouring::None ? 1 : 0);
    Scintilla::ILexer5 *lexer = nullptr;
    switch (mode) {
    case Colouring::Html: lexer = HypertextWithCss(); break;
    case Colouring::Xml: lexer = CreateLexer("xml"); break;
    case Colouring::Css: lexer = CreateLexer("css"); break;
    case Colouring::JavaScript: lexer = CreateLexer("cpp"); break;
    default: lexer = CreateLexer("null"); break;
    }
    sci(SCI_SETILEXER, 0, reinterpret_cast<sptr_t>(lexer));
    if (mode == Colouring::Html) {
        sciPtr(SCI_SETKEYWORDS, 1, kJavaScriptWords);
        sciPtr(SCI_SETKEYWORDS, 4, kPhpWords);
        sciPtr(SCI_SETKEYWORDS, 5, kSgmlWords);
    } else if (mode == Colouring::Xml) {
        sciPtr(SCI_SETKEYWORDS, 5, kSgmlWords);
    } else if (mode == Colouring::JavaScript) {
        sciPtr(SCI_SETKEYWORDS, 0, kJavaScriptWords);
        sciPtr(SCI_SETPROPERTY, reinterpret_cast<uptr_t>("lexer.cpp.backquoted.strings"), "1");
    }
    // The text keeps the old lexer's styles until restyled: from the top, as far as it is shown.
    sci(SCI_STARTSTYLING, 0);
    // Uncoloured text uses one style, so the table may stay; changing it would lay out again
    // every line already laid out (a long line costs a second layout).
    if (mode != Colouring::None)
        applySyntaxStyles();
}

SyntaxRole TmyR::roleAt(std::int64_t pos)
{
    if (!plain_ || pos < 0 || pos >= textLength())
        return SyntaxRole::Text;
    // A word is classified where it ends: style to the end of pos's line, from the line where
    // styling stopped, as a paint would.
    if (styledEnd() <= pos) {
        const long next = sci(SCI_POSITIONFROMLINE, static_cast<unsigned long>(lineFromPosition(pos) + 1));
        const long from = sci(SCI_POSITIONFROMLINE, static_cast<unsigned long>(lineFromPosition(styledEnd())));
        sci(SCI_COLOURISE, static_cast<unsigned long>(from), next > pos ? next : -1);
    }
    // The component answers with a signed char: styles past 127 come back negative.
    return roleOf(colouring_, static_cast<int>(sci(SCI_GETSTYLEAT, static_cast<unsigned long>(pos)) & 0xFF));
}

std::int64_t TmyR::styledEnd() const { return sci(SCI_GETENDSTYLED); }

std::int64_t TmyR::longestLine() const
{
    if (longestLine_ >= 0)
        return longestLine_;
    const std::string_view text = textView();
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

void TmyR::setLineNumbers(bool on)
{
    lineNumbers_ = on;
    marginDigits_ = 0;
    updateLineNumberMargin();
}

int TmyR::lineNumberWidth() const { return static_cast<int>(sci(SCI_GETMARGINWIDTHN, 0)); }

void TmyR::updateLineNumberMargin()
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

void TmyR::applySyntaxStyles()
{
    sci(SCI_STYLECLEARALL);
    const ColorCode text = static_cast<ColorCode>(sciColor(fg_));
    const ColorCode back = static_cast<ColorCode>(sciColor(bg_));
    if (colouring_ != Colouring::None) {
        const SyntaxPalette palette = SyntaxPaletteFor(text, back);
        for (int style = 0; style <= 255; ++style) {
            if (style >= STYLE_DEFAULT && style <= STYLE_LASTPREDEFINED)
                continue;
            const SyntaxRole role = roleOf(colouring_, style);
            if (role != SyntaxRole::Text)
                sci(SCI_STYLESETFORE, static_cast<unsigned long>(style), palette[static_cast<int>(role)]);
        }
    }
    sci(SCI_STYLESETBACK, STYLE_LINENUMBER, MarginBackFor(text, back));
    sci(SCI_STYLESETFORE, STYLE_LINENUMBER, MarginTextFor(text, back));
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
        sci(SCI_SETMODEVENTMASK, 0);
    }
    if (mask != 0)
        sci(SCI_SETMODEVENTMASK, SC_MOD_BEFOREINSERT | SC_MOD_BEFOREDELETE);
}

void TmyR::setRedraw(bool on)
{
    setUpdatesEnabled(on);
    if (on)
        update();
}

void TmyR::hideSelection(bool hide)
{
    sci(SCI_HIDESELECTION, hide ? 1 : 0);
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
    if (!refused_.isEmpty())
        emit charactersRefused(std::exchange(refused_, QString()));
    updateLineNumberMargin();
    if (longLineCheck_) {
        longLineCheck_ = false;
        if (colouring_ != Colouring::None && longestLine() > kColouringLineLimit)
            emit lineTooLongToColour();
    }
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
    case QEvent::ShortcutOverride:
        if (watched == sci_ && claimsKey(static_cast<QKeyEvent *>(event))) {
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
        e_.sci(SCI_BEGINUNDOACTION);
    else
        e_.rich_->textCursor().beginEditBlock();
}

TmyR::UndoGroup::~UndoGroup()
{
    if (e_.plain_)
        e_.sci(SCI_ENDUNDOACTION);
    else
        e_.rich_->textCursor().endEditBlock();
}

void TmyR::setLineBreakLf(bool lf)
{
    modeLf_ = lf;
    sci(SCI_SETEOLMODE, modeLf_ || documentLf_ ? SC_EOL_LF : SC_EOL_CRLF);
}

bool TmyR::claimsKey(const QKeyEvent *key) const
{
    // Typing and the editor's own bindings win over the window's shortcuts, unless released.
    if (key->key() == 0 || readOnly())
        return false;
    const Qt::KeyboardModifiers mods = key->modifiers();
    if ((mods == Qt::NoModifier || mods == Qt::ShiftModifier || mods == Qt::KeypadModifier) && key->key() < Qt::Key_Escape)
        return true;
    const int combined = key->key() | static_cast<int>(mods & ~Qt::KeypadModifier);
    return std::any_of(keys_.begin(), keys_.end(), [&](const auto &k) { return k.first == combined; });
}

int TmyR::linesOnScreen() const { return static_cast<int>(sci(SCI_LINESONSCREEN)); }

std::string TmyR::typedLineBreak() const { return sci(SCI_GETEOLMODE) == SC_EOL_LF ? "\n" : sci(SCI_GETEOLMODE) == SC_EOL_CR ? "\r" : "\r\n"; }

void TmyR::releaseKey(const QKeySequence &key)
{
    if (key.isEmpty())
        return;
    const int combined = key[0].toCombined();
    const auto bound = std::find_if(keys_.begin(), keys_.end(), [&](const auto &k) { return k.first == combined; });
    if (bound == keys_.end())
        return;
    keys_.erase(bound);
    const long code = sciKeyOf(combined);
    if (code >= 0)
        sci(SCI_CLEARCMDKEY, static_cast<unsigned long>(code));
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
