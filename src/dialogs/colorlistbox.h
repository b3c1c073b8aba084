#pragma once
// The generator dialogs' colour list: "None", "Custom..." and the sixteen basic colours, each
// item painted as a swatch of its colour. Choosing "Custom..." asks for a colour, and the item
// then reads "#RRGGBB".
#include "dialogs/logic/colorlist.h"

#include <QColor>
#include <QComboBox>

#include <optional>
#include <string>

namespace tavro {

class ColorListBox : public QComboBox {
    Q_OBJECT
public:
    explicit ColorListBox(QWidget *parent = nullptr);

    ColorChoice choice() const { return {currentIndex(), custom_}; }
    // What the list writes into an attribute.
    std::string value() const { return ColorListValue(choice()); }
    // Where the colour dialog starts: the last colour picked, the window colour after "None".
    QColor background() const { return background_; }

    // Does what choosing item from the list does.
    void choose(int item);

    // What the face shows while the list is disabled; empty: the current item, greyed.
    void setDisabledText(const QString &text) { disabledText_ = text; }

    // Paints item as its swatch into rect (a disabled list: button face, no swatch).
    void paintItem(QPainter &p, const QRect &rect, int item, bool enabled) const;

signals:
    // An item was chosen, a custom colour asked for; the list now shows what it will write.
    void chosen(int item);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void itemActivated(int item);

    std::optional<ColorCode> custom_;
    QColor background_;
    QString disabledText_;
};

} // namespace tavro
