#include "document/logic/rtfreader.h"

#include "document/logic/rtfcodepages.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <unordered_map>

namespace tavro {

namespace {

// Where decoded characters go: the document's text, the name of the font entry being read, or
// nowhere for the colour table, which only its numbers and ';' fill.
enum class Dest : unsigned char { Text, FontTable, ColorTable };

// Character formatting as the RTF states it: a font number and colour-table indices that have not
// yet been looked up, which resolve turns into an RtfCharFormat.
struct CharState {
    int font = -1; // -1: the \deff font
    int halfPoints = 24;
    int color = -1; // colour-table index, -1 automatic
    int background = -1;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    bool hidden = false;
    bool operator==(const CharState &) const = default;
};

// The tab stops are held in a fixed array that addTab keeps sorted, so copying a State at each '{'
// allocates nothing.
struct ParaState {
    RtfAlign align = RtfAlign::Left;
    int left = 0;
    int right = 0;
    int first = 0;
    int tabCount = 0;
    std::array<int, kRtfMaxTabs> tabs{};
};

struct State {
    CharState ch;
    ParaState para;
    Dest dest = Dest::Text;
    int uc = 1;
};

struct FontDef {
    std::string name;
    int codePage = 0; // 0: the document's
    // -2 until resolve first meets this font; -1 for a font with no name, which stands for the
    // viewer's default.
    int docIndex = -2; // index in RtfDocument::fonts once a run used it
};

enum class Kw {
    Skip, Fonttbl, Colortbl, Ansi, Mac, Pc, Pca, Ansicpg, Deff, F, Fcharset, Fcpg, Fs,
    B, I, Ul, Ulnone, Strike, V, Cf, Cb, Highlight, Plain, Pard, Par, Line, Tab, Cell,
    Ql, Qc, Qr, Qj, Li, Ri, Fi, Tx, Red, Green, Blue, Uc, U, Bin, Char,
};

struct KwInfo {
    Kw kw;
    char32_t ch = 0; // for Kw::Char
};

// Built once, on the first call. The keys view string literals, so they stay valid, and a lookup
// by a view into the input compares contents. emplace keeps the first entry for a word.
const std::unordered_map<std::string_view, KwInfo> &keywords()
{
    static const std::unordered_map<std::string_view, KwInfo> table = [] {
        std::unordered_map<std::string_view, KwInfo> t;
        // Destinations whose content is not document text.
        for (const char *d : {"pict", "stylesheet", "info", "header", "headerl", "headerr", "headerf", "footer",
                              "footerl", "footerr", "footerf", "fldinst", "footnote", "xe", "tc", "txe", "rxe",
                              "listtable", "listoverridetable", "revtbl", "rsidtbl", "filetbl", "themedata",
                              "colorschememapping", "datastore", "latentstyles", "pgdsctbl", "private",
                              "generator", "nonshppict", "shpinst", "bkmkstart", "bkmkend", "annotation", "atnid",
                              "atnauthor", "atndate", "atnref", "do", "comment", "docvar", "template", "pnseclvl",
                              "pntxta", "pntxtb", "listpicture", "xmlnstbl", "ftnsep", "ftnsepc", "ftncn",
                              "aftnsep", "aftnsepc", "aftncn", "objdata", "objclass", "objname", "objtime",
                              "blipuid", "fchars", "lchars", "userprops", "keywords", "subject", "title", "author",
                              "operator", "company", "manager", "category", "doccomm", "hlinkbase", "buptim",
                              "creatim", "printim", "revtim", "password", "wgrffmtfilter", "panose", "falt",
                              "background", "mmathPr", "defchp", "defpap"})
            t.emplace(d, KwInfo{Kw::Skip});
        // Several words share one action: every underline style is Ul, \sect, \row and \nestrow
        // end a paragraph like \par, and \qd justifies.
        const std::pair<const char *, Kw> words[] = {
            {"fonttbl", Kw::Fonttbl}, {"colortbl", Kw::Colortbl}, {"ansi", Kw::Ansi}, {"mac", Kw::Mac},
            {"pc", Kw::Pc}, {"pca", Kw::Pca}, {"ansicpg", Kw::Ansicpg}, {"deff", Kw::Deff}, {"f", Kw::F},
            {"fcharset", Kw::Fcharset}, {"cpg", Kw::Fcpg}, {"fcpg", Kw::Fcpg}, {"fs", Kw::Fs}, {"b", Kw::B},
            {"i", Kw::I}, {"ul", Kw::Ul}, {"uld", Kw::Ul}, {"uldb", Kw::Ul}, {"ulw", Kw::Ul}, {"ulwave", Kw::Ul},
            {"uldash", Kw::Ul}, {"uldashd", Kw::Ul}, {"uldashdd", Kw::Ul}, {"ulth", Kw::Ul}, {"ulhwave", Kw::Ul},
            {"ulldash", Kw::Ul}, {"ulthd", Kw::Ul}, {"ulthdash", Kw::Ul}, {"ulthdashd", Kw::Ul},
            {"ulthdashdd", Kw::Ul}, {"ulthldash", Kw::Ul}, {"ululdbwave", Kw::Ul}, {"ulnone", Kw::Ulnone},
            {"strike", Kw::Strike}, {"striked", Kw::Strike}, {"v", Kw::V}, {"cf", Kw::Cf}, {"cb", Kw::Cb},
            {"chcbpat", Kw::Cb}, {"highlight", Kw::Highlight}, {"plain", Kw::Plain}, {"pard", Kw::Pard},
            {"par", Kw::Par}, {"sect", Kw::Par}, {"row", Kw::Par}, {"nestrow", Kw::Par}, {"line", Kw::Line},
            {"tab", Kw::Tab}, {"cell", Kw::Cell}, {"nestcell", Kw::Cell}, {"ql", Kw::Ql}, {"qc", Kw::Qc},
            {"qr", Kw::Qr}, {"qj", Kw::Qj}, {"qd", Kw::Qj}, {"li", Kw::Li}, {"lin", Kw::Li}, {"ri", Kw::Ri},
            {"rin", Kw::Ri}, {"fi", Kw::Fi}, {"tx", Kw::Tx}, {"red", Kw::Red}, {"green", Kw::Green},
            {"blue", Kw::Blue}, {"uc", Kw::Uc}, {"u", Kw::U}, {"bin", Kw::Bin},
        };
        for (const auto &[w, k] : words)
            t.emplace(w, KwInfo{k});
        const std::pair<const char *, char32_t> chars[] = {
            {"emdash", 0x2014}, {"endash", 0x2013}, {"emspace", 0x2003}, {"enspace", 0x2002},
            {"qmspace", 0x2005}, {"bullet", 0x2022}, {"lquote", 0x2018}, {"rquote", 0x2019},
            {"ldblquote", 0x201C}, {"rdblquote", 0x201D}, {"zwj", 0x200D}, {"zwnj", 0x200C},
            {"zwbo", 0x200B}, {"zwnbo", 0xFEFF}, {"ltrmark", 0x200E}, {"rtlmark", 0x200F},
        };
        for (const auto &[w, c] : chars)
            t.emplace(w, KwInfo{Kw::Char, c});
        return t;
    }();
    return table;
}

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
int hexValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

class Parser {
public:
    // stack_ starts with one default State below the outermost group. closeGroup never pops it, so
    // state() always has a top.
    Parser(std::string_view in, bool model, std::string_view lineBreak)
        : p_(in.data()), end_(in.data() + in.size()), model_(model), lineBreak_(lineBreak)
    {
        stack_.reserve(64);
        stack_.emplace_back();
    }

