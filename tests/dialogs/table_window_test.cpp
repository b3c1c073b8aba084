// The table generator opened from its command in the main window: the controls by name,
// the inserted table, its caret and one undo step.
#include "core/commands.h"
#include "dialogs/colorlistbox.h"
#include "document/tmyr.h"
#include "platform/desktop.h"
#include "support/modaldialog.h"
#include "support/scriptedprompter.h"
#include "support/htmlbench.h"

#include <QCheckBox>
#include <QClipboard>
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

// Loads raw bytes into the editor, selects start to start plus length, and lets pending events run
// before a command is triggered.
struct Window : GeneratorBench {
    void load(const std::string &text, std::int64_t start, std::int64_t length = 0)
    {
        ed().loadBytes(text);
        ed().select(start, length);
        QApplication::processEvents();
    }
};

// Short lookups of the dialog's controls by object name.
QLineEdit *edit(QWidget *d, const char *name) { return child<QLineEdit>(d, name); }
QCheckBox *box(QWidget *d, const char *name) { return child<QCheckBox>(d, name); }
QComboBox *list(QWidget *d, const char *name) { return child<QComboBox>(d, name); }
QToolButton *stepper(QWidget *d, const char *name) { return child<QToolButton>(d, name); }
void ok(QWidget *d) { child<QPushButton>(d, "btnOK")->click(); }

} // namespace

TEST(TableWindow, DefaultsReplaceTheSelectionWithTheCaretInTheFirstCell)
{
    // With both modes off, the inserted text is BuildTable's default CRLF output, unchanged.
    const std::string table = "<TABLE border=\"1\" align=\"center\" width=\"100%\">\r\n <TR>\r\n  <TD></TD>\r\n"
                              "  <TD></TD>\r\n </TR>\r\n <TR>\r\n  <TD></TD>\r\n  <TD></TD>\r\n </TR>\r\n</TABLE>\r\n";
    Window w;
    w.modes(false, false);
    // "old" is selected at offset 2 with length 3, and the table replaces it.
    w.load("a old b", 2, 3);
    onModal([](QWidget *d) {
        EXPECT_EQ(child<QLabel>(d, "lblTitle")->text(), QStringLiteral("Table Generator"));
        // Focus starts in Rows. Height is off with no unit chosen (index -1). Spacing and its
        // stepper stay disabled until ticked. The doubled '&' in the check box text shows as a
        // single '&'.
        EXPECT_EQ(d->focusWidget(), edit(d, "edtRows"));
        EXPECT_NE(d->findChild<QPushButton *>(QStringLiteral("btnHlp")), nullptr);
        EXPECT_EQ(list(d, "cbWd")->currentText(), QStringLiteral("100"));
        EXPECT_EQ(list(d, "cb1")->currentText(), QStringLiteral("Percent"));
        EXPECT_FALSE(list(d, "cbHt")->isEnabled());
        EXPECT_EQ(list(d, "cb15")->currentIndex(), -1);
        EXPECT_EQ(list(d, "cbBgcolor")->count(), 18);
        EXPECT_FALSE(edit(d, "edtCS")->isEnabled());
        EXPECT_FALSE(stepper(d, "btnCSPlus")->isEnabled());
        EXPECT_EQ(box(d, "chkTd")->text(), QStringLiteral("use <TD>&&nbsp;</TD>"));
        ok(d);
    });
    ASSERT_TRUE(w.run("mnuCusTable"));
    EXPECT_EQ(w.ed().text(), "a " + table + " b");
    // The caret is at the first "</TD>", shifted by the 2 characters of "a " before the table.
    EXPECT_EQ(w.ed().selStart(), static_cast<std::int64_t>(2 + table.find("</TD>")));
    EXPECT_EQ(w.ed().selLength(), 0);
    // A single undo brings back the replaced selection.
    w.ed().undo();
    EXPECT_EQ(w.ed().text(), "a old b");
}

