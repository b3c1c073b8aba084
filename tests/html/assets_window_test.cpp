// Images and references, page templates and DTDs, and browser preview:
// real image files made here, the open dialog answered by the scripted prompter, and the
// preview run with a stand-in browser program that records its arguments.
#include "core/commands.h"
#include "app/tform1.h"
#include "document/documentcontroller.h"
#include "document/tmyr.h"
#include "html/logic/imagefixtures.h"
#include "html/logic/templates.h"
#include "html/previewcontroller.h"
#include "html/referencecontroller.h"
#include "html/templatecontroller.h"
#include "platform/desktop.h"
#include "platform/paths.h"
#include "support/scriptedprompter.h"
#include "support/htmlbench.h"
#include "support/shownwindow.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QImage>
#include <QMenu>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace tavro;
using tavro::test::HtmlBench;
using tavro::test::ShownWindow;
using tavro::test::ScriptedPrompter;

namespace {

// The reference and template controllers on their own, with the line-break and indent choices
// their insertions follow.
struct AssetsBench : HtmlBench {
    // Both controllers share the bench's context and insertion; templates also gets the document.
    ReferenceController references{ctx, insertion};
    TemplateController templates{ctx, document, insertion};
    // Wires both controllers before the bench is shown and any command is run.
    AssetsBench()
    {
        references.wire();
        templates.wire();
        show();
    }
};

// The whole window, where the preview meets the file commands and the options.
struct WholeWindow : ShownWindow {
    // References to the form's own document controller and command registry, so Assets reaches
    // document and commands by the same names on both roots.
    DocumentController &document{form.document()};
    CommandRegistry &commands{form.commands()};
};

// Root has to supply ed(), document and commands.
template <class Root> struct Assets : Root {
    void load(const std::string &text, std::int64_t selStart, std::int64_t selLength)
    {
        this->ed().loadBytes(text);
        this->ed().select(selStart, selLength);
    }
    std::string selected() { return this->ed().selText(); }
    // A document saved as path, holding text.
    void saved(const QString &path, const std::string &text)
    {
        // Writes the file, loads the same bytes, names the document after the path and clears the
        // modified flag, so the document counts as saved and unchanged. refresh lets command
        // states follow the new name, such as the preview commands, which depend on the file type.
        write(path, text);
        this->ed().loadBytes(text);
        this->document.SetDocumentName(path.toStdString());
        this->ed().setModified(false);
        this->commands.refresh();
    }
    static void write(const QString &path, const std::string &bytes)
    {
        // mkpath creates missing folders such as "sub" or "web site".
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        // ASSERT_TRUE leaves only write, since it returns from a void function; the caller carries
        // on.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes.data(), qint64(bytes.size()));
    }
};
using Window = Assets<WholeWindow>;
using BenchWindow = Assets<AssetsBench>;

std::string readAll(const QString &path)
{
    QFile f(path);
    // An unreadable file reads as "<missing>", so a check against expected content fails with a
    // visible value.
    return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string("<missing>");
}

} // namespace

// ---- Images and references ------------------------------------------------------------------

