#pragma once
// The editor control: one facade over the plain-text editor (Scintilla, raw bytes,
// byte offsets, CR LF counts two) and the RTF view (QTextEdit, a paragraph break
// counting as the two characters CR LF), each a backend chosen when the mode changes.
#include "document/logic/colouring.h"
#include "document/rtfdocument.h"

#include <QColor>
#include <QFont>
#include <QKeySequence>
#include <QTextCharFormat>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class QAbstractScrollArea;
class QStackedLayout;
class QTextEdit;

namespace tavro {

class EditorBackend;
class PlainEditor;
class RichEditor;

class TmyR : public QWidget {
    Q_OBJECT
public:
    // Largest text the control takes (hexadecimal 7FFFFFF0).
    static constexpr std::int64_t kTextLimit = 0x7FFFFFF0;
    // A position past every document: "the end".
    static constexpr std::int64_t kEnd = 2147483647;

    explicit TmyR(QWidget *parent = nullptr);
    ~TmyR() override;

    // The plain editor's widget, for focus, key events and its viewport; its type stays inside.
    QAbstractScrollArea *plainEditor() const;
    QTextEdit *richEditor(); // created on first use
    QWidget *activeEditor() const;

    // Editor mode: plain text (true) or RTF (false).
    bool plainText() const { return plain_; }
    void setPlainText(bool plain);

    // Whole content. In plain mode these are the document's bytes.
    std::string text() const;
    // Plain mode only: the bytes in place, valid until the next change (no copy).
    std::string_view textView() const;
    std::int64_t textLength() const;
    // Replaces the whole content without an undo step; clears the modified flag and the undo history.
    void loadBytes(const char *data, std::size_t size);
    void loadBytes(const std::string &bytes) { loadBytes(bytes.data(), bytes.size()); }
    // Replaces the content with the file's bytes, read straight into the editor's buffer (no second copy).
    // In RTF mode the file is read as RTF.
    bool loadFile(const std::string &path, std::string &error);
    // RTF mode: replaces the content with what the RTF gives (read as far as it can be read),
    // like loadBytes without an undo step and not modified.
    void loadRtf(const std::string &rtf);
    // RTF mode: the same with the reader's document.
    void loadRich(const RtfDocument &model);
    // A reload that Undo takes back: the whole content replaced as one undo step (plain mode: by
    // these bytes; RTF mode: by the reader's document), then marked as not modified. False when
    // the editor is read-only or the text would not fit; nothing changed then.
    bool reloadAsUndoStep(std::string_view bytes);
    bool reloadAsUndoStep(const RtfDocument &model);
    // The document as RTF: the RTF view's text and formatting, or in plain mode the text in
    // the editor font.
    std::string rtf() const;
    // True when the text is shown as UTF-8 (else each byte is one character).
    bool isUtf8() const;
    // Text as this document holds it: UTF-8, or in a plain document shown as Latin-1 one byte a
    // character (a character beyond Latin-1 stays UTF-8 there, so it matches nothing).
    std::string bytesOf(const QString &text) const;
    // Bytes of this document as text, by the same rule.
    QString textOf(std::string_view bytes) const;
    // Text to be written into the document, as its bytes; nothing, after charactersRefused, when
    // a one-byte document cannot hold one of its characters.
    std::optional<std::string> heldBytesOf(const QString &text);

    // Lines as the rich-edit control counts them: an empty document has none, a final empty line is not counted.
    int lineCount() const;
    bool hasLines() const { return textLength() > 0; }
    std::string line(int index) const;
    void clearLines();
    // Appends text as a new last line (a line break first when the last line is not empty).
    void addLine(const std::string &text, const std::string &lineBreak);

