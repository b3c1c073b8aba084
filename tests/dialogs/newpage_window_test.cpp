// The new page generator from New Outline and New Web Page, Customized: colours typed or picked
// and seen in the preview, a background image, Build and OK, the caret in the page's body.
#include "dialogs/logic/newpage.h"
#include "dialogs/tfrmcustomize.h"
#include "platform/desktop.h"
#include "support/markedwindow.h"
#include "support/modaldialog.h"
#include "support/scriptedprompter.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace tavro;
using tavro::test::child;
using tavro::test::MarkedWindow;
using tavro::test::onModal;
using tavro::test::ScriptedPrompter;

namespace {

// The page the dialog should build from its pre-filled fields. The author comes from
// registeredOwner(), as the dialog's author edit shows, and only the text colour can be changed.
// The breaks are CRLF, as BuildNewPage gives them.
std::string defaultPage(const char *text = "000000")
{
    NewPageOptions o;
    o.authorText = registeredOwner().toStdString();
    o.colors[kText] = text;
    return BuildNewPage(o, HtmlSpec::Html40);
}

// Sends real key presses at the given cursor position, so the edit's overwrite handling runs.
// setText instead acts like a paste and is settled as a whole.
void type(QLineEdit *e, int at, const char *keys)
{
    e->setFocus();
    e->setCursorPosition(at);
    QTest::keyClicks(e, QString::fromLatin1(keys));
}

} // namespace

