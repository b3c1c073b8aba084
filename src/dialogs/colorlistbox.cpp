/*
 * Draws the colour list as coloured swatches, both in its drop-down and on its closed face, and
 * turns the "Custom..." choice into a colour prompt. The delegate sends every drop-down row to
 * paintItem, and paintEvent sends the current item there too, so one routine decides how an item
 * looks. A user's choice arrives through QComboBox::activated, and choose runs the same handler
 * for code, so background_, custom_ and the Custom item's text change in one place before chosen
 * is emitted.
 */
#include "dialogs/colorlistbox.h"

#include "platform/desktop.h"
#include "platform/prompter.h"

#include <QAbstractItemView>
#include <QIcon>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QStylePainter>

#include <algorithm>

namespace tavro {

namespace {

constexpr int kButtonFace = 15;

class SwatchDelegate : public QStyledItemDelegate {
public:
    // Keeps the list to paint through; the list is also the delegate's Qt parent.
    explicit SwatchDelegate(ColorListBox *list) : QStyledItemDelegate(list), list_(list) {}

    // Drop-down rows are always painted as enabled; the disabled look is only for the closed face.
    void paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        list_->paintItem(*p, option.rect, index.row(), true);
        if (option.state & (QStyle::State_Selected | QStyle::State_MouseOver)) {
            // The swatch keeps its colour; a frame marks the item under the pointer.
            p->save();
            QPen pen(option.palette.color(QPalette::Highlight));
            pen.setWidth(2);
            p->setPen(pen);
            p->drawRect(option.rect.adjusted(1, 1, -1, -1));
            p->restore();
        }
    }

    // At least the font height plus 4 pixels, so a smaller default row never clips the swatch
    // text.
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QSize s = QStyledItemDelegate::sizeHint(option, index);
        s.setHeight(std::max(s.height(), option.fontMetrics.height() + 4));
        return s;
    }

private:
    ColorListBox *list_;
};

} // namespace

ColorListBox::ColorListBox(QWidget *parent) : QComboBox(parent), background_(systemColor(5))
{
    for (const char *item : kColorListItems)
        addItem(QString::fromLatin1(item));
    setItemDelegate(new SwatchDelegate(this));
    // Room for a picked "#RRGGBB" beside its chip.
    const QFontMetrics fm = fontMetrics();
    // "#WWWWWW" gives the width of a wide code, the font height leaves room for the square chip,
    // and 30 pixels cover the arrow and margins.
    setMinimumWidth(fm.horizontalAdvance(QStringLiteral("#WWWWWW")) + fm.height() + 30);
    // setCurrentIndex does not emit activated, so starting on "None" runs no handler and emits no
    // chosen.
    setCurrentIndex(kColorListNone);
    connect(this, &QComboBox::activated, this, &ColorListBox::itemActivated);
}

void ColorListBox::choose(int item)
{
    setCurrentIndex(item);
    // setCurrentIndex alone would not emit activated, so the handler is called directly; choosing
    // Custom this way opens the colour prompt as well.
    itemActivated(item);
}

void ColorListBox::itemActivated(int item)
{
    if (item == kColorListNone) {
        background_ = systemColor(5);
    } else if (item == kColorListCustom) {
        // The prompt starts at the last colour picked. A cancelled or invalid pick leaves
        // background_, custom_ and the item text as they were, so an earlier custom colour stays.
        const std::optional<QColor> picked = prompter().color(background_);
        if (picked && picked->isValid()) {
            background_ = *picked;
            custom_ = codeFromColor(*picked);
            setItemText(kColorListCustom, QString::fromStdString(ColorListItemText(kColorListCustom, custom_)));
        }
        // Custom is selected even after a cancel, matching the item the user clicked.
        setCurrentIndex(kColorListCustom);
    }
    // A basic colour changes no state here; the repaint and the signal still follow.
    update();
    emit chosen(item);
}

void ColorListBox::paintItem(QPainter &p, const QRect &rect, int item, bool enabled) const
{
    QString text = QString::fromStdString(ColorListItemText(item, custom_));
    const QRect textRect = rect.adjusted(1, 0, 0, 0);
    if (!enabled) {
        if (!disabledText_.isEmpty())
            text = disabledText_;
        p.fillRect(rect, systemColor(kButtonFace));
        p.setPen(palette().color(QPalette::Disabled, QPalette::Text));
        p.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, text);
        return;
    }
    const ColorSwatch s = ColorListSwatch(item);
    p.fillRect(rect, colorFromCode(s.background));
    p.setPen(colorFromCode(s.text));
    p.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, text);
    if (item == kColorListCustom && custom_) {
        // The picked colour beside its code, so the cream item still shows what it holds.
        const int side = std::max(4, rect.height() - 6);
        // For an item 20 pixels high the chip is 14 pixels square, 3 pixels below the top and 3
        // pixels in from the right edge; the outline is drawn one pixel in so it stays inside the
        // square.
        const QRect chip(rect.right() - side - 3, rect.top() + (rect.height() - side) / 2, side, side);
        p.fillRect(chip, colorFromCode(*custom_));
        p.setPen(Qt::black);
        p.drawRect(chip.adjusted(0, 0, -1, -1));
    }
}

void ColorListBox::paintEvent(QPaintEvent *)
{
    QStylePainter p(this);
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    // Text and icon are cleared so the style draws only the frame and arrow; paintItem then paints
    // the current item over the edit field, with the disabled look when the list is disabled.
    opt.currentText.clear();
    opt.currentIcon = QIcon();
    p.drawComplexControl(QStyle::CC_ComboBox, opt);
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this);
    paintItem(p, field, currentIndex(), isEnabled());
}

} // namespace tavro