    void run(RtfReadNotes &notes)
    {
        while (p_ < end_) {
            const char c = *p_++;
            switch (c) {
            case '{':
                skip_ = 0;
                // Past kRtfMaxDepth a '{' is only counted in excess_. Its '}' then pops nothing,
                // so the deepest kept state stays in force and the stack stays bounded.
                if (static_cast<int>(stack_.size()) > kRtfMaxDepth) {
                    ++excess_;
                    notes.tooDeep = true;
                } else {
                    stack_.push_back(stack_.back());
                }
                break;
            case '}':
                skip_ = 0;
                if (!closeGroup()) {
                    notes.complete = true;
                    return;
                }
                break;
            case '\\':
                control();
                break;
            case '\r':
            case '\n':
                break;
            default:
                if (skip_ > 0) {
                    --skip_;
                    break;
                }
                if (c == ';' && state().dest != Dest::Text) {
                    tableEntryEnd();
                    break;
                }
                if (c == '\t')
                    put('\t');
                else if (static_cast<unsigned char>(c) >= 0x20)
                    put(DecodeCodePageByte(codePage(), static_cast<unsigned char>(c)));
                break;
            }
        }
    }

    // Finishes a document whose outer group never closed: the pending run is flushed and a last
    // paragraph with runs is ended, while an empty one is not added. doc_ is moved out, so this is
    // called once.
    RtfDocument takeDocument()
    {
        flushRun();
        if (!para_.runs.empty())
            endParagraph();
        doc_.shrinkToFit();
        return std::move(doc_);
    }

