// RTF mode through the window: opening, inserting, saving, fonts and the clipboard, on real files.
#include "core/logic/settings.h"
#include "app/tform1.h"
#include "app/viewcontroller.h"
#include "document/documentcontroller.h"
#include "document/filecontroller.h"
#include "document/logic/rtfreader.h"
#include "document/tmyr.h"
#include "platform/desktop.h"
#include "support/filebytes.h"
#include "support/scriptedprompter.h"
#include "support/shownwindow.h"
#include "support/timelimit.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>

using namespace tavro;
using tavro::test::FilesWindow;
using tavro::test::ScriptedPrompter;
using tavro::test::slurp;
using tavro::test::spit;

namespace {

constexpr int kRtfFilter = 8;  // "RTF Files (*.rtf)" in the save filter
constexpr int kTextFilter = 1; // "Text Files (*.txt)"

// A letter as word processors write it: font and colour tables, a stylesheet and an info group
// to skip, a picture, code page 1252 and a \u character.
const std::string kLetter = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\froman Times New Roman;}"
                            "{\\f1\\fswiss Arial;}}{\\colortbl;\\red255\\green0\\blue0;}"
                            "{\\stylesheet{\\s0 Normal;}}{\\info{\\title Letter}}"
                            "{\\*\\generator Writer;}\\pard\\f0\\fs24 Dear {\\b Caf\\'e9} owner,\\par "
                            "{\\pict\\pngblip 89504e47}Price {\\cf1 10\\u8364?}\\par }";
const std::string kLetterText = "Dear Caf\xC3\xA9 owner,\r\nPrice 10\xE2\x82\xAC";

struct Fixture : FilesWindow {
    void open(const QString &file)
    {
        ScriptedPrompter p;
        p.expectOpen(file);
        form.files().OpenClick();
        ASSERT_EQ(form.doc().FileName, file.toStdString());
    }
    void saveAs(const QString &file, int filterIndex)
    {
        ScriptedPrompter p;
        p.expectSave(file, filterIndex);
        form.files().SaveAsClick();
        ASSERT_TRUE(p.allAnswered());
    }
    // Bold of the characters [start, start + length) in the RTF view.
    bool bold(std::int64_t start, std::int64_t length)
    {
        ed().select(start, length);
        return ed().selectionAttributes().bold;
    }
};

} // namespace

// With Auto-convert RTF on, an RTF file shows its text with its formatting; off, its source. A
// file that starts with the signature is never binary, zero bytes or not.
TEST(RtfWindow, AutoConvertDecidesHowAnRtfFileOpens)
{
    const std::string withZero = "{\\rtf1 Zero {\\b here}" + std::string(1, '\0') + " end\\par}";
    struct Case {
        const char *name;
        std::string bytes;
        bool autoConvert;
        std::string shown;
    };
    const Case cases[] = {
        {"letter on", kLetter, true, kLetterText},
        {"letter off", kLetter, false, kLetter},
        {"zero on", withZero, true, "Zero here end"},
        {"zero off", withZero, false, withZero},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        f.form.settings().autoConvertRtf = c.autoConvert;
        const QString file = f.path("doc.rtf");
        spit(file, c.bytes);
        f.open(file);
        EXPECT_EQ(f.ed().plainText(), !c.autoConvert);
        EXPECT_EQ(f.form.panelText(8).toStdString(), c.autoConvert ? "RTF" : "");
        EXPECT_FALSE(f.form.doc().IsBinary);
        EXPECT_FALSE(f.ed().modified());
        EXPECT_EQ(f.ed().text(), c.shown);
    }
}