TEST(NewPageGenerator, ColoursPreviewBuildAndTheCaretInTheBody)
{
    // Indent off and CRLF on, so the inserted text matches defaultPage byte for byte. The '|' in
    // the loaded text marks the caret and is not kept as text.
    MarkedWindow w;
    w.form.setChecked(QStringLiteral("mnuIndent"), false);
    w.form.setChecked(QStringLiteral("mnuCrlf"), true);
    w.load("|");
    ScriptedPrompter p;
    // Answers the colour dialog that the link swatch opens below.
    p.expectColor(QColor(0x12, 0x34, 0x56));
    onModal([](QWidget *d) {
        auto *dialog = static_cast<TfrmCustomize *>(d);
        EXPECT_EQ(child<QLabel>(d, "lblTitle")->text(), QStringLiteral("New Page Generator"));
        EXPECT_EQ(child<QLineEdit>(d, "edtTitle")->text(), QStringLiteral("New Page"));
        EXPECT_EQ(child<QLineEdit>(d, "edtAuthor")->text(), registeredOwner());
        EXPECT_EQ(child<QComboBox>(d, "cbCtype")->currentText(), QStringLiteral("text/html; charset=ISO-8859-1"));
        auto *ok = child<QPushButton>(d, "btnOK");
        auto *def = child<QPushButton>(d, "btnDefault");
        // OK stays disabled until Build runs. Reset to Default stays hidden while the colours are
        // the defaults. Build is the default button, so Return builds.
        EXPECT_FALSE(ok->isEnabled());
        EXPECT_FALSE(def->isVisible());
        EXPECT_TRUE(child<QPushButton>(d, "btnBuild")->isDefault());

        // Typed digits overwrite; the preview, the swatch and the label follow at once.
        auto *text = child<QLineEdit>(d, "edtText");
        // Typing "f8" from position 0 overwrites the first two digits and upper-cases them, giving
        // F80000.
        type(text, 0, "f8");
        EXPECT_EQ(text->text(), QStringLiteral("F80000"));
        EXPECT_EQ(dialog->preview()->color(kText), QColor(0xF8, 0, 0));
        EXPECT_EQ(dialog->preview()->label(kText)->palette().color(QPalette::WindowText), QColor(0xF8, 0, 0));
        EXPECT_EQ(child<QLabel>(d, "lblText")->palette().color(QPalette::WindowText), QColor(0xF8, 0, 0));
        EXPECT_TRUE(def->isVisible());
        // Backspace, Delete and non-hex letters cannot change the length or put in non-digits, so
        // the text stays F80000.
        QTest::keyClick(text, Qt::Key_Backspace);
        QTest::keyClick(text, Qt::Key_Delete);
        QTest::keyClicks(text, QStringLiteral("xyz"));
        EXPECT_EQ(text->text(), QStringLiteral("F80000"));

        // Pasted texts settle to six digits.
        auto *back = child<QLineEdit>(d, "edtBclr");
        back->setText(QStringLiteral("ABC"));
        EXPECT_EQ(back->text(), QStringLiteral("ABC000"));
        back->setText(QString());
        // Clearing the edit settles to 000000, so the background turns black and the preview shows
        // black at pixel (2, 2).
        EXPECT_EQ(back->text(), QStringLiteral("000000"));
        EXPECT_EQ(dialog->preview()->grab().toImage().pixelColor(2, 2), QColor(Qt::black));

        // A picked colour reaches the edit.
        QTest::mouseClick(child<QWidget>(d, "spLink"), Qt::LeftButton);
        EXPECT_EQ(child<QLineEdit>(d, "edtLink")->text(), QStringLiteral("123456"));

        // Reset to Default puts back the five colours only.
        child<QLineEdit>(d, "edtTitle")->setText(QStringLiteral("Kept"));
        // Reset restores the five colours only: the changed title is kept, and the button hides
        // again. The title and the F8 text colour are then put back, so the built page equals
        // defaultPage("F80000").
        def->click();
        EXPECT_EQ(back->text(), QStringLiteral("FFFFFF"));
        EXPECT_EQ(child<QLineEdit>(d, "edtLink")->text(), QStringLiteral("0000FF"));
        EXPECT_EQ(child<QLineEdit>(d, "edtTitle")->text(), QStringLiteral("Kept"));
        EXPECT_FALSE(def->isVisible());
        child<QLineEdit>(d, "edtTitle")->setText(QStringLiteral("New Page"));
        type(text, 0, "F8");

        child<QPushButton>(d, "btnBuild")->click();
        EXPECT_TRUE(ok->isEnabled());
        child<QPushButton>(d, "btnPreview")->click();
        EXPECT_FALSE(ok->isEnabled()); // a new Build is needed
        // Return runs Build, and the result memo appears holding the page with LF breaks only.
        QTest::keyClick(d, Qt::Key_Return);
        auto *result = child<QPlainTextEdit>(d, "memResult");
        EXPECT_TRUE(result->isVisible());
        EXPECT_EQ(result->toPlainText().toStdString(), [] {
            std::string page = defaultPage("F80000");
            std::string lf;
            for (char c : page)
                if (c != '\r')
                    lf += c;
            return lf;
        }());
        child<QPushButton>(d, "btnCopy2")->click();
        EXPECT_EQ(QApplication::clipboard()->text(), result->toPlainText());
        // The second Return accepts the dialog, as the inserted text below shows.
        QTest::keyClick(d, Qt::Key_Return);
    });
    ASSERT_TRUE(w.run("mnuOutlineMe"));
    const std::string page = defaultPage("F80000");
    // The inserted page keeps CRLF breaks, because CRLF mode is on.
    EXPECT_EQ(w.ed().text(), page);
    // The middle of the body's three empty lines.
    EXPECT_EQ(w.ed().selStart(), std::int64_t(page.find("</BODY>") - 4));
    // Running the command turns the indent and HFrame modes on.
    EXPECT_TRUE(w.form.checked(QStringLiteral("mnuIndent")));
    EXPECT_TRUE(w.form.checked(QStringLiteral("mnuHFrame")));
    // The whole insertion is one undo step, and nothing is left to undo after it.
    w.ed().undo();
    EXPECT_EQ(w.ed().text(), "");
    EXPECT_FALSE(w.ed().canUndo());
    EXPECT_TRUE(p.allAnswered());
}