TEST(TableWindow, ChosenAttributesInLfModeWithAutoIndent)
{
    Window w;
    // LF mode and auto-indent on, with the caret after four spaces on an otherwise empty line.
    w.modes(true, true);
    w.load("    ", 4);
    ScriptedPrompter p;
    p.expectColor(QColor(255, 128, 0));
    onModal([&p](QWidget *d) {
        box(d, "chkBgcolor")->setChecked(true);
        d->findChild<ColorListBox *>(QStringLiteral("cbBgcolor"))->choose(8); // Navy
        QComboBox *unit = list(d, "cb1");
        unit->setCurrentIndex(1);
        // setCurrentIndex alone does not emit activated, so it is emitted here. That is what swaps
        // the width to the pixel default of 600.
        emit unit->activated(1);
        EXPECT_EQ(list(d, "cbWd")->currentText(), QStringLiteral("600"));
        list(d, "cbWd")->setEditText(QStringLiteral("300"));
        box(d, "chkTrvalign")->setChecked(true);
        list(d, "cbTrvalign")->setCurrentIndex(4); // top
        box(d, "chkTralign")->setChecked(true);
        list(d, "cbTralign")->setCurrentIndex(1); // center
        box(d, "chkTdbg")->setChecked(true);
        auto *cellColor = d->findChild<ColorListBox *>(QStringLiteral("cbTdbgcolor"));
        // Item 1 is "Custom...". It opens the colour dialog, which starts from systemColor(5) and
        // is answered with FF8000.
        cellColor->choose(1);
        EXPECT_EQ(p.asked().back().text, systemColor(5).name()); // starts from the window colour
        EXPECT_EQ(cellColor->currentText(), QStringLiteral("#FF8000"));
        box(d, "chkTd")->setChecked(true);
        // Ticking spacing fills its edit with 5, which then appears as cellspacing="5".
        box(d, "chkCS")->setChecked(true);
        EXPECT_EQ(edit(d, "edtCS")->text(), QStringLiteral("5"));
        // One row, so the table holds a single row of two cells.
        edit(d, "edtRows")->setText(QStringLiteral("1"));
        ok(d);
    });
    ASSERT_TRUE(w.run("mnuCusTable"));
    // The line's four spaces stay before <TABLE>. Inner lines gain the same indent, and the
    // trailing "\n    " leaves the next line indented.
    const std::string text = "    <TABLE bgcolor=\"Navy\" border=\"1\" align=\"center\" width=\"300\" cellspacing=\"5\">\n"
                             "     <TR align=\"center\" valign=\"top\">\n"
                             "      <TD bgcolor=\"#FF8000\">&nbsp;</TD>\n"
                             "      <TD bgcolor=\"#FF8000\">&nbsp;</TD>\n"
                             "     </TR>\n"
                             "    </TABLE>\n    ";
    EXPECT_EQ(w.ed().text(), text);
    EXPECT_EQ(w.ed().selStart(), static_cast<std::int64_t>(text.find("</TD>")));
    EXPECT_TRUE(p.allAnswered());
    w.ed().undo();
    EXPECT_EQ(w.ed().text(), "    ");
}

