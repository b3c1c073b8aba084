#pragma once
// A controller on its own: a small stand-in for the window around the real editor, with the
// real document state, settings and command registry, so a test reaches one controller
// without building the whole window.
#include "core/commands.h"
#include "core/logic/settings.h"
#include "core/menuplace.h"
#include "core/viewbuilder.h"
#include "core/windowframe.h"
#include "document/context.h"
#include "document/documentstate.h"

#include <QHash>
#include <QPoint>
#include <QString>
#include <QWidget>

#include <map>
#include <memory>
#include <span>

class QToolBar;

namespace tavro {
class TmyR;
}

namespace tavro::test {

// The frame the controllers see: a plain widget, with the caption and the panel texts kept
// for checking, and menus and toolbars made when a row or a controller first names them.
class FakeFrame : public WindowFrame {
public:
    explicit FakeFrame(CommandRegistry &commands);
    ~FakeFrame() override;

    QWidget *frameWidget() override { return &widget_; }
    void setCaption(const QString &title) override { caption_ = title; }
    void setPanelText(int panel, const QString &text) override { panels_[panel] = text; }
    // As the window shows it: in the hint panel.
    void showNotice(const QString &text) override { panels_[1] = QLatin1Char(' ') + text; }
    // The caret panels as the window shows them.
    void UpdateCaretPosition() override;
    int lastLineIndex() const override;
    QMenu *menu(const QString &name) const override;
    QToolButton *toolButton(const QString &name) const override;
    QPoint besideToolBar() const override { return widget_.mapToGlobal(QPoint(0, 0)); }
    void setHtmlBarVisible(bool on) override;

    QString caption() const { return caption_; }
    QString panelText(int panel) const { return panels_.count(panel) ? panels_.at(panel) : QString(); }
    // The HTML bar, hidden until its command shows it.
    QToolBar *htmlBar();

    void setEditor(TmyR *editor) { editor_ = editor; }
    // The views of a layer's rows, each in a menu or toolbar named by its parent.
    void addRows(std::span<const PlacedRow> rows);

private:
    QToolBar *bar(const QString &name);

    mutable QWidget widget_;
    CommandRegistry &commands_;
    mutable ViewBuilder views_;
    TmyR *editor_ = nullptr;
    QString caption_;
    std::map<int, QString> panels_;
    QHash<QString, QToolBar *> bars_;
};

// The real parts a controller is given, around the fake frame; the editor fills the frame.
struct Bench {
    CommandRegistry commands;
    FakeFrame frame{commands};
    TmyR *editor;
    DocumentState doc;
    Settings settings;
    Context ctx;

    Bench();
    ~Bench();
    TmyR &ed() { return *editor; }
    QWidget &widget() { return *frame.frameWidget(); }
    void show();
    // Runs the command of a view, as a click on it would.
    bool run(const char *view);
    // The check a view shows, and a change of it as the user's choice would make.
    bool checked(const QString &view) const;
    void setChecked(const QString &view, bool on);
    QAction *action(const QString &view) const { return commands.action(view); }
};

} // namespace tavro::test