    // When paraHasText_ is false and ended_ is above 0, nothing followed the last break, so plain_
    // ends in lineBreak_ and that break is dropped. "{\rtf1 a\par}" gives "a", while "a\par\par"
    // keeps one break.
    std::string takeText()
    {
        if (!paraHasText_ && plain_.size() >= lineBreak_.size() && ended_ > 0)
            plain_.resize(plain_.size() - lineBreak_.size());
        return std::move(plain_);
    }

private:
    State &state() { return stack_.back(); }

    // Pops a group; false when the outermost group has just closed.
    bool closeGroup()
    {
        // This '}' matches a '{' that was only counted, so nothing is popped.
        if (excess_ > 0) {
            --excess_;
            return true;
        }
        // fontGroupDepth_ is the stack size when \f began the entry, so an entry closed by its own
        // brace without ';', as in "{\f0 Arial}", is still kept.
        if (state().dest == Dest::FontTable && fontPending_ && stack_.size() == fontGroupDepth_)
            commitFont(); // an entry without its ';'
        if (stack_.size() <= 1)
            return true; // a stray closing brace before any group
        // The paragraph is ended before the pop, while the outer group's paragraph layout it takes
        // is still on the stack.
        if (stack_.size() == 2 && model_) {
            // The last paragraph may lack its \par; it takes the formatting it ends with.
            flushRun();
            if (!para_.runs.empty())
                endParagraph();
        }
        stack_.pop_back();
        return stack_.size() > 1;
    }

    // Skips to the end of the current group, binary data included, and closes it.
    void skipGroup()
    {
        // Counts braces from the group being skipped. A control symbol's next byte is stepped
        // over, so "\}" does not count, and \binN data is jumped over whole, so its bytes cannot
        // pass for braces. Input that ends unbalanced leaves the group open.
        long depth = 1;
        while (p_ < end_) {
            const char c = *p_++;
            if (c == '{') {
                ++depth;
            } else if (c == '}') {
                if (--depth == 0) {
                    // The skipped group's state is still on the stack, so closeGroup pops it. When
                    // this closes the outermost group, run cannot see the false, so the input is
                    // ended here and outerClosed_ records it.
                    if (!closeGroup())
                        p_ = end_, outerClosed_ = true;
                    return;
                }
            } else if (c == '\\' && p_ < end_) {
                if (isLetter(*p_)) {
                    std::string_view word;
                    long param = 0;
                    bool hasParam = false;
                    readWord(word, param, hasParam);
                    if (word == "bin" && hasParam && param > 0)
                        p_ += std::min<long>(param, end_ - p_);
                } else {
                    ++p_;
                }
            }
        }
    }

    // Every letter is consumed, but the word kept is at most 32 of them. '-' counts only before a
    // digit, and the value is capped at INT32_MAX while digits are read, so "\fs99999999999" gives
    // 2147483647 without overflow. One space after the word is its delimiter and is consumed.
    void readWord(std::string_view &word, long &param, bool &hasParam)
    {
        const char *start = p_;
        while (p_ < end_ && isLetter(*p_))
            ++p_;
        word = std::string_view(start, std::min<std::size_t>(static_cast<std::size_t>(p_ - start), 32));
        hasParam = false;
        param = 0;
        bool negative = false;
        if (p_ < end_ && *p_ == '-' && p_ + 1 < end_ && isDigit(p_[1])) {
            negative = true;
            ++p_;
        }
        std::int64_t value = 0;
        while (p_ < end_ && isDigit(*p_)) {
            hasParam = true;
            value = std::min<std::int64_t>(value * 10 + (*p_ - '0'), INT32_MAX);
            ++p_;
        }
        param = static_cast<long>(negative ? -value : value);
        if (p_ < end_ && *p_ == ' ')
            ++p_;
    }

