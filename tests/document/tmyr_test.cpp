// The editor facade over the real Scintilla: bytes, positions, lines, undo steps, quiet updates.
#include "document/tmyr.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QFile>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

using namespace tavro;

TEST(TmyR, KeepsEveryByteThroughLoadAndText)
{
    const std::string cases[] = {
        std::string("crlf\r\nlines\r\n"),
        std::string("lf\nonly\n"),
        std::string("lone\rcr\r"),
        std::string("nul\0inside\0", 11),
        std::string("latin1 \xE9\xE8\xFF bytes"),
        std::string("bad utf8 \xC3\x28 \xED\xA0\x80"),
        std::string("utf8 \xC3\xA9\xE2\x82\xAC"),
        std::string(),
    };
    TmyR ed;
    for (const std::string &bytes : cases) {
        ed.loadBytes(bytes);
        EXPECT_EQ(ed.text(), bytes);
        EXPECT_EQ(ed.textLength(), static_cast<std::int64_t>(bytes.size()));
        EXPECT_FALSE(ed.modified());
        EXPECT_FALSE(ed.canUndo());
    }
    ed.loadBytes(std::string("utf8 \xC3\xA9"));
    EXPECT_TRUE(ed.isUtf8());
    ed.loadBytes(std::string("latin \xE9"));
    EXPECT_FALSE(ed.isUtf8());
}

namespace {

// Where lines start, by the rule the editor follows: CR LF, a lone CR and a lone LF each end one.
std::vector<std::int64_t> lineStarts(std::string_view s)
{
    std::vector<std::int64_t> starts{0};
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n')
            ++i;
        if (s[i] == '\r' || s[i] == '\n')
            starts.push_back(static_cast<std::int64_t>(i + 1));
    }
    return starts;
}

void expectLineStarts(const TmyR &ed, std::string_view bytes)
{
    const std::vector<std::int64_t> starts = lineStarts(bytes);
    ASSERT_EQ(ed.lineFromPosition(ed.textLength()), static_cast<std::int64_t>(starts.size() - 1));
    for (std::size_t line = 0; line < starts.size(); ++line)
        ASSERT_EQ(ed.positionFromLine(static_cast<std::int64_t>(line)), starts[line]) << "line " << line;
}

} // namespace

TEST(TmyR, LinesStartWhereTheBytesBreakThemHoweverTheTextArrives)
{
    // Breaks at every offset around the blocks line ends are searched in, runs of breaks, a break
    // as the last byte, and a CR LF split between the pieces a file is read in (4 MB).
    std::string mixed;
    for (int run = 0; run < 40; ++run)
        mixed += std::string(static_cast<std::size_t>(run), 'x') + (run % 3 == 0 ? "\r\n" : run % 3 == 1 ? "\n" : "\r");
    mixed += "\r\r\n\n\r";
    std::string split(4 << 20, 'y');
    split.back() = '\r';
    split += "\nz\r";
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lines.txt"));
    for (const std::string &bytes : {mixed, split, split + mixed}) {
        TmyR ed;
        ed.loadBytes(bytes);
        expectLineStarts(ed, bytes);
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes.data(), static_cast<qint64>(bytes.size()));
        f.close();
        std::string error;
        ASSERT_TRUE(ed.loadFile(QFile::encodeName(path).toStdString(), error)) << error;
        ASSERT_EQ(ed.text(), bytes);
        expectLineStarts(ed, bytes);
    }
    // An insertion whose last CR meets the LF after it makes one break of the two.
    TmyR ed;
    ed.loadBytes("ab\ncd");
    const std::string inserted = "1\r2\n" + std::string(50, 'w') + "\r";
    ed.replaceRange(2, 0, inserted);
    expectLineStarts(ed, "ab" + inserted + "\ncd");
}