TEST(InsertImage, TagWithSizeRelativePathAndAltSelected)
{
    QTemporaryDir dir;
    const QString d = dir.path();
    // PNG and BMP files are saved through QImage, while GIF and JPEG bytes come from fixtures.
    ASSERT_TRUE(QImage(100, 50, QImage::Format_RGB32).save(d + "/pic.png"));
    Window::write(d + "/img/pic.gif", fixtures::gif(32, 16));
    Window::write(d + "/other/pic.gif", fixtures::gif(8, 4));
    Window::write(d + "/file.name.gif", fixtures::gif(1, 2));
    Window::write(d + "/.gif", fixtures::gif(3, 4));
    // exif.jpg and lossless.jpg expect a tag without width and height, while prog.jpg gets its
    // size.
    Window::write(d + "/exif.jpg", fixtures::bytes({0xFF, 0xD8, 0xFF, 0xE1, 0, 8}) + std::string("Exif\0\0", 6)
                                       + fixtures::jpegFrame(0xC0, 5, 6));
    Window::write(d + "/prog.jpg", fixtures::jpeg(0xC2, 640, 480));
    Window::write(d + "/lossless.jpg", fixtures::jpeg(0xC3, 640, 480));
    // A page in sub makes every image path start with "../".
    const QString top = d + "/page.htm", sub = d + "/sub/page.htm";
    struct Case {
        QString page;
        QString image;
        std::string tag;
        std::string alt;
    } cases[] = {
        {top, "pic.png", "<IMG border=\"0\" src=\"pic.png\" width=\"100\" height=\"50\" alt=\"pic\">", "pic"},
        {top, "img/pic.gif", "<IMG border=\"0\" src=\"img/pic.gif\" width=\"32\" height=\"16\" alt=\"pic\">", "pic"},
        {sub, "other/pic.gif", "<IMG border=\"0\" src=\"../other/pic.gif\" width=\"8\" height=\"4\" alt=\"pic\">", "pic"},
        {sub, "file.name.gif", "<IMG border=\"0\" src=\"../file.name.gif\" width=\"1\" height=\"2\" alt=\"file.name\">",
         "file.name"},
        {sub, ".gif", "<IMG border=\"0\" src=\"../.gif\" width=\"3\" height=\"4\" alt=\".gif\">", ".gif"},
        {top, "exif.jpg", "<IMG border=\"0\" src=\"exif.jpg\" alt=\"exif\">", "exif"},
        {top, "prog.jpg", "<IMG border=\"0\" src=\"prog.jpg\" width=\"640\" height=\"480\" alt=\"prog\">", "prog"},
        {top, "lossless.jpg", "<IMG border=\"0\" src=\"lossless.jpg\" alt=\"lossless\">", "lossless"},
    };
    // Each case opens a new window whose saved page holds "ab" with the caret between, so the tag
    // lands between the letters. The alt is the file name without its last extension:
    // "file.name.gif" gives "file.name", while ".gif", with nothing before its dot, keeps the
    // whole name.
    for (const Case &c : cases) {
        BenchWindow w;
        w.saved(c.page, "ab");
        w.ed().select(1, 0);
        ScriptedPrompter p;
        p.expectOpen(d + "/" + c.image);
        ASSERT_TRUE(w.run("mnuInsImg"));
        ASSERT_EQ(p.asked().size(), 1u);
        EXPECT_EQ(p.asked()[0].file.caption, QStringLiteral("Insert Image"));
        EXPECT_EQ(p.asked()[0].file.acceptLabel, QStringLiteral("&Insert"));
        EXPECT_EQ(w.ed().text(), "a" + c.tag + "b") << c.image.toStdString();
        EXPECT_EQ(w.selected(), c.alt);
    }
}

TEST(InsertImage, UntitledGetsAbsolutePathAndTextFileIsRefused)
{
    QTemporaryDir dir;
    const QString d = dir.path();
    Window::write(d + "/notes.txt", "just text\n");
    ASSERT_TRUE(QDir().mkpath(d + "/pics"));
    ASSERT_TRUE(QImage(4, 3, QImage::Format_RGB32).save(d + "/pics/small.bmp"));
    BenchWindow w;
    // An untitled document has no folder to be relative to, so src gets the absolute path.
    w.load("", 0, 0);
    ScriptedPrompter p;
    // The text file is refused with a message and the dialog opens again; the next answer is
    // accepted.
    p.expectOpen(d + "/notes.txt")
        .expectMessage("Insert Image - Tavro", "It could not be identified as an image !\n\nTry selecting another now !",
                       Answer::Ok)
        .expectOpen(d + "/pics/small.bmp");
    ASSERT_TRUE(w.run("mnuInsImg"));
    EXPECT_TRUE(p.allAnswered());
    // The second dialog opens where the refused file lies.
    ASSERT_EQ(p.asked().size(), 3u);
    EXPECT_EQ(p.asked()[2].file.directory, d + "/");
    EXPECT_EQ(w.ed().text(), "<IMG border=\"0\" src=\"" + (d + "/pics/small.bmp").toStdString()
                                 + "\" width=\"4\" height=\"3\" alt=\"small\">");

    // Refused, then cancelled: nothing changes.
    BenchWindow again;
    again.load("x", 1, 0);
    ScriptedPrompter q;
    // After the refusal, Cancel on the second dialog ends the command without inserting.
    q.expectOpen(d + "/notes.txt").expectMessage("Insert Image - Tavro", QString(), Answer::Ok).expectOpen(std::nullopt);
    ASSERT_TRUE(again.run("mnuInsImg"));
    EXPECT_EQ(again.ed().text(), "x");
}

