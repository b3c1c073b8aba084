// The INPUT generator opened from its menu command and the HTML bar, driven by its controls:
// types picked by clicking their labels, the rows they tick, the numeric fields, the image
// picker, and the tag put in place of the selection as one undo step.
#include "app/tform1.h"
#include "document/documentcontroller.h"
#include "document/tmyr.h"
#include "html/htmlbarcontroller.h"
#include "support/modaldialog.h"
#include "support/scriptedprompter.h"
#include "support/htmlbench.h"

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
using tavro::test::onModal;
using tavro::test::ScriptedPrompter;
using tavro::test::GeneratorBench;

namespace {

// INPUT types are chosen by clicking their labels in the type column, not from a list.
void clickType(QWidget *d, const char *label) { QTest::mouseClick(child<QLabel>(d, label), Qt::LeftButton); }

bool ticked(QWidget *d, const char *box) { return child<QCheckBox>(d, box)->isChecked(); }

} // namespace

TEST(InputGenerator, TypesTickTheirRowsAndFieldsFollowTheirBoxes)
{
    GeneratorBench w;
    onModal([](QWidget *d) {
        EXPECT_EQ(child<QLabel>(d, "lblTitle")->text(), QStringLiteral("INPUT Customizer"));
        EXPECT_TRUE(child<QPushButton>(d, "btnOk")->isDefault());
        EXPECT_EQ(d->focusWidget(), child<QLineEdit>(d, "edtName"));
        auto *text = child<QLabel>(d, "lblText");
        auto *file = child<QLabel>(d, "lblFile");
        // The current type's label is bright green with black text. The other labels are dark
        // green with silver text and a pointing-hand cursor.
        EXPECT_EQ(text->palette().color(QPalette::Window), QColor(0, 255, 0));
        EXPECT_EQ(text->palette().color(QPalette::WindowText), QColor(Qt::black));
        EXPECT_EQ(file->palette().color(QPalette::Window), QColor(0, 128, 0));
        EXPECT_EQ(file->palette().color(QPalette::WindowText), QColor(192, 192, 192));
        EXPECT_EQ(file->cursor().shape(), Qt::PointingHandCursor);
        // The accept list starts at text/html, and the access key list starts blank. The src
        // picker button stays hidden and the value field stays disabled until a type needs them.
        EXPECT_EQ(child<QComboBox>(d, "cbAccept")->count(), 30);
        EXPECT_EQ(child<QComboBox>(d, "cbAccept")->currentText(), QStringLiteral("text/html"));
        EXPECT_EQ(child<QComboBox>(d, "cbAccesskey")->count(), 26);
        EXPECT_EQ(child<QComboBox>(d, "cbAccesskey")->currentText(), QString());
        EXPECT_EQ(child<QComboBox>(d, "cbLang")->currentText(), QStringLiteral("en"));
        EXPECT_FALSE(child<QToolButton>(d, "btnSrc")->isVisible());
        EXPECT_FALSE(child<QLineEdit>(d, "edtValue")->isEnabled());

        // A type ticks its rows; the last one ticked has the focus.
        clickType(d, "lblImage");
        // After Image is clicked, only its label turns bright green, and Text goes back to dark
        // green like File.
        EXPECT_EQ(file->palette().color(QPalette::Window), QColor(0, 128, 0));
        EXPECT_EQ(child<QLabel>(d, "lblImage")->palette().color(QPalette::Window), QColor(0, 255, 0));
        EXPECT_EQ(text->palette().color(QPalette::Window), QColor(0, 128, 0));
        // Image ticks name, align, tabindex and src but not size. It also shows the picker button.
        for (const char *b : {"chkName", "chkAlign", "chkTabindex", "chkSrc"})
            EXPECT_TRUE(ticked(d, b)) << b;
        EXPECT_FALSE(ticked(d, "chkSize"));
        EXPECT_TRUE(child<QToolButton>(d, "btnSrc")->isVisible());
        EXPECT_EQ(d->focusWidget(), child<QLineEdit>(d, "edtSrc"));

        // The type column steps with the arrow keys and keeps the focus while it does.
        auto *column = child<QWidget>(d, "shpTypes");
        column->setFocus();
        // Down, Up, Up moves one step up from Image in net, landing on Submit.
        QTest::keyClick(column, Qt::Key_Down);
        QTest::keyClick(column, Qt::Key_Up);
        QTest::keyClick(column, Qt::Key_Up);
        EXPECT_EQ(child<QLabel>(d, "lblSubmit")->palette().color(QPalette::Window), QColor(0, 255, 0));
        EXPECT_EQ(d->focusWidget(), column);

        clickType(d, "lblRadio");
        // The shared read/check box is relabelled "checked" for a radio button and "readonly" for
        // a button.
        EXPECT_EQ(child<QCheckBox>(d, "chkReadCheck")->text(), QStringLiteral("checked"));
        EXPECT_FALSE(child<QToolButton>(d, "btnSrc")->isVisible());
        EXPECT_EQ(d->focusWidget(), child<QLineEdit>(d, "edtName"));

        // Disable All clears everything, the class box and the options included; types then tick nothing.
        child<QCheckBox>(d, "chkCis")->setChecked(true);
        // Ticking the class box moves the focus to its field.
        EXPECT_EQ(d->focusWidget(), child<QLineEdit>(d, "edtCis"));
        child<QCheckBox>(d, "chkVert")->setChecked(true);
        child<QCheckBox>(d, "chkDisableall")->setChecked(true);
        for (const char *b : {"chkCis", "chkVert", "chkName", "chkValue", "chkReadCheck"})
            EXPECT_FALSE(ticked(d, b)) << b;
        // While Disable All is ticked, clicking a type ticks nothing.
        clickType(d, "lblButton");
        EXPECT_FALSE(ticked(d, "chkOnclick"));
        EXPECT_EQ(child<QCheckBox>(d, "chkReadCheck")->text(), QStringLiteral("readonly"));
        child<QCheckBox>(d, "chkDisableall")->setChecked(false);
        // Clearing Disable All does not restore the rows; only a fresh click on the type does.
        EXPECT_FALSE(ticked(d, "chkOnclick"));
        clickType(d, "lblButton");
        EXPECT_TRUE(ticked(d, "chkOnclick"));
        EXPECT_EQ(d->focusWidget(), child<QLineEdit>(d, "edtOnclick"));

        // Numbers: digits only, no leading zero; tabindex four digits and no letters.
        auto *size = child<QLineEdit>(d, "edtSize");
        child<QCheckBox>(d, "chkSize")->setChecked(true);
        // Tracing "0x07": the first 0 is refused as a leading zero, x is refused, the second 0 is
        // still leading, and 7 is kept, giving "7".
        QTest::keyClicks(size, "0x07");
        EXPECT_EQ(size->text(), QStringLiteral("7"));
        auto *tab = child<QLineEdit>(d, "edtTabindex");
        // F is dropped and the field stops at four digits, so "1F23456" becomes "1234".
        QTest::keyClicks(tab, "1F23456");
        EXPECT_EQ(tab->text(), QStringLiteral("1234"));
        child<QPushButton>(d, "btnCancel")->click();
    });
    ASSERT_TRUE(w.run("mnuCusInput"));
    // Cancel inserts nothing, so the empty document stays empty.
    EXPECT_EQ(w.ed().text(), "");
}

