/*
 * Converts between the RtfDocument model and a QTextDocument in both directions. It also formats
 * the RTF view's selection, and maps between the view's positions and byte positions in which a
 * paragraph break is CR LF and text is UTF-8. The converters go through each paragraph and then
 * each run or fragment, sharing formats and shapes where they can. The position mapping stores
 * each block's extra UTF-8 bytes in the block's user data. A contentsChange connection, made once
 * per document, marks those values stale for every block an edit touches.
 */
#include "document/rtfdocument.h"

#include "document/logic/rtfreader.h"
#include "document/logic/rtfwriter.h"
#include "platform/desktop.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFragment>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace tavro {

namespace {

constexpr double kTwipsPerPixel = 15.0; // 1440 twips per inch at 96 pixels per inch
constexpr double kMaxPoints = kRtfMaxHalfPoints / 2.0;

int toTwips(double pixels)
{
    // The value is rounded first and then clamped, so an indent can never leave the range RTF
    // allows; for example, 10.4 px gives 156 twips.
    return static_cast<int>(std::clamp(std::lround(pixels * kTwipsPerPixel), -long{kRtfMaxIndent}, long{kRtfMaxIndent}));
}

struct FormatLess {
    bool operator()(const RtfCharFormat &a, const RtfCharFormat &b) const
    {
        // This ordering must cover every field that charFormatOf reads; if it did not, two
        // different formats would share one cached QTextCharFormat.
        return std::tie(a.font, a.halfPoints, a.bold, a.italic, a.underline, a.strikeOut, a.color, a.background) <
               std::tie(b.font, b.halfPoints, b.bold, b.italic, b.underline, b.strikeOut, b.color, b.background);
    }
};

QTextBlockFormat blockFormatOf(const RtfParagraphShape &p)
{
    QTextBlockFormat f;
    switch (p.align) {
    case RtfAlign::Left: f.setAlignment(Qt::AlignLeft); break;
    case RtfAlign::Center: f.setAlignment(Qt::AlignHCenter); break;
    case RtfAlign::Right: f.setAlignment(Qt::AlignRight); break;
    case RtfAlign::Justify: f.setAlignment(Qt::AlignJustify); break;
    }
    // Twips are divided back to pixels: a 720-twip indent becomes 48 px.
    f.setLeftMargin(p.leftIndent / kTwipsPerPixel);
    f.setRightMargin(p.rightIndent / kTwipsPerPixel);
    f.setTextIndent(p.firstIndent / kTwipsPerPixel);
    QList<QTextOption::Tab> tabs;
    for (int t : p.tabs)
        tabs.append(QTextOption::Tab(t / kTwipsPerPixel, QTextOption::LeftTab));
    f.setTabPositions(tabs);
    return f;
}

QTextCharFormat charFormatOf(const RtfDocument &model, const RtfCharFormat &r)
{
    QTextCharFormat f;
    // A negative or out-of-range font index sets no family, so the run keeps the document's
    // default font.
    if (r.font >= 0 && static_cast<std::size_t>(r.font) < model.fonts.size())
        f.setFontFamilies(QStringList{QString::fromStdString(model.fonts[static_cast<std::size_t>(r.font)])});
    // Half-points are halved: 24 gives 12 pt.
    f.setFontPointSize(r.halfPoints / 2.0);
    f.setFontWeight(r.bold ? QFont::Bold : QFont::Normal);
    f.setFontItalic(r.italic);
    f.setFontUnderline(r.underline);
    f.setFontStrikeOut(r.strikeOut);
    // A missing color sets no brush, so the run takes the view's palette.
    if (r.color)
        f.setForeground(colorFromCode(*r.color));
    if (r.background)
        f.setBackground(colorFromCode(*r.background));
    return f;
}

QString faceOf(const QTextCharFormat &f)
{
    // The family list is read first and the single family property second, so either way of
    // setting a face is understood.
    if (f.hasProperty(QTextFormat::FontFamilies)) {
        const QStringList families = f.fontFamilies().toStringList();
        if (!families.isEmpty())
            return families.front();
    }
    return f.stringProperty(QTextFormat::FontFamily);
}

double pointSizeOf(const QTextDocument &doc, const QTextCharFormat &f)
{
    if (f.hasProperty(QTextFormat::FontPointSize) && f.fontPointSize() > 0)
        return f.fontPointSize();
    // pointSizeF is -1 for a font sized in pixels; 12 pt is used instead.
    const double def = doc.defaultFont().pointSizeF();
    return def > 0 ? def : 12.0;
}

bool hasStyle(const QTextCharFormat &f, RtfStyle style)
{
    switch (style) {
    // DemiBold and heavier weights count as bold; Medium does not.
    case RtfStyle::Bold: return f.fontWeight() > QFont::Medium;
    case RtfStyle::Italic: return f.fontItalic();
    case RtfStyle::Underline: return f.fontUnderline();
    case RtfStyle::StrikeOut: return f.fontStrikeOut();
    }
    return false;
}

std::optional<ColorCode> brushColor(const QTextCharFormat &f, QTextFormat::Property which)
{
    if (!f.hasProperty(which))
        return std::nullopt;
    const QBrush b = f.brushProperty(which);
    // No property or an empty brush gives no color, so an unset color is never written as black.
    if (b.style() == Qt::NoBrush)
        return std::nullopt;
    return codeFromColor(b.color());
}

RtfCharFormat modelFormatOf(const QTextDocument &doc, RtfDocument &model, const QTextCharFormat &f)
{
    RtfCharFormat r;
    const QString face = faceOf(f).trimmed();
    // A blank face leaves the run's font at the model's default rather than adding an empty name.
    if (!face.isEmpty())
        r.font = FontIndex(model, face.toStdString());
    r.halfPoints = static_cast<int>(
        std::clamp<long>(std::lround(pointSizeOf(doc, f) * 2), kRtfMinHalfPoints, kRtfMaxHalfPoints));
    r.bold = hasStyle(f, RtfStyle::Bold);
    r.italic = hasStyle(f, RtfStyle::Italic);
    r.underline = hasStyle(f, RtfStyle::Underline);
    r.strikeOut = hasStyle(f, RtfStyle::StrikeOut);
    r.color = brushColor(f, QTextFormat::ForegroundBrush);
    r.background = brushColor(f, QTextFormat::BackgroundBrush);
    return r;
}

std::string runText(const QString &s)
{
    QString t;
    t.reserve(s.size());
    for (QChar c : s) {
        if (c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            t += QLatin1Char('\n');
        else if (c != QChar::ObjectReplacementCharacter && c != QChar(0xFDD0) && c != QChar(0xFDD1))
            t += c;
    }
    return t.toStdString();
}

// Calls f(cursor spanning one fragment's part inside [start, end), its format).
template <class F>
void forEachFragment(const QTextDocument &doc, int start, int end, F f)
{
    for (QTextBlock b = doc.findBlock(start); b.isValid() && b.position() < end; b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment fr = it.fragment();
            // Each fragment is clipped to the range: a fragment covering 5..15 with a range of
            // 8..12 is reported as 8..12. Blocks that start at or after end are never visited.
            const int from = std::max(start, fr.position());
            const int to = std::min(end, fr.position() + fr.length());
            if (from < to)
                f(from, to, fr.charFormat());
        }
}

} // namespace

void ModelIntoDocument(QTextDocument &doc, const RtfDocument &model)
{
    const bool undo = doc.isUndoRedoEnabled();
    // With undo off during the fill, a load is not an undo step; the caller's setting is restored
    // at the end.
    doc.setUndoRedoEnabled(false);
    doc.clear();
    QTextCursor c(&doc);
    // One edit block: the layout runs once at the end, not after every insertion.
    c.beginEditBlock();
    // Formats built once and reused keep their hash, which the document looks them up by.
    std::map<RtfCharFormat, QTextCharFormat, FormatLess> charFormats;
    const RtfParagraphShape *lastShape = nullptr;
    QTextBlockFormat blockFormat;
    for (std::size_t i = 0; i < model.paragraphCount(); ++i) {
        const RtfParagraphShape &p = model.shape(i);
        // Shapes are stored once each: the same shape is the same object.
        if (lastShape != &p)
            blockFormat = blockFormatOf(p);
        lastShape = &p;
        // clear() leaves one empty block, so the first paragraph reuses it and only the later ones
        // insert a block.
        if (i == 0)
            c.setBlockFormat(blockFormat);
        else
            c.insertBlock(blockFormat);
        model.forEachRun(i, [&](std::string_view run, const RtfCharFormat &format) {
            auto it = charFormats.find(format);
            if (it == charFormats.end())
                it = charFormats.emplace(format, charFormatOf(model, format)).first;
            QString text = QString::fromUtf8(run.data(), static_cast<qsizetype>(run.size()));
            // A '\n' inside a run is a break within the paragraph, so it goes in as a line
            // separator, which runText turns back into '\n'.
            text.replace(QLatin1Char('\n'), QChar::LineSeparator);
            c.insertText(text, it->second);
        });
    }
    c.endEditBlock();
    doc.setUndoRedoEnabled(undo);
}

RtfDocument ModelFromDocument(const QTextDocument &doc)
{
    RtfDocument model;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        RtfParagraph p;
        const QTextBlockFormat bf = b.blockFormat();
        const Qt::Alignment a = bf.alignment() & Qt::AlignHorizontal_Mask;
        // Justify is tested before centre and right. Anything else keeps the paragraph's default
        // alignment.
        if (a & Qt::AlignJustify)
            p.align = RtfAlign::Justify;
        else if (a & Qt::AlignHCenter)
            p.align = RtfAlign::Center;
        else if (a & Qt::AlignRight)
            p.align = RtfAlign::Right;
        p.leftIndent = toTwips(bf.leftMargin());
        p.rightIndent = toTwips(bf.rightMargin());
        p.firstIndent = toTwips(bf.textIndent());
        for (const QTextOption::Tab &t : bf.tabPositions())
            p.tabs.push_back(std::clamp(toTwips(t.position), 0, kRtfMaxIndent));
        std::sort(p.tabs.begin(), p.tabs.end());
        p.tabs.erase(std::unique(p.tabs.begin(), p.tabs.end()), p.tabs.end());
        if (p.tabs.size() > static_cast<std::size_t>(kRtfMaxTabs))
            p.tabs.resize(kRtfMaxTabs);
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment fr = it.fragment();
            // Each fragment becomes one run, and its face is added through FontIndex as it is met.
            AppendRun(p, runText(fr.text()), modelFormatOf(doc, model, fr.charFormat()));
        }
        model.append(p);
    }
    model.shrinkToFit();
    return model;
}

