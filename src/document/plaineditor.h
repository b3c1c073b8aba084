#pragma once
// The plain-text backend: the Scintilla document holding the raw bytes, positions as byte offsets.
#include "document/editorbackend.h"
#include "document/logic/colouring.h"

#include <QColor>
#include <QObject>

#include <memory>

class QAbstractScrollArea;
class QKeyEvent;
class QKeySequence;
class ScintillaEditBase;

namespace tavro {

class EditorKeys;
class LazySelections;
class TmyR;

class PlainEditor final : public QObject, public EditorBackend {
public:
    explicit PlainEditor(TmyR &host);
    ~PlainEditor() override;

    QAbstractScrollArea *scrollArea() const;
    QWidget *widget() const override;

    std::string text() const override { return std::string(textView()); }
    std::string_view textView() const override;
    std::int64_t textLength() const override;
    void loadBytes(const char *data, std::size_t size) override;
    bool loadFile(const std::string &path, std::string &error) override;
    std::string rtf(const QFont &font) const override;
    // The document replaced by these bytes as one undo step went in: its code page and margin follow.
    void reloaded(std::string_view bytes);

    int lineCount() const override;
    std::string line(int index) const override;
    void addLine(const std::string &text, const std::string &lineBreak) override;

    std::int64_t selStart() const override;
    std::int64_t selLength() const override;
    std::string selText() const override;
    void replaceSelection(const std::string &text) override;
    void replaceRange(std::int64_t start, std::int64_t length, std::string_view text) override;
    void select(std::int64_t start, std::int64_t end) override;
    void setCaret(std::int64_t pos) override;
    std::string textRange(std::int64_t start, std::int64_t end) const override;
    bool overwriteMode() const override;
    void setOverwriteMode(bool on);
    // pos inside (0, length), or the start of the line break or character it falls inside.
    std::int64_t characterStart(std::int64_t pos) const;

    std::int64_t lineFromPosition(std::int64_t pos) const override;
    std::int64_t positionFromLine(std::int64_t line) const override;
    int markLine(std::int64_t line) override;
    std::int64_t markedLine(int mark) const;
    void clearMarks();
    int firstVisibleLine() const override;
    void setFirstVisibleLine(int line) override;
    void scrollLines(int lines) override;
    void ensureCaretVisible() override;
    void keepTopLine(int top) override;
    int linesOnScreen() const;

    bool canUndo() const override;
    void undo() override;
    void beginUndoGroup() override;
    void endUndoGroup() override;
    void clearSelection() override;
    void cut() override;
    void copy() override;
    void copyLazily() override;
    bool paste() override;
    // Copies out what the clipboard and the primary selection still read from the text.
    void keepLazyCopies();

    bool modified() const override;
    void setSavePoint() override;
    bool readOnly() const override;
    void setReadOnly(bool on);
    void mute() override;
    void listen();
    void hideSelection(bool hide);

    bool isUtf8() const { return utf8_; }
    void applyWrap(bool wrap);
    void setLineBreakLf(bool lf);
    std::string typedLineBreak() const;
    bool claimsKey(const QKeyEvent *key, bool readOnly) const;
    void releaseKey(const QKeySequence &key);

    void applyFont(const QFont &font, const QByteArray &family);
    void applyColors(const QColor &bg, const QColor &fg);

    Colouring colouring() const { return colouring_; }
    void setColouring(Colouring mode);
    SyntaxRole roleAt(std::int64_t pos); // pos inside the text
    std::int64_t styledEnd() const;
    // The longest line of the facade's current text; counted once per version.
    std::int64_t longestLine() const;
    // An edit since the last call may have made a line too long to colour, and did.
    bool lineGrewTooLong();
    bool lineNumbers() const { return lineNumbers_; }
    void setLineNumbers(bool on);
    int lineNumberWidth() const;
    void updateLineNumberMargin();

protected:
    void customEvent(QEvent *event) override;

private:
    long sci(unsigned int msg, unsigned long w = 0, long l = 0) const;
    long sciPtr(unsigned int msg, unsigned long w, const void *p) const;
    void startLoad();
    void finishLoad(bool readOnly);
    void deferFirstPaint();
    void setCodePage(bool utf8);
    void applySyntaxStyles();
    bool pasteFits();

    TmyR &host_;
    ScintillaEditBase *sci_; // a child widget of the host
    std::unique_ptr<EditorKeys> keys_;
    std::unique_ptr<LazySelections> lazy_;
    bool utf8_ = true;
    Colouring colouring_ = Colouring::None;
    bool lineNumbers_ = false;
    int marginDigits_ = 0;
    mutable std::int64_t longestLine_ = -1; // -1: not counted since the last change
    bool longLineCheck_ = false;            // an insertion may have made a line too long to colour
    QColor bg_ = Qt::white, fg_ = Qt::black;
};

} // namespace tavro
