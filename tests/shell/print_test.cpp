// Printing to a PDF file through the print command: the text as the editor shows it, black
// whatever the editor's colours, the job titled with the document's name, page setup carried
// into the print, failures reported.
#include "document/documentstate.h"
#include "document/tmyr.h"
#include "shell/printcontroller.h"
#include "support/modaldialog.h"
#include "support/scriptedprompter.h"
#include "support/shownwindow.h"

#include <QComboBox>
#include <QDialog>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QImage>
#include <QMap>
#include <QPageLayout>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <gtest/gtest.h>

using namespace tavro;
using tavro::test::ScriptedPrompter;
using tavro::test::TempFolder;

namespace {

// Prints the main window's document to PDF files and checks them with the pdftotext, pdfinfo and
// pdftoppm command-line tools. PrintWindow joins a temporary folder with a shown main window, and
// its print method answers File > Print's dialog through ScriptedPrompter so the output goes to a
// PDF path. tool runs one program and returns its standard output, or an empty string when the
// program is not on PATH. NEED_POPPLER skips a test when pdftotext is missing. Text is compared as
// word lists, so line wrapping and page breaks do not matter.
struct PrintWindow : TempFolder, tavro::test::ShownWindow {
    // Default output path inside the temporary folder.
    QString pdf = path("out.pdf");

    // Runs File > Print, answering the print dialog with PDF output to `to`.
    void print(const QString &to)
    {
        ScriptedPrompter p;
        // Returning true stands for the user accepting the dialog after choosing PDF output to the
        // given file.
        p.expectPrint([to](QPrinter &printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(to);
            return true;
        });
        ASSERT_TRUE(run("Print2"));
        // Exactly one prompt is shown, and its proposed text is the document's file name without
        // its folder.
        ASSERT_EQ(p.asked().size(), 1u);
        EXPECT_EQ(p.asked()[0].text, QFileInfo(QString::fromStdString(form.doc().FileName)).fileName())
            << "the dialog proposes a PDF named after the document";
    }
};

QString tool(const QString &program, const QStringList &args)
{
    // An empty result here makes the word and pixel checks fail rather than crash.
    if (QStandardPaths::findExecutable(program).isEmpty())
        return QString();
    QProcess p;
    p.start(program, args);
    // Waits up to 60 seconds; only standard output is read.
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Expands to an if statement whose GTEST_SKIP returns from the test, so it must open the test
// body; pdfinfo and pdftoppm are not checked separately.
#define NEED_POPPLER()                                                                                               \
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())                                        \
    GTEST_SKIP() << "pdftotext (poppler-utils) is not installed"

// -layout keeps the text's columns, and "-" sends the text to standard output.
QString pdfText(const QString &pdf) { return tool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")}); }
QString pdfInfo(const QString &pdf) { return tool(QStringLiteral("pdfinfo"), {pdf}); }

// The words of a text, whatever the spacing and the page breaks.
QStringList words(const QString &text) { return text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts); }

// The first page rendered: every pixel a grey between black and white, and some of them dark.
void expectBlackOnWhite(const QString &pdf, const QString &folder)
{
    const QString prefix = folder + QStringLiteral("/page");
    // Renders only page 1, at 60 dpi, to PNG files named after the prefix.
    tool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-f"), QStringLiteral("1"),
                                      QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-png"), pdf, prefix});
    QImage page;
    // The page number in the output name may be padded to one, two or three digits, so each form
    // is tried until one loads.
    for (const char *suffix : {"-1.png", "-01.png", "-001.png"})
        if (page.load(prefix + QLatin1String(suffix)))
            break;
    ASSERT_FALSE(page.isNull());
    int dark = 0, coloured = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QRgb c = page.pixel(x, y);
            // A grey has equal channels, and a gap of up to 8 is allowed for smoothing; yellow
            // (255,255,0) differs by 255 between green and blue, so it counts as coloured.
            if (qAbs(qRed(c) - qGreen(c)) > 8 || qAbs(qGreen(c) - qBlue(c)) > 8)
                ++coloured;
            if (qGray(c) < 100)
                ++dark;
        }
    EXPECT_EQ(coloured, 0);
    // More than 20 pixels darker than grey level 100 show that text was drawn at all.
    EXPECT_GT(dark, 20);
}

} // namespace