TEST(InputGenerator, ReplacesTheSelectionAsOneUndoStep)
{
    // Each case names an opener (a menu command, or the HTML bar button tbsFrmEle), the line mode,
    // the fields to fill and the tag expected in place of "old".
    struct Case {
        const char *opener;
        bool lf;
        std::function<void(QWidget *)> fill;
        const char *text;
    };
    // With the defaults in CRLF mode the tag is one line with empty name, tabindex, maxlength and
    // size. In the LF case, ticking chkVert puts each attribute on its own four-space-indented
    // line and adds a trailing newline.
    const Case cases[] = {
        {"mnuCusInput", false, [](QWidget *) {}, "<INPUT type=\"text\" name=\"\" tabindex=\"\" maxlength=\"\" size=\"\">"},
        {"mnuCusInput", true, [](QWidget *d) { child<QCheckBox>(d, "chkVert")->setChecked(true); },
         "<INPUT\n    type=\"text\"\n    name=\"\"\n    tabindex=\"\"\n    maxlength=\"\"\n    size=\"\">\n"},
        {"tbsFrmEle", false,
         [](QWidget *d) {
             clickType(d, "lblCheckbox");
             child<QCheckBox>(d, "chkReadCheck")->setChecked(true);
             child<QLineEdit>(d, "edtName")->setText(QStringLiteral("agree"));
         },
         "<INPUT type=\"checkbox\" name=\"agree\" value=\"\" tabindex=\"\" align=\"left\" checked>"},
        {"mnuCusInput", false,
         [](QWidget *d) {
             clickType(d, "lblReset");
             child<QCheckBox>(d, "chkCis")->setChecked(true);
             child<QComboBox>(d, "cbCis")->setCurrentIndex(1);
             child<QLineEdit>(d, "edtCis")->setText(QStringLiteral("main"));
             child<QCheckBox>(d, "chkDir")->setChecked(true);
             child<QComboBox>(d, "cbDir")->setEditText(QStringLiteral("RTL"));
             child<QCheckBox>(d, "chkDisabled")->setChecked(true);
         },
         "<INPUT type=\"reset\" id=\"main\" dir=\"RTL\" disabled>"},
    };
    GeneratorBench w;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        // The bench is reused across cases, so the line mode is set again each time.
        w.setChecked(c.lf ? QStringLiteral("mnuLf") : QStringLiteral("mnuCrlf"), true);
        w.ed().loadBytes(std::string("a old b"));
        // Offsets 2 to 4 select "old".
        w.ed().select(2, 3);
        onModal([&c](QWidget *d) {
            c.fill(d);
            // Return accepts the dialog.
            QTest::keyClick(d, Qt::Key_Return);
        });
        // The HTML bar opens this generator on a right-click of its button.
        if (std::string_view(c.opener) == "tbsFrmEle")
            QTest::mouseClick(w.htmlBar.button(QStringLiteral("tbsFrmEle")), Qt::RightButton);
        else
            ASSERT_TRUE(w.run(c.opener));
        EXPECT_EQ(w.ed().text(), "a " + std::string(c.text) + " b");
        // The caret ends just after the inserted tag, 2 plus the tag's length, with nothing
        // selected.
        EXPECT_EQ(w.ed().selStart(), static_cast<std::int64_t>(2 + std::strlen(c.text)));
        EXPECT_EQ(w.ed().selLength(), 0);
        w.ed().undo();
        EXPECT_EQ(w.ed().text(), "a old b");
        // Nothing is left to undo after one undo, so the replacement was a single step.
        EXPECT_FALSE(w.ed().canUndo());
    }
}

