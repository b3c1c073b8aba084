#pragma once
// The HTML bar's buttons laid out in one row, or wrapped onto as many rows as the width needs.
#include <QWidget>

namespace tavro {

class HtmlBarStrip : public QWidget {
    Q_OBJECT
public:
    explicit HtmlBarStrip(QWidget *parent = nullptr);
    void setWrapping(bool on);
    bool wrapping() const { return wrap_; }
    // A gap between groups follows every widget added with groupEnd set.
    void addButton(QWidget *button, bool groupEnd);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // Places the buttons for width; returns the height they take.
    int place(int width, bool move);
    void relayout();

    QList<QWidget *> buttons_;
    QList<bool> groupEnds_;
    bool wrap_ = false;
};

} // namespace tavro