void ReadRtfInto(QTextDocument &doc, const std::string &rtf)
{
    ModelIntoDocument(doc, ReadRtf(rtf));
}

std::string WriteRtfFrom(const QTextDocument &doc)
{
    return WriteRtf(ModelFromDocument(doc));
}

RtfSelectionAttributes SelectionAttributes(const QTextEdit &edit)
{
    const QTextCursor c = edit.textCursor();
    const QTextDocument &doc = *edit.document();
    auto describe = [&doc](const QTextCharFormat &f) {
        RtfSelectionAttributes a;
        a.font = faceOf(f);
        a.pointSize = pointSizeOf(doc, f);
        a.bold = hasStyle(f, RtfStyle::Bold);
        a.italic = hasStyle(f, RtfStyle::Italic);
        a.underline = hasStyle(f, RtfStyle::Underline);
        a.strikeOut = hasStyle(f, RtfStyle::StrikeOut);
        a.color = brushColor(f, QTextFormat::ForegroundBrush);
        return a;
    };
    // Without a selection, the format typing would use describes the caret.
    if (!c.hasSelection())
        return describe(edit.currentCharFormat());
    RtfSelectionAttributes a;
    bool first = true;
    forEachFragment(doc, c.selectionStart(), c.selectionEnd(), [&](int, int, const QTextCharFormat &f) {
        const RtfSelectionAttributes here = describe(f);
        if (first) {
            // Font, size and color come from the first fragment.
            a = here;
            first = false;
            return;
        }
        // A style flag stays true only if every fragment has that style: a selection that is
        // partly bold reports bold as false.
        a.bold = a.bold && here.bold;
        a.italic = a.italic && here.italic;
        a.underline = a.underline && here.underline;
        a.strikeOut = a.strikeOut && here.strikeOut;
    });
    // A selection of paragraph breaks only has no fragments: take the format typing would use.
    return first ? describe(edit.currentCharFormat()) : a;
}