TEST(InsertReferences, LocationStyleSheetAndScript)
{
    QTemporaryDir dir;
    const QString d = dir.path();
    Window::write(d + "/css/site.css", "body{}\n");
    Window::write(d + "/bin.css", std::string("\0\0\0", 3));
    Window::write(d + "/js/app.js", "var a;\n");

    BenchWindow w;
    // Bytes 9..18 are the href value "style.css". The chosen file replaces it as a path relative
    // to the page, and the new value stays selected.
    w.saved(d + "/page.htm", "<A href=\"style.css\">");
    w.ed().select(9, 9);
    ScriptedPrompter p;
    p.expectOpen(d + "/css/site.css");
    ASSERT_TRUE(w.run("mnuInsLoc"));
    EXPECT_EQ(p.asked()[0].file.filterIndex, 2);
    EXPECT_EQ(p.asked()[0].file.caption, QStringLiteral("Insert Location"));
    EXPECT_EQ(w.ed().text(), "<A href=\"css/site.css\">");
    EXPECT_EQ(w.selected(), "css/site.css");

    w.load("", 0, 0);
    ScriptedPrompter css;
    // A file of three NUL bytes is refused as a style sheet before the real file is taken.
    css.expectOpen(d + "/bin.css")
        .expectMessage("Insert a Style Sheet - Tavro",
                       "It could not be identified as a Style Sheet !\n\nTry selecting another now !", Answer::Ok)
        .expectOpen(d + "/css/site.css");
    ASSERT_TRUE(w.run("mnuInsCss"));
    EXPECT_EQ(css.asked()[0].file.caption, QStringLiteral("Insert CSS"));
    EXPECT_EQ(w.ed().text(), "<LINK href=\"css/site.css\" rel=\"stylesheet\" type=\"text/css\">");
    EXPECT_EQ(w.selected(), "css/site.css");

    // LF mode and Auto-indent: the closing tag starts on a new LF line with the same two blanks as
    // the caret's line.
    w.setChecked(QStringLiteral("mnuLf"), true);
    w.setChecked(QStringLiteral("mnuIndent"), true);
    w.load("  ", 2, 0);
    ScriptedPrompter js;
    js.expectOpen(d + "/js/app.js");
    ASSERT_TRUE(w.run("mnuInsJs"));
    EXPECT_EQ(js.asked()[0].file.caption, QStringLiteral("Insert Java Script"));
    EXPECT_EQ(js.asked()[0].file.filterIndex, 3);
    EXPECT_EQ(w.ed().text(), "  <SCRIPT language=\"JavaScript\" src=\"js/app.js\">\n  </SCRIPT>");
    EXPECT_EQ(w.selected(), "js/app.js");

    // Cancelled: the empty element stays.
    w.load("", 0, 0);
    ScriptedPrompter none;
    none.expectOpen(std::nullopt);
    ASSERT_TRUE(w.run("mnuInsJs"));
    // LF mode from above still holds, so the empty element is split by "\n".
    EXPECT_EQ(w.ed().text(), "<SCRIPT language=\"JavaScript\" src=\"\">\n</SCRIPT>");
}

// ---- Templates and DTDs ---------------------------------------------------------------------

