// The font generator opened from its menu command and the HTML bar: the sample follows the
// controls, and the tag pair wraps a selection or surrounds the caret, one undo step each.
#include "dialogs/colorlistbox.h"
#include "html/htmlbarcontroller.h"
#include "support/htmlbench.h"
#include "support/markedwindow.h"
#include "support/modaldialog.h"
#include "support/scriptedprompter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace tavro;
using tavro::test::child;
using GeneratorWindow = tavro::test::Marked<tavro::test::GeneratorBench>;
using tavro::test::onModal;
using tavro::test::ScriptedPrompter;

// The dialog is driven through onModal's callback, which runs once w.run opens it, so the checks
// inside see the live controls. The prompter holds one colour answer, used when the custom colour
// is chosen, and allAnswered confirms it was taken. Cancel leaves the document as loaded.
TEST(FontGenerator, SampleFollowsTheControls)
{
    GeneratorWindow w;
    // In the marked text | is the caret, so the document starts empty.
    w.load("|");
    ScriptedPrompter p;
    p.expectColor(QColor(0x12, 0xAB, 0x0F));
    onModal([](QWidget *d) {
        EXPECT_EQ(child<QLabel>(d, "lblTitle")->text(), QStringLiteral("Font Customizer"));
        EXPECT_EQ(d->focusWidget(), child<QComboBox>(d, "cbFace"));
        EXPECT_EQ(child<QComboBox>(d, "cbFace")->currentText(), QStringLiteral("Arial"));
        EXPECT_EQ(child<QComboBox>(d, "cbSize")->count(), 19);
        auto *sample = child<QLabel>(d, "Label1");
        auto *note = child<QLabel>(d, "Label2");
        auto *color = child<ColorListBox>(d, "cbColor");
        EXPECT_FALSE(color->isEnabled());
        EXPECT_EQ(sample->font().pointSize(), 10);

        auto *size = child<QComboBox>(d, "cbSize");
        // "+2" sets 38 points and shows the note, and "7" sets 36 and hides it. Unticking chkSize
        // drops the sample to 11 and disables the list. The box is ticked again afterwards so the
        // later checks start from a set size.
        size->setCurrentIndex(size->findText(QStringLiteral("+2")));
        EXPECT_EQ(sample->font().pointSize(), 38);
        EXPECT_TRUE(note->isVisible());
        size->setCurrentIndex(size->findText(QStringLiteral("7")));
        EXPECT_EQ(sample->font().pointSize(), 36);
        EXPECT_FALSE(note->isVisible());
        child<QCheckBox>(d, "chkSize")->setChecked(false);
        EXPECT_EQ(sample->font().pointSize(), 11);
        EXPECT_FALSE(size->isEnabled());
        child<QCheckBox>(d, "chkSize")->setChecked(true);

        child<QCheckBox>(d, "chkColor")->setChecked(true);
        color->choose(8); // Navy
        EXPECT_EQ(sample->palette().color(QPalette::WindowText), QColor(0, 0, 128));
        // The custom item asks the prompter for a colour, and the answer shows both in the sample
        // and as hex text in the list.
        color->choose(kColorListCustom);
        EXPECT_EQ(sample->palette().color(QPalette::WindowText), QColor(0x12, 0xAB, 0x0F));
        EXPECT_EQ(color->currentText(), QStringLiteral("#12AB0F"));
        // Unticking turns the sample black rather than keeping the custom colour.
        child<QCheckBox>(d, "chkColor")->setChecked(false);
        EXPECT_EQ(sample->palette().color(QPalette::WindowText), QColor(Qt::black));

        child<QCheckBox>(d, "chkBold")->setChecked(true);
        child<QCheckBox>(d, "chkUnderline")->setChecked(true);
        EXPECT_TRUE(sample->font().bold());
        EXPECT_TRUE(sample->font().underline());
        EXPECT_FALSE(sample->font().italic());

        // Enable All ticks dir, lang and title and picks an event and a class item.
        child<QCheckBox>(d, "chkEnableAll")->setChecked(true);
        EXPECT_TRUE(child<QComboBox>(d, "cbDir")->isEnabled());
        EXPECT_TRUE(child<QLineEdit>(d, "edtEvents")->isEnabled());
        EXPECT_EQ(child<QComboBox>(d, "cbIcs")->currentText(), QStringLiteral("style="));
        child<QCheckBox>(d, "chkEnableAll")->setChecked(false);
        EXPECT_FALSE(child<QLineEdit>(d, "edtIcs")->isEnabled());
        child<QPushButton>(d, "btnCancel")->click();
    });
    ASSERT_TRUE(w.run("mnuCusFont"));
    EXPECT_EQ(w.ed().text(), "");
    EXPECT_TRUE(p.allAnswered());
}