    void control()
    {
        if (p_ >= end_)
            return;
        const char c = *p_;
        if (!isLetter(c)) {
            ++p_;
            // The hex digits are read before the skip check, so a skipped \'hh fallback leaves
            // none of its digits behind as text and counts as one skipped unit. \' with no hex
            // digit puts nothing.
            if (c == '\'') {
                int value = 0, digits = 0;
                while (digits < 2 && p_ < end_ && hexValue(*p_) >= 0)
                    value = value * 16 + hexValue(*p_++), ++digits;
                if (skip_ > 0) {
                    --skip_;
                    return;
                }
                if (digits == 0)
                    return;
                const auto byte = static_cast<unsigned char>(value);
                if (byte == '\t')
                    put('\t');
                else if (byte >= 0x20)
                    put(DecodeCodePageByte(codePage(), byte));
                return;
            }
            if (skip_ > 0) {
                --skip_;
                return;
            }
            // An escaped backslash or brace is literal. \~, \- and \_ give the no-break space, the
            // soft hyphen and the non-breaking hyphen. \* skips its whole group, whatever word
            // follows it, and a backslash before a line break is a paragraph break.
            switch (c) {
            case '\\': case '{': case '}': put(static_cast<unsigned char>(c)); break;
            case '~': put(0x00A0); break;
            case '-': put(0x00AD); break;
            case '_': put(0x2011); break;
            case '*': skipGroup(); break;
            case '\r': case '\n': paragraphBreak(); break;
            default: break;
            }
            return;
        }
        std::string_view word;
        long param = 0;
        bool hasParam = false;
        readWord(word, param, hasParam);
        const auto &table = keywords();
        const auto it = table.find(word);
        // \bin is handled before the skip check, so its data never counts as a fallback unit. The
        // jump stops at the end of the input.
        if (it != table.end() && it->second.kw == Kw::Bin) {
            // Binary data is never text, not even as a fallback character.
            if (hasParam && param > 0)
                p_ += std::min<long>(param, end_ - p_);
            return;
        }
        if (skip_ > 0) {
            --skip_;
            return;
        }
        // Unknown words are ignored, and the text inside their group is still read.
        if (it == table.end())
            return;
        apply(it->second, param, hasParam);
    }

    static int clampIndent(long v) { return static_cast<int>(std::clamp<long>(v, -kRtfMaxIndent, kRtfMaxIndent)); }

