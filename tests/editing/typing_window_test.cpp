// Typing aids with real key events on the editor, Go to line with its messages, and the
// count prompt and lists generator driven as modal dialogs.
#include "core/commands.h"
#include "app/tform1.h"
#include "dialogs/idecide.h"
#include "dialogs/tfrmlists.h"
#include "document/documentstate.h"
#include "document/tmyr.h"
#include "editing/logic/typingaids.h"
#include "support/htmlbench.h"
#include "support/modaldialog.h"
#include "support/scriptedprompter.h"
#include "support/shownwindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QAbstractScrollArea>
#include <gtest/gtest.h>

#include <functional>

using namespace tavro;
using tavro::test::HtmlBench;
using tavro::test::ShownWindow;
using tavro::test::ScriptedPrompter;

namespace {

// The typing aids on their own, with the line-break and Auto-break choices they follow.
struct TypingBench : HtmlBench {
    // Shown at once so key clicks reach a visible editor.
    TypingBench() { show(); }
};

// The whole window, where word wrap, the window's own keys and the generators come in.
struct WholeWindow : ShownWindow {
    // Forwards to the form, so Typing can call setChecked the same way on both roots.
    void setChecked(const QString &name, bool on) { form.setChecked(name, on); }
};

// Adds the same helpers to either root; Root has to supply ed() and setChecked.
template <class Root> struct Typing : Root {
    // Keys go to the plain editor widget, where the typing aids act on them.
    QWidget *keys() { return this->ed().plainEditor(); }
    void set(const char *name, bool on) { this->setChecked(QString::fromLatin1(name), on); }
    // Replaces the whole text, then selects length bytes from caret; processEvents lets events
    // queued by the load run before the next key arrives.
    void load(const std::string &text, std::int64_t caret, std::int64_t length = 0)
    {
        this->ed().loadBytes(text);
        this->ed().select(caret, length);
        QApplication::processEvents();
    }
};
using Window = Typing<WholeWindow>;
using BenchWindow = Typing<TypingBench>;

using test::onModal;

} // namespace

TEST(Typing, ReturnWritesTheModesBreakWithAutoBreakAndAutoIndent)
{
    // column is the byte offset in line where Return is pressed, and after is the whole expected
    // document. Row four shows Auto-indent copying only what lies before the caret: at column 1 of
    // "\t x" the new line starts with "\t" alone, and " x" follows it.
    struct Case {
        bool lf, autoBreak, autoIndent;
        const char *line;
        int column;
        const char *after;
    } cases[] = {
        {false, false, true, "    abcd", 6, "    ab\r\n    cd"},
        {true, true, false, "    abcd", 6, "    ab<BR>\ncd"},
        {true, false, false, "  x", 3, "  x\n"},
        {false, true, true, "\t x", 1, "\t<BR>\r\n\t x"},
        // A document of LF lines keeps LF in CR LF mode, with and without the typing aids.
        {false, false, false, "a\nb", 1, "a\n\nb"},
        {false, true, true, "  a\nb", 3, "  a<BR>\n  \nb"},
    };
    BenchWindow w;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.after);
        // Checking mnuLf or mnuCrlf picks the line-break mode for this row.
        w.set(c.lf ? "mnuLf" : "mnuCrlf", true);
        w.set("mnuAutobr", c.autoBreak);
        w.set("mnuIndent", c.autoIndent);
        w.load(c.line, c.column);
        QTest::keyClick(w.keys(), Qt::Key_Return);
        EXPECT_EQ(w.ed().text(), c.after);
        const std::string s(c.after);
        // The text right of the caret is untouched and ends the document, so the caret sits that
        // many bytes from the end. "    ab\r\n    cd" has 14 bytes and "    abcd" keeps 8 - 6 = 2
        // bytes after the caret, giving 12, just before "cd".
        const auto caret = static_cast<std::int64_t>(s.size() - (std::string(c.line).size() - static_cast<std::size_t>(c.column)));
        EXPECT_EQ(w.ed().selStart(), caret);
        // A single undo has to restore the line, so the break and its indentation form one step.
        w.ed().undo();
        EXPECT_EQ(w.ed().text(), c.line);
    }
}