TEST(FontGenerator, InsertsOrWrapsAsOneUndoStep)
{
    // opener is a menu command or the bar button bthFont, and lf picks LF over CRLF. before and
    // after are marked text, with | as the caret and [ ] as a selection. fill sets the controls
    // before Return accepts.
    struct Case {
        const char *opener;
        bool lf;
        const char *before;
        std::function<void(QWidget *)> fill;
        const char *after;
    };
    const auto none = [](QWidget *) {};
    const Case cases[] = {
        {"mnuCusFont", false, "a|b", none, "a<FONT face=\"Arial\" size=\"2\">|</FONT>b"},
        {"bthFont", false, "[X]",
         [](QWidget *d) {
             for (const char *b : {"chkBold", "chkItalic", "chkUnderline"})
                 child<QCheckBox>(d, b)->setChecked(true);
         },
         "[<FONT face=\"Arial\" size=\"2\"><U><I><B>X</B></I></U></FONT>]"},
        {"mnuCusFont", false, "[<b>X</b>]",
         [](QWidget *d) {
             // A selection already wrapped in <b> shows bold ticked and locked, and no second B
             // tag is added.
             auto *bold = child<QCheckBox>(d, "chkBold");
             EXPECT_TRUE(bold->isChecked());
             EXPECT_FALSE(bold->isEnabled());
             EXPECT_TRUE(child<QCheckBox>(d, "chkItalic")->isEnabled());
         },
         "[<FONT face=\"Arial\" size=\"2\"><b>X</b></FONT>]"},
        {"mnuCusFont", false, "[X]", [](QWidget *d) { child<QCheckBox>(d, "chkOne")->setChecked(true); },
         "[<FONT\r\n    face=\"Arial\"\r\n    size=\"2\">\r\nX\r\n</FONT>]"},
        {"mnuCusFont", true, "|",
         [](QWidget *d) {
             // chkOne puts each attribute on its own line, indented four spaces, with the content
             // on a line of its own; the colour comes last as its name.
             child<QCheckBox>(d, "chkOne")->setChecked(true);
             child<QCheckBox>(d, "chkColor")->setChecked(true);
             child<ColorListBox>(d, "cbColor")->choose(8);
         },
         "<FONT\n    face=\"Arial\"\n    size=\"2\"\n    color=\"Navy\">\n|\n</FONT>"},
    };
    GeneratorWindow w;
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.opener) + " " + c.before);
        // The window is reused across cases, so each case sets its line end before loading.
        w.setChecked(c.lf ? QStringLiteral("mnuLf") : QStringLiteral("mnuCrlf"), true);
        w.load(c.before);
        const std::string original = w.ed().text();
        onModal([&c](QWidget *d) {
            c.fill(d);
            QTest::keyClick(d, Qt::Key_Return);
        });
        // bthFont opens by a right click on its bar button. The other cases go through run, and
        // the case stops if the command does not run.
        if (std::string_view(c.opener) == "bthFont")
            QTest::mouseClick(w.htmlBar.button(QStringLiteral("bthFont")), Qt::RightButton);
        else
            ASSERT_TRUE(w.run(c.opener));
        EXPECT_EQ(w.marked(), c.after);
        // One undo must restore the text and leave nothing more to undo, so the insert is a single
        // step and loading adds none.
        w.ed().undo();
        EXPECT_EQ(w.ed().text(), original);
        EXPECT_FALSE(w.ed().canUndo());
    }
}