TEST(Templates, OutlineWrapsTheSelectionInBothModes)
{
    // Two line-break modes times two outline styles. The expected text comes from PageOutline with
    // the same style, the owner name and !lf as its CR LF flag, and the whole wrapped text ends up
    // selected.
    for (bool lf : {false, true})
        for (const char *item : {"mnuNorm2", "mnuBkBkgnd2"}) {
            BenchWindow w;
            w.setChecked(lf ? QStringLiteral("mnuLf") : QStringLiteral("mnuCrlf"), true);
            w.setChecked(QStringLiteral("mnuIndent"), false);
            w.load("Hello", 0, 5);
            ASSERT_TRUE(w.run(item));
            const OutlineText o = PageOutline(HtmlSpec::Html40,
                                              item == std::string("mnuNorm2") ? OutlineStyle::Normal : OutlineStyle::Inverted,
                                              registeredOwner().toStdString(), !lf);
            const std::string whole = o.start + "Hello" + o.end;
            EXPECT_EQ(w.ed().text(), whole) << item << lf;
            EXPECT_EQ(w.selected(), whole);
            // In LF mode the text has no CR; in CR LF mode it has at least one.
            EXPECT_EQ(whole.find('\r') == std::string::npos, lf);
            EXPECT_NE(whole.find("HTML 4.0 Transitional"), std::string::npos);
        }
    // Empty CR LF document, HTML 3.2: the caret lands on the empty body line.
    BenchWindow w;
    // The cliptext group follows the HTML version and builds its 3.2 item file without a word.
    w.setChecked(QStringLiteral("mnuSpec1"), true);
    // Auto-indent is off, as in the loop above.
    w.setChecked(QStringLiteral("mnuIndent"), false);
    w.load("", 0, 0);
    ASSERT_TRUE(w.run("mnuNorm2"));
    const std::string text = w.ed().text();
    // rfind from position 0 is a starts-with test: the text opens with the 3.2 DOCTYPE line.
    EXPECT_EQ(text.rfind("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2 Final//EN\">\r\n", 0), 0u);
    // Everything from the caret on is the rest of the page, so the caret sits at the start of the
    // empty body line.
    EXPECT_EQ(text.substr(std::size_t(w.ed().selStart())), "\r\n\r\n</BODY>\r\n</HTML>\r\n");
}

TEST(Templates, DtdMenuAndLinesFollowTheSpecification)
{
    BenchWindow w;
    QMenu *html = w.frame.menu(QStringLiteral("mnuHtml"));
    // Emitting aboutToShow runs the menu's update as opening it would, setting which DTD items are
    // visible and what they read.
    emit html->aboutToShow();
    EXPECT_TRUE(w.action(QStringLiteral("d3"))->isVisible());
    EXPECT_EQ(w.action(QStringLiteral("d3"))->text(), QStringLiteral("4.0 strict.dtd"));

    struct Case {
        const char *item;
        bool lf;
        std::string body; // a document of LF lines gets LF whatever the mode
        std::string line;
    } cases[] = {
        {"d3", true, "body\r\ntext", "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\">\n"},
        {"d1", false, "body\r\ntext", "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\r\n"},
        {"e2", false, "body text", "<!DOCTYPE HTML PUBLIC \"-//W3C//ENTITIES Special//EN//HTML\">\r\n"},
        {"d1", false, "body\ntext", "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\n"},
    };
    for (const Case &c : cases) {
        w.setChecked(c.lf ? QStringLiteral("mnuLf") : QStringLiteral("mnuCrlf"), true);
        // Bytes 7..9 are selected, yet the DOCTYPE line goes before the whole text. Its break
        // follows the document's own LF lines ("body\ntext") rather than the mode.
        w.load(c.body, 7, 2);
        ASSERT_TRUE(w.run(c.item));
        EXPECT_EQ(w.ed().text(), c.line + c.body) << c.item << " in " << c.body;
    }

    // The cliptext group follows the HTML version and builds its 3.2 item file without a word.
    ASSERT_TRUE(w.run("mnuSpec1"));
    EXPECT_TRUE(w.checked(QStringLiteral("mnuSpec1")));
    EXPECT_FALSE(w.checked(QStringLiteral("mnuSpec2")));
    emit html->aboutToShow();
    EXPECT_EQ(w.action(QStringLiteral("d1"))->text(), QStringLiteral("3.2 Final"));
    for (const char *hidden : {"d2", "d3", "N39", "e1", "e2", "e3"})
        EXPECT_FALSE(w.action(QString::fromLatin1(hidden))->isVisible()) << hidden;
    w.setChecked(QStringLiteral("mnuCrlf"), true);
    w.load("x", 1, 0);
    ASSERT_TRUE(w.run("d1"));
    EXPECT_EQ(w.ed().text(), "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2 Final//EN\">\r\nx");
    // The hidden d3 no longer runs.
    EXPECT_FALSE(w.run("d3"));

    // The CSS levels exclude each other too.
    ASSERT_TRUE(w.run("mnuCssLevel1"));
    EXPECT_TRUE(w.checked(QStringLiteral("mnuCssLevel1")));
    EXPECT_FALSE(w.checked(QStringLiteral("mnuCssLevel2")));
}

