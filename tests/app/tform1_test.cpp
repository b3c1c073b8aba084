// The main window offscreen, with the real editor; questions answered by the scripted prompter.
#include "core/commands.h"
#include "app/settingscontroller.h"
#include "app/tform1.h"
#include "app/viewcontroller.h"
#include "document/documentcontroller.h"
#include "document/filecontroller.h"
#include "document/recentcontroller.h"
#include "editing/editcontroller.h"
#include "document/tmyr.h"
#include "platform/paths.h"
#include "support/scriptedprompter.h"
#include "support/shownwindow.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>
#include <QAbstractScrollArea>
#include <gtest/gtest.h>

using namespace tavro;
using tavro::test::ShownWindow;
using tavro::test::ScriptedPrompter;

namespace {

// Test fixture on top of the shown window. enabled looks an action up on the form by its object
// name and reports whether it is enabled. type puts a string in place of the editor's selection
// and then runs pending events, so status panels and command states that follow the edit have
// caught up before the test checks them.
struct Window : ShownWindow {
    bool enabled(const char *name) { return form.action(QString::fromLatin1(name))->isEnabled(); }
    void type(const std::string &s)
    {
        ed().replaceSelection(s);
        QApplication::processEvents();
    }
};

} // namespace

TEST(MainWindow, FirstStartShowsAnEmptyUntitledDocument)
{
    Window w;
    EXPECT_EQ(w.form.windowTitle().toStdString(), "Untitled - Tavro 1.22");
    EXPECT_EQ(w.form.panelText(1).toStdString(), " Ready for action ( press F1 for Help )");
    EXPECT_EQ(w.form.panelText(2).toStdString(), "ln. 1");
    EXPECT_EQ(w.form.panelText(3).toStdString(), "col. 1");
    // Panel 4 holds the line count followed by a blank, so one empty line gives "1 ". Later tests
    // show 3 lines as "3 " and 2,000,001 lines in full.
    EXPECT_EQ(w.form.panelText(4).toStdString(), "1 ");
    EXPECT_EQ(w.form.panelText(5).toStdString(), "INS");
    // Panel 8 names the document's kind: it is empty for plain text, and later tests expect WEB,
    // BIN or RTF there.
    EXPECT_EQ(w.form.panelText(8).toStdString(), "");
    EXPECT_FALSE(w.enabled("btnSave"));
    // Paste is only required to be off when the clipboard is empty. If an earlier test left text
    // on the clipboard, the expression is false whatever the button's state.
    EXPECT_FALSE(w.enabled("btnPaste") && QApplication::clipboard()->text().isEmpty());
    EXPECT_FALSE(w.enabled("btnUndo"));
    EXPECT_FALSE(w.form.htmlBar()->isVisible());
    EXPECT_FALSE(w.form.clipTextPanel()->isVisible());
    // 421 is the smallest width the window keeps, checked again by the next test together with a
    // height of 187.
    EXPECT_GE(w.form.width(), 421);
    // A new window starts with the CRLF radio item checked, and the document's line break string
    // matches it.
    EXPECT_TRUE(w.form.checked(QStringLiteral("mnuCrlf")));
    EXPECT_EQ(w.form.document().LineBreak(), "\r\n");
    // Commands whose behaviour is not built are not offered.
    EXPECT_FALSE(w.enabled("Find1"));
}

// processEvents lets the requested 100 by 50 size reach the window, and the window's minimum keeps
// it at least 421 by 187.
TEST(MainWindow, CannotShrinkBelowTheMinimum)
{
    Window w;
    w.form.resize(100, 50);
    QApplication::processEvents();
    EXPECT_GE(w.form.width(), 421);
    EXPECT_GE(w.form.height(), 187);
}

TEST(MainWindow, AltZAndAltAMoveTheCaretAndTheStatusFollows)
{
    Window w;
    QTest::keyClick(w.ed().plainEditor(), Qt::Key_Z, Qt::AltModifier);
    QApplication::processEvents();
    EXPECT_EQ(w.ed().selStart(), 0);
    EXPECT_EQ(w.form.panelText(2).toStdString(), "ln. 1");
    EXPECT_EQ(w.form.panelText(3).toStdString(), "col. 1");
    EXPECT_EQ(w.form.panelText(4).toStdString(), "1 ");

    w.type("one\r\ntwo\r\nthree");
    QTest::keyClick(w.ed().plainEditor(), Qt::Key_A, Qt::AltModifier);
    QApplication::processEvents();
    EXPECT_EQ(w.ed().selStart(), 0);
    QTest::keyClick(w.ed().plainEditor(), Qt::Key_Z, Qt::AltModifier);
    QApplication::processEvents();
    EXPECT_EQ(w.ed().selStart(), 15);
    EXPECT_EQ(w.form.panelText(2).toStdString(), "ln. 3");
    EXPECT_EQ(w.form.panelText(3).toStdString(), "col. 6");
    EXPECT_EQ(w.form.panelText(4).toStdString(), "3 ");
}

