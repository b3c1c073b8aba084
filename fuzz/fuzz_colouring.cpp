// The HTML lexer with embedded CSS over any bytes, styled in pieces from line starts as the
// editor styles a document while it is scrolled: no read or write leaves the text, and every
// style is one the colour scheme knows.
#include "document/tmyrlexer.h"

#include "ILexer.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// A byte-per-position document for the lexer, with line starts, per-line state and fold levels,
// and a style byte for each position. Every styling write is range-checked and aborts the process
// on a bad write.
class Document final : public Scintilla::IDocument {
public:
    // starts_ gets 0 plus one entry after each LF, so "a\nb" gives {0, 2}. State and level arrays
    // have one more slot than there are lines.
    explicit Document(std::string text) : text_(std::move(text)), styles_(text_.size(), 0)
    {
        starts_.push_back(0);
        for (std::size_t i = 0; i < text_.size(); ++i)
            if (text_[i] == '\n')
                starts_.push_back(static_cast<Sci_Position>(i + 1));
        states_.assign(starts_.size() + 1, 0);
        levels_.assign(starts_.size() + 1, 0x400);
    }
    unsigned char style(Sci_Position pos) const { return static_cast<unsigned char>(styles_[static_cast<std::size_t>(pos)]); }

    int SCI_METHOD Version() const override { return Scintilla::dvRelease4; }
    void SCI_METHOD SetErrorStatus(int) override {}
    Sci_Position SCI_METHOD Length() const override { return static_cast<Sci_Position>(text_.size()); }
    void SCI_METHOD GetCharRange(char *buffer, Sci_Position pos, Sci_Position length) const override
    {
        // A range past the end aborts, so a lexer read beyond the text is caught here.
        check(pos >= 0 && length >= 0 && pos + length <= Length());
        std::memcpy(buffer, text_.data() + pos, static_cast<std::size_t>(length));
    }
    // Positions outside the text read as style 0, not as an error.
    char SCI_METHOD StyleAt(Sci_Position pos) const override
    {
        return pos >= 0 && pos < Length() ? styles_[static_cast<std::size_t>(pos)] : 0;
    }
    Sci_Position SCI_METHOD LineFromPosition(Sci_Position pos) const override
    {
        return std::upper_bound(starts_.begin(), starts_.end(), pos) - starts_.begin() - 1;
    }
    Sci_Position SCI_METHOD LineStart(Sci_Position line) const override
    {
        if (line < 0)
            return 0;
        // A line past the last one starts at Length(), which makes LineEnd of the last line the
        // end of the text.
        return line < static_cast<Sci_Position>(starts_.size()) ? starts_[static_cast<std::size_t>(line)] : Length();
    }
    // Line state and fold level go through at and put, so reads out of range give 0 and writes out
    // of range are dropped.
    int SCI_METHOD GetLevel(Sci_Position line) const override { return at(levels_, line); }
    int SCI_METHOD SetLevel(Sci_Position line, int level) override { return put(levels_, line, level); }
    int SCI_METHOD GetLineState(Sci_Position line) const override { return at(states_, line); }
    int SCI_METHOD SetLineState(Sci_Position line, int state) override { return put(states_, line, state); }
    void SCI_METHOD StartStyling(Sci_Position pos) override
    {
        // Styling may start at Length(), but only a zero-length write is allowed from there.
        check(pos >= 0 && pos <= Length());
        styling_ = pos;
    }
    bool SCI_METHOD SetStyleFor(Sci_Position length, char style) override
    {
        // styling_ moves on by each length, so consecutive writes fill styles in order from the
        // StartStyling position.
        check(length >= 0 && styling_ + length <= Length());
        std::fill_n(styles_.begin() + styling_, length, style);
        styling_ += length;
        return true;
    }
    bool SCI_METHOD SetStyles(Sci_Position length, const char *styles) override
    {
        check(length >= 0 && styling_ + length <= Length());
        std::copy_n(styles, length, styles_.begin() + styling_);
        styling_ += length;
        return true;
    }
    void SCI_METHOD DecorationSetCurrentIndicator(int) override {}
    void SCI_METHOD DecorationFillRange(Sci_Position, int, Sci_Position) override {}
    void SCI_METHOD ChangeLexerState(Sci_Position, Sci_Position) override {}
    int SCI_METHOD CodePage() const override { return 65001; }
    bool SCI_METHOD IsDBCSLeadByte(char) const override { return false; }
    const char *SCI_METHOD BufferPointer() override { return text_.c_str(); }
    int SCI_METHOD GetLineIndentation(Sci_Position) override { return 0; }
    // One LF and then one CR are stripped from the end, never going before the line's start, so
    // "ab\r\n" ends at 2.
    Sci_Position SCI_METHOD LineEnd(Sci_Position line) const override
    {
        Sci_Position end = LineStart(line + 1);
        if (end > LineStart(line) && text_[static_cast<std::size_t>(end - 1)] == '\n')
            --end;
        if (end > LineStart(line) && text_[static_cast<std::size_t>(end - 1)] == '\r')
            --end;
        return end;
    }
    // A target outside [0, Length()] gives -1.
    Sci_Position SCI_METHOD GetRelativePosition(Sci_Position pos, Sci_Position offset) const override
    {
        const Sci_Position to = pos + offset;
        return to < 0 || to > Length() ? -1 : to;
    }
    // Every byte counts as one character of width 1.
    int SCI_METHOD GetCharacterAndWidth(Sci_Position pos, Sci_Position *width) const override
    {
        if (width)
            *width = 1;
        return pos >= 0 && pos < Length() ? static_cast<unsigned char>(text_[static_cast<std::size_t>(pos)]) : 0;
    }

private:
    // The check aborts the process rather than throwing, so a bad call stops the fuzzer at that
    // input.
    static void check(bool ok)
    {
        if (!ok)
            std::abort();
    }
    // Reads out of range give 0.
    static int at(const std::vector<int> &v, Sci_Position line)
    {
        return line >= 0 && line < static_cast<Sci_Position>(v.size()) ? v[static_cast<std::size_t>(line)] : 0;
    }
    // Writes out of range are dropped, and 0 is returned either way.
    static int put(std::vector<int> &v, Sci_Position line, int value)
    {
        if (line >= 0 && line < static_cast<Sci_Position>(v.size()))
            v[static_cast<std::size_t>(line)] = value;
        return 0;
    }

