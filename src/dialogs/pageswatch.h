#pragma once
// A colour square of the new-page generator; a left click asks for its colour.
#include <QColor>
#include <QFrame>

namespace tavro {

class PageSwatch : public QFrame {
    Q_OBJECT
public:
    explicit PageSwatch(QWidget *parent = nullptr);
    void setColor(const QColor &c);
    QColor color() const { return color_; }
signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    QColor color_;
};

} // namespace tavro