TEST(Typing, AutoBracketAndShiftSpace)
{
    BenchWindow w;
    w.set("mnuAutobracket", true);
    // "xyz" is selected: "(" replaces it with "()" and leaves the caret at 3, between the pair,
    // where the quote then nests its own pair.
    w.load("a xyz b", 2, 3);
    QTest::keyClicks(w.keys(), "(");
    EXPECT_EQ(w.ed().text(), "a () b");
    EXPECT_EQ(w.ed().selStart(), 3);
    QTest::keyClicks(w.keys(), "\"");
    EXPECT_EQ(w.ed().text(), "a (\"\") b");

    // With Auto-bracket off, the "(" typed after the Shift+Space sequence gets no closing partner.
    w.set("mnuAutobracket", false);
    w.load("", 0);
    QTest::keyClick(w.keys(), Qt::Key_Space, Qt::ShiftModifier);
    QTest::keyClick(w.keys(), Qt::Key_Space);
    QTest::keyClicks(w.keys(), "(x");
    EXPECT_EQ(w.ed().text(), "&nbsp; (x");

    // A binary document gets no typing aids.
    w.doc.IsBinary = true;
    w.set("mnuAutobracket", true);
    w.load("", 0);
    QTest::keyClicks(w.keys(), "(");
    EXPECT_EQ(w.ed().text(), "(");
    w.doc.IsBinary = false;
}

