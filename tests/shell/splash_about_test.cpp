// The splash window at start-up and from View Splash, and the about box with its links.
#include "platform/desktop.h"
#include "shell/taboutbox.h"
#include "shell/tfrmsplash.h"
#include "support/modaldialog.h"
#include "support/scriptedprompter.h"
#include "support/shownwindow.h"

#include <QCursor>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace tavro;
using tavro::test::child;
using tavro::test::onModal;
using tavro::test::ScriptedPrompter;
using tavro::test::ShownWindow;

namespace {

// Sends a synthetic move to the centre of w with the given buttons reported as held, which is
// enough to drive the labels' hover handling without a real pointer.
void moveOver(QWidget *w, Qt::MouseButtons buttons = Qt::NoButton)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(w->rect().center()), w->mapToGlobal(QPointF(w->rect().center())),
                     Qt::NoButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &move);
}

// A link counts as highlighted only when it is both bold and underlined.
bool strong(const QLabel *l) { return l->font().bold() && l->font().underline(); }
// Reads WindowText, the palette role a QLabel paints its text with.
QColor colourOf(const QLabel *l) { return l->palette().color(QPalette::WindowText); }

// Launches seen by the desktop launcher, answered with `started`.
struct Launches {
    QStringList seen;
    // Installs a launcher that records "program args" and answers `started`, so nothing is
    // actually opened; the lambda captures this, so the object must stay alive while launches
    // happen.
    explicit Launches(bool started)
    {
        setLauncher([this, started](const QString &program, const QStringList &args) {
            seen << program + QLatin1Char(' ') + args.join(QLatin1Char(' '));
            return started;
        });
    }
};

} // namespace

TEST(Splash, AtStartUpItClosesOnTheFirstTickOfItsTimer)
{
    QElapsedTimer clock;
    clock.start();
    // The QPointer becomes null once the splash is deleted, so waiting on isNull proves it was
    // freed and not just hidden.
    QPointer<TfrmSplash> splash = TfrmSplash::showAtStartup();
    ASSERT_TRUE(splash->isVisible());
    EXPECT_EQ(splash->size(), QSize(223, 180));
    EXPECT_EQ(splash->Label1->text(), QStringLiteral("10th RELEASE"));
    EXPECT_TRUE(splash->lblLoading->isVisible());
    EXPECT_FALSE(splash->Image2->isVisible());
    EXPECT_EQ(splash->Timer1->interval(), 1000);
    EXPECT_TRUE(splash->Timer1->isActive());
    EXPECT_TRUE(splash->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(QTest::qWaitFor([&] { return splash.isNull(); }, 5000)) << "closed and freed";
    // At least 950 ms against a 1000 ms interval shows the splash waited for the first tick
    // instead of closing at once.
    EXPECT_GE(clock.elapsed(), 950);
}

TEST(Splash, ComesUpOnlyOnceTheMainWindowHasPainted)
{
    // Returns the first visible splash among the top-level widgets, or null if there is none.
    const auto splash = [] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *s = qobject_cast<TfrmSplash *>(w); s && s->isVisible())
                return s;
        return static_cast<TfrmSplash *>(nullptr);
    };
    QWidget window;
    TfrmSplash::showAfterFirstPaint(&window);
    // Processing events before show proves the splash does not appear while the window is still
    // unpainted.
    QApplication::processEvents();
    EXPECT_EQ(splash(), nullptr) << "nothing before the window paints";
    window.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return splash() != nullptr; }, 2000));
    splash()->close();
}

TEST(Splash, AClickOnThePictureOrALabelClosesIt)
{
    // A fresh splash is made for each name, because each click is expected to close and free the
    // one before.
    for (const char *name : {"Image1", "lblLoading", "Label1"}) {
        QPointer<TfrmSplash> splash = TfrmSplash::showAtStartup();
        QTest::mouseClick(splash->findChild<QWidget *>(QLatin1String(name)), Qt::LeftButton);
        EXPECT_TRUE(QTest::qWaitFor([&] { return splash.isNull(); }, 500)) << name;
    }
}

