/*
 * Lays out the status bar's ten labels in one row from the kPanels table. A panel with a designed
 * width is held at that width, and the one with width zero stretches over what is left. setText
 * widens or narrows a fixed panel to fit its text, but never below its designed width. Indexes
 * outside 0 to kCount-1 are ignored by setText and answered with an empty string or 0 by text and
 * width.
 */
#include "app/statuspanels.h"

#include <QHBoxLayout>
#include <QLabel>

#include <algorithm>

namespace tavro {

namespace {
struct PanelDef {
    int width; // 0: takes the room the others leave
    Qt::Alignment align;
    bool bevel;
    const char *initial;
};

// Row i describes panel i. The window writes line, column and line count to panels 2 to 4, and the
// lock states to panels 6 and 7.
constexpr PanelDef kPanels[StatusPanels::kCount] = {
    {18, Qt::AlignLeft | Qt::AlignTop, false, ""},
    {0, Qt::AlignLeft | Qt::AlignVCenter, false, " Ready for action ( press F1 for Help )"},
    {70, Qt::AlignCenter, true, "ln. 1"},
    {60, Qt::AlignCenter, true, "col. 1"},
    {45, Qt::AlignRight | Qt::AlignVCenter, true, "1 "},
    {32, Qt::AlignCenter, true, "INS"},
    {32, Qt::AlignCenter, true, ""},
    {35, Qt::AlignCenter, true, ""},
    {33, Qt::AlignCenter, true, ""},
    {35, Qt::AlignCenter, false, ""},
};
} // namespace

StatusPanels::StatusPanels(QWidget *parent) : QWidget(parent)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    for (int i = 0; i < kCount; ++i) {
        auto *label = new QLabel(QString::fromLatin1(kPanels[i].initial), this);
        label->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        label->setAlignment(kPanels[i].align);
        if (kPanels[i].bevel)
            label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        // A zero-width panel gets stretch 1 below and no minimum width, so it takes the room the
        // fixed panels leave and may shrink to nothing.
        if (kPanels[i].width > 0)
            label->setFixedWidth(kPanels[i].width);
        else
            label->setMinimumWidth(0);
        // Hints shown here are never read as rich text.
        label->setTextFormat(Qt::PlainText);
        row->addWidget(label, kPanels[i].width > 0 ? 0 : 1);
        panels_[static_cast<std::size_t>(i)] = label;
    }
}

QString StatusPanels::text(int i) const
{
    return (i >= 0 && i < kCount) ? panels_[static_cast<std::size_t>(i)]->text() : QString();
}

void StatusPanels::setText(int i, const QString &text)
{
    if (i < 0 || i >= kCount)
        return;
    QLabel *label = panels_[static_cast<std::size_t>(i)];
    // An unchanged text costs no relabel and no width check.
    if (label->text() == text)
        return;
    label->setText(text);
    const int designed = kPanels[i].width;
    if (designed > 0) {
        // Line and column numbers of big documents outgrow the designed widths: a panel
        // widens to show its whole text rather than cut digits off.
        const int needed = label->fontMetrics().horizontalAdvance(text) + 2 * label->frameWidth() + 6;
        const int wanted = std::max(designed, needed);
        if (wanted != label->minimumWidth())
            label->setFixedWidth(wanted);
    }
}

void StatusPanels::setIcon(const QIcon &icon)
{
    // The picture replaces whatever text panel 0 held, drawn at 16 by 16.
    panels_[0]->setPixmap(icon.pixmap(16, 16));
}

int StatusPanels::width(int i) const
{
    // The width the layout gave the label, not its designed width.
    return (i >= 0 && i < kCount) ? panels_[static_cast<std::size_t>(i)]->width() : 0;
}

} // namespace tavro