    // Selection, in positions of the current mode.
    std::int64_t selStart() const;
    std::int64_t selLength() const;
    std::string selText() const;
    void replaceSelection(const std::string &text);
    // Replaces [start, start + length) by text as one undo step, the caret after it; in plain
    // mode without copying the text or growing the buffer twice.
    void replaceRange(std::int64_t start, std::int64_t length, std::string_view text);
    void select(std::int64_t start, std::int64_t length);
    // Empty selection at pos; past the end puts the caret at the end.
    void setCaret(std::int64_t pos);
    // pos, or the start of the line break or character it falls inside.
    std::int64_t characterStart(std::int64_t pos) const;

    // The text between two positions of the current mode.
    std::string textRange(std::int64_t start, std::int64_t end) const;
    // Typing replaces characters instead of inserting (the Insert key's state).
    bool overwriteMode() const;
    void setOverwriteMode(bool on);
    // Key events of the editing widgets (plain and RTF) pass through filter first.
    void installKeyFilter(QObject *filter);

    std::int64_t lineFromPosition(std::int64_t pos) const;
    std::int64_t positionFromLine(std::int64_t line) const;
    // Plain mode: an invisible mark on a line that moves with it as lines are put in or taken out
    // above it (a deleted line's marks go to the line the deletion joins). -1 if none was made.
    int markLine(std::int64_t line);
    // The line a mark is on now, -1 once it is gone.
    std::int64_t markedLine(int mark) const;
    void clearMarks();
    // The document line at the top of the view (wrapped lines count once).
    int firstVisibleLine() const;
    // Scrolls so that document line `line` is at the top of the view.
    void setFirstVisibleLine(int line);
    void scrollLines(int lines);
    // Scrolls as little as needed to show the caret.
    void ensureCaretVisible();

    bool canUndo() const;
    void undo();
    void clearSelection(); // deletes the selected text
    void cut();
    void copy();
    // Puts the selection on the clipboard without copying it: its bytes are read when someone
    // pastes, or kept just before the text changes. Costs the same for any selection size.
    void copyLazily();
    // A key or mouse button is down in the editor: the selection may still be growing.
    bool inputHeld() const { return inputHeld_; }
    void paste();
    void pasteWithFormat();

    bool modified() const;
    void setModified(bool on);
    bool readOnly() const;
    void setReadOnly(bool on);
    // Word wrap as asked for; documents larger than kWrapLimit are shown unwrapped all the same.
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool on);
    bool wrapsNow() const;
    static constexpr std::int64_t kWrapLimit = 8 << 20;

    // Return typed in plain mode inserts LF alone (true) or CR LF.
    void setLineBreakLf(bool lf);
    // The loaded text breaks its lines with LF alone: new line breaks follow it, whatever the
    // line-break mode, so a file of LF lines never gets CR LF mixed in.
    bool documentLinesLf() const { return documentLf_; }
    // New line breaks are LF alone: the mode says so or the document's lines do.
    bool newLinesLf() const { return modeLf_ || documentLf_; }
    // The editor's own key bindings give way to the window's shortcuts.
    void releaseKey(const QKeySequence &key);
    // The line break the editor types on Return, as the component is set now.
    std::string typedLineBreak() const;
    // Whole lines that fit in the plain editor's view.
    int linesOnScreen() const;
    // RTF mode: the selection's character attributes and the formatting commands on it.
    RtfSelectionAttributes selectionAttributes() const;
    void mergeSelectionFormat(const QTextCharFormat &format);
    void toggleSelectionStyle(RtfStyle style);
    bool changeSelectionPointSize(int delta); // false when no size could change
    void setSelectionColor(ColorCode color);

    // Syntax colouring by a lexer. Set it before the text is loaded: only what is shown gets styled.
    Colouring colouring() const;
    void setColouring(Colouring mode);
    // What the text at pos is coloured as; styles up to pos first when it has not been shown.
    SyntaxRole roleAt(std::int64_t pos);
    // The text before this position has been styled.
    std::int64_t styledEnd() const;
    // The longest line's length without its line break; counted once per version of the text.
    std::int64_t longestLine() const;
    // A margin of line numbers, as wide as the line count's digits (at least four).
    bool lineNumbers() const;
    void setLineNumbers(bool on);
    int lineNumberWidth() const; // in pixels, 0 when hidden

