// The form generator opened from its menu command and the HTML bar, driven by its controls:
// the tags it wraps around a selection or puts around the caret, one undo step each.
#include "app/tform1.h"
#include "document/tmyr.h"
#include "html/htmlbarcontroller.h"
#include "support/modaldialog.h"
#include "support/htmlbench.h"
#include "support/markedwindow.h"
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
using tavro::test::onModal;

namespace {

using Window = tavro::test::Marked<tavro::test::GeneratorBench>;

// Picks an item of an event list as the user would.
void choose(QComboBox *list, const char *item)
{
    // setCurrentIndex does not emit activated, which Qt sends only for a user's pick, so it is
    // emitted by hand to reach the same handlers.
    const int i = list->findText(QString::fromLatin1(item));
    list->setCurrentIndex(i);
    emit list->activated(i);
}

} // namespace

// Cancel at the end keeps every change inside the dialog, so the document stays empty with no undo
// step.
TEST(FormGenerator, OpensWithItsDefaultsAndSwitchesFieldsByTheirBoxes)
{
    Window w;
    w.load("|");
    onModal([](QWidget *d) {
        EXPECT_EQ(child<QLabel>(d, "lblTitle")->text(), QStringLiteral("Form Generator"));
        EXPECT_TRUE(child<QPushButton>(d, "btnOK")->isDefault());
        auto *name = child<QLineEdit>(d, "edtName");
        EXPECT_EQ(d->focusWidget(), name);
        EXPECT_EQ(child<QComboBox>(d, "cbEvnts")->currentText(), QStringLiteral("onsubmit="));
        EXPECT_EQ(child<QComboBox>(d, "cbEvnts2")->currentText(), QStringLiteral("onreset="));
        EXPECT_EQ(child<QComboBox>(d, "cbEvnts")->count(), 12);
        EXPECT_EQ(child<QComboBox>(d, "cbTarget")->currentText(), QStringLiteral("_top"));
        EXPECT_EQ(child<QLineEdit>(d, "edtEnctype")->text(), QStringLiteral("application/x-www-form-urlencoded"));
        // Only some boxes are in the tab order: chkName takes tab focus and chkAction does not.
        EXPECT_TRUE(child<QCheckBox>(d, "chkName")->focusPolicy() & Qt::TabFocus);
        EXPECT_FALSE(child<QCheckBox>(d, "chkAction")->focusPolicy() & Qt::TabFocus);

        // Disabled fields show the button face, enabled ones the window colour; texts stay.
        auto *action = child<QLineEdit>(d, "edtAction");
        EXPECT_FALSE(action->isEnabled());
        EXPECT_EQ(action->palette().color(QPalette::Disabled, QPalette::Base),
                  action->palette().color(QPalette::Active, QPalette::Button));
        // Ticking a box enables its field and moves the focus there; unticking disables the field
        // but keeps its text.
        child<QCheckBox>(d, "chkAction")->setChecked(true);
        EXPECT_TRUE(action->isEnabled());
        EXPECT_EQ(d->focusWidget(), action);
        action->setText(QStringLiteral("/go"));
        child<QCheckBox>(d, "chkAction")->setChecked(false);
        EXPECT_EQ(action->text(), QStringLiteral("/go"));

        // The event list and its script are switched together; the script takes the focus.
        child<QCheckBox>(d, "chkEvnts2")->setChecked(false);
        EXPECT_FALSE(child<QComboBox>(d, "cbEvnts2")->isEnabled());
        child<QCheckBox>(d, "chkEvnts2")->setChecked(true);
        EXPECT_TRUE(child<QComboBox>(d, "cbEvnts2")->isEnabled());
        EXPECT_EQ(d->focusWidget(), child<QLineEdit>(d, "edtEvnts2"));

        // Two lists never show the same event.
        choose(child<QComboBox>(d, "cbEvnts"), "onreset=");
        EXPECT_EQ(child<QComboBox>(d, "cbEvnts")->currentText(), QStringLiteral("onclick="));
        choose(child<QComboBox>(d, "cbEvnts2"), "onkeydown=");
        choose(child<QComboBox>(d, "cbEvnts"), "onkeydown=");
        EXPECT_EQ(child<QComboBox>(d, "cbEvnts")->currentText(), QStringLiteral("onkeypress="));
        EXPECT_EQ(d->focusWidget(), child<QLineEdit>(d, "edtEvnts"));

        // Enable All ticks and clears its own group only.
        auto *all = child<QCheckBox>(d, "chkEnableAll");
        // Enable All ticks only its own group, such as chkEnctype, and leaves chkClass of the
        // other group alone. Unticking it clears all six of its boxes.
        all->setChecked(true);
        EXPECT_TRUE(child<QCheckBox>(d, "chkEnctype")->isChecked());
        EXPECT_FALSE(child<QCheckBox>(d, "chkClass")->isChecked());
        all->setChecked(false);
        for (const char *b : {"chkName", "chkAction", "chkMethod", "chkEnctype", "chkEvnts", "chkEvnts2"})
            EXPECT_FALSE(child<QCheckBox>(d, b)->isChecked()) << b;
        child<QPushButton>(d, "btnCancel")->click();
    });
    ASSERT_TRUE(w.run("mnuCusForm"));
    EXPECT_EQ(w.ed().text(), "");
    EXPECT_FALSE(w.ed().canUndo());
}

