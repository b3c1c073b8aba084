// RTF through the RTF view's QTextDocument: formats both ways, selection commands, CR LF positions.
#include "document/rtfdocument.h"

#include "document/logic/rtfreader.h"
#include "document/logic/rtfwriter.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <gtest/gtest.h>

using namespace tavro;

namespace {

const char kSample[] =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\fcharset204 Courier New;}}"
    "{\\colortbl;\\red255\\green0\\blue0;\\red0\\green128\\blue0;}"
    "{\\info{\\title skipped}}\\pard\\qc\\li720\\ri360\\fi-240\\tx1440\\tx2880\\fs24 Plain {\\b bold} "
    "{\\i\\ul\\strike all}\\par\\pard\\qr{\\f1\\fs36\\cf1\\highlight2 \\'c4\\'e0}\\tab x\\line y\\par"
    "\\pard\\par caf\\'e9 \\u8364?\\par}";

QTextCharFormat formatAt(const QTextDocument &doc, int pos)
{
    // QTextCursor takes a non-const document; this cursor only reads from it.
    QTextCursor c(const_cast<QTextDocument *>(&doc));
    c.setPosition(pos + 1); // the format of the character before the cursor
    return c.charFormat();
}

} // namespace

TEST(RtfDocument, ReadsFormattingIntoTheDocument)
{
    QTextDocument doc;
    ReadRtfInto(doc, kSample);
    // The \line inside the second paragraph is a line separator that toPlainText also shows as \n,
    // so of the four newlines only three separate blocks.
    ASSERT_EQ(doc.blockCount(), 4);
    EXPECT_EQ(doc.toPlainText(), QString::fromUtf8("Plain bold all\n\xD0\x94\xD0\xB0\tx\ny\n\ncaf\xC3\xA9 \xE2\x82\xAC"));

    const QTextBlockFormat b0 = doc.begin().blockFormat();
    EXPECT_EQ(b0.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_DOUBLE_EQ(b0.leftMargin(), 48);  // 720 twips at 96 pixels per inch
    // Twips convert at 96/1440 pixels each: 360 gives 24 and \fi-240 gives -16.
    EXPECT_DOUBLE_EQ(b0.rightMargin(), 24);
    EXPECT_DOUBLE_EQ(b0.textIndent(), -16);
    ASSERT_EQ(b0.tabPositions().size(), 2);
    // The second stop, \tx2880, lands at 2880 / 15 = 192 pixels.
    EXPECT_DOUBLE_EQ(b0.tabPositions()[1].position, 192);
    EXPECT_EQ(doc.begin().next().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);

    const int bold = doc.toPlainText().indexOf(QStringLiteral("bold"));
    EXPECT_EQ(formatAt(doc, bold).fontWeight(), QFont::Bold);
    EXPECT_EQ(formatAt(doc, 0).fontWeight(), QFont::Normal);
    const QTextCharFormat all = formatAt(doc, doc.toPlainText().indexOf(QStringLiteral("all")));
    EXPECT_TRUE(all.fontItalic() && all.fontUnderline() && all.fontStrikeOut());
    EXPECT_EQ(all.fontFamilies().toStringList(), QStringList{QStringLiteral("Arial")});
    const QTextCharFormat cyr = formatAt(doc, doc.begin().next().position());
    EXPECT_EQ(cyr.fontFamilies().toStringList(), QStringList{QStringLiteral("Courier New")});
    // \fs counts half-points, so \fs36 gives 18 points.
    EXPECT_DOUBLE_EQ(cyr.fontPointSize(), 18);
    // Colour table entries count from the empty entry before the first semicolon as 0: \cf1 is
    // 255,0,0 and \highlight2 is 0,128,0.
    EXPECT_EQ(cyr.foreground().color(), QColor(255, 0, 0));
    EXPECT_EQ(cyr.background().color(), QColor(0, 128, 0));
    // Text with no \cf carries no foreground property at all rather than an explicit colour.
    EXPECT_FALSE(formatAt(doc, 0).hasProperty(QTextFormat::ForegroundBrush));
}

TEST(RtfDocument, RoundTripsThroughTheDocument)
{
    const RtfDocument model = ReadRtf(kSample);
    QTextDocument doc;
    ModelIntoDocument(doc, model);
    EXPECT_EQ(ModelFromDocument(doc), model);

    // What we write reads back into the same document, and writing it again gives the same bytes.
    const std::string rtf = WriteRtfFrom(doc);
    QTextDocument again;
    ReadRtfInto(again, rtf);
    EXPECT_EQ(again.toPlainText(), doc.toPlainText());
    // A second write of the re-read document matching byte for byte shows the writer's output is
    // stable, not merely equivalent.
    EXPECT_EQ(WriteRtfFrom(again), rtf);

    // A document typed as plain text (default formats, empty paragraphs) round-trips too.
    QTextDocument typed;
    // Braces, a backslash and a tab are RTF syntax and have to come back as text; the trailing
    // newline leaves an empty last paragraph.
    typed.setPlainText(QStringLiteral("one\n\n{two}\\\tthree\n"));
    QTextDocument back;
    ReadRtfInto(back, WriteRtfFrom(typed));
    EXPECT_EQ(back.toPlainText(), typed.toPlainText());
    EXPECT_EQ(back.blockCount(), typed.blockCount());

    QTextDocument empty;
    ReadRtfInto(empty, WriteRtfFrom(QTextDocument()));
    EXPECT_TRUE(empty.isEmpty());
    // A group never closed still yields its text, and neither read leaves anything to undo.
    ReadRtfInto(empty, "{\\rtf1 {\\b unbalanced");
    EXPECT_EQ(empty.toPlainText(), QStringLiteral("unbalanced"));
    EXPECT_FALSE(empty.isUndoAvailable());
}

TEST(RtfDocument, StyleTogglesActOnTheWholeSelection)
{
    QTextEdit edit;
    ReadRtfInto(*edit.document(), "{\\rtf1 plain {\\b bold} plain\\par}");
    QTextCursor c = edit.textCursor();
    c.setPosition(0);
    c.setPosition(10, QTextCursor::KeepAnchor); // "plain bold" is mixed
    edit.setTextCursor(c);
    // A mixed selection reports bold as off, so the first toggle makes all of it bold.
    EXPECT_FALSE(SelectionAttributes(edit).bold);

    ToggleSelectionStyle(edit, RtfStyle::Bold);
    EXPECT_TRUE(SelectionAttributes(edit).bold);
    EXPECT_EQ(formatAt(*edit.document(), 0).fontWeight(), QFont::Bold);
    ToggleSelectionStyle(edit, RtfStyle::Bold);
    EXPECT_FALSE(SelectionAttributes(edit).bold);
    // Position 7 lies inside "bold", which the second toggle has made normal again.
    EXPECT_EQ(formatAt(*edit.document(), 7).fontWeight(), QFont::Normal);

    for (RtfStyle s : {RtfStyle::Italic, RtfStyle::Underline, RtfStyle::StrikeOut})
        ToggleSelectionStyle(edit, s);
    const RtfSelectionAttributes a = SelectionAttributes(edit);
    EXPECT_TRUE(a.italic && a.underline && a.strikeOut);
    EXPECT_FALSE(formatAt(*edit.document(), 12).fontItalic()); // outside the selection

    SetSelectionColor(edit, RgbCode(0x12, 0x34, 0x56));
    EXPECT_EQ(SelectionAttributes(edit).color, RgbCode(0x12, 0x34, 0x56));
    EXPECT_EQ(formatAt(*edit.document(), 9).foreground().color(), QColor(0x12, 0x34, 0x56));

    // With no selection the toggle sets what typing writes.
    c.setPosition(edit.document()->characterCount() - 1);
    edit.setTextCursor(c);
    ToggleSelectionStyle(edit, RtfStyle::Bold);
    edit.insertPlainText(QStringLiteral("typed"));
    // characterCount() - 2 is the last typed character, since the count includes the document's
    // closing paragraph separator.
    EXPECT_EQ(formatAt(*edit.document(), edit.document()->characterCount() - 2).fontWeight(), QFont::Bold);
}

TEST(RtfDocument, PointSizeChangesEachCharacterWithinBounds)
{
    QTextEdit edit;
    // In half-points: "ten" is at 10 points, "twenty" at 20 and "big" at 1637.
    ReadRtfInto(*edit.document(), "{\\rtf1\\fs20 ten{\\fs40 twenty}\\fs3274 big\\par}");
    QTextCursor c = edit.textCursor();
    c.setPosition(0);
    c.setPosition(9, QTextCursor::KeepAnchor);
    edit.setTextCursor(c);
    EXPECT_DOUBLE_EQ(SelectionAttributes(edit).pointSize, 10);
    // The change adds to each character's own size rather than giving the selection one size: 10
    // becomes 12 and 20 becomes 22.
    ASSERT_TRUE(ChangeSelectionPointSize(edit, 2));
    EXPECT_DOUBLE_EQ(formatAt(*edit.document(), 0).fontPointSize(), 12);
    EXPECT_DOUBLE_EQ(formatAt(*edit.document(), 3).fontPointSize(), 22);
    // One undo reverts both runs, so the change is a single undo step.
    edit.undo();
    EXPECT_DOUBLE_EQ(formatAt(*edit.document(), 0).fontPointSize(), 10);
    EXPECT_DOUBLE_EQ(formatAt(*edit.document(), 3).fontPointSize(), 20);
    c.setPosition(0);
    c.setPosition(9, QTextCursor::KeepAnchor);
    edit.setTextCursor(c);

    EXPECT_TRUE(ChangeSelectionPointSize(edit, -15)); // 10 stops at 1, 20 becomes 5
    EXPECT_DOUBLE_EQ(formatAt(*edit.document(), 0).fontPointSize(), 1);
    EXPECT_DOUBLE_EQ(formatAt(*edit.document(), 3).fontPointSize(), 5);

    c.setPosition(9);
    c.setPosition(12, QTextCursor::KeepAnchor); // "big" at 1637 points
    edit.setTextCursor(c);
    EXPECT_TRUE(ChangeSelectionPointSize(edit, 5));
    // Starting at 1637, the first increase succeeds and the second returns false, so the size can
    // grow no further after that step.
    EXPECT_FALSE(ChangeSelectionPointSize(edit, 5));
}

TEST(RtfDocument, ParagraphBreaksCountTwoInCrLfPositions)
{
    QTextDocument doc;
    doc.setPlainText(QStringLiteral("ab\ncd\n\nef"));
    // document position -> CR LF position
    const std::pair<int, std::int64_t> forward[] = {{0, 0}, {2, 2}, {3, 4}, {5, 6}, {6, 8}, {7, 10}, {9, 12}, {99, 12}, {-5, 0}};
    for (const auto &[pos, crlf] : forward)
        EXPECT_EQ(CrLfPosition(doc, pos), crlf) << pos;
    // CR LF position -> document position; 3 lies between the CR and the LF
    const std::pair<std::int64_t, int> back[] = {{0, 0}, {2, 2}, {3, 2}, {4, 3}, {6, 5}, {7, 5}, {8, 6}, {9, 6}, {10, 7}, {12, 9}, {500, 9}, {-1, 0}};
    for (const auto &[crlf, pos] : back)
        EXPECT_EQ(DocumentPosition(doc, crlf), pos) << crlf;

    QTextDocument big;
    QString text;
    // Twenty thousand paragraphs check that a position survives the conversion there and back deep
    // into a long document.
    for (int i = 0; i < 20000; ++i)
        text += QStringLiteral("line %1\n").arg(i);
    big.setPlainText(text);
    for (int pos : {0, 7, 12345, 100000, big.characterCount() - 1})
        EXPECT_EQ(DocumentPosition(big, CrLfPosition(big, pos)), pos) << pos;
}
