// The link generator opened from its menu command and the HTML bar: the element built in its
// preview and inserted, or the start tag wrapped around a selection, one undo step each.
#include "html/htmlbarcontroller.h"
#include "platform/paths.h"
#include "support/htmlbench.h"
#include "support/markedwindow.h"
#include "support/modaldialog.h"
#include "support/scriptedprompter.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <algorithm>
#include <vector>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace tavro;
using tavro::test::child;
using GeneratorWindow = tavro::test::Marked<tavro::test::GeneratorBench>;
using tavro::test::onModal;
using tavro::test::ScriptedPrompter;

namespace {

// Selects an item by its text and then emits activated. setCurrentIndex alone does not emit
// activated, so handlers connected to it would not run.
void choose(QComboBox *list, const char *item)
{
    const int i = list->findText(QString::fromLatin1(item));
    ASSERT_GE(i, 0) << item;
    list->setCurrentIndex(i);
    emit list->activated(i);
}

} // namespace

TEST(LinkGenerator, BuildsInThePreviewAndInsertsItsText)
{
    GeneratorWindow w;
    // A "|" marks the caret in load and marked(), and brackets mark a selection.
    w.load("a|b");
    onModal([](QWidget *d) {
        EXPECT_EQ(child<QLabel>(d, "lblTitle")->text(), QStringLiteral("Anchor :"));
        EXPECT_EQ(child<QLabel>(d, "lblUrl")->text(), QStringLiteral("Local File"));
        EXPECT_TRUE(child<QPushButton>(d, "Button1")->isVisible());
        EXPECT_FALSE(child<QComboBox>(d, "cbProtocol")->isEnabled());
        EXPECT_EQ(d->focusWidget(), child<QLineEdit>(d, "edtUrl"));
        auto *ok = child<QPushButton>(d, "btnOk");
        auto *build = child<QPushButton>(d, "btnBuild");
        // With no selection the dialog builds first: OK and Copy stay disabled and Build is the
        // default button until the preview holds something.
        EXPECT_FALSE(ok->isEnabled());
        EXPECT_FALSE(child<QPushButton>(d, "btnC2c")->isEnabled());
        EXPECT_TRUE(build->isDefault()); // Enter builds until there is something to insert
        EXPECT_EQ(child<QComboBox>(d, "cbLang")->currentText(), QStringLiteral("en"));
        EXPECT_EQ(child<QComboBox>(d, "cbLang")->count(), 18); // no lang.tvr: the built-in codes
        EXPECT_EQ(child<QComboBox>(d, "cbCharset")->count(), 29);
        EXPECT_EQ(child<QComboBox>(d, "cbRel")->currentText(), QStringLiteral("Stylesheet"));

        // Enable All writes its attributes in their fixed order; the class edit follows its list.
        child<QCheckBox>(d, "chkEnableAll")->setChecked(true);
        EXPECT_TRUE(child<QLineEdit>(d, "edtClass")->isEnabled());
        EXPECT_EQ(child<QComboBox>(d, "cbClass")->currentText(), QStringLiteral("class="));
        child<QLineEdit>(d, "edtOnclick")->setText(QStringLiteral("go()"));
        // Return runs Build, which fills the preview and then makes OK the default button.
        QTest::keyClick(d, Qt::Key_Return);
        const QString all = child<QPlainTextEdit>(d, "memPreview")->toPlainText();
        // With Enable All every attribute is written, in this fixed order, and each one empty
        // unless it has a default or typed text.
        EXPECT_EQ(all, QStringLiteral("<A href=\"\" target=\"_top\" type=\"\" name=\"\" title=\"\" lang=\"en\""
                                      " rel=\"Stylesheet\" rev=\"Stylesheet\" class=\"\" charset=\"ISO-8859-1\""
                                      " onclick=\"go()\"></A>"));
        EXPECT_TRUE(ok->isDefault());

        // Reset brings the defaults back, and OK waits for the next Build.
        child<QPushButton>(d, "btnReset")->click();
        // Reset disables OK again, restores the default ticks (title on, onclick off) and empties
        // the preview.
        EXPECT_FALSE(ok->isEnabled());
        EXPECT_FALSE(child<QCheckBox>(d, "chkOnclick")->isChecked());
        EXPECT_TRUE(child<QCheckBox>(d, "chkTitle")->isChecked());
        EXPECT_TRUE(child<QLineEdit>(d, "edtTitle")->isEnabled());
        EXPECT_TRUE(child<QPlainTextEdit>(d, "memPreview")->toPlainText().isEmpty());

        child<QLineEdit>(d, "edtUrl")->setText(QStringLiteral("index.htm"));
        child<QLineEdit>(d, "edtTxt")->setText(QStringLiteral("Home"));
        build->click();
        auto *memo = child<QPlainTextEdit>(d, "memPreview");
        // A link with text only writes the attributes ticked by default: href, target and title.
        EXPECT_EQ(memo->toPlainText(), QStringLiteral("<A href=\"index.htm\" target=\"_top\" title=\"\">Home</A>"));
        // The preview's caret is left just before the closing </A>.
        EXPECT_EQ(memo->toPlainText().mid(memo->textCursor().position()), QStringLiteral("</A>"));
        EXPECT_TRUE(ok->isEnabled());
        // After a build the focus moves to OK, so Return would insert.
        EXPECT_EQ(d->focusWidget(), ok);
        child<QPushButton>(d, "btnC2c")->click();
        // The copy button puts the exact preview text on the clipboard.
        EXPECT_EQ(QApplication::clipboard()->text(), memo->toPlainText());
        // What the preview holds when OK is pressed is what goes in, edits included.
        memo->moveCursor(QTextCursor::End);
        // The newline typed in the preview is inserted as "\r\n", and the caret ends after the
        // inserted text.
        memo->insertPlainText(QStringLiteral("\n!"));
        ok->click();
    });
    ASSERT_TRUE(w.run("mnuCusAnchor"));
    EXPECT_EQ(w.marked(), "a<A href=\"index.htm\" target=\"_top\" title=\"\">Home</A>\r\n!|b");
    w.ed().undo();
    // One undo removes the whole insertion, and nothing further remains to undo.
    EXPECT_EQ(w.ed().text(), "ab");
    EXPECT_FALSE(w.ed().canUndo());
}

