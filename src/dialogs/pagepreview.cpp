/*
 * Draws the new-page generator's sample page. It is a fixed 471 by 110 widget filled with the
 * background colour, with an optional tiled image or note, and four captions as child labels.
 * Colours live in colors_, indexed by PageColor. setColor stores a colour and repaints, and for
 * the four text colours it also recolours the matching label. Presses on the background or on a
 * label become colorClicked with that colour's index, which the dialog uses to focus the matching
 * edit.
 */
#include "dialogs/pagepreview.h"

#include "core/qtstrings.h"

#include <QFont>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace tavro {

QColor colorOfHex(const QString &hex)
{
    const Rgb rgb = HexColorRgb(hex.toStdString());
    return QColor(rgb.red, rgb.green, rgb.blue);
}

PagePreview::PagePreview(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("imgPreview"));
    setFixedSize(471, 110);
    struct Text {
        PageColor which;
        const char *name;
        const char *text;
    };
    const Text texts[] = {{kText, "lblNormal", "Normal Text"},
                          {kLink, "lblLinkSample", "Link"},
                          {kVisited, "lblVisitedSample", "Visited Link"},
                          {kActive, "lblActiveSample", "Active Link"}};
    for (const Text &t : texts) {
        auto *l = new QLabel(q(t.text), this);
        l->setObjectName(q(t.name));
        // Normal text is 13 point and plain; the three link samples are 12 point and underlined.
        QFont f(QStringLiteral("Arial"), t.which == kText ? 13 : 12);
        f.setUnderline(t.which != kText);
        l->setFont(f);
        // Each label is sized to its text first, so the geometry used below to stack the second
        // row is real.
        l->adjustSize();
        l->setCursor(Qt::PointingHandCursor);
        // This widget filters the labels' events, since presses on a child label would not reach
        // this widget's mousePressEvent.
        l->installEventFilter(this);
        labels_[t.which] = l;
    }
    labels_[kText]->move(100, 20);
    // Link and Active sit 10 pixels below the label above them, in two columns at x 100 and 270.
    labels_[kLink]->move(100, labels_[kText]->geometry().bottom() + 10);
    labels_[kVisited]->move(270, 20);
    labels_[kActive]->move(270, labels_[kVisited]->geometry().bottom() + 10);
    // All five colours, background included, start from kDefaultPageColors. No label is recoloured
    // here; setColor does that.
    for (int i = 0; i < 5; ++i)
        colors_[static_cast<std::size_t>(i)] = colorOfHex(q(kDefaultPageColors[static_cast<std::size_t>(i)]));
}

QLabel *PagePreview::label(PageColor which) const { return labels_[which]; }

void PagePreview::setColor(PageColor which, const QColor &c)
{
    colors_[which] = c;
    // labels_[kBack] is null, so a background colour only updates colors_ and triggers the
    // repaint.
    if (QLabel *l = labels_[which]) {
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, c);
        l->setPalette(pal);
    }
    update();
}

void PagePreview::setBackground(const QImage &tile, const QString &note)
{
    tile_ = tile;
    note_ = note;
    update();
}

void PagePreview::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), colors_[kBack]);
    // An image takes precedence over the note; with neither, only the background fill shows.
    if (!tile_.isNull()) {
        // From the top-left corner; the last column and row are clipped.
        for (int y = 0; y < height(); y += tile_.height())
            for (int x = 0; x < width(); x += tile_.width())
                p.drawImage(x, y, tile_);
    } else if (!note_.isEmpty()) {
        p.setPen(colors_[kText]);
        const QRect normal = labels_[kText]->geometry();
        // The note sits 30 pixels right of "Normal Text", with its baseline at half the widget's
        // height, drawn in the text colour.
        p.drawText(QPoint(normal.right() + 30, height() / 2), note_);
    }
}

void PagePreview::mousePressEvent(QMouseEvent *event)
{
    // Only the left button on the background asks for the background colour; presses on labels are
    // handled in eventFilter.
    if (event->button() == Qt::LeftButton)
        emit colorClicked(kBack);
}

bool PagePreview::eventFilter(QObject *watched, QEvent *event)
{
    // Any mouse button on a label counts, not just the left. The press is consumed, so the label
    // itself never sees it.
    if (event->type() == QEvent::MouseButtonPress) {
        for (int i = 0; i < 5; ++i)
            if (watched == labels_[static_cast<std::size_t>(i)]) {
                emit colorClicked(i);
                return true;
            }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace tavro