// The document is saved as pages/index.htm and the image sits in the sibling img folder. The
// chosen file must therefore be written relative to the document's folder, as ../img/bg.bmp.
TEST(NewPageGenerator, BackgroundImageFromASiblingFolder)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("pages"));
    QDir(dir.path()).mkpath(QStringLiteral("img"));
    QImage tile(8, 8, QImage::Format_RGB32);
    tile.fill(QColor(0, 200, 0));
    ASSERT_TRUE(tile.save(dir.path() + QStringLiteral("/img/bg.bmp"), "BMP"));

    MarkedWindow w;
    // LF and indent on, with the caret at the end of "  x", so every page line after a break gets
    // the line's two-space indent.
    w.form.setChecked(QStringLiteral("mnuLf"), true);
    w.form.setChecked(QStringLiteral("mnuIndent"), true);
    w.form.doc().FileName = (dir.path() + QStringLiteral("/pages/index.htm")).toStdString();
    w.load("  x|");
    ScriptedPrompter p;
    p.expectOpen(dir.path() + QStringLiteral("/img/bg.bmp"));
    onModal([](QWidget *d) {
        auto *dialog = static_cast<TfrmCustomize *>(d);
        child<QCheckBox>(d, "chkBkimg")->setChecked(true);
        child<QPushButton>(d, "btnImg")->click();
        EXPECT_EQ(child<QLineEdit>(d, "edtImg")->text(), QStringLiteral("../img/bg.bmp"));
        // The preview tiles the picked image, so an inner pixel shows the image's green.
        EXPECT_EQ(dialog->preview()->grab().toImage().pixelColor(3, 3), QColor(0, 200, 0));
        child<QCheckBox>(d, "chkAuthor")->setChecked(false);
        child<QPushButton>(d, "btnBuild")->click();
        QTest::keyClick(d, Qt::Key_Return);
    });
    ASSERT_TRUE(w.run("mnuOutlineMe"));
    NewPageOptions o;
    o.author = false;
    o.backImage = true;
    o.backImageText = "../img/bg.bmp";
    // Expected text: drop each '\r' and follow each '\n' with the two-space indent.
    std::string page;
    for (char c : BuildNewPage(o, HtmlSpec::Html40))
        if (c != '\r')
            page += c == '\n' ? std::string("\n  ") : std::string(1, c);
    EXPECT_EQ(w.ed().text(), "  x" + page);
    // Each break here is "\n  ", three characters long. Going back six from </BODY> crosses two of
    // them and stops at the end of the middle empty line, after its indent.
    EXPECT_EQ(w.ed().selStart(), std::int64_t(w.ed().text().find("</BODY>") - 2 - 2 * 2));
}

// With unsaved changes, Customized Web Page first asks to save. Cancel stops there: the text and
// the modified flag are untouched, and no generator opens.
TEST(NewPageGenerator, CustomizedWebPageAsksToSaveFirst)
{
    MarkedWindow w;
    w.form.setChecked(QStringLiteral("mnuIndent"), false);
    w.load("old|");
    w.ed().setModified(true);
    EXPECT_EQ(w.form.commands().action(QStringLiteral("mnuPageMe"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+K")));
    ScriptedPrompter p;
    p.expectMessage("Save - Tavro", "Save changes to \"Untitled\"?", Answer::Cancel);
    ASSERT_TRUE(w.run("mnuPageMe"));
    EXPECT_EQ(w.ed().text(), "old");
    EXPECT_TRUE(w.ed().modified());

    // The right button of the new-web-page button asks the same question.
    p.expectMessage("Save - Tavro", "Save changes to \"Untitled\"?", Answer::No);
    onModal([](QWidget *d) {
        child<QPushButton>(d, "btnBuild")->click();
        child<QPushButton>(d, "btnOK")->click();
    });
    // A right click on the new-web-page button asks the same question. Answering No discards
    // "old", and the generator's Build then OK fills a new Untitled document.
    QTest::mouseClick(w.form.toolButton(QStringLiteral("btnWdoc")), Qt::RightButton);
    QApplication::processEvents();
    const std::string page = defaultPage();
    EXPECT_EQ(w.ed().text(), page);
    EXPECT_EQ(w.ed().selStart(), std::int64_t(page.find("</BODY>") - 4));
    EXPECT_EQ(w.form.doc().FileName, "Untitled");
    EXPECT_TRUE(p.allAnswered());
}
