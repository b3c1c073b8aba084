/*
 * Provides one frameless popup dialog in two forms: a colour palette that returns the picked label
 * and colour code, and a table diagram that returns a row and column count. DrawGrid paints the
 * cells and reports raw mouse positions through hovered and pressed; the dialog maps these to
 * cells with cellAt, then updates row_, column_ and its label l1_. A grid with cellColor set
 * paints each cell in its colour and marks the current one, while a grid without it draws a border
 * and highlights everything up to the selected cell. runPalette and runDiagram build a form, place
 * it near the anchor, run it modally, and read the last cell once it is accepted.
 */
#include "html/tfrmtbldia.h"

#include "core/qtstrings.h"

#include "html/logic/colors.h"
#include "platform/desktop.h"

#include <QCheckBox>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QToolButton>

namespace tavro {

namespace {

constexpr int kGridBorder = 2; // the diagram's single border; the palette has none

QRect workAreaOf(const QWidget *w)
{
    // Falls back to the primary screen, and to a fixed rectangle when there is no screen at all.
    QScreen *s = w && w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    return s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
}

} // namespace

// ---- The draw grid -------------------------------------------------------------------------

DrawGrid::DrawGrid(int columns, int rows, int cellSize, QWidget *parent)
    : QWidget(parent), columns_(columns), rows_(rows), cell_(cellSize)
{
    setObjectName(QStringLiteral("dg1"));
    // Mouse tracking makes hovered fire without a pressed button, which both forms rely on for
    // their live label.
    setMouseTracking(true);
    // The grid takes no focus, so key presses go to the dialog's keyPressEvent.
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
}

void DrawGrid::setExtent(int columns, int rows)
{
    columns_ = columns;
    rows_ = rows;
    update();
}

QPoint DrawGrid::cellAt(const QPoint &pos) const
{
    // A grid with cellColor has no border, so positions are measured from 0; otherwise they are
    // measured from inside the border.
    const int border = cellColor ? 0 : kGridBorder;
    // Each cell occupies its size plus one pixel of grid line. Example: cell 16 and border 2 give
    // a pitch of 17, so x 40 maps to (40 - 2) / 17 = 2, the third column.
    const int pitch = cell_ + 1;
    // Clamping maps positions on the border or beyond the last cell onto the nearest edge cell.
    const int c = std::clamp((pos.x() - border) / pitch, 0, columns_ - 1);
    const int r = std::clamp((pos.y() - border) / pitch, 0, rows_ - 1);
    return {c, r};
}

void DrawGrid::setSelectedTo(int row, int column)
{
    selRow_ = row;
    selColumn_ = column;
    update();
}

void DrawGrid::setCurrent(int row, int column)
{
    curRow_ = row;
    curColumn_ = column;
    update();
}

void DrawGrid::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const int border = cellColor ? 0 : kGridBorder;
    const int pitch = cell_ + 1;
    // The coloured palette shows light grey between cells; the diagram has a white background
    // inside its border.
    p.fillRect(rect(), cellColor ? QColor(Qt::lightGray) : QColor(Qt::white));
    if (border) {
        p.setPen(QColor(Qt::darkGray));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    for (int r = 0; r < rows_; ++r)
        for (int c = 0; c < columns_; ++c) {
            const QRect cellRect(border + c * pitch, border + r * pitch, cell_, cell_);
            if (cellColor)
                p.fillRect(cellRect, cellColor(r, c));
            else
                p.fillRect(cellRect, r <= selRow_ && c <= selColumn_ ? palette().highlight().color() : QColor(Qt::white));
            // Grid lines right and below each cell.
            p.setPen(QColor(Qt::gray));
            // Each cell draws only its right and bottom lines, in the pixel the pitch reserves.
            p.drawLine(cellRect.right() + 1, cellRect.top(), cellRect.right() + 1, cellRect.bottom() + 1);
            p.drawLine(cellRect.left(), cellRect.bottom() + 1, cellRect.right() + 1, cellRect.bottom() + 1);
        }
    // A negative curRow_ means there is no current cell to mark.
    if (cellColor && curRow_ >= 0) {
        p.setPen(QPen(Qt::black, 1, Qt::DotLine));
        // The mark is placed without any border offset, which matches the borderless coloured
        // grid.
        p.drawRect(curColumn_ * pitch, curRow_ * pitch, cell_ - 1, cell_ - 1);
    }
}

void DrawGrid::mouseMoveEvent(QMouseEvent *e) { emit hovered(e->position().toPoint()); }

void DrawGrid::mousePressEvent(QMouseEvent *e)
{
    // Only left and right presses are reported; the diagram uses the button to decide on the
    // clipboard.
    if (e->button() == Qt::LeftButton || e->button() == Qt::RightButton)
        emit pressed(e->position().toPoint(), e->button());
}

// ---- The window ----------------------------------------------------------------------------

TfrmTblDia::TfrmTblDia(Form form, QWidget *parent) : QDialog(parent), form_(form)
{
    setObjectName(QStringLiteral("TfrmTblDia"));
    // No caption bar and no border icons.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // Both run functions create the dialog on the stack, so it must not delete itself when it
    // closes.
    setAttribute(Qt::WA_DeleteOnClose, false);
    btnCancel_ = new QToolButton(this);
    btnCancel_->setObjectName(QStringLiteral("btnCancel"));
    btnCancel_->setText(QStringLiteral("Cancel"));
    btnCancel_->setAutoRaise(true);
    btnCancel_->setFocusPolicy(Qt::NoFocus);
    // Cancel rejects, which makes either run function return nothing.
    connect(btnCancel_, &QToolButton::clicked, this, &QDialog::reject);
    l1_ = new QLabel(this);
    l1_->setObjectName(QStringLiteral("l1"));
    l1_->setAlignment(Qt::AlignCenter);
    l1_->setAutoFillBackground(true);
}

void TfrmTblDia::buildPalette(bool plainMode, bool useNames)
{
    plain_ = plainMode;
    constexpr int strip = 22;
    // The palette is sized for its rows plus a 22-pixel title strip below the cancel row; the grid
    // and label are placed under that strip.
    setFixedSize(278, 230 + strip);
    btnCancel_->setGeometry(2, 1, 60, 18);
    setActionHint(btnCancel_, plainMode ? QStringLiteral("Cancel color value insertion and colse the palette|")
                                        : QStringLiteral("Close the dialog box."));
    auto *title = new QLabel(plainMode ? QStringLiteral("216 Web-safe color palette")
                                       : QStringLiteral("RTF font-color selector"),
                             this);
    title->setObjectName(QStringLiteral("lblTitle"));
    title->setAutoFillBackground(true);
    title->setStyleSheet(plainMode ? QStringLiteral("background:black;color:white;font-weight:bold;")
                                   : QStringLiteral("background:black;color:lime;font-weight:bold;"));
    title->setAlignment(Qt::AlignCenter);
    title->setGeometry(0, 20, 278, strip);
    dg1_ = new DrawGrid(kPaletteColumns, kPaletteRows, 14, this);
    // Setting cellColor also switches DrawGrid to borderless painting with a current-cell mark.
    dg1_->cellColor = [](int r, int c) { return colorFromCode(PaletteColor(r, c)); };
    dg1_->setGeometry(4, 20 + strip, 270, 180);
    l1_->setGeometry(0, 200 + strip, 278, 20);
    if (plainMode) {
        useNames_ = new QCheckBox(QStringLiteral("Use name if named"), this);
        useNames_->setObjectName(QStringLiteral("chkUseName"));
        useNames_->setChecked(useNames);
        useNames_->setGeometry(70, 1, 200, 18);
        // Toggling the checkbox relabels the current cell with or without its name.
        connect(useNames_, &QCheckBox::clicked, this, [this] { paletteHover(row_, column_); });
    }
    connect(dg1_, &DrawGrid::hovered, this, [this](const QPoint &pos) {
        const QPoint cell = dg1_->cellAt(pos);
        paletteHover(cell.y(), cell.x());
    });
    // A press first selects the cell under the pointer, so the result reflects where the click
    // landed even without a preceding move.
    connect(dg1_, &DrawGrid::pressed, this, [this](const QPoint &pos, Qt::MouseButton) {
        const QPoint cell = dg1_->cellAt(pos);
        paletteHover(cell.y(), cell.x());
        accept();
    });
    // Starting on the first cell keeps the label, row_ and column_ valid even if Return accepts
    // before any hover.
    paletteHover(0, 0);
}

void TfrmTblDia::paletteHover(int row, int column)
{
    row_ = row;
    column_ = column;
    dg1_->setCurrent(row, column);
    const bool names = useNames_ && useNames_->isChecked();
    const QString text = q(PaletteLabel(row, column, names));
    const QColor cell = colorFromCode(PaletteColor(row, column));
    QPalette pal = l1_->palette();
    pal.setColor(QPalette::Window, cell);
    // In RTF mode only the colour shows: the text takes the cell colour as well.
    pal.setColor(QPalette::WindowText,
                 !plain_ ? cell : (PaletteLabelTextIsWhite(row, column) ? QColor(Qt::white) : QColor(Qt::black)));
    l1_->setPalette(pal);
    l1_->setText(text);
    dg1_->setToolTip(plain_ ? text : QStringLiteral("RTF"));
}

void TfrmTblDia::buildDiagram()
{
    setFixedSize(116, 152);
    btnCancel_->setGeometry(2, 1, 50, 16);
    setActionHint(btnCancel_, QStringLiteral("Cancel table creation and colse the diagram|"));
    // Six cells of 16 plus one line each make 102 pixels, and a 2-pixel border on both sides makes
    // the 106-pixel grid placed below.
    dg1_ = new DrawGrid(6, 6, 16, this);
    dg1_->setGeometry(5, 18, 106, 106);
    QFont bold = l1_->font();
    bold.setBold(true);
    l1_->setFont(bold);
    l1_->setAutoFillBackground(false);
    l1_->setGeometry(0, 126, 116, 14);
    l1_->setText(q(TableSizeLabel(1, 1)));
    // The diagram opens at 1 by 1, which matches the label's initial text.
    dg1_->setSelectedTo(0, 0);
    connect(dg1_, &DrawGrid::hovered, this, &TfrmTblDia::diagramHover);
    connect(dg1_, &DrawGrid::pressed, this, [this](const QPoint &pos, Qt::MouseButton button) {
        diagramHover(pos);
        // A right-button press sets toClipboard_, which runDiagram returns in its TableChoice.
        toClipboard_ = button == Qt::RightButton;
        accept();
    });
}

void TfrmTblDia::diagramHover(const QPoint &pos)
{
    const int pitch = dg1_->cellSize() + 1;
    const QRect work = workAreaOf(this);
    int columns = dg1_->columns(), rows = dg1_->rows();
    // Reaching the last column or row adds one, while the window still fits the work area.
    if (pos.x() >= pitch * (columns - 1) && frameGeometry().right() + pitch < work.right()) {
        ++columns;
        dg1_->resize(dg1_->width() + pitch, dg1_->height());
        setFixedSize(width() + pitch, height());
    }
    if (pos.y() >= pitch * (rows - 1) && frameGeometry().bottom() + pitch < work.bottom()) {
        ++rows;
        dg1_->resize(dg1_->width(), dg1_->height() + pitch);
        setFixedSize(width(), height() + pitch);
        // The label moves down with the added row so that it stays under the grid.
        l1_->move(l1_->x(), l1_->y() + pitch);
    }
    dg1_->setExtent(columns, rows);
    // The label is widened to the current window width so that its text stays centred.
    centreLabel();
    // The cell is computed against the enlarged extent.
    const QPoint cell = dg1_->cellAt(pos);
    row_ = cell.y();
    column_ = cell.x();
    dg1_->setSelectedTo(row_, column_);
    l1_->setText(q(TableSizeLabel(row_ + 1, column_ + 1)));
}

void TfrmTblDia::centreLabel() { l1_->setGeometry(0, l1_->y(), width(), l1_->height()); }

void TfrmTblDia::resizeEvent(QResizeEvent *e)
{
    QDialog::resizeEvent(e);
    // Only the diagram grows while it is shown, so only the diagram is pulled back into the work
    // area.
    if (form_ == Form::Diagram && isVisible())
        keepInsideWorkArea();
}

void TfrmTblDia::keepInsideWorkArea()
{
    // keeping_ stops a nested call from running while the window is being moved.
    if (keeping_)
        return;
    keeping_ = true;
    const QRect work = workAreaOf(this);
    const int pitch = dg1_->cellSize() + 1;
    QPoint at = pos();
    at.setX(std::max(at.x(), work.left()));
    at.setY(std::max(at.y(), work.top()));
    // The window shifts one pitch left only if that does not cross the left edge, which leaves
    // room for the next added column.
    if (at.x() + width() + pitch > work.right() && at.x() - pitch >= work.left())
        at.rx() -= pitch;
    if (at.y() + height() + pitch > work.bottom() && at.y() - pitch >= work.top())
        at.ry() -= pitch;
    move(at);
    keeping_ = false;
}

void TfrmTblDia::placeNear(QWidget *anchor, int upExtra, bool centreOtherwise)
{
    const QRect work = workAreaOf(anchor ? anchor : parentWidget());
    if (anchor && anchor->isVisible()) {
        // The starting point lies just below the anchor's bottom-left corner.
        QPoint at = anchor->mapToGlobal(QPoint(1, anchor->height() + 1));
        // With centreOtherwise, a point outside the work area falls back to centring; without it
        // the anchor position is always used.
        if (!centreOtherwise || work.contains(at)) {
            if (at.x() + width() >= work.right())
                at.rx() -= width();
            // Near the bottom the dialog flips above the point, raised by upExtra as well;
            // runPalette passes twice the anchor's height.
            if (at.y() + height() >= work.bottom())
                at.ry() -= height() + upExtra;
            move(at);
            return;
        }
    }
    // The dialog is centred when there is no visible anchor, or when the palette's point falls
    // outside the work area.
    move(work.center() - QPoint(width() / 2, height() / 2));
}

void TfrmTblDia::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // The palette opens with the pointer at its centre, and the diagram with the pointer at (8,
    // 8), which maps to the first cell, so the first hover selects 1 by 1.
    if (form_ == Form::Palette)
        QCursor::setPos(dg1_->mapToGlobal(dg1_->rect().center()));
    else
        QCursor::setPos(dg1_->mapToGlobal(QPoint(8, 8)));
}