    std::string text_;
    std::vector<char> styles_;
    std::vector<Sci_Position> starts_;
    std::vector<int> states_, levels_;
    Sci_Position styling_ = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    // The first byte says in how many pieces the text is styled.
    const int pieces = 1 + data[0] % 8;
    Document doc(std::string(reinterpret_cast<const char *>(data) + 1, size - 1));
    Scintilla::ILexer5 *lexer = tavro::HypertextWithCss();
    const Sci_Position length = doc.Length();
    Sci_Position done = 0;
    for (int i = 1; i <= pieces && done < length; ++i) {
        const Sci_Position start = doc.LineStart(doc.LineFromPosition(done));
        // With length 100 and 3 pieces, the ends are 33, 66 and 100. Each piece starts at the
        // start of the line holding the previous end, and always covers at least one byte.
        const Sci_Position end = std::max(start + 1, length * i / pieces);
        // Each piece resumes with the style of the byte just before it, as the editor does when it
        // restyles from a line start.
        const int init = start > 0 ? static_cast<unsigned char>(doc.StyleAt(start - 1)) : 0;
        // The end is clamped, since start + 1 can pass the length on the last line.
        lexer->Lex(static_cast<Sci_PositionU>(start), std::min(end, length) - start, init, &doc);
        done = std::min(end, length);
    }
    // After lexing, every position is checked, and a style in the disallowed bands aborts.
    for (Sci_Position p = 0; p < length; ++p) {
        const int s = doc.style(p);
        if (s >= tavro::kEmbeddedCssStyles + 32 || (s >= 128 && s < tavro::kEmbeddedCssStyles))
            std::abort();
    }
    // The lexer is released once per input, after the style check.
    lexer->Release();
    return 0;
}