TEST(LinkGenerator, WrapsTheSelection)
{
    struct Case {
        const char *what;
        std::function<void(QWidget *)> fill;
        const char *after;
    };
    // The defaults case changes nothing and wraps the selection with href, target and title.
    const auto none = [](QWidget *) {};
    const Case cases[] = {
        {"defaults", none, "[<A href=\"\" target=\"_top\" title=\"\">Home</A>]"},
        {"upper-cased ftp",
         [](QWidget *d) {
             // Unticking Local File relabels the field URL and hides the file picker button.
             child<QCheckBox>(d, "chkFile")->setChecked(false);
             EXPECT_EQ(child<QLabel>(d, "lblUrl")->text(), QStringLiteral("URL"));
             EXPECT_FALSE(child<QPushButton>(d, "Button1")->isVisible());
             choose(child<QComboBox>(d, "cbProtocol"), "ftp://");
             child<QCheckBox>(d, "chkLower")->setChecked(false);
             EXPECT_EQ(child<QComboBox>(d, "cbProtocol")->currentText(), QStringLiteral("FTP://"));
             child<QLineEdit>(d, "edtUrl")->setText(QStringLiteral("host/f"));
         },
         "[<A href=\"FTP://host/f\" target=\"_top\" title=\"\">Home</A>]"},
        {"mailto keeps the title alone",
         [](QWidget *d) {
             // Even with Enable All ticked, mailto: produces only href and title, with no target.
             child<QCheckBox>(d, "chkEnableAll")->setChecked(true);
             child<QCheckBox>(d, "chkFile")->setChecked(false);
             choose(child<QComboBox>(d, "cbProtocol"), "mailto:");
             EXPECT_EQ(child<QLabel>(d, "lblUrl")->text(), QStringLiteral("E-mail"));
             child<QLineEdit>(d, "edtUrl")->setText(QStringLiteral("me@x.org"));
         },
         "[<A href=\"mailto:me@x.org\" title=\"\">Home</A>]"},
        {"onclick is written around a selection too",
         [](QWidget *d) {
             child<QCheckBox>(d, "chkOnclick")->setChecked(true);
             child<QLineEdit>(d, "edtOnclick")->setText(QStringLiteral("f()"));
         },
         "[<A href=\"\" target=\"_top\" title=\"\" onclick=\"f()\">Home</A>]"},
    };
    GeneratorWindow w;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        w.load("[Home]");
        onModal([&c](QWidget *d) {
            // With a selection there is no Build button or text field, and OK is enabled at once.
            EXPECT_FALSE(child<QPushButton>(d, "btnBuild")->isVisible());
            EXPECT_FALSE(child<QLineEdit>(d, "edtTxt")->isVisible());
            EXPECT_TRUE(child<QPushButton>(d, "btnOk")->isEnabled());
            c.fill(d);
            QTest::keyClick(d, Qt::Key_Return);
        });
        // A right-click on the bar's anchor button opens the generator. processEvents then handles
        // pending events before the result is read.
        QTest::mouseClick(w.htmlBar.button(QStringLiteral("bthAnchor")), Qt::RightButton);
        QApplication::processEvents();
        // The start tag and </A> wrap the selected text, which stays selected.
        EXPECT_EQ(w.marked(), c.after);
        w.ed().undo();
        // Undo leaves the original text without the selection markers.
        EXPECT_EQ(w.ed().text(), "Home");
    }
}