TEST(TmyR, PositionsAreByteOffsetsAndCrLfCountsTwo)
{
    TmyR ed;
    ed.loadBytes("ab\r\ncd\neé\rx");
    EXPECT_EQ(ed.lineFromPosition(4), 1);
    EXPECT_EQ(ed.positionFromLine(1), 4);
    EXPECT_EQ(ed.positionFromLine(2), 7);
    EXPECT_EQ(ed.positionFromLine(3), 11); // "é" is two bytes
    EXPECT_EQ(ed.lineFromPosition(TmyR::kEnd), 3);
    ed.select(4, 2);
    EXPECT_EQ(ed.selText(), "cd");
    ed.setCaret(TmyR::kEnd);
    EXPECT_EQ(ed.selStart(), ed.textLength());
    EXPECT_EQ(ed.selLength(), 0);
}

TEST(TmyR, CaretNeverSplitsALineBreakOrACharacter)
{
    struct Case {
        std::string text;
        std::int64_t asked, placed;
    } cases[] = {
        {"ab\r\ncd", 3, 2},            // between CR and LF
        {"ab\r\ncd", 4, 4},            // after the pair
        {"ab\n\rcd", 3, 3},            // LF CR is two line breaks
        {"x\xE2\x82\xACy", 3, 1},     // inside a UTF-8 character
        {"x\xE9\xE8y", 2, 2},          // Latin-1 text: every byte is a character
    };
    TmyR ed;
    for (const Case &c : cases) {
        ed.loadBytes(c.text);
        ed.setCaret(c.asked);
        EXPECT_EQ(ed.selStart(), c.placed) << c.asked;
    }
    // Typing at a position remembered inside CR LF keeps the pair whole.
    ed.loadBytes("ab\r\ncd");
    ed.setCaret(3);
    ed.replaceSelection("Z");
    EXPECT_EQ(ed.text(), "abZ\r\ncd");
}

TEST(TmyR, LinesCountLikeTheRichEditControl)
{
    struct Case {
        std::string text;
        int lines;
    } cases[] = {{"", 0}, {"a", 1}, {"a\r\n", 1}, {"a\r\nb", 2}, {"a\r\n\r\n", 2}};
    TmyR ed;
    for (const Case &c : cases) {
        ed.loadBytes(c.text);
        EXPECT_EQ(ed.lineCount(), c.lines) << c.text;
        EXPECT_EQ(ed.hasLines(), !c.text.empty());
    }
    ed.loadBytes("first\r\nsecond");
    EXPECT_EQ(ed.line(1), "second");
    ed.addLine("/a/path", "\r\n");
    EXPECT_EQ(ed.text(), "first\r\nsecond\r\n/a/path\r\n");
}

TEST(TmyR, ReplaceSelectionIsOneUndoStepAndKeepsNul)
{
    TmyR ed;
    ed.loadBytes("hello world");
    ed.select(6, 5);
    ed.replaceSelection(std::string("there\0!", 7));
    EXPECT_EQ(ed.text(), std::string("hello there\0!", 13));
    EXPECT_EQ(ed.selStart(), 13);
    EXPECT_TRUE(ed.modified());
    ed.undo();
    EXPECT_EQ(ed.text(), "hello world");
    {
        TmyR::UndoGroup group(ed);
        ed.setCaret(0);
        ed.replaceSelection("A");
        ed.setCaret(TmyR::kEnd);
        ed.replaceSelection("Z");
    }
    EXPECT_EQ(ed.text(), "Ahello worldZ");
    ed.undo();
    EXPECT_EQ(ed.text(), "hello world");
}

TEST(TmyR, QuietUpdateMutesNotificationsAndRestoresOnThrow)
{
    TmyR ed;
    QSignalSpy changed(&ed, &TmyR::changed);
    QSignalSpy selection(&ed, &TmyR::selectionChanged);
    try {
        TmyR::QuietUpdate quiet(ed);
        ed.replaceSelection("muted");
        throw 1;
    } catch (int) {
    }
    QApplication::processEvents();
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(selection.count(), 0);
    EXPECT_NE(ed.eventMask(), 0);
    EXPECT_TRUE(ed.updatesEnabled());
    ed.replaceSelection("heard");
    QApplication::processEvents();
    EXPECT_GE(changed.count(), 1);
    EXPECT_GE(selection.count(), 1);
}

