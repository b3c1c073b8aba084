// Syntax colouring and line numbers in the window: the lexer follows the document's kind, styles
// only what is shown, never changes a byte, and the View items keep their settings.
#include "app/settingscontroller.h"
#include "core/logic/inifile.h"
#include "document/documentcontroller.h"
#include "document/filecontroller.h"
#include "platform/desktop.h"
#include "platform/paths.h"
#include "support/shownwindow.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QFile>
#include <QStatusTipEvent>
#include <QTest>
#include <gtest/gtest.h>

#include <string>

using namespace tavro;
using namespace tavro::test;

namespace {

// ASSERT_TRUE in a void helper returns from the helper only, so a failed open leaves the calling
// test running with no file written.
void writeFile(const QString &path, const std::string &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

std::string readFile(const QString &path)
{
    QFile f(path);
    // An unopenable file yields an empty string, so the comparison with kPage fails instead of the
    // test aborting.
    return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
}

// The path is converted to the local 8-bit file-name encoding, the byte form passed to
// OpenDocument.
std::string local(const QString &path) { return QFile::encodeName(path).toStdString(); }

// Every line ends in CRLF, so the byte-for-byte save check also covers line ends. The page mixes a
// doctype, attributes, CSS in a style block, JavaScript in a script block, an HTML comment, an
// entity and braces in body text.
const std::string kPage =
    "<!DOCTYPE html>\r\n"
    "<html lang=\"en\">\r\n"
    "<head>\r\n"
    "<style type=\"text/css\">\r\n"
    "p.note { color: red; /* soft */ }\r\n"
    "h1 {\r\n"
    "  margin: 0;\r\n"
    "}\r\n"
    "</style>\r\n"
    "<script>\r\n"
    "var answer = 42; // why\r\n"
    "const s = 'text';\r\n"
    "</script>\r\n"
    "</head>\r\n"
    "<body><!-- note -->Fish &amp; chips {not css}</body>\r\n"
    "</html>\r\n";

} // namespace

TEST(ColouringWindow, HtmlWithStyleAndScriptGetsItsRolesAndSavesTheSameBytes)
{
    FilesWindow w;
    const QString path = w.path("page.html");
    writeFile(path, kPage);
    ASSERT_TRUE(w.form.files().OpenDocument(local(path)));
    EXPECT_EQ(w.ed().colouring(), Colouring::Html);

    // The n-th byte of the first occurrence of `what` after `after`.
    auto at = [](const std::string &what, const std::string &after = {}, std::size_t n = 0) {
        // find runs twice: first to locate `after`, then `what` from there, with n stepping into
        // the match. For example, n = 1 on the quoted en skips the opening quote and lands on the
        // e.
        const std::size_t from = after.empty() ? 0 : kPage.find(after);
        return static_cast<std::int64_t>(kPage.find(what, from) + n);
    };
    const struct {
        std::int64_t pos;
        SyntaxRole role;
        const char *what;
    } cases[] = {
        {at("html lang", "", 1), SyntaxRole::Tag, "html tag"},
        {at("lang"), SyntaxRole::Attribute, "attribute"},
        {at("\"en\"", "", 1), SyntaxRole::Value, "attribute value"},
        {at("DOCTYPE"), SyntaxRole::Special, "doctype"},
        {at("p.note"), SyntaxRole::Tag, "CSS selector"},
        {at("color"), SyntaxRole::Attribute, "CSS property"},
        {at("red"), SyntaxRole::Value, "CSS value"},
        {at("soft"), SyntaxRole::Comment, "CSS comment"},
        {at("margin"), SyntaxRole::Attribute, "CSS property on a later line"},
        {at("var"), SyntaxRole::Keyword, "JavaScript keyword"},
        {at("42"), SyntaxRole::Number, "JavaScript number"},
        {at("why"), SyntaxRole::Comment, "JavaScript comment"},
        {at("'text'", "", 1), SyntaxRole::Value, "JavaScript string"},
        {at("note -->"), SyntaxRole::Comment, "HTML comment"},
        {at("amp;", "", 0), SyntaxRole::Entity, "entity"},
        {at("chips"), SyntaxRole::Text, "body text"},
        {at("not css"), SyntaxRole::Text, "braces in body text"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(w.ed().roleAt(c.pos), c.role) << c.what << " at " << c.pos;

    // Typing inside the style block restyles from its line, which starts inside the CSS.
    const std::string added = "  padding: 1px;\r\n";
    // Inserting a whole line at position P pushes the margin line down. P + 2 is now "padding", P
    // + 11 is the 1 of "1px", and the old margin sits at P plus the inserted length plus 2.
    w.ed().replaceRange(at("  margin"), 0, added);
    EXPECT_EQ(w.ed().roleAt(at("  margin") + 2), SyntaxRole::Attribute);
    EXPECT_EQ(w.ed().roleAt(at("  margin") + 11), SyntaxRole::Value);
    EXPECT_EQ(w.ed().roleAt(at("  margin") + static_cast<std::int64_t>(added.size()) + 2), SyntaxRole::Attribute);
    // The inserted line is taken out again, so the editor holds exactly kPage before the save
    // check.
    w.ed().replaceRange(at("  margin"), static_cast<std::int64_t>(added.size()), "");

    // The document is marked modified so the save has something to write. The file must then match
    // kPage byte for byte, showing that colouring changed no text.
    w.ed().setModified(true);
    ASSERT_TRUE(w.form.files().SaveClick());
    EXPECT_EQ(readFile(path), kPage);

    // Other kinds get their own lexer, plain text none, and RTF mode never any.
    const struct {
        const char *name;
        std::string text;
        std::int64_t pos;
        Colouring mode;
        SyntaxRole role;
    } kinds[] = {
        {"site.css", "a { color: blue; }", 4, Colouring::Css, SyntaxRole::Attribute},
        {"app.js", "function f() { return 1; }", 0, Colouring::JavaScript, SyntaxRole::Keyword},
        {"feed.xml", "<feed a=\"1\"/>", 1, Colouring::Xml, SyntaxRole::Tag},
        {"notes.txt", "<p>not a tag</p>", 1, Colouring::None, SyntaxRole::Text},
    };
    // Each file opens in the same window, so the lexer is chosen afresh on every open from the
    // file's kind. The .txt case shows a tag-like byte staying plain text.
    for (const auto &k : kinds) {
        const QString file = w.path(k.name);
        writeFile(file, k.text);
        ASSERT_TRUE(w.form.files().OpenDocument(local(file)));
        EXPECT_EQ(w.ed().colouring(), k.mode) << k.name;
        EXPECT_EQ(w.ed().roleAt(k.pos), k.role) << k.name;
    }
    ASSERT_TRUE(w.form.files().OpenDocument(local(path)));
    // Rich mode drops colouring, and going back to plain mode brings the HTML lexer back.
    w.form.document().SwitchToRichMode();
    EXPECT_EQ(w.ed().colouring(), Colouring::None);
    w.form.document().SwitchToPlainMode();
    EXPECT_EQ(w.ed().colouring(), Colouring::Html);
}

TEST(ColouringWindow, ABigDocumentIsStyledOnlyWhereItIsShown)
{
    FilesWindow w;
    const QString path = w.path("big.html");
    std::string big;
    const std::string block = "<div class=\"row\"><style>p { color: red; }</style><script>var x = 1;</script>text</div>\n";
    // The block is repeated until the text reaches 30 MiB, that is 30 << 20 bytes.
    while (big.size() < (30u << 20))
        big += block;
    writeFile(path, big);
    ASSERT_TRUE(w.form.files().OpenDocument(local(path)));
    ASSERT_EQ(w.ed().colouring(), Colouring::Html);
    // Processing events and repainting the viewport styles the visible part. styledEnd must then
    // be past 0 but under 1 MiB, far short of the document's end.
    QApplication::processEvents();
    w.ed().plainEditor()->viewport()->repaint();
    EXPECT_GT(w.ed().styledEnd(), 0);
    EXPECT_LT(w.ed().styledEnd(), 1 << 20);
    // Farther down it is styled when asked for, as it would be when scrolled to.
    const std::int64_t last = static_cast<std::int64_t>(big.rfind("var"));
    EXPECT_EQ(w.ed().roleAt(last), SyntaxRole::Keyword);
}

TEST(ColouringWindow, ALineTooLongToRestyleSwitchesColouringOffAndSaysSo)
{
    FilesWindow w;
    const QString path = w.path("one-line.html");
    // The single line holds kColouringLineLimit + 10 x's between tags, which is over the limit, so
    // colouring is off from the moment the file opens.
    writeFile(path, "<p>" + std::string(kColouringLineLimit + 10, 'x') + "</p>\n");
    ASSERT_TRUE(w.form.files().OpenDocument(local(path)));
    EXPECT_EQ(w.ed().colouring(), Colouring::None);
    QApplication::processEvents();
    // Status panel 1 carries the notice.
    const QString notice = w.form.panelText(1);
    EXPECT_TRUE(notice.contains(QStringLiteral("Syntax colouring is off"))) << notice.toStdString();
    // Hints the pointer raises as the window appears pass; the notice stays until a key is pressed.
    const auto tip = [&](const QString &text) {
        QStatusTipEvent e(text);
        QApplication::sendEvent(&w.form, &e);
        return w.form.panelText(1);
    };
    // A non-empty hint is shown with a leading space. While the notice stands, an empty hint or a
    // later hint does not replace it.
    EXPECT_EQ(tip(QStringLiteral("Open a file")), QStringLiteral(" Open a file"));
    EXPECT_EQ(tip(QString()), notice);
    EXPECT_EQ(tip(QStringLiteral("Ready for action")), notice);
    // A key press in the editor ends the notice. The panel then shows the last non-empty hint
    // sent, not the empty one just sent.
    QTest::keyClick(w.ed().plainEditor(), Qt::Key_Right);
    EXPECT_EQ(tip(QString()), QStringLiteral(" Ready for action"));
}

TEST(ColouringWindow, AnEditThatMakesALineTooLongSwitchesColouringOff)
{
    FilesWindow w;
    const QString path = w.path("page.html");
    writeFile(path, kPage);
    ASSERT_TRUE(w.form.files().OpenDocument(local(path)));
    ASSERT_EQ(w.ed().colouring(), Colouring::Html);
    // Lines that stay short keep the colours, however much is put in.
    std::string lines;
    // Twice the line limit's worth of short lines keeps the colours, showing that only one line's
    // length counts, not the total size.
    while (lines.size() < std::size_t(kColouringLineLimit) * 2)
        lines += "<p>short</p>\n";
    w.ed().replaceSelection(lines);
    EXPECT_EQ(w.ed().colouring(), Colouring::Html);
    // Inserting kColouringLineLimit x's makes the line at the selection at least the limit long.
    // Events are processed before the check, so the switch-off and its notice have taken effect.
    w.ed().replaceSelection(std::string(kColouringLineLimit, 'x'));
    QApplication::processEvents();
    EXPECT_EQ(w.ed().colouring(), Colouring::None);
    EXPECT_TRUE(w.form.panelText(1).contains(QStringLiteral("Syntax colouring is off"))) << w.form.panelText(1).toStdString();
}

TEST(ColouringWindow, ViewItemsSwitchColouringAndLineNumbersAndAreKept)
{
    {
        FilesWindow w;
        // A fresh window starts with colouring on and line numbers off, with a zero-width margin.
        EXPECT_TRUE(w.form.checked(QStringLiteral("mnuSyntaxColouring")));
        EXPECT_FALSE(w.form.checked(QStringLiteral("mnuLineNumbers")));
        EXPECT_EQ(w.ed().lineNumberWidth(), 0);
        const QString path = w.path("page.htm");
        writeFile(path, kPage);
        ASSERT_TRUE(w.form.files().OpenDocument(local(path)));

        const std::int64_t tag = static_cast<std::int64_t>(kPage.find("<head>") + 1);
        EXPECT_EQ(w.ed().roleAt(tag), SyntaxRole::Tag);
        ASSERT_TRUE(w.run("mnuSyntaxColouring"));
        EXPECT_EQ(w.ed().colouring(), Colouring::None);
        EXPECT_EQ(w.ed().roleAt(tag), SyntaxRole::Text);
        EXPECT_FALSE(w.form.checked(QStringLiteral("mnuSyntaxColouring")));
        // Back on, the text already shown is styled again.
        ASSERT_TRUE(w.run("mnuSyntaxColouring"));
        EXPECT_EQ(w.ed().roleAt(tag), SyntaxRole::Tag);
        // Colouring goes off a third time before line numbers go on, so the saved file later holds
        // SyntaxColouring 0.
        ASSERT_TRUE(w.run("mnuSyntaxColouring"));
        ASSERT_TRUE(w.run("mnuLineNumbers"));
        EXPECT_TRUE(w.form.checked(QStringLiteral("mnuLineNumbers")));

        // The margin is wide enough for four digits and widens only past 9999 lines.
        const int narrow = w.ed().lineNumberWidth();
        EXPECT_GT(narrow, 0);
        std::string lines;
        // 9998 lines ending in a newline make 9999 lines, counting the empty last one, and the
        // margin width must not change. Appending two more lines makes 10001 lines, which need
        // five digits, so the margin widens.
        for (int i = 0; i < 9998; ++i)
            lines += "x\n";
        w.ed().loadBytes(lines);
        QApplication::processEvents();
        EXPECT_EQ(w.ed().lineNumberWidth(), narrow);
        w.ed().setCaret(TmyR::kEnd);
        w.ed().replaceSelection("y\nz\n");
        QApplication::processEvents();
        EXPECT_GT(w.ed().lineNumberWidth(), narrow);
        w.ed().setModified(false);
        w.form.settingsFile().SaveSettings();
        const IniFile ini = IniFile::load(QFile::encodeName(settingsFilePath()).toStdString());
        // value_or gives "?" when a key is missing, so an absent key fails the comparison instead
        // of passing unnoticed.
        EXPECT_EQ(ini.get("Tavro", "SyntaxColouring").value_or("?"), "0");
        EXPECT_EQ(ini.get("Tavro", "LineNumbers").value_or("?"), "1");
    }
    // A window made after the first has been destroyed reads the kept settings back.
    ShownWindow again;
    EXPECT_FALSE(again.form.checked(QStringLiteral("mnuSyntaxColouring")));
    EXPECT_TRUE(again.form.checked(QStringLiteral("mnuLineNumbers")));
    EXPECT_GT(again.ed().lineNumberWidth(), 0);
}

// The editor's default colours on a light and on a dark desktop palette: the window colour as its
// background and text that reads on it, also after the theme changes under a running window.
TEST(ColouringWindow, DefaultColoursFollowTheDesktopPaletteAndStayReadable)
{
    const QPalette before = QApplication::palette();
    // Restore's destructor resets the application palette when the test ends, even after a failed
    // ASSERT, so later tests see the original palette.
    struct Restore {
        QPalette p;
        ~Restore() { QApplication::setPalette(p); }
    } restore{before};
    // themed changes only Base, Text and WindowText in the Active and Inactive groups of the
    // original palette.
    auto themed = [&](const QColor &base, const QColor &text) {
        QPalette p = before;
        for (auto group : {QPalette::Active, QPalette::Inactive})
            p.setColor(group, QPalette::Base, base), p.setColor(group, QPalette::Text, text),
                p.setColor(group, QPalette::WindowText, text);
        return p;
    };
    const QPalette light = themed(QColor(0xFF, 0xFF, 0xFF), QColor(0x20, 0x20, 0x20));
    const QPalette dark = themed(QColor(0x24, 0x24, 0x24), QColor(0xEE, 0xEE, 0xEE));
    auto contrast = [](TmyR &ed) { return ContrastRatio(codeFromColor(ed.textColor()), codeFromColor(ed.background())); };

    QApplication::setPalette(dark);
    ShownWindow w;
    // On the dark palette, the editor takes Base as its background and the palette's text colour
    // as its text.
    EXPECT_EQ(w.ed().background(), QColor(0x24, 0x24, 0x24));
    EXPECT_GE(contrast(w.ed()), 4.5);
    EXPECT_EQ(w.ed().textColor(), QColor(0xEE, 0xEE, 0xEE));

    // Changing the palette under the running window must restyle the editor. Here the text falls
    // back to the stored black, which still meets the 4.5 contrast check on white.
    QApplication::setPalette(light);
    QApplication::processEvents();
    EXPECT_EQ(w.ed().background(), QColor(0xFF, 0xFF, 0xFF));
    EXPECT_GE(contrast(w.ed()), 4.5);
    EXPECT_EQ(w.ed().textColor(), QColor(Qt::black)); // the stored default, readable here

    // Colours the user chose both stay as chosen.
    w.form.document().SetEditorColors({RgbCode(0x80, 0x80, 0x80), RgbCode(0x90, 0x90, 0x90)});
    EXPECT_EQ(w.ed().textColor(), QColor(0x90, 0x90, 0x90));
}
