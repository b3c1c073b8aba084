#pragma once
// What the controllers may ask of the window around the editor.
#include <QString>

class QMenu;
class QPoint;
class QToolButton;
class QWidget;

namespace tavro {

class WindowFrame {
public:
    virtual ~WindowFrame() = default;
    // The parent for dialogs and menus the controllers open; never a place to search for widgets.
    virtual QWidget *frameWidget() = 0;
    virtual void setCaption(const QString &title) = 0;
    virtual void setPanelText(int panel, const QString &text) = 0;
    // A notice in the hint panel that stands in for the idle text until the user presses a key or
    // a button in the window, so hints the pointer raises meanwhile do not wipe it out for good.
    virtual void showNotice(const QString &text) = 0;
    // Refreshes the caret panels and the caret state the window keeps.
    virtual void UpdateCaretPosition() = 0;
    virtual int lastLineIndex() const = 0;
    // A menu of the window by object name; throws for a name it does not have.
    virtual QMenu *menu(const QString &name) const = 0;
    // The main toolbar's button by object name; throws for a name it does not have.
    virtual QToolButton *toolButton(const QString &name) const = 0;
    // Where a tool window opens beside the toolbar's file buttons, in screen coordinates.
    virtual QPoint besideToolBar() const = 0;
    virtual void setHtmlBarVisible(bool on) = 0;
};

} // namespace tavro