    QFont editorFont() const { return font_; }
    void setEditorFont(const QFont &font);
    QColor background() const { return bg_; }
    QColor textColor() const { return fg_; }
    void setBackground(const QColor &c);
    void setTextColor(const QColor &c);

    // Change and selection notifications are sent while the event mask is non-zero.
    int eventMask() const { return eventMask_; }
    void setEventMask(int mask);
    void setRedraw(bool on);
    void hideSelection(bool hide);

    // Freezes the editor around a whole-content change; restores on every exit path.
    class QuietUpdate {
    public:
        explicit QuietUpdate(TmyR &e);
        ~QuietUpdate();
        QuietUpdate(const QuietUpdate &) = delete;
        QuietUpdate &operator=(const QuietUpdate &) = delete;
    private:
        TmyR &e_;
        int mask_;
    };

    // Makes every change inside one undo step.
    class UndoGroup {
    public:
        explicit UndoGroup(TmyR &e);
        ~UndoGroup();
        UndoGroup(const UndoGroup &) = delete;
        UndoGroup &operator=(const UndoGroup &) = delete;
    private:
        TmyR &e_;
    };

    // Delivers pending change/selection notifications now (they are otherwise posted).
    void flushNotifications();

signals:
    void selectionChanged();
    // The key or mouse button that was held down in the editor has been let go.
    void inputReleased();
    void changed();
    // A slow load in progress: bytes read so far of total; done is -1 once it has finished.
    void loadProgress(qint64 done, qint64 total);
    // A right-click (or the menu key) asks for the context menu at a screen position.
    void contextMenuRequested(const QPoint &globalPos);
    // Files dropped on the text: the window opens them, the editor never inserts their names.
    void filesDropped(const QStringList &paths);
    // The background or text colour changed; panels that show the editor's colours follow.
    void colorsChanged();
    // An edit was refused because the text would have grown past kTextLimit.
    void textLimitReached();
    // An edit made a line of the coloured text longer than kColouringLineLimit.
    void lineTooLongToColour();
    // Typed, pasted, dropped or given text held a character this one-byte document cannot hold
    // (the first such character); nothing of it went in. Once per refused input.
    void charactersRefused(const QString &character);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The backends are the facade's own rooms: they report changes and loads through these.
    friend class PlainEditor;
    friend class RichEditor;
    // Whether replacing `removed` bytes by `added` keeps the text within kTextLimit; if not, says
    // so through textLimitReached().
    bool roomFor(std::int64_t removed, std::uint64_t added);
    void schedule();
    void noteChange();                     // the text or the modified state changed
    void noteRefused(const QString &text); // typed text the one-byte document cannot hold
    void loaded();                         // a whole-content load has finished
    RichEditor &rich();                    // created on first use
    bool handleFileDrop(QEvent *event);
    void applyColors();
    void applyFont();

    std::unique_ptr<PlainEditor> plainEditor_;
    std::unique_ptr<RichEditor> richEditor_;
    EditorBackend *editor_ = nullptr; // the backend of the current mode
    QStackedLayout *stack_ = nullptr;
    bool plain_ = true;
    bool wordWrap_ = false;
    bool forcedModified_ = false;
    int eventMask_ = 1;
    bool pending_ = false;
    bool inputHeld_ = false;
    bool modeLf_ = false;
    bool documentLf_ = false;
    bool changePending_ = false;
    std::int64_t lastSelStart_ = -1, lastSelEnd_ = -1;
    QString refused_; // a refused character not yet announced
    QFont font_;
    QColor bg_ = Qt::white, fg_ = Qt::black;
    QObject *keyFilter_ = nullptr;
};

} // namespace tavro