void ToggleSelectionStyle(QTextEdit &edit, RtfStyle style)
{
    const RtfSelectionAttributes a = SelectionAttributes(edit);
    QTextCharFormat f;
    switch (style) {
    // A selection with mixed styles turns the style on everywhere; one where every part has it
    // turns it off. Without a selection, only the typing format changes.
    case RtfStyle::Bold: f.setFontWeight(a.bold ? QFont::Normal : QFont::Bold); break;
    case RtfStyle::Italic: f.setFontItalic(!a.italic); break;
    case RtfStyle::Underline: f.setFontUnderline(!a.underline); break;
    case RtfStyle::StrikeOut: f.setFontStrikeOut(!a.strikeOut); break;
    }
    edit.mergeCurrentCharFormat(f);
}

bool ChangeSelectionPointSize(QTextEdit &edit, int delta)
{
    // Sizes are clamped to 1..kMaxPoints, so a step that would pass a limit stops at it.
    auto resized = [delta](double size) { return std::clamp(size + delta, 1.0, kMaxPoints); };
    QTextCursor c = edit.textCursor();
    QTextDocument &doc = *edit.document();
    if (!c.hasSelection()) {
        const double size = pointSizeOf(doc, edit.currentCharFormat());
        // The result is false when the size is already at the limit the step moves toward, so
        // nothing changes.
        if (resized(size) == size)
            return false;
        QTextCharFormat f;
        f.setFontPointSize(resized(size));
        edit.mergeCurrentCharFormat(f);
        return true;
    }
    struct Piece {
        int from, to;
        double size;
    };
    std::vector<Piece> pieces;
    // Each fragment is resized from its own size: 11 pt and 14 pt with delta 2 become 13 and 16.
    // Changes are only collected here, because merging formats while walking the fragments would
    // change the fragments being walked.
    forEachFragment(doc, c.selectionStart(), c.selectionEnd(), [&](int from, int to, const QTextCharFormat &f) {
        const double size = pointSizeOf(doc, f);
        if (resized(size) != size)
            pieces.push_back({from, to, resized(size)});
    });
    if (pieces.empty())
        return false;
    // A separate cursor leaves the view's selection as it is, and one edit block makes all the
    // pieces a single undo step.
    QTextCursor work(&doc);
    work.beginEditBlock();
    for (const Piece &p : pieces) {
        work.setPosition(p.from);
        work.setPosition(p.to, QTextCursor::KeepAnchor);
        QTextCharFormat f;
        f.setFontPointSize(p.size);
        work.mergeCharFormat(f);
    }
    work.endEditBlock();
    return true;
}