// Saving an RTF document writes what the user sees as RTF: the text with its formatting, never
// the source escaped into a new document.
TEST(RtfWindow, SaveWritesTheDocumentNotItsSource)
{
    Fixture f;
    f.form.settings().autoConvertRtf = true;
    const QString file = f.path("letter.rtf");
    spit(file, kLetter);
    f.open(file);
    EXPECT_TRUE(f.bold(5, 4));   // "Café"
    EXPECT_FALSE(f.bold(0, 4));  // "Dear"
    f.ed().setCaret(0);
    f.ed().replaceSelection("My ");
    EXPECT_TRUE(f.ed().modified());
    ASSERT_TRUE(f.form.files().SaveClick());
    EXPECT_FALSE(f.ed().modified());

    const std::string saved = slurp(file);
    EXPECT_EQ(saved.rfind("{\\rtf1", 0), 0u);
    EXPECT_EQ(saved.find("\\{\\\\rtf"), std::string::npos) << saved;
    EXPECT_EQ(RtfToPlainText(saved), "My " + kLetterText);
    // Read back, the formatting is where it was.
    f.open(file);
    EXPECT_EQ(f.ed().text(), "My " + kLetterText);
    EXPECT_TRUE(f.bold(8, 4));
    EXPECT_FALSE(f.bold(0, 7));
    f.ed().select(f.ed().text().find("10"), 2);
    ASSERT_TRUE(f.ed().selectionAttributes().color.has_value());
    EXPECT_EQ(*f.ed().selectionAttributes().color, codeFromColor(QColor(255, 0, 0)));
}

// Save As with the RTF filter writes RTF and then shows what was written, in RTF mode; a text
// filter from RTF mode writes the text and shows it in plain mode.
TEST(RtfWindow, SaveAsChangesTheModeAndShowsWhatWasWritten)
{
    Fixture f;
    f.ed().replaceSelection("first {line}\r\nsecond \xC3\xA9");
    const PlainColors plainColors = f.form.document().EditorColors();
    const QString rtfFile = f.path("note.rtf");
    f.saveAs(rtfFile, kRtfFilter);
    ASSERT_EQ(f.form.doc().FileName, rtfFile.toStdString());
    const std::string written = slurp(rtfFile);
    EXPECT_EQ(written.rfind("{\\rtf1", 0), 0u);
    EXPECT_EQ(RtfToPlainText(written), "first {line}\r\nsecond \xC3\xA9");
    EXPECT_FALSE(f.ed().plainText());
    EXPECT_EQ(f.form.panelText(8).toStdString(), "RTF");
    EXPECT_EQ(f.ed().text(), "first {line}\r\nsecond \xC3\xA9");
    EXPECT_FALSE(f.ed().modified());
    EXPECT_FALSE(f.form.action(QStringLiteral("btnSave"))->isEnabled());

    f.saveAs(f.path("back.txt"), kTextFilter);
    EXPECT_TRUE(f.ed().plainText());
    EXPECT_EQ(f.form.panelText(8).toStdString(), "");
    EXPECT_EQ(slurp(f.path("back.txt")), "first {line}\r\nsecond \xC3\xA9");
    EXPECT_EQ(f.ed().text(), slurp(f.path("back.txt")));
    EXPECT_EQ(f.form.document().EditorColors().background, plainColors.background);
    EXPECT_EQ(f.form.document().EditorColors().text, plainColors.text);
    EXPECT_FALSE(f.ed().modified());
}

// Save Copy As writes in the chosen file's type and leaves the document as it was.
TEST(RtfWindow, SaveCopyAsWritesTheChosenTypeAndKeepsTheDocument)
{
    Fixture f;
    f.form.settings().autoConvertRtf = true;
    const QString file = f.path("letter.rtf");
    spit(file, kLetter);
    f.open(file);
    f.ed().setCaret(0);
    f.ed().replaceSelection("X");
    {
        ScriptedPrompter p;
        p.expectSave(f.path("copy.txt"), kTextFilter);
        f.form.files().mnuSaveCopyAsClick();
        EXPECT_EQ(p.asked().at(0).file.filterIndex, kRtfFilter);
    }
    EXPECT_EQ(slurp(f.path("copy.txt")), "X" + kLetterText);
    {
        ScriptedPrompter p;
        p.expectSave(f.path("copy.rtf"), kRtfFilter);
        f.form.files().mnuSaveCopyAsClick();
    }
    EXPECT_EQ(RtfToPlainText(slurp(f.path("copy.rtf"))), "X" + kLetterText);
    EXPECT_FALSE(f.ed().plainText());
    EXPECT_TRUE(f.ed().modified());
    EXPECT_EQ(f.form.doc().FileName, file.toStdString());
    EXPECT_EQ(slurp(file), kLetter);
}

