/*
 * Holds one process-wide help handler and forwards requests to it; bindHelp wires a dialog's help
 * button and an F1 shortcut to the same request.
 */
#include "core/helprequest.h"

#include <QAbstractButton>
#include <QShortcut>
#include <QWidget>

namespace tavro {

namespace {
HelpHandler g_handler;
} // namespace

void setHelpHandler(HelpHandler handler) { g_handler = std::move(handler); }

void requestHelp(QWidget *parent, int context)
{
    if (g_handler)
        g_handler(parent, context);
}

void bindHelp(QWidget *dialog, QAbstractButton *button, std::function<int()> context)
{
    // context is called at each request, so the page is read when the user asks.
    auto ask = [dialog, context] { requestHelp(dialog, context()); };
    QObject::connect(button, &QAbstractButton::clicked, dialog, ask);
    auto *f1 = new QShortcut(QKeySequence(Qt::Key_F1), dialog);
    f1->setContext(Qt::WindowShortcut);
    QObject::connect(f1, &QShortcut::activated, dialog, ask);
}

} // namespace tavro