void SetSelectionColor(QTextEdit &edit, ColorCode color)
{
    QTextCharFormat f;
    f.setForeground(colorFromCode(color));
    // Only the foreground is set; the background and other attributes of the selection stay as
    // they are.
    edit.mergeCurrentCharFormat(f);
}

namespace {

// Bytes beyond one that a UTF-16 unit takes in the view's text as bytes; the breaks that text
// writes as a line feed take one.
int extraBytes(QChar c)
{
    const char16_t u = c.unicode();
    // The three characters that fromRichText writes as one '\n' add nothing, just like ASCII.
    if (u < 0x80 || u == QChar::LineSeparator || u == 0xFDD0 || u == 0xFDD1)
        return 0;
    // Below U+0800 a character takes two bytes. Each half of a surrogate pair counts one extra, so
    // the pair counts four bytes. Other characters take three bytes.
    if (u < 0x800 || QChar::isSurrogate(u)) // a surrogate pair is four bytes for two units
        return 1;
    return 2;
}

// What a block's text adds in bytes, kept with the block until its contents change.
class BlockBytes final : public QTextBlockUserData {
public:
    // When the block's text changes, valid is cleared rather than the data being deleted, so the
    // object attached to the block is reused on the next count.
    bool valid = false;
    std::int64_t extra = 0;
};

// Every change to a document forgets the byte counts of the blocks it touched.
void trackChanges(const QTextDocument &constDoc)
{
    // Callers hold a const document; const_cast is used only to attach the property and the
    // connection.
    auto &doc = const_cast<QTextDocument &>(constDoc);
    // The dynamic property marks a document that is already connected, so repeated calls add no
    // second connection.
    if (doc.property("tavroBlockBytes").toBool())
        return;
    doc.setProperty("tavroBlockBytes", true);
    QObject::connect(&doc, &QTextDocument::contentsChange, &doc, [&doc](int from, int, int added) {
        // Every block from the one at the change's start to the one at its end after insertion is
        // marked stale. For example, 5 characters inserted at position 10 cover the blocks holding
        // positions 10 through 15.
        const QTextBlock last = doc.findBlock(from + added);
        for (QTextBlock b = doc.findBlock(from); b.isValid(); b = b.next()) {
            if (auto *cached = static_cast<BlockBytes *>(b.userData()))
                cached->valid = false;
            if (b == last)
                break;
        }
    });
}

std::int64_t blockExtra(const QTextBlock &constBlock)
{
    QTextBlock b = constBlock;
    auto *cached = static_cast<BlockBytes *>(b.userData());
    if (cached && cached->valid)
        return cached->extra;
    std::int64_t extra = 0;
    const QString text = b.text();
    for (const QChar c : text)
        extra += extraBytes(c);
    if (!cached) {
        cached = new BlockBytes;
        // The block takes ownership of its user data.
        b.setUserData(cached);
    }
    cached->valid = true;
    cached->extra = extra;
    return extra;
}

// Bytes before the block: its characters, each block's break as two and the characters' extra bytes.
std::int64_t bytesBefore(const QTextBlock &block)
{
    std::int64_t extra = 0;
    // This walks every earlier block, so the cost grows with the block's number; only the
    // per-block sums are cached.
    for (QTextBlock b = block.document()->firstBlock(); b.isValid() && b != block; b = b.next())
        extra += blockExtra(b);
    // block.position() counts each earlier break as one character, and adding blockNumber makes
    // each break two. For example, with "é" in the first block, the second block starts at 2 + 1 +
    // 1 = 4: two bytes for "é" plus CR LF.
    return std::int64_t{block.position()} + block.blockNumber() + extra;
}

} // namespace