TEST(Splash, ViewSplashShowsTheVersionUntilEnterAndDragsWithTheMouse)
{
    ShownWindow w;
    bool checked = false;
    // The callback acts on the splash while it is shown modally from View Splash; `checked` proves
    // that it ran.
    onModal([&](QWidget *dialog) {
        auto *splash = qobject_cast<TfrmSplash *>(dialog);
        ASSERT_NE(splash, nullptr);
        EXPECT_EQ(splash->Label1->text(), QStringLiteral("Version 1.22.13"));
        EXPECT_TRUE(splash->Image2->isVisible());
        EXPECT_FALSE(splash->lblLoading->isVisible());
        EXPECT_FALSE(splash->Timer1->isActive());
        // A press and a move with the left button drag it; the release does not close it.
        const QPoint before = splash->pos();
        // The press at (50,50) and the held-button move to (90,70) must shift the window by their
        // difference, (40,20).
        QTest::mousePress(splash->Image1, Qt::LeftButton, {}, QPoint(50, 50));
        QMouseEvent move(QEvent::MouseMove, QPointF(90, 70), splash->Image1->mapToGlobal(QPointF(90, 70)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(splash->Image1, &move);
        QTest::mouseRelease(splash->Image1, Qt::LeftButton, {}, QPoint(90, 70));
        EXPECT_EQ(splash->pos(), before + QPoint(40, 20));
        EXPECT_TRUE(splash->isVisible());
        QTest::keyClick(splash, Qt::Key_Return);
        checked = true;
    });
    ASSERT_TRUE(w.run("mnuSplash"));
    EXPECT_TRUE(checked);
}

TEST(AboutBox, TextsPaintingAndLinksThatStandOutUnderThePointer)
{
    TAboutBox box;
    box.show();
    QApplication::processEvents();
    EXPECT_EQ(box.size(), QSize(263, 345));
    EXPECT_EQ(box.Label4->text(), QStringLiteral("32-bit Text/HTML Editor and simple RTF Viewer"));
    EXPECT_EQ(child<QLabel>(&box, "lblVersion")->text(), QStringLiteral("Version 1.22.13.26"));
    const QImage shot = box.grab().toImage();
    // Column 0 is silver and column 2 is grey, so the box paints a two-tone border inside its own
    // edge.
    EXPECT_EQ(QColor(shot.pixel(0, 100)), QColor(192, 192, 192)) << "the silver edge";
    EXPECT_EQ(QColor(shot.pixel(2, 100)), QColor(128, 128, 128)) << "the grey frame inside it";

    // A tolerance of one pixel allows for the integer halving of the width.
    const auto centred = [&](QLabel *l) { return qAbs(l->geometry().center().x() - box.width() / 2) <= 1; };
    // A link rests grey; under the pointer it turns bold, underlined and blue. Label5 reads black
    // before it is ever hovered and grey after the pointer leaves it.
    EXPECT_EQ(colourOf(box.Label1), QColor(128, 128, 128));
    moveOver(box.Label1);
    EXPECT_TRUE(strong(box.Label1));
    EXPECT_EQ(colourOf(box.Label1), QColor(Qt::blue));
    EXPECT_FALSE(strong(box.Label5));
    EXPECT_EQ(colourOf(box.Label5), QColor(Qt::black));
    EXPECT_EQ(box.Label1->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_TRUE(centred(box.Label1));
    moveOver(box.Label5);
    EXPECT_TRUE(strong(box.Label5));
    EXPECT_FALSE(strong(box.Label1));
    // Moving onto a plain label clears both highlights and gives back the arrow cursor; bolding
    // must not shift the centring.
    moveOver(box.Label4);
    EXPECT_FALSE(strong(box.Label1) || strong(box.Label5));
    EXPECT_EQ(colourOf(box.Label5), QColor(128, 128, 128));
    EXPECT_EQ(box.cursor().shape(), Qt::ArrowCursor);
    EXPECT_TRUE(centred(box.Label1) && centred(box.Label5));
}

TEST(AboutBox, LinksOpenThroughTheDesktopAndCloseTheBox)
{
    ShownWindow w;
    struct Case {
        const char *link;
        bool started;
        const char *launch;
    };
    // The third case repeats the first with a launcher that fails, which must show the message and
    // still close the box.
    for (const Case &c : {Case{"Label1", true, "xdg-open https://example.org/tavro"},
                          Case{"Label5", true, "xdg-open mailto:tavro@example.org"},
                          Case{"Label1", false, "xdg-open https://example.org/tavro"}}) {
        Launches launches(c.started);
        ScriptedPrompter p;
        // The message is expected only when the launch fails; on success the prompter expects
        // nothing.
        if (!c.started)
            p.expectMessage(QStringLiteral("Tavro 1.22"), QStringLiteral("Unable to launch the Browser!\nNavigation Failed!"),
                            Answer::Ok);
        onModal([&](QWidget *dialog) { QTest::mouseClick(child<QLabel>(dialog, c.link), Qt::LeftButton); });
        ASSERT_TRUE(w.run("mnuAbout"));
        EXPECT_EQ(launches.seen, QStringList{QString::fromLatin1(c.launch)}) << c.link;
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the box closed";
    }
}

// Covers a click on an empty spot, a click on the version label, and Enter.
TEST(AboutBox, AClickAnywhereElseOrEnterClosesIt)
{
    ShownWindow w;
    for (int how = 0; how < 3; ++how) {
        onModal([how](QWidget *dialog) {
            if (how == 0)
                QTest::mouseClick(dialog, Qt::LeftButton, {}, QPoint(130, 320));
            else if (how == 1)
                QTest::mouseClick(child<QWidget>(dialog, "lblVersion"), Qt::LeftButton);
            else
                QTest::keyClick(dialog, Qt::Key_Return);
        });
        ASSERT_TRUE(w.run("mnuAbout"));
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << how;
    }
}

TEST(AboutBox, AboutAndViewSplashBringThePointerToTheScreenCentre)
{
    ShownWindow w;
    const QPoint centre = QGuiApplication::primaryScreen()->geometry().center();
    for (const char *command : {"mnuAbout", "mnuSplash"}) {
        // The pointer is parked at (5,5) first, so a command that does not move it fails; `seen`
        // is read while the dialog is open.
        QCursor::setPos(5, 5);
        QPoint seen;
        onModal([&seen](QWidget *dialog) {
            seen = QCursor::pos();
            QTest::keyClick(dialog, Qt::Key_Return);
        });
        ASSERT_TRUE(w.run(command));
        EXPECT_EQ(seen, centre) << command;
    }
}