    void apply(const KwInfo &info, long param, bool hasParam)
    {
        State &s = state();
        // A toggle with no parameter or a nonzero one turns on: "\b" and "\b1" set bold, and "\b0"
        // clears it.
        const bool on = !hasParam || param != 0;
        switch (info.kw) {
        case Kw::Skip: skipGroup(); break;
        case Kw::Fonttbl: s.dest = Dest::FontTable; break;
        case Kw::Colortbl:
            s.dest = Dest::ColorTable;
            colorPending_ = false;
            break;
        case Kw::Ansi: docCodePage_ = 1252; break;
        case Kw::Mac: docCodePage_ = 10000; break;
        case Kw::Pc: docCodePage_ = 437; break;
        case Kw::Pca: docCodePage_ = 850; break;
        case Kw::Ansicpg: if (param > 0) docCodePage_ = static_cast<int>(param); break;
        case Kw::Deff: deff_ = static_cast<int>(param); break;
        case Kw::F:
            // In the font table \f starts a new entry, first committing any entry left without its
            // ';'. Elsewhere it picks the font for text.
            if (s.dest == Dest::FontTable) {
                if (fontPending_)
                    commitFont();
                fontNumber_ = static_cast<int>(param);
                fontName_.clear();
                fontCodePage_ = 0;
                fontPending_ = true;
                fontGroupDepth_ = stack_.size();
            } else {
                s.ch.font = static_cast<int>(param);
            }
            break;
        case Kw::Fcharset:
            if (s.dest == Dest::FontTable)
                fontCodePage_ = CodePageFromCharset(static_cast<int>(param), 0);
            break;
        case Kw::Fcpg:
            if (s.dest == Dest::FontTable && param > 0)
                fontCodePage_ = static_cast<int>(param);
            break;
        case Kw::Fs:
            // \fs1 gives 2 and \fs5000 gives 3276. A bare \fs, \fs0 or a negative size goes back
            // to 24.
            s.ch.halfPoints = hasParam && param > 0 ? static_cast<int>(std::clamp<long>(param, kRtfMinHalfPoints, kRtfMaxHalfPoints)) : 24;
            break;
        case Kw::B: s.ch.bold = on; break;
        case Kw::I: s.ch.italic = on; break;
        case Kw::Ul: s.ch.underline = on; break;
        case Kw::Ulnone: s.ch.underline = false; break;
        case Kw::Strike: s.ch.strikeOut = on; break;
        case Kw::V: s.ch.hidden = on; break;
        case Kw::Cf: s.ch.color = static_cast<int>(param); break;
        case Kw::Cb: s.ch.background = static_cast<int>(param); break;
        case Kw::Highlight: s.ch.background = param == 0 ? -1 : static_cast<int>(param); break;
        case Kw::Plain: s.ch = CharState{}; break;
        case Kw::Pard: s.para = ParaState{}; break;
        case Kw::Par: paragraphBreak(); break;
        case Kw::Line: put('\n'); break;
        case Kw::Tab:
        case Kw::Cell: put('\t'); break;
        case Kw::Ql: s.para.align = RtfAlign::Left; break;
        case Kw::Qc: s.para.align = RtfAlign::Center; break;
        case Kw::Qr: s.para.align = RtfAlign::Right; break;
        case Kw::Qj: s.para.align = RtfAlign::Justify; break;
        case Kw::Li: s.para.left = clampIndent(param); break;
        case Kw::Ri: s.para.right = clampIndent(param); break;
        case Kw::Fi: s.para.first = clampIndent(param); break;
        case Kw::Tx: addTab(s.para, static_cast<int>(std::clamp<long>(param, 0, kRtfMaxIndent))); break;
        // Red, green and blue fill bits 0, 8 and 16 of color_, so \red255\green128\blue0 gives
        // 0x0080FF.
        case Kw::Red: colorPart(0, param); break;
        case Kw::Green: colorPart(8, param); break;
        case Kw::Blue: colorPart(16, param); break;
        case Kw::Uc: s.uc = static_cast<int>(std::clamp<long>(param, 0, 16)); break;
        case Kw::U: {
            long v = param;
            if (v < 0)
                v += 65536;
            put(v < 0 ? 0xFFFD : static_cast<char32_t>(v));
            skip_ = s.uc;
            break;
        }
        case Kw::Char: put(info.ch); break;
        case Kw::Bin: break;
        }
    }

    // Inserts pos in order; a stop already present, or one past kRtfMaxTabs, is dropped. Adding
    // 1440 to {720, 2160} shifts 2160 right and gives {720, 1440, 2160}. The full check comes
    // first, so the shift never writes past the array.
    static void addTab(ParaState &para, int pos)
    {
        int *first = para.tabs.data();
        int *last = first + para.tabCount;
        int *at = std::lower_bound(first, last, pos);
        if ((at != last && *at == pos) || para.tabCount == kRtfMaxTabs)
            return;
        std::copy_backward(at, last, last + 1);
        *at = pos;
        ++para.tabCount;
    }

    void colorPart(int shift, long value)
    {
        if (state().dest != Dest::ColorTable)
            return;
        if (!colorPending_)
            color_ = 0;
        colorPending_ = true;
        color_ |= static_cast<std::uint32_t>(std::clamp<long>(value, 0, 255)) << shift;
    }

    void tableEntryEnd()
    {
        if (state().dest == Dest::ColorTable) {
            // An entry with no parts, like the usual leading ';', is automatic. formatKnown_ is
            // cleared because an index resolved earlier may now name a colour.
            colors_.push_back(colorPending_ ? std::optional<ColorCode>(static_cast<ColorCode>(color_)) : std::nullopt);
            colorPending_ = false;
            formatKnown_ = false;
        } else if (fontPending_) {
            commitFont();
        }
    }