std::int64_t CrLfPosition(const QTextDocument &doc, int position)
{
    trackChanges(doc);
    const int last = std::max(doc.characterCount() - 1, 0);
    // The last valid position is just before the break that ends the last block; anything outside
    // 0..last is moved to the nearest end.
    position = std::clamp(position, 0, last);
    const QTextBlock b = doc.findBlock(position);
    if (!b.isValid())
        return position;
    std::int64_t bytes = bytesBefore(b);
    const QString text = b.text();
    // This counts the bytes of the characters before the position in its block: position 2 in "aé"
    // gives 1 + 2 = 3.
    const int inBlock = std::min(position - b.position(), int(text.size()));
    for (int i = 0; i < inBlock; ++i)
        bytes += 1 + extraBytes(text[i]);
    return bytes;
}

int DocumentPosition(const QTextDocument &doc, std::int64_t crlfPosition)
{
    if (crlfPosition <= 0)
        return 0;
    trackChanges(doc);
    // The block holding the position is the last one starting at or before it, in bytes.
    std::int64_t start = 0;
    QTextBlock b = doc.firstBlock();
    for (QTextBlock next = b.next(); next.isValid(); next = next.next()) {
        // This block's characters without its break, plus its extra bytes, plus two bytes for CR
        // LF.
        const std::int64_t nextStart = start + (b.length() - 1) + blockExtra(b) + 2;
        // The walk stops at the last block that starts at or before the byte position. A position
        // past the end lands in the last block.
        if (nextStart > crlfPosition)
            break;
        start = nextStart;
        b = next;
    }
    // Within the block, a position inside a character's bytes (or between CR and LF) lands before
    // the next character only once all its bytes are passed.
    const QString text = b.text();
    std::int64_t at = start;
    int i = 0;
    for (; i < text.size(); ++i) {
        const std::int64_t width = 1 + extraBytes(text[i]);
        // A character is passed only when all its bytes fit. In "ab\r\nc", byte 3 (between CR and
        // LF) gives the end of the first block, position 2. Byte 1 inside "é" gives the position
        // before "é".
        if (at + width > crlfPosition)
            break;
        at += width;
    }
    // A surrogate pair is one character: never stop between its halves.
    if (i > 0 && i < text.size() && text[i].isLowSurrogate() && text[i - 1].isHighSurrogate())
        --i;
    return b.position() + i;
}

} // namespace tavro