TEST(TmyR, ModifiedFlagCanBeSetAndCleared)
{
    TmyR ed;
    ed.loadBytes("x");
    ed.setModified(true);
    EXPECT_TRUE(ed.modified());
    ed.setModified(false);
    EXPECT_FALSE(ed.modified());
    ed.replaceSelection("y");
    EXPECT_TRUE(ed.modified());
}

TEST(TmyR, RichModeCountsAParagraphBreakAsTwo)
{
    TmyR ed;
    ed.loadBytes("ab\r\ncd");
    ed.setPlainText(false);
    EXPECT_EQ(ed.textLength(), 6);
    ed.select(4, 2);
    EXPECT_EQ(ed.selText(), "cd");
    EXPECT_EQ(ed.lineFromPosition(4), 1);
    EXPECT_EQ(ed.positionFromLine(1), 4);
    ed.setPlainText(true);
    EXPECT_EQ(ed.text(), "ab\r\ncd");
}

TEST(TmyR, HugeDocumentsAreShownUnwrapped)
{
    TmyR ed;
    ed.setWordWrap(true);
    ed.loadBytes("short text");
    EXPECT_TRUE(ed.wrapsNow());
    ed.loadBytes(std::string(TmyR::kWrapLimit + 1, 'x'));
    EXPECT_TRUE(ed.wordWrap());
    EXPECT_FALSE(ed.wrapsNow());
    ed.loadBytes("small again");
    EXPECT_TRUE(ed.wrapsNow());
}

// The RTF view's text lines up with positions: a paragraph break is CR LF, a line break inside a
// paragraph one LF, any other character one position.
TEST(TmyR, RichTextMatchesRichPositions)
{
    TmyR ed;
    ed.setPlainText(false);
    ed.loadRtf("{\\rtf1 ab\\line c\\u233?\\par {\\b ef}\\tab g}");
    EXPECT_FALSE(ed.modified());
    EXPECT_FALSE(ed.canUndo());
    EXPECT_EQ(ed.text(), "ab\nc\xC3\xA9\r\nef\tg");
    // Positions are byte offsets in that text, as in plain mode.
    EXPECT_EQ(ed.textLength(), 12);
    EXPECT_EQ(ed.lineCount(), 2);
    EXPECT_EQ(ed.line(0), "ab\nc\xC3\xA9");
    ed.select(8, 2);
    EXPECT_EQ(ed.selText(), "ef");
    EXPECT_TRUE(ed.selectionAttributes().bold);
    ed.select(3, 7);
    EXPECT_EQ(ed.selText(), "c\xC3\xA9\r\nef");
    EXPECT_EQ(ed.selStart(), 3);
    EXPECT_EQ(ed.selLength(), 7);
    // What is written reads back to the same text.
    TmyR back;
    back.setPlainText(false);
    back.loadRtf(ed.rtf());
    EXPECT_EQ(back.text(), ed.text());
}

TEST(TmyR, LazyCopyHoldsTheSelectionAsItWasWhenCopied)
{
    const std::string cases[] = {std::string("keep \xC3\xA9 this"), std::string("latin \xE9 here")};
    TmyR ed;
    for (const std::string &bytes : cases) {
        ed.loadBytes(bytes);
        ed.select(5, ed.textLength() - 5);
        const std::string selected = ed.selText();
        const QString expected = ed.isUtf8() ? QString::fromUtf8(selected.c_str()) : QString::fromLatin1(selected.c_str());
        ed.copyLazily();
        EXPECT_EQ(QApplication::clipboard()->text(), expected);
        // Typing over the selection, an undo, a muted rewrite and a new load leave the copy alone.
        ed.replaceSelection("typed");
        EXPECT_EQ(QApplication::clipboard()->text(), expected);
        ed.select(0, 3);
        ed.copyLazily();
        ed.undo();
        EXPECT_EQ(QApplication::clipboard()->text(), QString::fromLatin1(bytes.substr(0, 3).c_str()));
        ed.select(0, 4);
        ed.copyLazily();
        {
            TmyR::QuietUpdate quiet(ed);
            ed.loadBytes("other");
        }
        EXPECT_EQ(QApplication::clipboard()->text(), QString::fromLatin1(bytes.substr(0, 4).c_str()));
    }
    // A NUL byte is part of the copy.
    ed.loadBytes(std::string("x\0y \xC3\xA9", 6));
    ed.select(0, 6);
    ed.copyLazily();
    EXPECT_EQ(QApplication::clipboard()->text(), QString::fromUtf8("x\0y \xC3\xA9", 6));
}