TEST(Print, PlainDocumentPrintsItsTextInBlackWithTheDocumentsName)
{
    NEED_POPPLER();
    PrintWindow w;
    w.form.doc().FileName = w.path("report one.txt").toStdString();
    // CRLF, a lone LF and a lone CR each end a line here; the tab and the UTF-8 accents must print
    // as the editor shows them.
    w.ed().loadBytes(std::string("First line of the report\r\nSecond line: d\xc3\xa9j\xc3\xa0 vu\n\tTabbed\rLast line\r\n"));
    // Yellow on navy in the editor; the paper gets black on white.
    w.ed().setTextColor(Qt::yellow);
    w.ed().setBackground(QColor(0, 0, 128));
    w.print(w.pdf);
    EXPECT_EQ(words(pdfText(w.pdf)), words(QStringLiteral("First line of the report Second line: déjà vu Tabbed Last line")));
    // pdfinfo pads the Title field with spaces; the title is the document's full path.
    EXPECT_TRUE(pdfInfo(w.pdf).contains(QStringLiteral("Title:           ") + w.path("report one.txt")))
        << "the job is titled with the document's name: " << pdfInfo(w.pdf).toStdString();
    expectBlackOnWhite(w.pdf, w.dir.path());
}

TEST(Print, TextIsPrintedAsTheEditorShowsIt)
{
    NEED_POPPLER();
    struct Case {
        const char *name;
        std::string bytes;
        QString printed;
    };
    // A word list equal to the expected one means nothing was lost or garbled; the long line would
    // lose words if it ran past the page edge.
    const Case cases[] = {
        // Not UTF-8: each byte is one Latin-1 character, as in the editor.
        {"latin1", std::string("caf\xe9 cr\xe8me\r\n"), QStringLiteral("café crème")},
        {"empty", std::string(), QString()},
        // A line longer than the page wraps instead of running off it.
        {"long line", [] { std::string s; for (int i = 0; i < 400; ++i) s += "word" + std::to_string(i) + ' '; return s; }(),
         [] { QString s; for (int i = 0; i < 400; ++i) s += QStringLiteral("word%1 ").arg(i); return s; }()},
    };
    for (const Case &c : cases) {
        PrintWindow w;
        w.ed().loadBytes(c.bytes);
        w.print(w.pdf);
        EXPECT_EQ(words(pdfText(w.pdf)), words(c.printed)) << c.name;
    }
}

TEST(Print, ManyLinesMakeManyPagesAndPageSetupIsKept)
{
    NEED_POPPLER();
    PrintWindow w;
    std::string text;
    for (int i = 1; i <= 300; ++i)
        text += "Line " + std::to_string(i) + "\r\n";
    w.ed().loadBytes(text);
    {
        ScriptedPrompter p;
        // The lambda returns setPageOrientation's result, so page setup reports whether landscape
        // was accepted.
        p.expectPageSetup([](QPrinter &printer) { return printer.setPageOrientation(QPageLayout::Landscape); });
        ASSERT_TRUE(w.run("PrintSetup1"));
    }
    w.print(w.pdf);
    const QString info = pdfInfo(w.pdf);
    const QRegularExpressionMatch pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    ASSERT_TRUE(pages.hasMatch()) << info.toStdString();
    // 300 short lines need more than three pages.
    EXPECT_GT(pages.captured(1).toInt(), 3);
    const QRegularExpressionMatch size = QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+)")).match(info);
    ASSERT_TRUE(size.hasMatch());
    // pdfinfo gives width before height, so a larger first number means landscape.
    EXPECT_GT(size.captured(1).toDouble(), size.captured(2).toDouble()) << "landscape, as set up";
    const QStringList printed = words(pdfText(w.pdf));
    // Every line reached the paper, none lost at a page break.
    EXPECT_EQ(printed.count(QStringLiteral("Line")), 300);
    EXPECT_TRUE(printed.contains(QStringLiteral("300")));
}

