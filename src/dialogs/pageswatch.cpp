/*
 * A boxed 22-pixel square that shows its colour through the palette's Window role and emits
 * clicked on a left press, then still hands the press to QFrame.
 */
#include "dialogs/pageswatch.h"

#include <QMouseEvent>
#include <QPalette>

namespace tavro {

PageSwatch::PageSwatch(QWidget *parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setFixedSize(22, 22);
    setAutoFillBackground(true);
    setCursor(Qt::PointingHandCursor);
}

void PageSwatch::setColor(const QColor &c)
{
    color_ = c;
    QPalette pal = palette();
    pal.setColor(QPalette::Window, c);
    setPalette(pal);
}

void PageSwatch::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit clicked();
    QFrame::mousePressEvent(event);
}

} // namespace tavro