TEST(Templates, NewWebPageReplacesTheDocumentAfterTheSaveQuestion)
{
    Window w;
    w.form.setChecked(QStringLiteral("mnuIndent"), false);
    w.load("old text", 0, 0);
    w.ed().setModified(true);
    ScriptedPrompter p;
    // Cancel at the save question leaves the text and its modified flag as they were.
    p.expectMessage("Save - Tavro", "Save changes to \"Untitled\"?", Answer::Cancel);
    ASSERT_TRUE(w.run("mnuNorm"));
    EXPECT_EQ(w.ed().text(), "old text");
    EXPECT_TRUE(w.ed().modified());

    p.expectMessage("Save - Tavro", "Save changes to \"Untitled\"?", Answer::No);
    // No discards the changes, and the page from NewWebPage replaces them. The document is then
    // unmodified, with no undo history.
    ASSERT_TRUE(w.run("mnuBkBkgnd"));
    const NewPageText page = NewWebPage(HtmlSpec::Html40, OutlineStyle::Inverted, registeredOwner().toStdString());
    EXPECT_EQ(w.ed().text(), page.text);
    EXPECT_EQ(w.ed().selStart(), std::int64_t(page.caret));
    EXPECT_FALSE(w.ed().modified());
    EXPECT_FALSE(w.ed().canUndo());
    EXPECT_EQ(w.form.panelText(8), QStringLiteral("WEB"));
    EXPECT_EQ(w.form.doc().FileName, "Untitled");
}

// ---- Browser preview ------------------------------------------------------------------------

namespace {

// A stand-in browser: a script that writes each argument on a line of its own to record.
QString fakeBrowser(const QString &folder, const QString &record)
{
    // The script writes its arguments to record.part and then renames it to record, so recorded()
    // never reads a half-written file.
    const QString path = folder + "/fake browser.sh";
    Window::write(path, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"" + record.toStdString()
                            + ".part\"\nmv \"" + record.toStdString() + ".part\" \"" + record.toStdString() + "\"\n");
    // The owner execute bit lets the script be started.
    QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner);
    // This script, and nothing else, may be started.
    tavro::setLauncher([path](const QString &program, const QStringList &args) {
        if (program != path) {
            ADD_FAILURE() << "unexpected launch of " << program.toStdString();
            return false;
        }
        return QProcess::startDetached(program, args);
    });
    return path;
}

// What the stand-in browser was given, once it has run.
std::string recorded(const QString &record)
{
    // The browser runs detached, so this polls up to 10 s in 20 ms steps for the record to appear;
    // on timeout readAll gives "<missing>".
    QElapsedTimer t;
    t.start();
    while (!QFile::exists(record) && t.elapsed() < 10000)
        QThread::msleep(20);
    return readAll(record);
}

