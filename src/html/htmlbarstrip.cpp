/*
 * Lays out the bar's buttons by hand. place walks them from left to right and adds kGroupGap after
 * each group end; when wrapping is on, it starts a new row once the next button would pass the
 * width. relayout runs place after every added button, every wrapping change and every resize,
 * then fixes the strip's height to the result.
 */
#include "html/htmlbarstrip.h"

#include <QResizeEvent>

namespace tavro {

namespace {
constexpr int kGroupGap = 8;
} // namespace

HtmlBarStrip::HtmlBarStrip(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("tbrHtmlButtons"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void HtmlBarStrip::addButton(QWidget *button, bool groupEnd)
{
    button->setParent(this);
    buttons_.append(button);
    groupEnds_.append(groupEnd);
    relayout();
}

void HtmlBarStrip::setWrapping(bool on)
{
    wrap_ = on;
    relayout();
}

int HtmlBarStrip::place(int width, bool move)
{
    int x = 0, y = 0, rowHeight = 0;
    for (int i = 0; i < buttons_.size(); ++i) {
        QWidget *b = buttons_[i];
        const QSize s = b->sizeHint();
        // The x > 0 test keeps a button that is wider than the strip at the start of its row, so
        // no empty row is made before it.
        if (wrap_ && x > 0 && x + s.width() > width) {
            x = 0;
            y += rowHeight;
            rowHeight = 0;
        }
        if (move)
            b->setGeometry(x, y, s.width(), s.height());
        // Each row is as tall as its tallest button.
        x += s.width() + (groupEnds_[i] ? kGroupGap : 0);
        rowHeight = std::max(rowHeight, s.height());
    }
    return y + rowHeight;
}

void HtmlBarStrip::relayout()
{
    const int h = place(width(), true);
    if (h != height())
        setFixedHeight(h);
    updateGeometry();
}

QSize HtmlBarStrip::sizeHint() const
{
    int w = 0, h = 0;
    for (int i = 0; i < buttons_.size(); ++i) {
        w += buttons_[i]->sizeHint().width() + (groupEnds_[i] ? kGroupGap : 0);
        h = std::max(h, buttons_[i]->sizeHint().height());
    }
    // The height uses the real width once the strip has one, otherwise the one-row width w.
    return {w, const_cast<HtmlBarStrip *>(this)->place(width() > 0 ? width() : w, false)};
}

// The bar never makes the window wider: without wrapping the buttons past the edge are cut off.
QSize HtmlBarStrip::minimumSizeHint() const
{
    return {buttons_.isEmpty() ? 0 : buttons_.first()->sizeHint().width(), sizeHint().height()};
}

void HtmlBarStrip::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    relayout();
}

} // namespace tavro