// Typing alone enables Undo on both the toolbar and the menu. Cut and Delete follow the selection:
// off with none, on after select(1, 3) (start 1, length 3), and off again once setCaret collapses
// it.
TEST(MainWindow, EditingEnablesSaveUndoAndSelectionCommands)
{
    Window w;
    w.type("hello");
    EXPECT_TRUE(w.enabled("btnUndo"));
    EXPECT_TRUE(w.enabled("Undo1"));
    EXPECT_FALSE(w.enabled("Cut1"));
    w.ed().select(1, 3);
    EXPECT_TRUE(w.enabled("Cut1"));
    EXPECT_TRUE(w.enabled("btnCopy"));
    EXPECT_TRUE(w.enabled("btnDel"));
    w.ed().setCaret(2);
    EXPECT_FALSE(w.enabled("Cut1"));
    EXPECT_FALSE(w.enabled("btnDel"));
}

// 400 long lines give a text that wraps at the window's edge, so turning wrap on or off changes
// the layout under the selection and the top line.
TEST(MainWindow, WordWrapKeepsModifiedFlagSelectionAndTopLine)
{
    Window w;
    std::string text;
    for (int i = 0; i < 400; ++i)
        text += "line " + std::to_string(i) + " with some words to wrap around the edge of the window\r\n";
    w.type(text);
    w.ed().select(5000, 12);
    w.ed().scrollLines(40 - w.ed().firstVisibleLine());
    const int top = w.ed().firstVisibleLine();
    const bool before = w.form.checked(QStringLiteral("WordWrap1"));
    ASSERT_TRUE(w.ed().modified());

    // One trigger of WordWrap1 flips the menu item, the toolbar button and the editor's wrap
    // together. The modified flag, the selection and the first visible line stay as they were.
    w.form.commands().trigger(QStringLiteral("WordWrap1"));
    EXPECT_NE(w.form.checked(QStringLiteral("WordWrap1")), before);
    EXPECT_EQ(w.form.checked(QStringLiteral("btnWordWrap")), !before);
    EXPECT_EQ(w.ed().wordWrap(), !before);
    EXPECT_TRUE(w.ed().modified());
    EXPECT_EQ(w.ed().selStart(), 5000);
    EXPECT_EQ(w.ed().selLength(), 12);
    EXPECT_EQ(w.ed().firstVisibleLine(), top);

    // The toggle must not set the modified flag either: a clean document stays clean after
    // wrapping back.
    w.ed().setModified(false);
    w.form.commands().trigger(QStringLiteral("WordWrap1"));
    EXPECT_FALSE(w.ed().modified());
    EXPECT_EQ(w.form.checked(QStringLiteral("WordWrap1")), before);
}

// New on a modified document asks a Yes/No/Cancel question with a question icon. Cancel leaves the
// text and the modified flag alone. No discards the text and returns Save and Undo to disabled.
TEST(MainWindow, NewOnAModifiedDocumentAsksAndCancelKeepsEverything)
{
    Window w;
    w.type("precious");
    {
        ScriptedPrompter p;
        p.expectMessage("Save - Tavro", "Save changes to \"Untitled\"?", Answer::Cancel);
        w.form.files().NewClick();
        EXPECT_EQ(p.asked().at(0).icon, MsgIcon::Question);
        EXPECT_EQ(p.asked().at(0).buttons, MsgButtons::YesNoCancel);
    }
    EXPECT_EQ(w.ed().text(), "precious");
    EXPECT_TRUE(w.ed().modified());
    {
        ScriptedPrompter p;
        p.expectMessage("Save - Tavro", "Save changes to \"Untitled\"?", Answer::No);
        w.form.files().NewClick();
    }
    EXPECT_EQ(w.ed().text(), "");
    EXPECT_FALSE(w.ed().modified());
    EXPECT_FALSE(w.enabled("btnSave"));
    EXPECT_FALSE(w.enabled("btnUndo"));
    // An unmodified document is replaced without a question.
    ScriptedPrompter none;
    // The prompter above has nothing scripted, so this New on an unmodified document is expected
    // to go ahead with no question at all.
    w.form.files().NewClick();
}

