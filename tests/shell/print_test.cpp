// Printing to a PDF file through the print command: the text as the editor shows it, black
// whatever the editor's colours, the job titled with the document's name, page setup carried
// into the print, failures reported.
#include "document/documentstate.h"
#include "document/tmyr.h"
#include "shell/printcontroller.h"
#include "support/scriptedprompter.h"
#include "support/shownwindow.h"

#include <QFileInfo>
#include <QImage>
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

struct PrintWindow : TempFolder, tavro::test::ShownWindow {
    QString pdf = path("out.pdf");

    // Runs File > Print, answering the print dialog with PDF output to `to`.
    void print(const QString &to)
    {
        ScriptedPrompter p;
        p.expectPrint([to](QPrinter &printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(to);
            return true;
        });
        ASSERT_TRUE(run("Print2"));
        ASSERT_EQ(p.asked().size(), 1u);
        EXPECT_EQ(p.asked()[0].text, QFileInfo(QString::fromStdString(form.doc().FileName)).fileName())
            << "the dialog proposes a PDF named after the document";
    }
};

QString tool(const QString &program, const QStringList &args)
{
    if (QStandardPaths::findExecutable(program).isEmpty())
        return QString();
    QProcess p;
    p.start(program, args);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

#define NEED_POPPLER()                                                                                               \
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())                                        \
    GTEST_SKIP() << "pdftotext (poppler-utils) is not installed"

QString pdfText(const QString &pdf) { return tool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")}); }
QString pdfInfo(const QString &pdf) { return tool(QStringLiteral("pdfinfo"), {pdf}); }

// The words of a text, whatever the spacing and the page breaks.
QStringList words(const QString &text) { return text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts); }

// The first page rendered: every pixel a grey between black and white, and some of them dark.
void expectBlackOnWhite(const QString &pdf, const QString &folder)
{
    const QString prefix = folder + QStringLiteral("/page");
    tool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-f"), QStringLiteral("1"),
                                      QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-png"), pdf, prefix});
    QImage page;
    for (const char *suffix : {"-1.png", "-01.png", "-001.png"})
        if (page.load(prefix + QLatin1String(suffix)))
            break;
    ASSERT_FALSE(page.isNull());
    int dark = 0, coloured = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QRgb c = page.pixel(x, y);
            if (qAbs(qRed(c) - qGreen(c)) > 8 || qAbs(qGreen(c) - qBlue(c)) > 8)
                ++coloured;
            if (qGray(c) < 100)
                ++dark;
        }
    EXPECT_EQ(coloured, 0);
    EXPECT_GT(dark, 20);
}

} // namespace

TEST(Print, PlainDocumentPrintsItsTextInBlackWithTheDocumentsName)
{
    NEED_POPPLER();
    PrintWindow w;
    w.form.doc().FileName = w.path("report one.txt").toStdString();
    w.ed().loadBytes(std::string("First line of the report\r\nSecond line: d\xc3\xa9j\xc3\xa0 vu\n\tTabbed\rLast line\r\n"));
    // Yellow on navy in the editor; the paper gets black on white.
    w.ed().setTextColor(Qt::yellow);
    w.ed().setBackground(QColor(0, 0, 128));
    w.print(w.pdf);
    EXPECT_EQ(words(pdfText(w.pdf)), words(QStringLiteral("First line of the report Second line: déjà vu Tabbed Last line")));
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
        p.expectPageSetup([](QPrinter &printer) { return printer.setPageOrientation(QPageLayout::Landscape); });
        ASSERT_TRUE(w.run("PrintSetup1"));
    }
    w.print(w.pdf);
    const QString info = pdfInfo(w.pdf);
    const QRegularExpressionMatch pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    ASSERT_TRUE(pages.hasMatch()) << info.toStdString();
    EXPECT_GT(pages.captured(1).toInt(), 3);
    const QRegularExpressionMatch size = QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+)")).match(info);
    ASSERT_TRUE(size.hasMatch());
    EXPECT_GT(size.captured(1).toDouble(), size.captured(2).toDouble()) << "landscape, as set up";
    const QStringList printed = words(pdfText(w.pdf));
    EXPECT_EQ(printed.count(QStringLiteral("Line")), 300);
    EXPECT_TRUE(printed.contains(QStringLiteral("300")));
}

TEST(Print, RtfDocumentPrintsItsTextInBlack)
{
    NEED_POPPLER();
    PrintWindow w;
    w.form.doc().FileName = w.path("letter.rtf").toStdString();
    w.ed().setPlainText(false);
    w.ed().loadRtf("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs24 Dear {\\b reader},\\par This is {\\i printed} text.\\par}");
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
    const QString unwritable = w.path("no such folder/out.pdf");
    {
        ScriptedPrompter p;
        p.expectPrint([&](QPrinter &printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(unwritable);
            return true;
        });
        p.expectMessage(QStringLiteral("Print - Tavro"), QStringLiteral("Unable to print to the file \"%1\"!").arg(unwritable),
                        Answer::Ok);
        ASSERT_TRUE(w.run("Print2"));
    }
    w.ed().setPlainText(false);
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
            return false;
        });
        ASSERT_TRUE(w.run("Print2"));
    }
    EXPECT_FALSE(QFile::exists(w.pdf));
}