void TfrmTblDia::keyPressEvent(QKeyEvent *e)
{
    // Return or Enter accepts the cell that is current at that moment.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

int TfrmTblDia::execPressing(QWidget *anchor)
{
    // The toolbar button that opened the dialog stays pressed while it is up.
    auto *button = qobject_cast<QToolButton *>(anchor);
    if (button)
        button->setDown(true);
    // exec blocks until accept or reject, and the anchor button stays pressed throughout.
    const int result = exec();
    if (button)
        button->setDown(false);
    return result;
}

std::optional<TfrmTblDia::PaletteChoice> TfrmTblDia::runPalette(QWidget *parent, bool plainMode, bool useNames,
                                                                QWidget *anchor)
{
    TfrmTblDia dlg(Form::Palette, parent);
    dlg.buildPalette(plainMode, useNames);
    dlg.placeNear(anchor, anchor ? 2 * anchor->height() : 0, true);
    if (dlg.execPressing(anchor) != QDialog::Accepted)
        return std::nullopt;
    // The label text, as shown with or without names, is returned together with the colour code of
    // the last cell.
    return PaletteChoice{dlg.l1_->text().toStdString(), PaletteColor(dlg.row_, dlg.column_)};
}

std::optional<TfrmTblDia::TableChoice> TfrmTblDia::runDiagram(QWidget *parent, QWidget *anchor, int anchorOffsetHeight)
{
    TfrmTblDia dlg(Form::Diagram, parent);
    dlg.buildDiagram();
    dlg.placeNear(anchor, anchorOffsetHeight, false);
    if (dlg.execPressing(anchor) != QDialog::Accepted)
        return std::nullopt;
    // row_ and column_ are zero-based, so one is added to each to give counts.
    return TableChoice{dlg.row_ + 1, dlg.column_ + 1, dlg.toClipboard_};
}

} // namespace tavro