TEST(FormGenerator, InsertsOrWrapsAsOneUndoStep)
{
    struct Case {
        const char *opener;
        bool lf;
        const char *before;
        std::function<void(QWidget *)> fill;
        const char *after;
    };
    const auto none = [](QWidget *) {};
    // Unchanged, the form gets name, method POST and both event attributes, with the tags on their
    // own lines and a line end after </FORM>. chkOneline puts each attribute on its own line and a
    // blank line on each side of the content.
    const Case cases[] = {
        {"mnuCusForm", false, "a|b", none,
         "a<FORM name=\"\" method=\"POST\" onsubmit=\"\" onreset=\"\">\r\n|\r\n</FORM>\r\nb"},
        {"mnuCusForm", false, "[X]", none,
         "[<FORM name=\"\" method=\"POST\" onsubmit=\"\" onreset=\"\">\r\nX\r\n</FORM>\r\n]"},
        {"mnuCusForm", true, "|",
         [](QWidget *d) { child<QCheckBox>(d, "chkOneline")->setChecked(true); },
         "<FORM\n    name=\"\"\n    method=\"POST\"\n    onsubmit=\"\"\n    onreset=\"\">\n\n|\n\n</FORM>\n"},
        {"tbhFrm", false, "|",
         [](QWidget *d) {
             // Enable All on then off clears the first group, so name, method and the events drop
             // out. Enable All2 adds class, style, title and target, and the class text goes in as
             // typed, quotes included.
             auto *all = child<QCheckBox>(d, "chkEnableAll");
             all->setChecked(true);
             all->setChecked(false);
             child<QCheckBox>(d, "chkEnableAll2")->setChecked(true);
             child<QLineEdit>(d, "edtClass")->setText(QStringLiteral("wide \"q\""));
             child<QComboBox>(d, "cbTarget")->setEditText(QStringLiteral("frame2"));
         },
         "<FORM class=\"wide \"q\"\" style=\"\" title=\"\" target=\"frame2\">\r\n|\r\n</FORM>\r\n"},
    };
    Window w;
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.opener) + " " + c.before);
        w.setChecked(c.lf ? QStringLiteral("mnuLf") : QStringLiteral("mnuCrlf"), true);
        w.load(c.before);
        const std::string original = w.ed().text();
        onModal([&c](QWidget *d) {
            c.fill(d);
            QTest::keyClick(d, Qt::Key_Return); // OK is the default button
        });
        // tbhFrm opens by a right click on its bar button.
        if (std::string_view(c.opener) == "tbhFrm")
            QTest::mouseClick(w.htmlBar.button(QStringLiteral("tbhFrm")), Qt::RightButton);
        else
            ASSERT_TRUE(w.run(c.opener));
        EXPECT_EQ(w.marked(), c.after);
        w.ed().undo();
        EXPECT_EQ(w.ed().text(), original);
        EXPECT_FALSE(w.ed().canUndo());
    }

    // refresh brings the commands up to date with the read-only state, after which run reports
    // that the command cannot run.
    w.ed().setReadOnly(true);
    w.commands.refresh();
    EXPECT_FALSE(w.run("mnuCusForm"));
}

// The document is not UTF-8, so a character outside its one-byte set is refused. Pressing OK shows
// the message, answered Ok, and the dialog stays open with the text kept. A character the set
// holds goes through and is written as its single byte, é as 0xE9.
TEST(FormGenerator, ACharacterTheDocumentCannotHoldKeepsTheDialogOpen)
{
    Window w;
    // Not UTF-8: the document holds one byte a character.
    w.load("caf\xe9 |");
    // Checks the premise first: in a UTF-8 document the euro sign would be accepted and no message
    // shown.
    ASSERT_FALSE(w.ed().isUtf8());
    tavro::test::ScriptedPrompter p;
    p.expectMessage(QStringLiteral("Form - Tavro"),
                    QStringLiteral("This document holds one byte a character and cannot hold \"\u20ac\".\nNothing was inserted."),
                    Answer::Ok);
    onModal([](QWidget *d) {
        auto *name = child<QLineEdit>(d, "edtName");
        name->setText(QStringLiteral("5 \u20ac"));
        child<QPushButton>(d, "btnOK")->click();
        // Still open with what was typed; the user puts it right and OK goes through.
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(name->text(), QStringLiteral("5 \u20ac"));
        name->setText(QStringLiteral("5 \u00e9"));
        child<QPushButton>(d, "btnOK")->click();
    });
    ASSERT_TRUE(w.run("mnuCusForm"));
    EXPECT_TRUE(p.allAnswered());
    EXPECT_EQ(w.ed().text(), "caf\xe9 <FORM name=\"5 \xe9\" method=\"POST\" onsubmit=\"\" onreset=\"\">\r\n\r\n</FORM>\r\n");
}