// With no modes set, the dialog is cancelled, and then the command is checked on a read-only
// document.
TEST(TableWindow, FieldRulesAndCancel)
{
    Window w;
    w.load("keep", 4);
    ScriptedPrompter p;
    p.expectMessage(QStringLiteral("Table - Tavro"), QStringLiteral("'4x' is not a valid integer value."), Answer::Ok);
    p.expectColor(std::nullopt);
    onModal([&p](QWidget *d) {
        QLineEdit *rows = edit(d, "edtRows");
        const struct {
            const char *typed;
            const char *shown;
        } cases[] = {{"", "1"}, {"05", "5"}, {"500", "100"}, {"0", "1"}, {"99", "99"}};
        for (const auto &c : cases) {
            rows->setText(QString::fromLatin1(c.typed));
            EXPECT_EQ(rows->text(), QString::fromLatin1(c.shown)) << c.typed;
        }
        // Held "+" steps up to the cap and stays there; "-" at the floor does not step.
        QToolButton *plus = stepper(d, "btnRowsPlus");
        EXPECT_EQ(plus->autoRepeatDelay(), 100);
        QTest::mousePress(plus, Qt::LeftButton);
        // With a 100 ms repeat delay, holding "+" for 700 ms fires more than one step from 99. The
        // value stays at the cap of 100.
        QTest::qWait(700);
        QTest::mouseRelease(plus, Qt::LeftButton);
        EXPECT_EQ(rows->text(), QStringLiteral("100"));
        // Down and Up act as the steppers: 100 goes to 99, and two Ups stop at 100.
        QTest::keyClick(rows, Qt::Key_Down);
        EXPECT_EQ(rows->text(), QStringLiteral("99"));
        QTest::keyClick(rows, Qt::Key_Up);
        QTest::keyClick(rows, Qt::Key_Up);
        EXPECT_EQ(rows->text(), QStringLiteral("100"));
        edit(d, "edtBorder")->setText(QStringLiteral("0"));
        stepper(d, "btnBorderMinus")->click();
        EXPECT_EQ(edit(d, "edtBorder")->text(), QStringLiteral("0"));

        // Spacing: ticking enables and fills it, clearing greys and empties it.
        QCheckBox *cs = box(d, "chkCS");
        // Ticking spacing enables the edit and both steppers and fills the edit. 101 is capped at
        // 100. Unticking greys the steppers and empties the edit.
        cs->setChecked(true);
        EXPECT_TRUE(edit(d, "edtCS")->isEnabled());
        EXPECT_TRUE(stepper(d, "btnCSMinus")->isEnabled());
        edit(d, "edtCS")->setText(QStringLiteral("101"));
        EXPECT_EQ(edit(d, "edtCS")->text(), QStringLiteral("100"));
        cs->setChecked(false);
        EXPECT_EQ(edit(d, "edtCS")->text(), QString());
        EXPECT_FALSE(stepper(d, "btnCSPlus")->isEnabled());

        // Width and height: capped, and a text that is no number is replaced and reported.
        list(d, "cbWd")->setEditText(QStringLiteral("2500"));
        EXPECT_EQ(list(d, "cbWd")->currentText(), QStringLiteral("2000"));
        box(d, "cbHeight")->setChecked(true);
        EXPECT_EQ(list(d, "cbHt")->currentText(), QStringLiteral("100"));
        EXPECT_EQ(list(d, "cb15")->currentText(), QStringLiteral("Percent"));
        list(d, "cbHt")->setEditText(QStringLiteral("4x"));
        EXPECT_EQ(list(d, "cbHt")->currentText(), QStringLiteral("20"));
        list(d, "cbHt")->setEditText(QStringLiteral("700"));
        EXPECT_EQ(list(d, "cbHt")->currentText(), QStringLiteral("640"));

        // A cancelled colour dialog leaves "Custom..." chosen, with no value.
        auto *color = d->findChild<ColorListBox *>(QStringLiteral("cbTrbgcolor"));
        EXPECT_FALSE(color->isEnabled());
        box(d, "chkTrbgcolor")->setChecked(true);
        // The colour dialog is answered with no colour, so "Custom..." stays chosen and the value
        // stays empty.
        color->choose(1);
        EXPECT_EQ(color->currentText(), QStringLiteral("Custom..."));
        EXPECT_EQ(color->value(), "");
        EXPECT_TRUE(p.allAnswered());
        child<QPushButton>(d, "btnCancel")->click();
    });
    w.run("mnuCusTable");
    // Cancel leaves the document as it was.
    EXPECT_EQ(w.ed().text(), "keep");

    // Only a writable document offers the command.
    w.ed().setReadOnly(true);
    w.commands.refresh();
    EXPECT_FALSE(w.run("mnuCusTable"));
}

// Each generator rejects typed non-digits. A paste goes in whole and is answered with the error
// box quoting the pasted text. What stays depends on the field: rows and border fall back to 1,
// the size field keeps the digits 12, and Memo1 keeps the pasted text.
TEST(GeneratorNumbers, APastedNonNumberGetsTheErrorBox)
{
    // Typed keys are digits only; a paste goes in and is answered with the standard error box.
    const struct {
        const char *command;
        const char *field;
        const char *pasted;
        const char *caption;
        const char *shown;
    } cases[] = {
        {"mnuCusTable", "edtRows", "x1", "Table - Tavro", "1"},
        {"mnuCusTable", "edtBorder", "abc", "Table - Tavro", "1"},
        {"mnuCusLists", "Memo1", "ab", "List - Tavro", "ab"},
        {"mnuCusInput", "edtSize", "12a", "INPUT - Tavro", "12"},
    };
    for (const auto &c : cases) {
        // Each case gets a new window and prompter, so no answers carry over from one case to the
        // next.
        Window w;
        w.load("", 0);
        ScriptedPrompter p;
        p.expectMessage(QString::fromLatin1(c.caption),
                        QStringLiteral("'%1' is not a valid integer value.").arg(QString::fromLatin1(c.pasted)),
                        Answer::Ok);
        onModal([&c](QWidget *d) {
            QLineEdit *field = edit(d, c.field);
            // Selecting all makes the typed key and then the paste replace the whole field.
            field->selectAll();
            QTest::keyClicks(field, QStringLiteral("q"));
            EXPECT_NE(field->text(), QStringLiteral("q")) << c.field;
            field->selectAll();
            QApplication::clipboard()->setText(QString::fromLatin1(c.pasted));
            field->paste();
            EXPECT_EQ(field->text(), QString::fromLatin1(c.shown)) << c.field;
            child<QPushButton>(d, "btnCancel")->click();
        });
        ASSERT_TRUE(w.commands.trigger(QString::fromLatin1(c.command)));
        EXPECT_TRUE(p.allAnswered()) << c.field;
        // Cancel leaves the empty document empty for every generator.
        EXPECT_EQ(w.ed().text(), "");
    }
}
