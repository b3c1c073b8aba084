#pragma once
// The HTML bar and its commands: the simple tag commands, the quick elements of its drop-down
// menus, the right-button alternatives, the Break button as Auto-break switch, and showing
// and wrapping the bar. Everything it writes goes through the insertion controller.
#include "document/context.h"
#include "html/logic/quickelements.h"

#include <QHash>
#include <QObject>

class QMenu;
class QToolBar;
class QToolButton;

namespace tavro {

class HtmlBarStrip;
class InsertionController;
struct QuickElement;
struct TagCommand;

class HtmlBarController : public QObject {
    Q_OBJECT
public:
    HtmlBarController(const Context &ctx, InsertionController &insertion, QToolBar &bar, QObject *parent = nullptr);
    // Makes the buttons and drop-down menus from the tables; their actions become command views.
    void build();
    void wire();

    // The bar's button by object name; throws for a name it does not have.
    QToolButton *button(const QString &name) const;
    QMenu *menu(const QString &name) const { return menus_.value(name); }

    // Applies the stored checks of the bar's visibility, wrapping and Auto-break.
    void applyStoredState();
    void ApplyWrap();
    void BreakClick();
    // A list of count items (a fixed count from a menu item, or one the user gave).
    void ListClick(ListKind kind, int count);
    void mnpFntPopup();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void runTag(const TagCommand &cmd);
    void runQuick(const QuickElement &element);
    void fontSize(int delta);
    void toggleRichStyle(int style);
    void syncBreakButton();
    void dropDown(const QString &button, const QString &menu);

    Context c_;
    InsertionController &insertion_;
    QToolBar &bar_;
    HtmlBarStrip *strip_ = nullptr;
    QHash<QString, QMenu *> menus_;
    QHash<QObject *, QString> rightCommands_;
};

} // namespace tavro