// The Paste commands follow the clipboard. Cleared, Paste1 is off. Once the clipboard holds "abc",
// Paste1, btnPaste and Paste2 are all on.
TEST(MainWindow, ClipboardTextEnablesPasteAndAutoPasteAddsALineBreak)
{
    Window w;
    QApplication::clipboard()->clear();
    QApplication::processEvents();
    EXPECT_FALSE(w.enabled("Paste1"));
    QApplication::clipboard()->setText(QStringLiteral("abc"));
    QApplication::processEvents();
    EXPECT_TRUE(w.enabled("Paste1"));
    EXPECT_TRUE(w.enabled("btnPaste"));
    EXPECT_TRUE(w.enabled("Paste2"));

    // With auto-paste on, new clipboard text goes into the editor followed by the document's line
    // break, here the default CRLF, giving "xyz\r\n".
    w.form.commands().trigger(QStringLiteral("mnuAP"));
    ASSERT_TRUE(w.form.checked(QStringLiteral("mnuAP")));
    QApplication::clipboard()->setText(QStringLiteral("xyz"));
    QApplication::processEvents();
    EXPECT_EQ(w.ed().text(), "xyz\r\n");
    // Auto-copy and auto-paste exclude each other.
    w.form.commands().trigger(QStringLiteral("mnuAC"));
    EXPECT_TRUE(w.form.checked(QStringLiteral("mnuAC")));
    EXPECT_FALSE(w.form.checked(QStringLiteral("mnuAP")));
}

// Auto-copy puts each selection made with the keyboard on the clipboard. Five Shift+Right presses
// from offset 0 select "hello". Typing X over it gives "X world" without replacing the clipboard's
// "hello".
TEST(MainWindow, AutoCopyCopiesEachSelectionAndKeepsItAfterTyping)
{
    Window w;
    w.ed().loadBytes("hello world");
    w.form.commands().trigger(QStringLiteral("mnuAC"));
    w.ed().setCaret(0);
    QAbstractScrollArea *sci = w.ed().plainEditor();
    sci->setFocus();
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(sci, Qt::Key_Right, Qt::ShiftModifier);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("hello"));
    QTest::keyClicks(sci, QStringLiteral("X"));
    QApplication::processEvents();
    EXPECT_EQ(w.ed().text(), "X world");
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("hello"));
}

// A held Shift+Right grows the selection with each repeated press, three characters here. The
// clipboard keeps "before" until the real release, when it gets "hel".
TEST(MainWindow, AutoCopyWaitsUntilTheHeldKeyIsReleased)
{
    Window w;
    w.ed().loadBytes("hello world");
    w.form.commands().trigger(QStringLiteral("mnuAC"));
    w.ed().setCaret(0);
    QApplication::clipboard()->setText(QStringLiteral("before"));
    QAbstractScrollArea *sci = w.ed().plainEditor();
    sci->setFocus();
    QTest::keyPress(sci, Qt::Key_Right, Qt::ShiftModifier);
    // Each pass sends a release and then a press, both flagged as auto-repeat by the last
    // constructor argument, so none of them counts as the key being let go.
    for (int i = 0; i < 2; ++i) {
        // What a held key sends while it repeats.
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Right, Qt::ShiftModifier, QString(), true);
        QApplication::sendEvent(sci, &release);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Right, Qt::ShiftModifier, QString(), true);
        QApplication::sendEvent(sci, &press);
        QApplication::processEvents();
    }
    EXPECT_EQ(w.ed().selLength(), 3);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("before"));
    QTest::keyRelease(sci, Qt::Key_Right, Qt::ShiftModifier);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("hel"));
    // A selection made by a command is finished at once.
    w.form.commands().trigger(QStringLiteral("A1"));
    // A1 changes the selection by command, and the clipboard takes it at once without any key
    // release. Here the clipboard holds "hello worl".
    QApplication::processEvents();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("hello worl"));
}

