// The production prompter's own boxes.
#include "platform/prompter.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QListView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QFontMetrics>
#include <QInputDialog>
#include <gtest/gtest.h>

using namespace tavro;

TEST(InputBox, IsWideEnoughForItsWholeCaption)
{
    // The margin of 100 pixels over the caption's width in the subwindow title font leaves room
    // for the title bar's buttons.
    for (const char *caption : {"Goto Specified Line - Tavro", "Byte/Word Count - Tavro"}) {
        // The last argument is the box's starting text, checked below.
        const auto box = makeInputBox(nullptr, QString::fromLatin1(caption), QStringLiteral("Line :"), QStringLiteral("1"));
        box->show();
        // Lets the shown box finish its layout before its width is read.
        QApplication::processEvents();
        const QFontMetrics title(QApplication::font("QMdiSubWindowTitleBar"));
        EXPECT_GT(box->width(), title.horizontalAdvance(QString::fromLatin1(caption)) + 100) << caption;
        EXPECT_EQ(box->textValue(), QStringLiteral("1"));
    }
}

TEST(FileDialogFilters, AllFilesListsNamesWithoutADot)
{
    // qtFilters reads the list as description|patterns pairs and appends the patterns, spaces for
    // separators, in parentheses: "*.htm; *.html" becomes "(*.htm *.html)", while "*.*" becomes
    // "(*)" so names with no dot still match.
    EXPECT_EQ(qtFilters(QStringLiteral("Pages (*.htm;*.html)|*.htm; *.html|All Files (*.*)|*.*")),
              (QStringList{QStringLiteral("Pages (*.htm;*.html) (*.htm *.html)"), QStringLiteral("All Files (*.*) (*)")}));

    QTemporaryDir dir;
    for (const char *name : {"Makefile", "page.html"}) {
        QFile f(dir.filePath(QLatin1String(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    QFileDialog dlg;
    // Only the non-native dialog has the Qt widgets, among them the "listView" searched for below.
    dlg.setOption(QFileDialog::DontUseNativeDialog);
    dlg.setDirectory(dir.path());
    const QStringList filters = qtFilters(QStringLiteral("Pages|*.html|All Files (*.*)|*.*"));
    dlg.setNameFilters(filters);
    // Chooses "All Files (*.*) (*)", the filter under test.
    dlg.selectNameFilter(filters[1]);
    auto *view = dlg.findChild<QListView *>(QStringLiteral("listView"));
    ASSERT_NE(view, nullptr);
    const auto shown = [&] {
        QStringList names;
        const QModelIndex root = view->rootIndex();
        for (int r = 0; r < view->model()->rowCount(root); ++r)
            names << view->model()->index(r, 0, root).data().toString();
        names.sort();
        return names;
    };
    // The dialog's file model fills in the background, so wait up to five seconds for both names.
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown().size() == 2; }, 5000));
    // Makefile being listed shows that "*" replaced "*.*".
    EXPECT_EQ(shown(), (QStringList{QStringLiteral("Makefile"), QStringLiteral("page.html")}));
}

// Enter on the real box answers what the caller named as the default, whatever the buttons.
TEST(MessageBox, EnterAnswersTheDefaultTheQuestionNames)
{
    struct Case {
        MsgButtons buttons;
        Answer defaultAnswer;
    } const cases[] = {
        {MsgButtons::YesNo, Answer::No},           {MsgButtons::YesNo, Answer::Yes},
        {MsgButtons::YesNoCancel, Answer::Cancel}, {MsgButtons::YesNoCancel, Answer::No},
        {MsgButtons::OkCancel, Answer::Cancel},    {MsgButtons::RestoreShowDiscard, Answer::Show},
        {MsgButtons::RestoreShowDiscard, Answer::Restore},
    };
    // The prompter installed before this test, put back at the end so later tests still get it.
    Prompter &scripted = prompter();
    setPrompter(nullptr); // the production boxes
    for (const Case &c : cases) {
        bool pressed = false;
        // A zero timer fires inside the event loop that the modal box runs, so the box is already
        // waiting when this waits for it and presses Return.
        QTimer::singleShot(0, [&] {
            QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; }, 5000);
            if (QWidget *box = QApplication::activeModalWidget()) {
                QTest::keyClick(box, Qt::Key_Return);
                pressed = true;
            }
        });
        const Answer a = prompter().ask(QStringLiteral("Caption"), QStringLiteral("Text?"), MsgIcon::Question,
                                        c.buttons, c.defaultAnswer);
        // Proves a box was shown and answered by the key rather than ask returning without showing
        // one.
        EXPECT_TRUE(pressed);
        EXPECT_EQ(a, c.defaultAnswer) << int(c.buttons) << " " << int(c.defaultAnswer);
    }
    // Told nothing, a box keeps the usual default.
    QTimer::singleShot(0, [] {
        QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; }, 5000);
        if (QWidget *box = QApplication::activeModalWidget())
            QTest::keyClick(box, Qt::Key_Return);
    });
    // message takes no default; with YesNo, Return answers Yes.
    EXPECT_EQ(prompter().message(QStringLiteral("Caption"), QStringLiteral("Text?"), MsgIcon::Question,
                                 MsgButtons::YesNo),
              Answer::Yes);
    setPrompter(&scripted);
}