TEST(Typing, LineIndentAndUnindent)
{
    Window w;
    // The trigger toggles word wrap, which starts on, so wrap is off for the first two commands
    // and no question is asked.
    w.form.commands().trigger(QStringLiteral("WordWrap1")); // word wrap starts on
    ASSERT_FALSE(w.form.checked(QStringLiteral("WordWrap1")));
    const std::string text = "l1\r\nl2\r\nl3\r\nl4\r\nl5\r\nl6";
    w.load(text, 4, 12); // column 0 of line 2 to column 0 of line 5
    QTest::keyClick(w.keys(), Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(w.ed().text(), "l1\r\n l2\r\n l3\r\n l4\r\n l5\r\nl6");
    EXPECT_EQ(w.ed().selStart(), 5);
    EXPECT_EQ(w.ed().selLength(), 15);
    // The whole indent is one undo step.
    w.ed().undo();
    EXPECT_EQ(w.ed().text(), text);

    // Bytes 2..9 are "   a\n\tb", ending before the newline that precedes "c". Only "   a" and
    // "\tb" lose one leading byte, and the selection shrinks to "  a\nb", length 5.
    w.load("x\n   a\n\tb\nc", 2, 7);
    QTest::keyClick(w.keys(), Qt::Key_U, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(w.ed().text(), "x\n  a\nb\nc");
    EXPECT_EQ(w.ed().selStart(), 2);
    EXPECT_EQ(w.ed().selLength(), 5);

    // With word wrap on, a question instead; No changes nothing, Yes switches wrapping off.
    w.form.commands().trigger(QStringLiteral("WordWrap1"));
    w.load("a\nb", 0, 3);
    // Answers are taken in order: No for the indent question, Yes for the unindent one.
    ScriptedPrompter p;
    p.expectMessage(QString::fromLatin1(kIndentCaption), QString::fromLatin1(kWordWrapQuestion), Answer::No);
    p.expectMessage(QString::fromLatin1(kUnindentCaption), QString::fromLatin1(kWordWrapQuestion), Answer::Yes);
    QTest::keyClick(w.keys(), Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(w.form.checked(QStringLiteral("WordWrap1")));
    QTest::keyClick(w.keys(), Qt::Key_U, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_FALSE(w.form.checked(QStringLiteral("WordWrap1")));
    // After No the indent did not run, and "a\nb" has no leading blank for the unindent to remove,
    // so the text is unchanged either way.
    EXPECT_EQ(w.ed().text(), "a\nb");
    EXPECT_TRUE(p.allAnswered());
}

TEST(Typing, InsertKeyShowsOverwriteInThePanel)
{
    BenchWindow w;
    QTest::keyClick(w.keys(), Qt::Key_Insert);
    // Panel 5 shows the insert state.
    EXPECT_EQ(w.frame.panelText(5), QStringLiteral("OVR"));
    w.load("abc", 0);
    // In overwrite mode the typed X replaces the "a" at the caret instead of pushing it right.
    QTest::keyClicks(w.keys(), "X");
    EXPECT_EQ(w.ed().text(), "Xbc");
    QTest::keyClick(w.keys(), Qt::Key_Insert);
    EXPECT_EQ(w.frame.panelText(5), QStringLiteral("INS"));
}

TEST(GotoLine, GoesToTheLineOrWarns)
{
    Window w;
    // Lines start at offsets 0, 5 and 10, which the selStart checks below use.
    w.load("one\r\ntwo\r\nthree", 0);
    ScriptedPrompter p;
    const QString warn = QString::fromLatin1(kGotoMessageCaption);
    const QString input = QString::fromLatin1(kGotoInputCaption);
    // Order matters: "2" for the menu command and Cancel for Alt+G. Then come three out-of-range
    // answers and one word, each followed by its warning.
    p.expectInput(input, QStringLiteral("2"));
    p.expectInput(input, std::nullopt); // Cancel: the preset, the last line
    for (const char *bad : {"0", "-3", "4"}) {
        p.expectInput(input, QString::fromLatin1(bad));
        p.expectMessage(warn, QStringLiteral("Please enter an integer between 1 and 3."), Answer::Ok);
    }
    p.expectInput(input, QStringLiteral("abc"));
    p.expectMessage(warn, QString::fromLatin1(kGotoNotInteger), Answer::Ok);

    ASSERT_TRUE(w.form.commands().trigger(QStringLiteral("mnuGoto")));
    EXPECT_EQ(w.ed().selStart(), 5);
    // Alt+G opens the same prompt; Cancel yields the preset, so the caret goes to the start of
    // "three".
    QTest::keyClick(w.keys(), Qt::Key_G, Qt::AltModifier);
    EXPECT_EQ(w.ed().selStart(), 10);
    for (int i = 0; i < 4; ++i)
        w.form.commands().trigger(QStringLiteral("mnuGoto"));
    // None of the four bad answers moves the caret.
    EXPECT_EQ(w.ed().selStart(), 10);
    EXPECT_TRUE(p.allAnswered());
    // 1 + 1 + 3 × 2 + 2 = 10 questions in all.
    ASSERT_EQ(p.asked().size(), 10u);
}

TEST(CountPrompt, CancelInsertsNothingAndACountIsUsed)
{
    Window w;
    w.load("", 0);
    // onModal gives the handler for the modal dialog that the next trigger opens.
    onModal([](QWidget *d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("User's choice"));
        EXPECT_EQ(d->findChild<QLabel *>(QStringLiteral("Label1"))->text(), QStringLiteral("<OPTION>s for <SELECT> :"));
        d->findChild<QLineEdit *>(QStringLiteral("edtValue"))->setText(QStringLiteral("5"));
        d->findChild<QPushButton *>(QStringLiteral("btnCancel"))->click();
    });
    // Cancel inserts nothing even though the field was set to 5.
    w.form.commands().trigger(QStringLiteral("mnuIdecide1"));
    EXPECT_EQ(w.ed().text(), "");

    onModal([](QWidget *d) {
        auto *edit = d->findChild<QLineEdit *>(QStringLiteral("edtValue"));
        EXPECT_EQ(edit->text(), QStringLiteral("1"));
        // The caret waits after the "1", nothing selected: a typed digit adds to it.
        EXPECT_FALSE(edit->hasSelectedText());
        EXPECT_EQ(edit->cursorPosition(), 1);
        QTest::keyClick(edit, Qt::Key_Up);
        QTest::keyClick(edit, Qt::Key_Up);
        EXPECT_EQ(edit->text(), QStringLiteral("3"));
        d->findChild<QPushButton *>(QStringLiteral("btnOK"))->click();
    });
    w.form.commands().trigger(QStringLiteral("mnuIdecide3"));
    // Three items, with the caret after the first "<LI> ": 18 bytes of opening tag, 2 of CR LF and
    // 9 of "    <LI> " give 29.
    EXPECT_EQ(w.ed().text(), "<UL type=\"square\">\r\n    <LI> \r\n    <LI> \r\n    <LI> \r\n</UL>");
    EXPECT_EQ(w.ed().selStart(), 29);

    // Built directly to test the field's limits: 0 is kept, Down does not go below it, and 5000 is
    // clamped to 1000.
    TfrmIdecide prompt;
    QLineEdit *edit = prompt.edtValue();
    edit->setText(QStringLiteral("0"));
    EXPECT_EQ(edit->text(), QStringLiteral("0"));
    QTest::keyClick(edit, Qt::Key_Down);
    EXPECT_EQ(edit->text(), QStringLiteral("0"));
    edit->setText(QStringLiteral("5000"));
    EXPECT_EQ(edit->text(), QStringLiteral("1000"));
}

TEST(CountPrompt, OnlyOkInsertsAndAPastedNonNumberIsReported)
{
    Window w;
    // Esc and the window's close button cancel as Cancel does, whatever the field holds.
    const std::function<void(QWidget *)> cancels[] = {
        [](QWidget *d) { QTest::keyClick(d->findChild<QLineEdit *>(QStringLiteral("edtValue")), Qt::Key_Escape); },
        [](QWidget *d) { d->close(); },
    };
    // Each way of cancelling runs on an empty document, with 4 typed first to show the value is
    // ignored.
    for (const auto &cancel : cancels) {
        w.load("", 0);
        onModal([&cancel](QWidget *d) {
            d->findChild<QLineEdit *>(QStringLiteral("edtValue"))->setText(QStringLiteral("4"));
            cancel(d);
        });
        w.form.commands().trigger(QStringLiteral("mnuIdecide3"));
        EXPECT_EQ(w.ed().text(), "");
    }

    // Pasted letters stay in the field with the error box, on the paste and again on OK; the
    // prompt stays open until it holds a number.
    w.load("", 0);
    ScriptedPrompter p;
    // Two identical messages: one when the paste lands, one when OK is pressed with it.
    const QString caption = QStringLiteral("User's choice - Tavro");
    p.expectMessage(caption, QStringLiteral("'xyz' is not a valid integer value."), Answer::Ok);
    p.expectMessage(caption, QStringLiteral("'xyz' is not a valid integer value."), Answer::Ok);
    onModal([](QWidget *d) {
        auto *edit = d->findChild<QLineEdit *>(QStringLiteral("edtValue"));
        edit->selectAll();
        QApplication::clipboard()->setText(QStringLiteral("xyz"));
        edit->paste();
        EXPECT_EQ(edit->text(), QStringLiteral("xyz"));
        d->findChild<QPushButton *>(QStringLiteral("btnOK"))->click();
        // OK with a non-number leaves the prompt open.
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(edit->text(), QStringLiteral("xyz"));
        // Typed letters never reach the field.
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("2b"));
        EXPECT_EQ(edit->text(), QStringLiteral("2"));
        // This OK with "2" closes the prompt, so two items are inserted.
        d->findChild<QPushButton *>(QStringLiteral("btnOK"))->click();
    });
    w.form.commands().trigger(QStringLiteral("mnuIdecide3"));
    EXPECT_TRUE(p.allAnswered());
    EXPECT_EQ(w.ed().text(), "<UL type=\"square\">\r\n    <LI> \r\n    <LI> \r\n</UL>");
}

TEST(ListsGenerator, BuildsTheListAndPlacesTheCaret)
{
    struct Case {
        bool lf;
        // fill sets the dialog's fields before OK; an empty fill keeps every default.
        std::function<void(QWidget *)> fill;
        const char *text;
        std::int64_t caret;
    };
    // The default is a numbered list of one empty item, with the caret after "<LI> ": 13 + 2 + 9 =
    // 24 in CR LF and 13 + 1 + 9 = 23 in LF.
    const Case cases[] = {
        {false, [](QWidget *) {}, "<OL type=\"1\">\r\n    <LI> \r\n</OL>\r\n", 24},
        {true, [](QWidget *) {}, "<OL type=\"1\">\n    <LI> \n</OL>\n", 23},
        {false,
         [](QWidget *d) {
             auto *type = d->findChild<QComboBox *>(QStringLiteral("cbTol"));
             type->setCurrentIndex(1);
             // setCurrentIndex does not emit activated, which Qt sends only for user choices, so
             // it is emitted by hand to run the dialog's handler.
             emit type->activated(1);
             d->findChild<QComboBox *>(QStringLiteral("cbSoli"))->setCurrentIndex(2);
             // Two items whose texts come from the grid's first column. With chkSline checked, the
             // expected text follows each item with two "<BR>" lines.
             d->findChild<QLineEdit *>(QStringLiteral("Memo1"))->setText(QStringLiteral("2"));
             auto *grid = d->findChild<QTableWidget *>(QStringLiteral("StringGrid1"));
             grid->setItem(0, 0, new QTableWidgetItem(QStringLiteral("a")));
             grid->setItem(1, 0, new QTableWidgetItem(QStringLiteral("b")));
             d->findChild<QCheckBox *>(QStringLiteral("chkSline"))->setChecked(true);
         },
         "<UL type=\"square\">\r\n    <LI> a\r\n    <BR>\r\n    <BR>\r\n    <LI> b\r\n    <BR>\r\n    <BR>\r\n</UL>\r\n", 29},
        {false,
         [](QWidget *d) {
             d->findChild<QCheckBox *>(QStringLiteral("chkCI"))->setChecked(true);
             d->findChild<QComboBox *>(QStringLiteral("cbCI"))->setCurrentIndex(2);
             d->findChild<QLineEdit *>(QStringLiteral("edtCI"))->setText(QStringLiteral("nav"));
             // The id comes from edtCI and the list type from cbSoli. The opening tag is 22 bytes,
             // so the caret lands at 22 + 2 + 9 = 33.
             d->findChild<QComboBox *>(QStringLiteral("cbSoli"))->setCurrentIndex(3);
         },
         "<OL type=\"i\" id=\"nav\">\r\n    <LI> \r\n</OL>\r\n", 33},
    };
    Window w;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        w.set(c.lf ? "mnuLf" : "mnuCrlf", true);
        w.load("", 0);
        onModal([&c](QWidget *d) {
            EXPECT_EQ(d->findChild<QLabel *>(QStringLiteral("lblTitle"))->text(), QStringLiteral("List Generator"));
            c.fill(d);
            d->findChild<QPushButton *>(QStringLiteral("btnOK"))->click();
        });
        ASSERT_TRUE(w.form.commands().trigger(QStringLiteral("mnuCusLists")));
        EXPECT_EQ(w.ed().text(), c.text);
        EXPECT_EQ(w.ed().selStart(), c.caret);
        // One undo removes the whole list.
        w.ed().undo();
        EXPECT_EQ(w.ed().text(), "");
    }

    // Cancel leaves the document alone; the count field keeps to 1..300.
    w.load("keep", 4);
    onModal([](QWidget *d) {
        auto *count = d->findChild<QLineEdit *>(QStringLiteral("Memo1"));
        // The count field clamps to 1..300, and the grid's row count and the total label follow
        // it.
        count->setText(QStringLiteral("400"));
        EXPECT_EQ(count->text(), QStringLiteral("300"));
        EXPECT_EQ(d->findChild<QTableWidget *>(QStringLiteral("StringGrid1"))->rowCount(), 300);
        EXPECT_EQ(d->findChild<QLabel *>(QStringLiteral("lblTot"))->text(), QStringLiteral("300"));
        count->setText(QStringLiteral("0"));
        EXPECT_EQ(count->text(), QStringLiteral("1"));
        d->findChild<QPushButton *>(QStringLiteral("btnCancel"))->click();
    });
    w.form.commands().trigger(QStringLiteral("mnuCusLists"));
    EXPECT_EQ(w.ed().text(), "keep");
}
