/*
 * Draws the program's emblem and its splash picture as QPainter shapes. The emblem scales to any
 * box; the splash is laid out in fixed pixels.
 */
#include "shell/emblem.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace tavro {

namespace {
const QColor kTeal(0, 128, 128);
const QColor kNavy(0, 0, 96);
} // namespace

void paintEmblem(QPainter &p, const QRectF &box)
{
    // save and restore leave the caller's pen, brush, font and hints as they were.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The emblem is a square of side s, the smaller side of box, centred in it. Every length is a
    // fraction of s: at s = 64 the border pen is 2 px and the corner radius about 10.7.
    const qreal s = std::min(box.width(), box.height());
    const QRectF r(box.center().x() - s / 2, box.center().y() - s / 2, s, s);
    QLinearGradient tile(r.topLeft(), r.bottomRight());
    tile.setColorAt(0, kTeal);
    tile.setColorAt(1, kNavy);
    p.setPen(QPen(QColor(255, 255, 255, 160), s / 32));
    p.setBrush(tile);
    // Inset by s/32 on each side so the border stroke stays inside the square.
    p.drawRoundedRect(r.adjusted(s / 32, s / 32, -s / 32, -s / 32), s / 6, s / 6);

    // The "T": a bar and a stem.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(r.left() + s * 0.22, r.top() + s * 0.18, s * 0.56, s * 0.13));
    // The stem is centred: 0.435 + 0.13 / 2 = 0.5 of s. It starts under the bar's top edge at 0.18
    // of s, the same height as the bar.
    p.drawRect(QRectF(r.left() + s * 0.435, r.top() + s * 0.18, s * 0.13, s * 0.46));

    // "< >" under it, the mark of a tag.
    QPen bracket(QColor(255, 214, 90), s * 0.07, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(bracket);
    p.setBrush(Qt::NoBrush);
    // The brackets are centred at 0.76 of s down, each arm reaching 0.09 of s up and down from the
    // point.
    const qreal y = r.top() + s * 0.76;
    const qreal h = s * 0.09;
    QPainterPath left;
    left.moveTo(r.left() + s * 0.36, y - h);
    left.lineTo(r.left() + s * 0.24, y);
    left.lineTo(r.left() + s * 0.36, y + h);
    QPainterPath right;
    right.moveTo(r.left() + s * 0.64, y - h);
    right.lineTo(r.left() + s * 0.76, y);
    right.lineTo(r.left() + s * 0.64, y + h);
    p.drawPath(left);
    p.drawPath(right);
    p.restore();
}

void paintSplashPicture(QPainter &p, const QRectF &box)
{
    p.save();
    QLinearGradient sky(box.topLeft(), box.bottomLeft());
    sky.setColorAt(0, kNavy);
    sky.setColorAt(0.6, kTeal);
    sky.setColorAt(1, QColor(230, 160, 60));
    p.fillRect(box, sky);
    // The emblem goes in a fixed 56 px box, and the name is drawn to its right from 80 px in.
    paintEmblem(p, QRectF(box.left() + 16, box.top() + 44, 56, 56));
    QFont name(QStringLiteral("serif"));
    name.setPixelSize(40);
    name.setBold(true);
    p.setFont(name);
    p.setPen(Qt::white);
    p.drawText(QRectF(box.left() + 80, box.top() + 40, box.width() - 84, 64), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Tavro"));
    p.restore();
}

} // namespace tavro
