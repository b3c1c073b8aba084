#pragma once
// The small grid window of the HTML bar in its two forms: the 216-colour palette, which
// answers with a colour, and the table-size diagram, in which the user drags out the rows
// and columns of a new table. Each opening is a new modal window, destroyed when it closes.
#include "platform/logic/colorcode.h"

#include <QDialog>

#include <functional>
#include <optional>
#include <string>

class QCheckBox;
class QLabel;
class QToolButton;

namespace tavro {

// The draw grid `dg1`: cells of a fixed size with one-pixel lines, painted by the window.
class DrawGrid : public QWidget {
    Q_OBJECT
public:
    DrawGrid(int columns, int rows, int cellSize, QWidget *parent);
    int columns() const { return columns_; }
    int rows() const { return rows_; }
    int cellSize() const { return cell_; }
    void setExtent(int columns, int rows);
    // The cell under a point of the grid, clamped into it.
    QPoint cellAt(const QPoint &pos) const; // x column, y row
    std::function<QColor(int row, int column)> cellColor;
    // Cells from the top-left corner to this one are drawn selected; (-1, -1) for none.
    void setSelectedTo(int row, int column);
    void setCurrent(int row, int column);

signals:
    void hovered(const QPoint &pos);
    void pressed(const QPoint &pos, Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    int columns_, rows_, cell_;
    int selRow_ = -1, selColumn_ = -1;
    int curRow_ = -1, curColumn_ = -1;
};

class TfrmTblDia : public QDialog {
    Q_OBJECT
public:
    struct PaletteChoice {
        std::string label; // the code, or the name with "Use name if named"
        ColorCode color = 0;
    };
    struct TableChoice {
        int rows = 1;
        int columns = 1;
        bool toClipboard = false; // right button: the table goes to the clipboard
    };

    // anchor: the button the window opens next to (nullptr or hidden: centred on the screen).
    static std::optional<PaletteChoice> runPalette(QWidget *parent, bool plainMode, bool useNames, QWidget *anchor);
    static std::optional<TableChoice> runDiagram(QWidget *parent, QWidget *anchor, int anchorOffsetHeight);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    enum class Form { Palette, Diagram };
    TfrmTblDia(Form form, QWidget *parent);
    void buildPalette(bool plainMode, bool useNames);
    void buildDiagram();
    void paletteHover(int row, int column);
    void diagramHover(const QPoint &pos);
    void placeNear(QWidget *anchor, int upExtra, bool centreOtherwise);
    int execPressing(QWidget *anchor);
    void keepInsideWorkArea();
    void centreLabel();

    Form form_;
    bool plain_ = true;
    DrawGrid *dg1_ = nullptr;
    QLabel *l1_ = nullptr;
    QToolButton *btnCancel_ = nullptr;
    QCheckBox *useNames_ = nullptr;
    int row_ = 0, column_ = 0;
    bool toClipboard_ = false;
    bool keeping_ = false;
};

} // namespace tavro
