/*
 * Builds the splash window in two modes. At start-up it shows "Loading..." and runs a one-second
 * timer that closes it; on request it shows the version text and the tag chips, and it can be
 * dragged. A FirstPaint filter on the main window waits for that window's first paint, then
 * creates the start-up splash through a zero-delay timer. The dialog filters mouse events from its
 * own child widgets, so a click on any of them closes it, and Image2's visibility tells the two
 * modes apart in the handlers.
 */
#include "shell/tfrmsplash.h"

#include "platform/desktop.h"
#include "shell/emblem.h"
#include "platform/logic/version.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>

namespace tavro {

namespace {

// The window's fixed size is used both for the picture's geometry and for centring the window.
constexpr int kWidth = 223;
constexpr int kHeight = 180;

class SplashPicture final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        paintSplashPicture(p, rect());
    }
};

// Three tag chips: what Tavro is for.
class TagChips final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    // Three chips share the width with 4-pixel gaps. For the 203-pixel strip, each chip is (203 -
    // 8) / 3 = 65 wide, at x = 0, 69 and 138, ending exactly at 203.
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QFont f(QStringLiteral("monospace"));
        f.setPixelSize(12);
        f.setBold(true);
        p.setFont(f);
        const QColor colours[] = {QColor(230, 160, 60), QColor(255, 255, 255), QColor(120, 210, 200)};
        const char *tags[] = {"<html>", "<body>", "<p>"};
        qreal x = 0;
        for (int i = 0; i < 3; ++i) {
            const qreal w = (width() - 8) / 3.0;
            const QRectF chip(x, 0, w, height());
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0, 0, 64, 150));
            p.drawRoundedRect(chip, 6, 6);
            p.setPen(colours[i]);
            p.drawText(chip, Qt::AlignCenter, QString::fromLatin1(tags[i]));
            x += w + 4;
        }
    }
};

// Shows the splash once the window it watches has painted, then goes.
class FirstPaint final : public QObject {
public:
    using QObject::QObject;

protected:
    // On the first paint, the filter stops watching and queues the splash for a later turn of the
    // event loop, so the main window's paint finishes first. It then schedules its own deletion.
    // It returns false so the paint still reaches the window.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, [] { TfrmSplash::showAtStartup(); });
            deleteLater();
        }
        return false;
    }
};

// Text in a colour over the picture, which shows through.
void colourText(QLabel *label, const QColor &colour)
{
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, colour);
    label->setPalette(pal);
}

} // namespace

// A start-up splash gets the SplashScreen window type and a requested one gets the Dialog type;
// both are frameless and stay on top. The window is centred on the screen's full geometry, not on
// its available area.
TfrmSplash::TfrmSplash(bool atStartup, QWidget *parent)
    : QDialog(parent, (atStartup ? Qt::SplashScreen : Qt::Dialog) | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("TfrmSplash"));
    setWindowTitle(QString::fromLatin1(kAppTitle));
    setFixedSize(kWidth, kHeight);
    if (QScreen *s = parent ? parent->screen() : QGuiApplication::primaryScreen())
        move(s->geometry().center() - QPoint(kWidth / 2, kHeight / 2));

    Image1 = new SplashPicture(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(0, 0, kWidth, kHeight);

    // The labels and chips are children of Image1, so they draw over the picture.
    Label1 = new QLabel(atStartup ? QStringLiteral("10th RELEASE") : QString::fromLatin1(kReleaseVersionText), Image1);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont bold = Label1->font();
    bold.setBold(true);
    Label1->setFont(bold);
    colourText(Label1, Qt::white);
    Label1->move(10, 10);
    Label1->adjustSize();

    Image2 = new TagChips(Image1);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setGeometry(10, 124, kWidth - 20, 30);
    // Image2 and lblLoading share position (10, 124), and exactly one of them is visible,
    // depending on the mode.
    Image2->setVisible(!atStartup);

    lblLoading = new QLabel(QStringLiteral("Loading..."), Image1);
    lblLoading->setObjectName(QStringLiteral("lblLoading"));
    QFont loading = lblLoading->font();
    loading.setPixelSize(24);
    loading.setBold(true);
    loading.setItalic(true);
    lblLoading->setFont(loading);
    colourText(lblLoading, Qt::red);
    lblLoading->move(10, 124);
    lblLoading->adjustSize();
    lblLoading->setVisible(atStartup);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &TfrmSplash::Timer1Timer);
    // Enabled at start-up only; it is created once the loop runs (after the window's first
    // paint), so its second is counted from then.
    if (atStartup)
        Timer1->start();

    // The dialog filters events for these children, so presses on them reach eventFilter below
    // instead of the children themselves.
    for (QWidget *w : {Image1, static_cast<QWidget *>(Label1), Image2, static_cast<QWidget *>(lblLoading)})
        w->installEventFilter(this);
}

TfrmSplash *TfrmSplash::showAtStartup()
{
    auto *splash = new TfrmSplash(true);
    splash->setAttribute(Qt::WA_DeleteOnClose);
    splash->show();
    return splash;
}

// The filter is parented to the window, so it is freed with the window even if no paint ever
// arrives.
void TfrmSplash::showAfterFirstPaint(QWidget *window) { window->installEventFilter(new FirstPaint(window)); }

void TfrmSplash::Timer1Timer()
{
    // The timer serves as a one-time trigger: it stops itself, then closes the window, which the
    // start-up path frees through WA_DeleteOnClose.
    Timer1->stop();
    close();
}

bool TfrmSplash::eventFilter(QObject *watched, QEvent *event)
{
    // A click on the picture or a label closes; with the version shown the left button drags.
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *me = static_cast<QMouseEvent *>(event);
        pressed_ = me->button() == Qt::LeftButton;
        dragged_ = false;
        // The press point's offset from the window's top-left is kept, so a drag holds that point
        // under the pointer.
        dragFrom_ = me->globalPosition().toPoint() - frameGeometry().topLeft();
        // The press is consumed, so the child widgets never see it.
        return true;
    }
    case QEvent::MouseMove: {
        auto *me = static_cast<QMouseEvent *>(event);
        // Dragging happens only in the version mode, where Image2 is shown, and only while the
        // left button is held.
        if (pressed_ && Image2->isVisible() && (me->buttons() & Qt::LeftButton)) {
            const QPoint to = me->globalPosition().toPoint() - dragFrom_;
            // A drag starts once the window would move 3 or more pixels in Manhattan distance, for
            // example 2 right and 1 down. After that, every move follows the pointer.
            if (dragged_ || (to - pos()).manhattanLength() >= 3) {
                dragged_ = true;
                move(to);
            }
        }
        return true;
    }
    case QEvent::MouseButtonRelease:
        // A release that ended no drag closes the window, whichever button was pressed.
        if (!dragged_)
            close();
        pressed_ = dragged_ = false;
        return true;
    default:
        break;
    }
    Q_UNUSED(watched);
    return QDialog::eventFilter(watched, event);
}

void TfrmSplash::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Image2 is hidden at start-up, so the pointer is moved only for the requested splash.
    if (Image2 && !Image2->isHidden())
        centerMousePointer();
}

void TfrmSplash::keyPressEvent(QKeyEvent *event)
{
    // Enter closes only the requested splash. Other keys go to QDialog, which handles Escape by
    // rejecting.
    if (Image2->isVisible() && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        close();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace tavro