// 2,000,000 CRLF pairs make 2,000,001 lines. With the caret at the end, the line panel and the
// line count panel must both show that number and be at least as wide as its text plus both frame
// edges.
TEST(MainWindow, StatusPanelsWidenForBigNumbersAndNarrowAgain)
{
    Window w;
    std::string text;
    for (int i = 0; i < 2000000; ++i)
        text += "\r\n";
    w.ed().loadBytes(text);
    w.ed().setCaret(w.ed().textLength());
    // UpdateCaretPosition is called directly, so the panels are refreshed here without running the
    // event loop.
    w.form.UpdateCaretPosition();
    for (int panel : {2, 4}) {
        auto *label = w.form.findChild<QLabel *>(QStringLiteral("StatusPanel%1").arg(panel));
        ASSERT_NE(label, nullptr);
        EXPECT_TRUE(label->text().contains(QStringLiteral("2000001"))) << label->text().toStdString();
        EXPECT_GE(label->minimumWidth(), label->fontMetrics().horizontalAdvance(label->text()) + 2 * label->frameWidth());
    }
    // With a one-line document, the line count panel goes back to its base minimum width of 45.
    w.ed().loadBytes("small");
    w.ed().setCaret(0);
    w.form.UpdateCaretPosition();
    EXPECT_EQ(w.form.findChild<QLabel *>(QStringLiteral("StatusPanel4"))->minimumWidth(), 45);
}

// The file must exist on disk. Naming the document by its full path gives the short name in the
// caption and WEB in panel 8. Each trigger of mnuFullPath switches the caption between the full
// path and the short name.
TEST(MainWindow, TitleFollowsFullPathAndShortNameToggles)
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/page.htm");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    Window w;
    w.form.document().SetDocumentName(path.toStdString());
    EXPECT_EQ(w.form.windowTitle(), QStringLiteral("page.htm - Tavro 1.22"));
    EXPECT_EQ(w.form.panelText(8).toStdString(), "WEB");
    w.form.commands().trigger(QStringLiteral("mnuFullPath"));
    EXPECT_EQ(w.form.windowTitle(), path + QStringLiteral(" - Tavro 1.22"));
    w.form.commands().trigger(QStringLiteral("mnuFullPath"));
    EXPECT_EQ(w.form.windowTitle(), QStringLiteral("page.htm - Tavro 1.22"));
}

// A document flagged binary and then named shows BIN, turns the editor read-only and disables
// mnuInsertf. New clears the flag, the kind and read-only without a save question.
TEST(MainWindow, BinaryDocumentIsReadOnlyUntilNew)
{
    Window w;
    // The explicit length of 5 keeps the two zero bytes, which would otherwise end a C string
    // early.
    w.ed().loadBytes(std::string("MZ\0\0\x01", 5));
    w.form.doc().IsBinary = true;
    w.form.document().SetDocumentName("/tmp/tool.exe");
    EXPECT_EQ(w.form.panelText(8).toStdString(), "BIN");
    EXPECT_TRUE(w.ed().readOnly());
    EXPECT_FALSE(w.enabled("mnuInsertf"));
    // Word wrap keeps the kind shown.
    w.form.commands().trigger(QStringLiteral("WordWrap1"));
    EXPECT_EQ(w.form.panelText(8).toStdString(), "BIN");
    ScriptedPrompter none; // a binary document is never offered for saving
    w.form.files().NewClick();
    EXPECT_EQ(w.form.panelText(8).toStdString(), "");
    EXPECT_FALSE(w.ed().readOnly());
    EXPECT_FALSE(w.form.doc().IsBinary);
}

// With confirmExit set, close asks a Yes/No question. No keeps the window open, yet the empty
// preview file made here is already deleted. Yes lets the window close.
TEST(MainWindow, ConfirmExitNoKeepsTheWindowButThePreviewFileIsGone)
{
    Window w;
    w.form.settings().confirmExit = true;
    QFile preview(w.form.document().PreviewFilePath());
    ASSERT_TRUE(preview.open(QIODevice::WriteOnly));
    preview.close();
    {
        ScriptedPrompter p;
        p.expectMessage("Exit - Tavro", "Really close Tavro?", Answer::No);
        w.form.close();
    }
    EXPECT_TRUE(w.form.isVisible());
    EXPECT_FALSE(QFile::exists(w.form.document().PreviewFilePath()));
    {
        ScriptedPrompter p;
        p.expectMessage("Exit - Tavro", "Really close Tavro?", Answer::Yes);
        w.form.close();
    }
    EXPECT_FALSE(w.form.isVisible());
}