// Insert File of an RTF file inserts its text, selected, in either mode.
TEST(RtfWindow, InsertFileOfAnRtfFileInsertsItsText)
{
    for (const bool rich : {false, true}) {
        SCOPED_TRACE(rich ? "RTF mode" : "plain mode");
        Fixture f;
        const QString file = f.path("letter.rtf");
        spit(file, kLetter);
        if (rich)
            f.form.document().SwitchToRichMode();
        f.ed().replaceSelection("<>");
        f.ed().setCaret(1);
        ScriptedPrompter p;
        p.expectOpen(file);
        f.form.files().mnuInsertfClick();
        EXPECT_EQ(f.ed().text(), "<" + kLetterText + ">");
        EXPECT_EQ(f.ed().selText(), kLetterText);
        EXPECT_EQ(f.ed().selStart(), 1);
    }
}

// Started with an RTF file named on the command line: RTF mode in the system colours, the plain
// colours kept for later.
TEST(RtfWindow, CommandLineEntersRtfModeDirectly)
{
    Fixture f;
    f.form.settings().autoConvertRtf = true;
    const PlainColors before = f.form.doc().SavedPlainColors;
    const QString file = f.path("letter.rtf");
    spit(file, kLetter);
    f.form.files().OpenCommandLine({file.toStdString()});
    EXPECT_FALSE(f.ed().plainText());
    EXPECT_EQ(f.ed().text(), kLetterText);
    EXPECT_EQ(f.form.panelText(8).toStdString(), "RTF");
    EXPECT_EQ(f.form.document().EditorColors().background, kSysWindow);
    EXPECT_EQ(f.form.document().EditorColors().text, kSysWindowText);
    EXPECT_EQ(f.form.doc().SavedPlainColors.background, before.background);
    EXPECT_EQ(f.form.doc().SavedPlainColors.text, before.text);
    EXPECT_FALSE(f.ed().modified());
}

