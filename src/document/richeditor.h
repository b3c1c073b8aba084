#pragma once
// The RTF backend: a QTextEdit fed by our RTF reader, a paragraph break counting as CR LF and other positions as UTF-8 bytes.
#include "document/editorbackend.h"
#include "document/rtfdocument.h"

#include <QObject>

class QTextEdit;

namespace tavro {

class TmyR;

class RichEditor final : public QObject, public EditorBackend {
public:
    explicit RichEditor(TmyR &host);

    QTextEdit *view() const { return rich_; }
    QWidget *widget() const override;

    std::string text() const override;
    std::string_view textView() const override { return {}; }
    std::int64_t textLength() const override;
    void loadBytes(const char *data, std::size_t size) override;
    bool loadFile(const std::string &path, std::string &error) override;
    // The reader's document replaces the content: no undo step, not modified.
    void loadModel(const RtfDocument &model);
    // The reader's document replaces the content as one undo step; the caret goes to the start.
    void reloadAsUndoStep(const RtfDocument &model);
    // Shows this text with no formatting, not modified, keeping the undo history.
    void showText(const std::string &bytes);
    std::string rtf(const QFont &font) const override;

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

    std::int64_t lineFromPosition(std::int64_t pos) const override;
    std::int64_t positionFromLine(std::int64_t line) const override;
    int markLine(std::int64_t) override { return -1; }
    int firstVisibleLine() const override;
    void setFirstVisibleLine(int line) override;
    void scrollLines(int lines) override;
    void ensureCaretVisible() override;
    void keepTopLine(int) override {}

    bool canUndo() const override;
    void undo() override;
    void beginUndoGroup() override;
    void endUndoGroup() override;
    void clearSelection() override;
    void cut() override;
    void copy() override;
    void copyLazily() override { copy(); }
    bool paste() override;

    bool modified() const override;
    void setSavePoint() override;
    bool readOnly() const override;
    void setReadOnly(bool on);
    void mute() override {}

    void setWrap(bool on);
    void applyFont(const QFont &font, const QByteArray &family);
    void applyColors(const QColor &bg, const QColor &fg);

private:
    // The load is done: no undo step, not modified, caret at the start.
    void finishLoad();
    int toRich(std::int64_t pos) const;   // our position -> QTextDocument position
    std::int64_t fromRich(int pos) const; // QTextDocument position -> ours

    TmyR &host_;
    QTextEdit *rich_; // a child widget of the host
};

} // namespace tavro