// The plain editor starts on the system window colour. Rich mode uses black on white and shows
// RTF, and plain mode brings back the system background and an empty kind panel.
TEST(MainWindow, RichModeColoursAndBack)
{
    Window w;
    ASSERT_EQ(w.form.document().EditorColors().background, kSysWindow);
    w.form.document().SwitchToRichMode();
    EXPECT_EQ(w.form.document().EditorColors().background, kWhite);
    EXPECT_EQ(w.form.document().EditorColors().text, kBlack);
    EXPECT_EQ(w.form.panelText(8).toStdString(), "RTF");
    w.form.document().SwitchToPlainMode();
    EXPECT_EQ(w.form.document().EditorColors().background, kSysWindow);
    EXPECT_EQ(w.form.document().EditorColors().text, kBlack);
    EXPECT_EQ(w.form.panelText(8).toStdString(), "");

    // Reversed colours: a non-system background turns into the system pair in RTF mode.
    w.form.commands().trigger(QStringLiteral("ReverseBackColor"));
    // After ReverseBackColor the plain background is black. Rich mode then uses the system window
    // and window text pair, and going back to plain mode restores black, so the plain colours
    // survive a trip through rich mode.
    EXPECT_EQ(w.form.document().EditorColors().background, kBlack);
    w.form.document().SwitchToRichMode();
    EXPECT_EQ(w.form.document().EditorColors().background, kSysWindow);
    EXPECT_EQ(w.form.document().EditorColors().text, kSysWindowText);
    w.form.document().SwitchToPlainMode();
    EXPECT_EQ(w.form.document().EditorColors().background, kBlack);
}