// A paragraph the RTF view could not lay out in reasonable time (it lays out one paragraph in
// one piece, and an unbroken one in quadratic time) is refused at once with a message: the file
// opens as plain text and saves unchanged. One just within the bounds still opens in RTF mode.
TEST(RtfWindow, ParagraphTooLongForTheViewOpensItsSourceAsPlainText)
{
    const tavro::test::TimeLimit limit(60);
    auto words = [](int n) {
        std::string w;
        for (int i = 0; i < n; ++i)
            w += "word ";
        return w;
    };
    struct Case {
        const char *name;
        std::string text;
        bool commandLine;
        const char *message; // empty: opens in RTF mode
    };
    const Case cases[] = {
        {"bomb.rtf", std::string(3 << 20, 'a'), true,
         "\" has a paragraph of 3145728 characters; the RTF view shows paragraphs of up to 200000.\n\n"
         "The file is opened as plain text."},
        {"words.rtf", words(40001), false,
         "\" has a paragraph of 200005 characters; the RTF view shows paragraphs of up to 200000.\n\n"
         "The file is opened as plain text."},
        {"unbroken.rtf", "short words " + std::string(30001, 'b') + " end", false,
         "\" has 30001 characters without a space in one paragraph; the RTF view shows up to 30000.\n\n"
         "The file is opened as plain text."},
        {"within.rtf", words(30000) + std::string(30000, 'b') + " end", true, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        f.form.settings().autoConvertRtf = true;
        const QString file = f.path(c.name);
        const std::string source = "{\\rtf1\\ansi " + c.text + "}";
        spit(file, source);
        const bool refused = *c.message != '\0';
        ScriptedPrompter p;
        if (!c.commandLine)
            p.expectOpen(file);
        if (refused)
            p.expectMessage(c.commandLine ? "Sent to -> Tavro" : "Open - Tavro",
                            QLatin1Char('"') + file + QString::fromLatin1(c.message), Answer::Ok);
        if (c.commandLine)
            f.form.files().OpenCommandLine({file.toStdString()});
        else
            f.form.files().OpenClick();
        EXPECT_TRUE(p.allAnswered());
        EXPECT_EQ(f.form.doc().FileName, file.toStdString());
        EXPECT_EQ(f.ed().plainText(), refused);
        // Compared whole but not printed: megabytes of text.
        EXPECT_TRUE(f.ed().text() == (refused ? source : c.text));
        EXPECT_EQ(f.form.panelText(8).toStdString(), refused ? "" : "RTF");
        EXPECT_FALSE(f.ed().modified());
        if (refused) {
            f.ed().setModified(true);
            ASSERT_TRUE(f.form.files().SaveClick());
            EXPECT_TRUE(slurp(file) == source);
        }
    }
}

// Set Font in RTF mode starts from the selection and changes only the selection.
TEST(RtfWindow, SetFontInRtfModeFormatsTheSelection)
{
    Fixture f;
    f.form.settings().autoConvertRtf = true;
    const QString file = f.path("letter.rtf");
    spit(file, kLetter);
    f.open(file);
    f.ed().select(5, 4); // "Café", bold
    FontResult chosen;
    chosen.font = QFont(QStringLiteral("DejaVu Sans"), 20);
    chosen.font.setItalic(true);
    chosen.font.setUnderline(true);
    chosen.color = QColor(0, 0, 255);
    ScriptedPrompter p;
    p.expectFont(chosen);
    f.form.view().mnuSetFontClick();
    ASSERT_EQ(p.asked().size(), 1u);
    const FontRequest &asked = p.asked()[0].font;
    EXPECT_TRUE(asked.effects);
    EXPECT_TRUE(asked.initial.bold());
    EXPECT_EQ(asked.initial.family(), QStringLiteral("Times New Roman"));
    EXPECT_EQ(asked.initial.pointSizeF(), 12.0);

    const RtfSelectionAttributes a = f.ed().selectionAttributes();
    EXPECT_EQ(a.font, QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(a.pointSize, 20.0);
    EXPECT_TRUE(a.italic);
    EXPECT_TRUE(a.underline);
    EXPECT_FALSE(a.bold);
    ASSERT_TRUE(a.color.has_value());
    EXPECT_EQ(*a.color, codeFromColor(QColor(0, 0, 255)));
    EXPECT_TRUE(f.ed().modified());
    f.ed().select(0, 4);
    EXPECT_FALSE(f.ed().selectionAttributes().italic);
    EXPECT_FALSE(f.ed().selectionAttributes().color.has_value());
    EXPECT_EQ(f.ed().text(), kLetterText);
}

// Copy in RTF mode offers RTF; Paste in RTF mode keeps the formatting, in plain mode only the text.
TEST(RtfWindow, ClipboardCarriesRtfBetweenModes)
{
    Fixture f;
    f.form.settings().autoConvertRtf = true;
    const QString file = f.path("letter.rtf");
    spit(file, kLetter);
    f.open(file);
    f.ed().select(0, 10); // "Dear Café", its bytes
    ASSERT_EQ(f.ed().selText(), "Dear Caf\xC3\xA9");
    f.ed().copy();
    const QMimeData *data = QApplication::clipboard()->mimeData();
    ASSERT_TRUE(data && data->hasFormat(QStringLiteral("text/rtf"))) << (data ? data->formats().join(QLatin1Char(' ')).toStdString() : "none");
    const QByteArray rtf = data->data(QStringLiteral("text/rtf"));
    EXPECT_EQ(RtfToPlainText(std::string(rtf.constData(), std::size_t(rtf.size()))), "Dear Caf\xC3\xA9");

    f.ed().setCaret(TmyR::kEnd);
    f.ed().paste();
    EXPECT_EQ(f.ed().text(), kLetterText + "Dear Caf\xC3\xA9");
    const std::int64_t end = f.ed().textLength();
    EXPECT_TRUE(f.bold(end - 4, 4));
    EXPECT_FALSE(f.bold(end - 9, 4));

    f.form.document().SwitchToPlainMode();
    f.ed().loadBytes("");
    f.ed().paste();
    EXPECT_EQ(f.ed().text(), "Dear Caf\xC3\xA9");
}