TEST(TmyR, RichPositionsAreBytesWhateverCharactersComeFirst)
{
    // Find and the transforms work on the text's bytes: a found range must select those bytes.
    TmyR ed;
    ed.setPlainText(false);
    ed.loadRtf("{\\rtf1 caf\\u233? \\u8364? \\u26085?\\u26412?\\par x\\u55357?\\u56832? target end}");
    const std::string text = ed.text();
    const std::size_t at = text.find("target");
    ASSERT_NE(at, std::string::npos);
    ed.select(std::int64_t(at), 6);
    EXPECT_EQ(ed.selText(), "target");
    EXPECT_EQ(ed.selStart(), std::int64_t(at));
    ed.replaceSelection("goal");
    EXPECT_EQ(ed.text(), text.substr(0, at) + "goal" + text.substr(at + 6));
    EXPECT_EQ(ed.selStart(), std::int64_t(at + 4));
    EXPECT_EQ(ed.textLength(), std::int64_t(ed.text().size()));
    // A position inside a character's bytes never splits it.
    ed.select(std::int64_t(text.find("\xE2\x82\xAC")) + 1, 0);
    EXPECT_EQ(ed.selStart(), std::int64_t(text.find("\xE2\x82\xAC")));
}

// Typing into each kind of region restyles as the editor does on a key (from the changed line on,
// a line at a time here) and gives the same colours as styling the same text afresh.
TEST(TmyR, TypingRestylesAsAFreshStylingWould)
{
    const std::string page = "<style>\nb { color: red; }\n/* note */ i { margin: 0 }\n</style>\n"
                             "<p class=\"x\" id='y'>text &amp; more</p>\n<!-- a comment -->\n"
                             "<script>\nvar a = 'one'; // two\n</script>\n<p>end</p>\n";
    const struct {
        const char *after; // typed right after the first occurrence of this
        const char *typed;
    } cases[] = {
        {"red; }", "x"},           // the CSS line's end
        {"b { col", "x"},          // a property
        {"red", ";"},              // a value
        {"/* no", "*/"},           // a CSS comment closed early
        {"margin: 0 }", " /*"},    // a CSS comment opened
        {"\n</style>", "\n"},      // after the style element
        {"class=\"", "a b"},       // an attribute value
        {"id='", "\""},            // a quote inside the other quotes
        {"<!-- a", " -->"},        // a comment closed early
        {"var a = '", "\\'"},      // a script string
        {"// tw", "\n"},           // a script line comment broken
        {"<p>e", "<"},             // text after the script
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string("after \"") + c.after + "\" typed \"" + c.typed + "\"");
        TmyR ed;
        ed.setColouring(Colouring::Html);
        ed.loadBytes(page);
        const auto length = [&] { return ed.textLength(); };
        ed.roleAt(length() - 1); // all styled, as once shown whole
        ed.setCaret(std::int64_t(page.find(c.after) + std::strlen(c.after)));
        for (const char ch : std::string(c.typed)) {
            QKeyEvent press(QEvent::KeyPress, ch == '\n' ? Qt::Key_Return : Qt::Key_unknown, Qt::NoModifier,
                            ch == '\n' ? QString() : QString(QLatin1Char(ch)));
            QApplication::sendEvent(ed.plainEditor(), &press);
        }
        const std::string typed = ed.text();
        ASSERT_EQ(typed.size(), page.size() + std::strlen(c.typed));
        std::vector<SyntaxRole> incremental;
        for (std::int64_t p = 0; p < length(); ++p)
            incremental.push_back(ed.roleAt(p));

        TmyR fresh;
        fresh.setColouring(Colouring::Html);
        fresh.loadBytes(typed);
        fresh.roleAt(length() - 1);
        for (std::int64_t p = 0; p < length(); ++p)
            ASSERT_EQ(incremental[std::size_t(p)], fresh.roleAt(p)) << "at " << p << " in\n" << typed;
    }
}
