/*
 * Implements the frame the controllers see during tests: a plain widget whose vertical layout
 * stacks the toolbars and then the editor. A ViewBuilder makes menus and toolbars when a row or a
 * controller first names them, and panel texts are kept in a map for the tests to read. Bench
 * builds the registry, frame, editor, document, settings and context in their declared order. It
 * wires the editor so that after each command and each selection change the caret panels are
 * recomputed and the command states refreshed. A test calls show once, then drives commands by
 * view name through run and setChecked.
 */
#include "support/fakeframe.h"

#include "document/tmyr.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <stdexcept>

namespace tavro::test {

// widget_ is declared before views_, so it already exists when the builder receives it as parent;
// zero margins let the bars and the editor fill the frame.
FakeFrame::FakeFrame(CommandRegistry &commands) : commands_(commands), views_(commands, &widget_)
{
    widget_.setObjectName(QStringLiteral("FakeFrame"));
    widget_.resize(566, 284);
    widget_.setLayout(new QVBoxLayout);
    widget_.layout()->setContentsMargins(0, 0, 0, 0);
}

FakeFrame::~FakeFrame() = default;

int FakeFrame::lastLineIndex() const
{
    // Falls back to 0 before an editor is set; otherwise it is the line that holds the end
    // position.
    return editor_ ? static_cast<int>(editor_->lineFromPosition(TmyR::kEnd)) : 0;
}

void FakeFrame::UpdateCaretPosition()
{
    if (!editor_)
        return;
    // Panels 2 to 4 are one-based. For example, a caret at position 12 on line index 1, which
    // starts at 10, gives "ln. 2" and "col. 3"; panel 4 keeps its trailing space.
    const std::int64_t start = editor_->selStart();
    const auto line = editor_->lineFromPosition(start);
    panels_[2] = QStringLiteral("ln. %1").arg(line + 1);
    panels_[3] = QStringLiteral("col. %1").arg(start - editor_->positionFromLine(line) + 1);
    panels_[4] = QStringLiteral("%1 ").arg(lastLineIndex() + 1);
}

QMenu *FakeFrame::menu(const QString &name) const
{
    if (QMenu *m = views_.menu(name))
        return m;
    return views_.addPopup(name);
}

QToolBar *FakeFrame::bar(const QString &name)
{
    // A reference into the hash: the first lookup inserts a null entry, and assigning to b stores
    // the new bar under that name.
    QToolBar *&b = bars_[name];
    if (!b) {
        b = new QToolBar(&widget_);
        b->setObjectName(name);
        widget_.layout()->addWidget(b);
    }
    return b;
}

QToolBar *FakeFrame::htmlBar()
{
    // This is checked before bar() inserts the name, so only a bar created here is hidden; later
    // calls leave its visibility alone.
    const bool made = bars_.contains(QStringLiteral("tbrHtml"));
    QToolBar *b = bar(QStringLiteral("tbrHtml"));
    if (!made)
        b->hide();
    return b;
}

void FakeFrame::setHtmlBarVisible(bool on) { htmlBar()->setVisible(on); }

QToolButton *FakeFrame::toolButton(const QString &name) const
{
    // Searches every bar for a button of the command, and throws when there is none so the test
    // fails loudly instead of getting null.
    QAction *a = commands_.action(name);
    for (QToolBar *b : bars_)
        if (auto *w = qobject_cast<QToolButton *>(b->widgetForAction(a)))
            return w;
    throw std::logic_error("no toolbar button: " + name.toStdString());
}

void FakeFrame::addRows(std::span<const PlacedRow> rows)
{
    // The parent decides where a row goes: empty means a menu of the menu bar, a name starting
    // with "ToolBar" means that bar, and anything else means a menu.
    for (const PlacedRow &p : rows) {
        const QString parent = QString::fromStdString(p.row.parent);
        const std::span<const ViewRow> one(&p.row, 1);
        if (parent.isEmpty())
            views_.addPopup(QString::fromStdString(p.row.name)); // a menu of the menu bar
        else if (parent.startsWith(QLatin1String("ToolBar")))
            views_.addToolBar(bar(parent), one);
        else {
            menu(parent); // a menu of another layer, made when a row first names it
            views_.addMenuRows(one);
        }
    }
}

// The editor is built in the initializer list with the frame widget as parent; doc and settings
// are declared before ctx, so they exist when ctx binds them.
Bench::Bench()
    : editor(new TmyR(frame.frameWidget())), ctx{*editor, doc, settings, commands, frame}
{
    editor->setObjectName(QStringLiteral("TmyR"));
    frame.frameWidget()->layout()->addWidget(editor);
    frame.setEditor(editor);
    commands.carryKeysIn(frame.frameWidget());
    QObject::connect(editor, &TmyR::changed, &commands, &CommandRegistry::refresh);
    // As the window does: after a command and a caret move the panels and the views follow.
    commands.setAfterCommand([this] { frame.UpdateCaretPosition(); });
    QObject::connect(editor, &TmyR::selectionChanged, &commands, [this] {
        frame.UpdateCaretPosition();
        commands.refresh();
    });
}

Bench::~Bench() = default;

void Bench::show()
{
    // Refreshing before show gives the actions their right states on the first paint.
    commands.refresh();
    widget().show();
    QApplication::processEvents();
}

bool Bench::run(const char *view)
{
    const bool ok = commands.trigger(commands.commandOf(QString::fromLatin1(view)));
    // Lets queued updates land before the test checks the result.
    QApplication::processEvents();
    return ok;
}

bool Bench::checked(const QString &view) const { return commands.checked(commands.commandOf(view)); }

void Bench::setChecked(const QString &view, bool on)
{
    // Triggers only when the state differs, so asking for the current state does nothing; this
    // relies on a trigger toggling the check.
    if (checked(view) != on)
        commands.trigger(commands.commandOf(view));
}

} // namespace tavro::test
