// A borderless, centred popup that says what a long step is doing.
#include "core/progresspopup.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace tavro {

// The popup is shown at once. It is centred on the primary screen, or left at Qt's default
// position when there is no screen.
ProgressPopup::ProgressPopup(int w, int h, bool bold)
{
    box_.setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    box_.setFixedSize(w, h);
    box_.setStyleSheet(QStringLiteral("background: silver;"));
    auto *lay = new QVBoxLayout(&box_);
    // The 1-pixel right and bottom margins leave a strip of the silver frame visible beside the
    // label.
    lay->setContentsMargins(0, 0, 1, 1);
    label_ = new QLabel(&box_);
    label_->setAlignment(Qt::AlignCenter);
    label_->setStyleSheet(bold ? QStringLiteral("background: white; color: black; font: bold 10pt Arial;")
                               : QStringLiteral("background: transparent; color: black; font: 9pt Arial;"));
    lay->addWidget(label_);
    if (QScreen *s = QGuiApplication::primaryScreen())
        box_.move(s->geometry().center() - QPoint(w / 2, h / 2));
    box_.show();
}

void ProgressPopup::say(const char *text)
{
    label_->setText(QString::fromLatin1(text));
    // repaint paints synchronously, so the text appears during a blocking step.
    label_->repaint();
}

void ProgressPopup::holdFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    // The local loop skips user input, so clicks and keys are not handled during the wait; the
    // timer ends the loop after ms.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

} // namespace tavro