// Makes the stand-in the desktop's default HTML application (TAVRO_HOME holds the lists).
void makeDefaultBrowser(const QString &browser)
{
    // Under TAVRO_HOME, a mimeapps.list names a desktop entry for text/html. That entry's Exec
    // line runs the script with the URL as %u.
    const QString home = qEnvironmentVariable("TAVRO_HOME");
    Window::write(home + "/mimeapps.list", "[Default Applications]\ntext/html=fake-browser.desktop;\n");
    Window::write(home + "/applications/fake-browser.desktop",
                  "[Desktop Entry]\nType=Application\nName=Fake\nExec=\"" + browser.toStdString() + "\" %u\n");
}

} // namespace

TEST(Preview, ExternalBrowserGetsFileOrPreviewPath)
{
    QTemporaryDir dir;
    const QString d = dir.path();
    const QString record = d + "/args.txt";
    Window w;
    // The script is the designated external browser.
    w.form.settings().designatedBrowser = fakeBrowser(d, record).toStdString();

    // Untitled: the preview file in the data folder, never saved before.
    w.load("<P>draft</P>", 0, 0);
    ASSERT_TRUE(w.run("mnuSBNExternal"));
    // An untitled document is previewed from tvr_~0.htm in the data folder, which is passed as a
    // plain path and holds the editor's text.
    const QString untitledPreview = dataFolder() + "/tvr_~0.htm";
    EXPECT_EQ(recorded(record), untitledPreview.toStdString() + "\n");
    EXPECT_EQ(readAll(untitledPreview), "<P>draft</P>");
    // Removing the record lets the next recorded() wait for a new run.
    QFile::remove(record);

    // Saved and unchanged: the document's own file as a URL.
    const QString page = d + "/web site/page.htm";
    w.saved(page, "<P>saved</P>");
    ASSERT_TRUE(w.run("mnuSBNExternal"));
    // Saved and unchanged, the page itself goes as a fully encoded file URL, so the blank in "web
    // site" becomes %20 and the argument has no blank.
    EXPECT_EQ(recorded(record), QUrl::fromLocalFile(page).toString(QUrl::FullyEncoded).toStdString() + "\n");
    EXPECT_EQ(recorded(record).find(' '), std::string::npos);
    QFile::remove(record);

    // Modified: the preview file beside it, with the editor's text; New deletes it again.
    w.ed().replaceSelection("<B>new</B>");
    ASSERT_TRUE(w.ed().modified());
    ASSERT_TRUE(w.run("mnuSBNExternal"));
    EXPECT_EQ(recorded(record), (d + "/web site/tvr_~0.htm\n").toStdString());
    EXPECT_EQ(readAll(d + "/web site/tvr_~0.htm"), "<B>new</B><P>saved</P>");
    EXPECT_EQ(readAll(page), "<P>saved</P>");
    ScriptedPrompter p;
    p.expectMessage("Save - Tavro", "Save changes to \"page.htm\"?", Answer::No);
    // New, after No to the save question, deletes the preview file.
    ASSERT_TRUE(w.run("New"));
    EXPECT_FALSE(QFile::exists(d + "/web site/tvr_~0.htm"));
}