TEST(LinkGenerator, LanguageFileAndPickedFile)
{
    QDir().mkpath(dataFolder());
    // The language file lists one code per CRLF-ended line, and these codes replace the built-in
    // list.
    QFile lang(dataFolder() + QStringLiteral("/lang.tvr"));
    ASSERT_TRUE(lang.open(QIODevice::WriteOnly));
    lang.write("fr\r\nde\r\n");
    lang.close();

    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("site/pages"));
    QDir(dir.path()).mkpath(QStringLiteral("site/img"));
    GeneratorWindow w;
    // The document lives in a temporary site tree, so the picked file can be made relative to it.
    w.doc.FileName = (dir.path() + QStringLiteral("/site/pages/index.htm")).toStdString();
    w.load("[Home]");
    ScriptedPrompter p;
    p.expectOpen(dir.path() + QStringLiteral("/site/img/a b.gif"));
    onModal([](QWidget *d) {
        auto *langs = child<QComboBox>(d, "cbLang");
        EXPECT_EQ(langs->count(), 2);
        // With no "en" in the file, nothing is selected, and a ticked language box writes lang="".
        EXPECT_EQ(langs->currentIndex(), -1); // no "en" in the file
        child<QCheckBox>(d, "chkLang")->setChecked(true);
        // The picked path keeps its space unescaped in href, relative to the document's folder:
        // "../img/a b.gif".
        child<QPushButton>(d, "Button1")->click();
        // With a selection, Return accepts the dialog at once.
        QTest::keyClick(d, Qt::Key_Return);
    });
    ASSERT_TRUE(w.run("mnuCusAnchor"));
    EXPECT_EQ(w.marked(), "[<A href=\"../img/a b.gif\" target=\"_top\" title=\"\" lang=\"\">Home</A>]");
    EXPECT_EQ(p.asked().at(0).file.directory, dir.path() + QStringLiteral("/site/pages"));
    EXPECT_TRUE(p.allAnswered());
}

TEST(LinkGenerator, ItsTwoHeightsButtonOrderAndSilverFields)
{
    GeneratorWindow w;
    for (const char *marked : {"a|b", "[ab]"}) {
        w.load(marked);
        const bool wrap = std::string(marked) == "[ab]";
        onModal([wrap](QWidget *d) {
            // The dialog is 260 pixels high when wrapping a selection and 402 when it builds a new
            // link.
            EXPECT_EQ(d->height(), wrap ? 260 : 402);
            // One row of buttons, in this order from the left.
            std::vector<std::pair<int, QString>> row;
            // Only visible buttons are collected, so the two build-only buttons drop out when
            // wrapping.
            for (const char *b : {"btnBuild", "btnC2c", "btnReset", "btnOk", "btnCancel", "btnHelp"}) {
                auto *button = child<QPushButton>(d, b);
                if (button->isVisible())
                    row.push_back({button->mapTo(d, QPoint()).x(), QString::fromLatin1(b)});
            }
            // Pairs sort by their x position first, giving the left-to-right order.
            std::sort(row.begin(), row.end());
            QStringList order;
            for (const auto &r : row)
                order << r.second;
            EXPECT_EQ(order.join(' '), wrap ? QStringLiteral("btnReset btnOk btnCancel btnHelp")
                                            : QStringLiteral("btnBuild btnC2c btnReset btnOk btnCancel btnHelp"));
            // A field whose box is clear is painted silver.
            auto *name = child<QLineEdit>(d, "edtName");
            EXPECT_FALSE(name->isEnabled());
            // A disabled field's base colour is silver, 192,192,192.
            EXPECT_EQ(name->palette().color(QPalette::Disabled, QPalette::Base), QColor(192, 192, 192));
            child<QPushButton>(d, "btnCancel")->click();
        });
        ASSERT_TRUE(w.run("mnuCusAnchor"));
    }
}