TEST(Print, RtfDocumentPrintsItsTextInBlack)
{
    NEED_POPPLER();
    PrintWindow w;
    w.form.doc().FileName = w.path("letter.rtf").toStdString();
    // Switches the editor to rich text before the RTF is loaded.
    w.ed().setPlainText(false);
    w.ed().loadRtf("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs24 Dear {\\b reader},\\par This is {\\i printed} text.\\par}");
    // Magenta on black in the editor; the check below still expects black on white.
    w.ed().setTextColor(QColor(255, 0, 255));
    w.ed().setBackground(Qt::black);
    w.print(w.pdf);
    const QString text = pdfText(w.pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("Dear reader,"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("This is printed text."))) << text.toStdString();
    EXPECT_TRUE(pdfInfo(w.pdf).contains(QStringLiteral("Title:           ") + w.path("letter.rtf")));
    expectBlackOnWhite(w.pdf, w.dir.path());
}

TEST(Print, APrinterThatFailsIsReportedAndCancelPrintsNothing)
{
    PrintWindow w;
    w.ed().loadBytes(std::string("text\r\n"));
    // The folder does not exist, so writing the PDF fails.
    const QString unwritable = w.path("no such folder/out.pdf");
    {
        ScriptedPrompter p;
        p.expectPrint([&](QPrinter &printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(unwritable);
            return true;
        });
        // The message names the file that could not be written.
        p.expectMessage(QStringLiteral("Print - Tavro"), QStringLiteral("Unable to print to the file \"%1\"!").arg(unwritable),
                        Answer::Ok);
        ASSERT_TRUE(w.run("Print2"));
    }
    w.ed().setPlainText(false);
    // The same failure, now with a rich text document.
    w.ed().loadRtf("{\\rtf1 text\\par}");
    {
        ScriptedPrompter p;
        p.expectPrint([&](QPrinter &printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(unwritable);
            return true;
        });
        p.expectMessage(QStringLiteral("Print - Tavro"), QString(), Answer::Ok);
        ASSERT_TRUE(w.run("Print2"));
    }
    {
        ScriptedPrompter p;
        p.expectPrint([&](QPrinter &printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(w.pdf);
            // Returning false is the cancelled dialog: no message is expected and no file appears.
            return false;
        });
        ASSERT_TRUE(w.run("Print2"));
    }
    EXPECT_FALSE(QFile::exists(w.pdf));
}

namespace {

// Where each word starts on the page, from the PDF's own word boxes.
QMap<QString, double> wordLefts(const QString &pdf)
{
    QMap<QString, double> lefts;
    // With -bbox, pdftotext writes each word in a word element with its box; xMin is captured as
    // the word's left edge.
    const QString boxes = tool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    const QRegularExpression word(QStringLiteral("<word xMin=\"([\\d.]+)\"[^>]*>([^<]*)</word>"));
    for (auto m = word.globalMatch(boxes); m.hasNext();) {
        const QRegularExpressionMatch w = m.next();
        // A word printed twice keeps the later left edge, since insert replaces the value.
        lefts.insert(w.captured(2), w.captured(1).toDouble());
    }
    return lefts;
}

} // namespace

TEST(Print, TabsPrintAsWideAsTheEditorShowsThem)
{
    NEED_POPPLER();
    PrintWindow w;
    // A tab stop every eight columns, as in the editor.
    w.ed().loadBytes(std::string("\tTAB1\r\n1234567 COL9\r\nab\tTAB2\r\n\t\tTAB3\r\n123456781234567 COL17\r\n"));
    w.print(w.pdf);
    const QMap<QString, double> at = wordLefts(w.pdf);
    for (const char *word : {"TAB1", "COL9", "TAB2", "TAB3", "COL17", "1234567"})
        ASSERT_TRUE(at.contains(QString::fromLatin1(word))) << word << ": " << at.keys().join(' ').toStdString();
    // With a tab stop every eight columns, a tab before TAB1 or after ab reaches column 9, where
    // COL9 starts after the eight characters of "1234567 "; two tabs reach column 17, like COL17
    // after sixteen characters.
    const double left = at.value(QStringLiteral("1234567"));
    const double col9 = at.value(QStringLiteral("COL9")), col17 = at.value(QStringLiteral("COL17"));
    EXPECT_GT(col9, left);
    EXPECT_NEAR(at.value(QStringLiteral("TAB1")), col9, 1.0);
    EXPECT_NEAR(at.value(QStringLiteral("TAB2")), col9, 1.0);
    // Allows one point of difference, since the same column should give the same left edge.
    EXPECT_NEAR(at.value(QStringLiteral("TAB3")), col17, 1.0);
}