TEST(InputGenerator, ImagePickerWritesThePathRelativeToTheDocument)
{
    GeneratorBench w;
    w.document.SetDocumentName("/site/pages/index.htm");
    ScriptedPrompter p;
    // The first picker request is cancelled, and the second returns the logo path.
    p.expectOpen(std::nullopt);
    p.expectOpen(QStringLiteral("/site/img/logo.png"));
    onModal([](QWidget *d) {
        clickType(d, "lblImage");
        auto *src = child<QLineEdit>(d, "edtSrc");
        src->setText(QStringLiteral("kept"));
        child<QToolButton>(d, "btnSrc")->click(); // cancelled
        // A cancelled picker leaves the typed source untouched.
        EXPECT_EQ(src->text(), QStringLiteral("kept"));
        child<QToolButton>(d, "btnSrc")->click();
        // From /site/pages to /site/img/logo.png is one level up, giving "../img/logo.png".
        EXPECT_EQ(src->text(), QStringLiteral("../img/logo.png"));
        EXPECT_EQ(d->focusWidget(), src);
        child<QPushButton>(d, "btnOk")->click();
    });
    ASSERT_TRUE(w.run("mnuCusInput"));
    EXPECT_EQ(w.ed().text(), "<INPUT type=\"image\" name=\"\" tabindex=\"\" src=\"../img/logo.png\" align=\"left\">");
    // Both picker requests are recorded, cancelled or not. The first is checked for its caption,
    // its start folder (the document's folder) and its pipe-separated description and pattern
    // pairs.
    ASSERT_EQ(p.asked().size(), 2u);
    const FileDialogRequest &r = p.asked()[0].file;
    EXPECT_EQ(r.caption, QStringLiteral("Select an Image"));
    EXPECT_EQ(r.directory, QStringLiteral("/site/pages"));
    EXPECT_EQ(r.filter,
              QStringLiteral("Images (*.gif,*.jpg,*.jpeg,*.png,*.bmp)|*.gif; *.jpg; *.jpeg; *.png; *.bmp|All Files (*.*)|*.*"));
}
