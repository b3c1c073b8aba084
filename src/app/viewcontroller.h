#pragma once
// The window's own commands: what is shown (toolbars, status bar, HTML bar, cliptext panel,
// word wrap, fonts, colours, title), staying on top, Clone, Minimize All and Exit, and the
// menus that adapt when they open.
#include "document/context.h"

#include <QObject>

class QMainWindow;
class QToolBar;
class QWidget;

namespace tavro {

class DocumentController;

class ViewController : public QObject {
    Q_OBJECT
public:
    ViewController(const Context &ctx, DocumentController &document, QMainWindow &window, QToolBar &toolBar,
                   QToolBar &htmlBar, QWidget &clipTextPanel, QObject *parent = nullptr);
    void wire();

    // Each applies its setting as the model now holds it.
    void applyWordWrap();
    void applyButtonText();
    void applyStatusBar();
    void mnuHBtmClick();
    bool htmlBarAtBottom() const;
    void mnuSetFontClick();
    void mnuDefaultFontClick();
    void swapColours();
    void mnuCloneClick();
    void mnuMAClick();
    // The view state as stored, applied once the window is first shown.
    void applyStoredView();
    void applyToolBarHeight();

    // Menus that adapt when they open.
    void File2Click();
    void Edit2Click();
    void View1Click();
    void mnuOptionsClick();
    void PopupMenu1Popup();

private:
    void makeAtLeast(int height);
    void setVisible(const char *name, bool on);

    Context c_;
    DocumentController &document_;
    QMainWindow &window_;
    QToolBar &toolBar_;
    QToolBar &htmlBar_;
    QWidget &clipTextPanel_;
};

} // namespace tavro
