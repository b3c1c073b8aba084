#pragma once
// What each editor mode gives the facade TmyR: text, selection, lines, view and undo in that mode's positions.
#include <QFont>

#include <cstdint>
#include <string>
#include <string_view>

class QWidget;

namespace tavro {

// Positions are the mode's own: bytes in the plain editor; in the RTF view UTF-8 bytes with a
// paragraph break counted as CR LF. The facade clamps them and sends the notifications.
class EditorBackend {
public:
    virtual ~EditorBackend() = default;

    virtual QWidget *widget() const = 0;

    virtual std::string text() const = 0;
    // The bytes in place where the mode holds bytes; empty otherwise.
    virtual std::string_view textView() const = 0;
    virtual std::int64_t textLength() const = 0;
    // Whole-content loads: no undo step, not modified; each ends by telling the facade.
    virtual void loadBytes(const char *data, std::size_t size) = 0;
    virtual bool loadFile(const std::string &path, std::string &error) = 0;
    virtual std::string rtf(const QFont &font) const = 0;

    virtual int lineCount() const = 0;
    virtual std::string line(int index) const = 0; // index >= 0
    virtual void addLine(const std::string &text, const std::string &lineBreak) = 0;

    virtual std::int64_t selStart() const = 0;
    virtual std::int64_t selLength() const = 0;
    virtual std::string selText() const = 0;
    virtual void replaceSelection(const std::string &text) = 0; // room already checked
    virtual void replaceRange(std::int64_t start, std::int64_t length, std::string_view text) = 0;
    virtual void select(std::int64_t start, std::int64_t end) = 0; // clamped
    virtual void setCaret(std::int64_t pos) = 0;                   // clamped
    virtual std::string textRange(std::int64_t start, std::int64_t end) const = 0; // clamped, non-empty
    virtual bool overwriteMode() const = 0;

    virtual std::int64_t lineFromPosition(std::int64_t pos) const = 0; // clamped
    virtual std::int64_t positionFromLine(std::int64_t line) const = 0;
    virtual int markLine(std::int64_t line) = 0;
    virtual int firstVisibleLine() const = 0;
    virtual void setFirstVisibleLine(int line) = 0;
    virtual void scrollLines(int lines) = 0;
    virtual void ensureCaretVisible() = 0;
    // After the wrap changed: puts the document line that was at the top back there.
    virtual void keepTopLine(int top) = 0;

    virtual bool canUndo() const = 0;
    virtual void undo() = 0;
    virtual void beginUndoGroup() = 0;
    virtual void endUndoGroup() = 0;
    virtual void clearSelection() = 0;
    virtual void cut() = 0;
    virtual void copy() = 0;
    virtual void copyLazily() = 0;
    // False when the clipboard's text would not fit; nothing changed then.
    virtual bool paste() = 0;

    virtual bool modified() const = 0;
    virtual void setSavePoint() = 0;
    virtual bool readOnly() const = 0;
    // Notifications are muted: changes made meanwhile are not seen.
    virtual void mute() = 0;
};

} // namespace tavro