TEST(Preview, DefaultBrowserIsTheDesktopsHtmlApplication)
{
    QTemporaryDir dir;
    const QString d = dir.path();
    const QString record = d + "/args.txt";
    const QString page = d + "/page.htm";
    Window w;
    w.saved(page, "<P>x</P>");

    // No HTML application: the association message, nothing written.
    ScriptedPrompter p;
    p.expectMessage("Tavro 1.22",
                    "HTML Documents are not currently associated with the Netscape or the Internet Explorer or with "
                    "the Opera!\n\nCheck out the association or select an external browser via \"More Options...\" "
                    "menu item.",
                    Answer::Ok);
    w.ed().setModified(true);
    // With no text/html application the message appears, and no preview file is written even
    // though the document is modified.
    ASSERT_TRUE(w.run("mnuSBNDefault"));
    EXPECT_TRUE(p.allAnswered());
    EXPECT_FALSE(QFile::exists(d + "/tvr_~0.htm"));

    // Once the script is the default HTML application, the modified document goes to it as the
    // file URL of tvr_~0.htm beside the page.
    makeDefaultBrowser(fakeBrowser(d, record));
    ASSERT_TRUE(w.run("mnuSBNDefault"));
    EXPECT_EQ(recorded(record), QUrl::fromLocalFile(d + "/tvr_~0.htm").toString(QUrl::FullyEncoded).toStdString() + "\n");
    QFile::remove(record);
    w.ed().setModified(false);
    // The toolbar button with an unmodified document sends the page's own URL.
    w.form.action(QStringLiteral("bthBrowser"))->trigger();
    EXPECT_EQ(recorded(record), QUrl::fromLocalFile(page).toString(QUrl::FullyEncoded).toStdString() + "\n");
}

TEST(Preview, CopyIsNoMoreReadableThanTheDocumentAndNeverWrittenThroughALink)
{
    QTemporaryDir dir;
    const QString d = dir.path();
    const std::string page = (d + "/page.htm").toStdString(), preview = (d + "/tvr_~0.htm").toStdString();
    const std::string victim = (d + "/victim.txt").toStdString();
    const QString record = d + "/args.txt";
    Window w;
    w.form.settings().designatedBrowser = fakeBrowser(d, record).toStdString();
    w.saved(d + "/page.htm", "<P>private</P>");
    Window::write(d + "/victim.txt", "keep me");
    // Planted where the preview goes, by anyone who may write the folder.
    ASSERT_EQ(::symlink(victim.c_str(), preview.c_str()), 0);
    w.ed().replaceSelection("<B>new</B>");
    // For each mode of the page, the preview has to end up a regular file, not the link. It must
    // carry exactly the page's permission bits and the editor's text, and victim.txt keeps "keep
    // me" after all four runs.
    for (const mode_t mode : {mode_t(0600), mode_t(0640), mode_t(0604), mode_t(0644)}) {
        ::chmod(page.c_str(), mode);
        QFile::remove(record);
        ASSERT_TRUE(w.run("mnuSBNExternal"));
        EXPECT_EQ(recorded(record), preview + "\n");
        struct stat st;
        ASSERT_EQ(::lstat(preview.c_str(), &st), 0);
        EXPECT_TRUE(S_ISREG(st.st_mode));
        EXPECT_EQ(st.st_mode & 07777, mode);
        EXPECT_EQ(readAll(QString::fromStdString(preview)), "<B>new</B><P>private</P>");
    }
    EXPECT_EQ(readAll(d + "/victim.txt"), "keep me");
}

TEST(Preview, NoExternalBrowserOffersTheOptionsAndHintNamesTheBrowser)
{
    Window w;
    // This value lists no external browser, so the preview command asks whether to open the
    // options instead.
    w.form.settings().designatedBrowser = "( none : default )";
    ScriptedPrompter p;
    p.expectMessage("View in external browser - Tavro",
                    "No external browser is listed on the browser list.It can be done through the 'More Options' "
                    "dialog box.Shall I bring it up now to designate external browsers for HTML?",
                    Answer::No);
    // No declines the options, and nothing is written to the data folder.
    ASSERT_TRUE(w.run("mnuSBNExternal"));
    EXPECT_TRUE(p.allAnswered());
    EXPECT_FALSE(QFile::exists(dataFolder() + "/tvr_~0.htm"));

    // A document on disk that is not browsable cannot be previewed.
    QTemporaryDir dir;
    // A saved .txt document disables both the default-browser command and the toolbar button.
    w.saved(dir.path() + "/notes.txt", "x");
    EXPECT_FALSE(w.form.commands().isEnabled(QStringLiteral("mnuSBNDefault")));
    EXPECT_FALSE(w.form.action(QStringLiteral("bthBrowser"))->isEnabled());
}