TEST(Print, OnlyTheChosenPagesArePrinted)
{
    NEED_POPPLER();
    // The plain and rich text paths are both checked with the same 300 lines.
    for (const bool rich : {false, true}) {
        PrintWindow w;
        std::string text;
        for (int i = 1; i <= 300; ++i)
            text += "Line " + std::to_string(i) + "\r\n";
        if (rich) {
            std::string rtf = "{\\rtf1\\ansi ";
            for (int i = 1; i <= 300; ++i)
                rtf += "Line " + std::to_string(i) + "\\par ";
            w.ed().setPlainText(false);
            w.ed().loadRtf(rtf + "}");
        } else {
            w.ed().loadBytes(text);
        }
        w.print(w.pdf);
        const QString all = w.path("all.pdf");
        // The full print is kept as all.pdf so the second print can reuse the pdf path.
        QFile::rename(w.pdf, all);
        auto pageText = [](const QString &pdf, int page) {
            const QString n = QString::number(page);
            return tool(QStringLiteral("pdftotext"), {QStringLiteral("-f"), n, QStringLiteral("-l"), n, pdf, QStringLiteral("-")});
        };
        ScriptedPrompter p;
        p.expectPrint([&w](QPrinter &printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(w.pdf);
            printer.setPrintRange(QPrinter::PageRange);
            // Pages 2 to 3 only, counted from 1.
            printer.setFromTo(2, 3);
            return true;
        });
        ASSERT_TRUE(w.run("Print2"));
        // The line break after the count keeps a count such as 20 from matching.
        EXPECT_TRUE(pdfInfo(w.pdf).contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n")))) << rich << pdfInfo(w.pdf).toStdString();
        // The first printed page must hold what page 2 of the full print held, so the range picks
        // pages rather than reflowing the text.
        EXPECT_EQ(words(pageText(w.pdf, 1)), words(pageText(all, 2))) << rich;
        EXPECT_EQ(words(pageText(w.pdf, 2)), words(pageText(all, 3))) << rich;
    }
}

TEST(Print, PrintSetupOffersThePrinterAndKeepsItOnlyOnOk)
{
    // The dialog the Print Setup command shows outside tests.
    PrintWindow w;
    // The form's own printer, so an accepted setup carries into later prints.
    QPrinter &printer = w.form.printing().printer();
    const QPrinter::OutputFormat before = printer.outputFormat();
    for (const bool ok : {false, true}) {
        tavro::test::onModal([ok](QWidget *d) {
            EXPECT_EQ(d->windowTitle(), QStringLiteral("Print Setup"));
            auto *printers = tavro::test::child<QComboBox>(d, "cbPrinter");
            ASSERT_GE(printers->count(), 1);
            EXPECT_NE(tavro::test::child<QPushButton>(d, "btnProperties"), nullptr);
            EXPECT_FALSE(tavro::test::child<QLabel>(d, "lblPaper")->text().isEmpty());
            // Choosing the PDF entry changes the printer only if the dialog is accepted.
            printers->setCurrentIndex(printers->findText(QStringLiteral("PDF file")));
            if (ok)
                static_cast<QDialog *>(d)->accept();
            else
                static_cast<QDialog *>(d)->reject();
        });
        // printSetup returns whether the dialog was accepted.
        EXPECT_EQ(printSetup(printer, &w.form), ok);
        EXPECT_EQ(printer.outputFormat(), ok ? QPrinter::PdfFormat : before) << ok;
    }
}