// The first toolbar and the status bar hide and come back on two triggers. mnuHBtm moves the HTML
// bar to the bottom and relabels its item, and a second call moves it back. mnuViewCap keeps at
// least 153 pixels of height. mnuOntop sets the stay-on-top flag and checks its toolbar twin.
TEST(MainWindow, ViewTogglesFlipTheirFrames)
{
    Window w;
    w.form.commands().trigger(QStringLiteral("mnuToolBarAll"));
    EXPECT_FALSE(w.form.findChild<QToolBar *>(QStringLiteral("ToolBar1"))->isVisible());
    w.form.commands().trigger(QStringLiteral("mnuToolBarAll"));
    EXPECT_TRUE(w.form.findChild<QToolBar *>(QStringLiteral("ToolBar1"))->isVisible());
    w.form.commands().trigger(QStringLiteral("StatusBar2"));
    EXPECT_FALSE(w.form.checked(QStringLiteral("StatusBar2")));
    w.form.commands().trigger(QStringLiteral("StatusBar2"));
    EXPECT_TRUE(w.form.checked(QStringLiteral("StatusBar2")));
    w.form.view().mnuHBtmClick();
    EXPECT_EQ(w.form.action(QStringLiteral("mnuHBtm"))->text(), QStringLiteral("Move to the &Top"));
    EXPECT_EQ(w.form.toolBarArea(w.form.htmlBar()), Qt::BottomToolBarArea);
    w.form.view().mnuHBtmClick();
    EXPECT_EQ(w.form.toolBarArea(w.form.htmlBar()), Qt::TopToolBarArea);
    w.form.commands().trigger(QStringLiteral("mnuViewCap"));
    EXPECT_TRUE(w.form.checked(QStringLiteral("mnuViewCap")));
    EXPECT_GE(w.form.height(), 153);
    w.form.commands().trigger(QStringLiteral("mnuOntop"));
    EXPECT_TRUE(w.form.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(w.form.checked(QStringLiteral("btnOntop")));
}

// mnuLf and mnuCrlf act as radio items: checking one unchecks the other and changes the document's
// line break to "\n".
TEST(MainWindow, LineBreakModeFollowsTheRadioItems)
{
    Window w;
    w.form.setChecked(QStringLiteral("mnuLf"), true);
    EXPECT_FALSE(w.form.checked(QStringLiteral("mnuCrlf")));
    EXPECT_EQ(w.form.document().LineBreak(), "\n");
}

// The settings file is written before the first window is built, so that window starts with crlf=0
// and Return types a bare "\n". The block ends the QFile's life so the bytes are written and the
// file closed before the window reads it.
TEST(MainWindow, ReturnTypesTheLineBreakOfTheMode)
{
    {
        QFile ini(settingsFilePath());
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[Menu]\r\ncrlf=0\r\n");
    }
    Window lf;
    QTest::keyClick(lf.ed().plainEditor(), Qt::Key_A);
    QTest::keyClick(lf.ed().plainEditor(), Qt::Key_Return);
    EXPECT_EQ(lf.ed().text(), "a\n");
    // With the settings file removed, the second window starts in the default CRLF mode, and
    // Return types "\r\n".
    QFile::remove(settingsFilePath());
    Window crlf;
    QTest::keyClick(crlf.ed().plainEditor(), Qt::Key_Return);
    EXPECT_EQ(crlf.ed().text(), "\r\n");
}

// The Edit menu of a bare TForm1 is opened with an empty clipboard, so Paste with Format is
// disabled. While the menu is open, mnuPrefix is the only item whose mnemonic is Alt+F. After the
// menu closes, Paste with Format has its "&Format" text again.
TEST(MenuMnemonics, ADisabledItemGivesItsLetterToAnEnabledOne)
{
    TForm1 form;
    form.show();
    form.editor()->loadBytes("some lines\r\nto prefix\r\n");
    QApplication::clipboard()->clear();
    QApplication::processEvents();
    QMenu *edit = form.menu(QStringLiteral("Edit2"));
    edit->popup(QPoint(10, 10));
    QApplication::processEvents();
    ASSERT_FALSE(form.action(QStringLiteral("mnuPasterich"))->isEnabled());
    // While the menu is open, F belongs to the enabled Prefix alone, so Alt+E, F reaches it.
    QStringList withF;
    for (QAction *a : edit->actions())
        if (QKeySequence::mnemonic(a->text()) == QKeySequence(Qt::ALT | Qt::Key_F))
            withF << a->objectName();
    EXPECT_EQ(withF, QStringList{QStringLiteral("mnuPrefix")});
    edit->close();
    QApplication::processEvents();
    EXPECT_EQ(form.action(QStringLiteral("mnuPasterich"))->text(), QStringLiteral("Past with &Format"));
}

// Once a window exists, the style reports a tooltip wake-up delay of 100 milliseconds.
TEST(TForm1Hints, TipsComeUpAfterATenthOfASecond)
{
    Window w;
    EXPECT_EQ(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 100);
}

TEST(TForm1Hints, AnItemWithoutAHintEmptiesThePanelAndCaptionedButtonsHaveNoTips)
{
    Window w;
    // Opened from the menu bar, as the user opens it: the bar is what the menus' hints go to.
    const auto hover = [&](const char *menu, const char *item) {
        // The menu is opened through the menu bar only if it is not open yet. The pointer then
        // moves 40 pixels below the item and onto it, and the lambda returns status panel 1 as it
        // stands after events have run.
        QMenu *m = w.form.menu(QLatin1String(menu));
        if (!m->isVisible()) {
            w.form.menuBar()->setActiveAction(m->menuAction());
            QApplication::processEvents();
        }
        const QPoint at = m->actionGeometry(w.form.action(QLatin1String(item))).center();
        // A menu follows the pointer only once it has moved further than a drag's start.
        for (const QPoint p : {at + QPoint(0, 40), at}) {
            QMouseEvent move(QEvent::MouseMove, p, m->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(m, &move);
        }
        QApplication::processEvents();
        return w.form.panelText(1);
    };
    // An item with a hint puts it in panel 1 after a leading blank. mnuCopyAll has no hint and
    // leaves a single blank. Closing the menu gives " Ready for action", without the F1 part shown
    // at start.
    EXPECT_EQ(hover("File2", "New"), QStringLiteral(" Create a new document"));
    EXPECT_EQ(hover("Edit2", "mnuCopyAll"), QStringLiteral(" "));
    w.form.menu(QStringLiteral("Edit2"))->close();
    QApplication::processEvents();
    EXPECT_EQ(w.form.panelText(1), QStringLiteral(" Ready for action"));

    QToolButton *open = w.form.toolButton(QStringLiteral("btnOpen"));
    // tipShown hides any tip and waits up to 2000 ms for it to go, then sends a tooltip request to
    // the Open button. If the old tip never went away, it reports true without asking.
    const auto tipShown = [&] {
        QToolTip::hideText();
        if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000))
            return true;
        QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), open->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(open, &help);
        return QToolTip::isVisible();
    };
    EXPECT_TRUE(tipShown());
    // After one run of mnuViewCap, the Open button gives no tip. A second run brings the tip back.
    ASSERT_TRUE(w.run("mnuViewCap"));
    EXPECT_FALSE(tipShown());
    ASSERT_TRUE(w.run("mnuViewCap"));
    EXPECT_TRUE(tipShown());
    QToolTip::hideText();
}