    void commitFont()
    {
        // Spaces are trimmed at both ends, as FontIndex also does. docIndex -2 makes resolve look
        // the name up afresh, and clearing the cache and formatKnown_ stops text from using the
        // old definition.
        std::size_t b = 0, e = fontName_.size();
        while (b < e && fontName_[b] == ' ')
            ++b;
        while (e > b && fontName_[e - 1] == ' ')
            --e;
        // A later definition of the same number wins, as in a table written twice.
        fonts_[fontNumber_] = FontDef{fontName_.substr(b, e - b), fontCodePage_, -2};
        fontPending_ = false;
        fontName_.clear();
        fontCacheNumber_ = INT_MIN;
        formatKnown_ = false;
    }

    FontDef *font(int number)
    {
        // A negative number means the \deff font. The last lookup is cached by number, and an
        // undefined number gives nullptr.
        if (number < 0)
            number = deff_;
        if (number != fontCacheNumber_) {
            const auto it = fonts_.find(number);
            fontCache_ = it == fonts_.end() ? nullptr : &it->second;
            fontCacheNumber_ = number;
        }
        return fontCache_;
    }

    int codePage()
    {
        const State &s = stack_.back();
        // Within the font table, the entry's own code page decodes its name. Elsewhere the current
        // font's code page is used when it has one, else the document's.
        if (s.dest == Dest::FontTable)
            return fontCodePage_ ? fontCodePage_ : docCodePage_;
        const FontDef *f = font(s.ch.font);
        return f && f->codePage ? f->codePage : docCodePage_;
    }

    // One decoded character of whatever destination is current.
    void put(char32_t cp)
    {
        if (cp >= 0xD800 && cp <= 0xDBFF) {
            if (high_)
                putChecked(0xFFFD);
            high_ = cp;
            return;
        }
        if (cp >= 0xDC00 && cp <= 0xDFFF) {
            if (high_) {
                const char32_t full = 0x10000 + ((high_ - 0xD800) << 10) + (cp - 0xDC00);
                high_ = 0;
                putChecked(full);
            } else {
                putChecked(0xFFFD);
            }
            return;
        }
        if (high_) {
            high_ = 0;
            putChecked(0xFFFD);
        }
        putChecked(cp);
    }

    void putChecked(char32_t cp)
    {
        // C0 controls other than tab and line break are dropped, and so are DEL and the C1 range.
        if ((cp < 0x20 && cp != '\t' && cp != '\n') || (cp >= 0x7F && cp < 0xA0))
            return;
        State &s = state();
        switch (s.dest) {
        case Dest::ColorTable:
            return;
        case Dest::FontTable:
            // Only printable characters go into a font name. A character that would take the name
            // past kRtfMaxFontName bytes is left out whole.
            if (fontPending_ && cp >= 0x20) {
                const std::size_t before = fontName_.size();
                AppendUtf8(fontName_, cp);
                if (fontName_.size() > kRtfMaxFontName)
                    fontName_.resize(before); // never half a character
            }
            return;
        case Dest::Text:
            break;
        }
        if (s.ch.hidden)
            return;
        paraHasText_ = true;
        if (!model_) {
            if (cp == '\n')
                plain_ += lineBreak_;
            else
                AppendUtf8(plain_, cp);
            return;
        }
        // The state is resolved again only when it differs from the last one resolved or a table
        // has changed. A new run starts only when the resolved format differs, so two colour
        // indices naming the same colour stay in one run.
        if (!formatKnown_ || !(s.ch == formatState_)) {
            RtfCharFormat f = resolve(s.ch);
            if (!(f == format_)) {
                flushRun();
                format_ = std::move(f);
            }
            formatState_ = s.ch;
            formatKnown_ = true;
        }
        AppendUtf8(text_, cp);
    }

