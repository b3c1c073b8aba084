#pragma once
// The new-page generator's view of the page as a browser would show it.
#include "dialogs/logic/newpage.h"

#include <QColor>
#include <QImage>
#include <QString>
#include <QWidget>

#include <array>

class QLabel;

namespace tavro {

// A colour edit's settled text (six hexadecimal digits) as a colour.
QColor colorOfHex(const QString &hex);

// The page as a browser would show it: the background colour (or a tiled image) and the four
// texts in their colours. Clicking a text or the background asks for that colour's edit.
class PagePreview : public QWidget {
    Q_OBJECT
public:
    explicit PagePreview(QWidget *parent = nullptr);
    void setColor(PageColor which, const QColor &c);
    QColor color(PageColor which) const { return colors_[which]; }
    // A tiled image, or instead a note drawn beside "Normal Text"; both empty: the plain colour.
    void setBackground(const QImage &tile, const QString &note);
    QLabel *label(PageColor which) const;
signals:
    void colorClicked(int which);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::array<QColor, 5> colors_;
    std::array<QLabel *, 5> labels_{}; // no label for the background
    QImage tile_;
    QString note_;
};

} // namespace tavro