    RtfCharFormat resolve(const CharState &ch)
    {
        RtfCharFormat f;
        if (FontDef *d = font(ch.font)) {
            // A font gets its document index on first use, so doc_.fonts lists names in order of
            // first use, and docFontIndex_ gives entries with the same name one index. An
            // undefined font number leaves -1.
            if (d->docIndex == -2) {
                if (d->name.empty()) {
                    d->docIndex = -1;
                } else {
                    const auto [it, added] = docFontIndex_.emplace(d->name, static_cast<int>(doc_.fonts.size()));
                    if (added)
                        doc_.fonts.push_back(d->name);
                    d->docIndex = it->second;
                }
            }
            f.font = d->docIndex;
        }
        f.halfPoints = ch.halfPoints;
        f.bold = ch.bold;
        f.italic = ch.italic;
        f.underline = ch.underline;
        f.strikeOut = ch.strikeOut;
        // An index outside the colour table, or an automatic entry, leaves no colour.
        if (ch.color >= 0 && static_cast<std::size_t>(ch.color) < colors_.size())
            f.color = colors_[static_cast<std::size_t>(ch.color)];
        if (ch.background >= 0 && static_cast<std::size_t>(ch.background) < colors_.size())
            f.background = colors_[static_cast<std::size_t>(ch.background)];
        return f;
    }

    void flushRun()
    {
        if (!text_.empty()) {
            AppendRun(para_, std::move(text_), format_);
            text_.clear();
        }
    }

    void paragraphBreak()
    {
        // A pending high surrogate becomes U+FFFD first, so it cannot pair with a character after
        // the break.
        if (high_) {
            high_ = 0;
            putChecked(0xFFFD);
        }
        // Breaks inside the font or colour table are ignored.
        if (state().dest != Dest::Text)
            return;
        if (!model_) {
            plain_ += lineBreak_;
            ++ended_;
            paraHasText_ = false;
            return;
        }
        flushRun();
        endParagraph();
    }

    void endParagraph()
    {
        // The layout is the one in force when the paragraph ends, so a "\qc" given before its
        // "\par" centres the paragraph that this \par ends.
        const ParaState &ps = state().para;
        para_.align = ps.align;
        para_.leftIndent = ps.left;
        para_.rightIndent = ps.right;
        para_.firstIndent = ps.first;
        para_.tabs.assign(ps.tabs.begin(), ps.tabs.begin() + ps.tabCount);
        doc_.append(para_);
        para_ = RtfParagraph{};
        paraHasText_ = false;
    }

    const char *p_;
    const char *end_;
    const bool model_;
    const std::string_view lineBreak_;
    std::vector<State> stack_;
    long excess_ = 0;
    int skip_ = 0;
    char32_t high_ = 0;
    bool outerClosed_ = false;

    int docCodePage_ = 1252;
    int deff_ = 0;
    std::unordered_map<int, FontDef> fonts_;
    int fontCacheNumber_ = INT_MIN;
    FontDef *fontCache_ = nullptr;
    std::unordered_map<std::string, int> docFontIndex_;
    bool fontPending_ = false;
    std::size_t fontGroupDepth_ = 0;
    int fontNumber_ = 0;
    int fontCodePage_ = 0;
    std::string fontName_;
    std::vector<std::optional<ColorCode>> colors_;
    bool colorPending_ = false;
    std::uint32_t color_ = 0;

    // Model output: the paragraph being read and its last run's text and format.
    RtfDocument doc_;
    RtfParagraph para_;
    std::string text_;
    RtfCharFormat format_;
    CharState formatState_;
    bool formatKnown_ = false;
    bool paraHasText_ = false;

    // Plain-text output.
    std::string plain_;
    long ended_ = 0;

public:
    bool outerClosed() const { return outerClosed_; }
};

// Only the first five bytes are checked. The result goes into the notes, and reading goes on
// either way.
bool hasSignature(std::string_view rtf) { return rtf.substr(0, 5) == "{\\rtf"; }

} // namespace

RtfDocument ReadRtf(std::string_view rtf, RtfReadNotes *notes)
{
    RtfReadNotes local;
    RtfReadNotes &n = notes ? *notes : local;
    n = RtfReadNotes{};
    n.signature = hasSignature(rtf);
    Parser parser(rtf, true, {});
    parser.run(n);
    // The outer group can also close inside skipGroup, which run cannot report itself.
    n.complete = n.complete || parser.outerClosed();
    return parser.takeDocument();
}

std::string RtfToPlainText(std::string_view rtf, std::string_view lineBreak)
{
    RtfReadNotes notes;
    Parser parser(rtf, false, lineBreak);
    parser.run(notes);
    return parser.takeText();
}

} // namespace tavro
