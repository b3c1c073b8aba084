#pragma once
// How a window below the help window asks for a help page: the window that shows the pages sits
// above the dialogs, so the application installs it here at start-up.
#include <functional>

class QAbstractButton;
class QWidget;

namespace tavro {

using HelpHandler = std::function<void(QWidget *parent, int context)>;

// Installs what shows a help context; an empty handler makes requests do nothing.
void setHelpHandler(HelpHandler handler);
// Shows the page of a help context, over parent.
void requestHelp(QWidget *parent, int context);
// The button and F1 anywhere in the dialog ask for the dialog's help context, which may
// change while it is open (the page of a tabbed dialog).
void bindHelp(QWidget *dialog, QAbstractButton *button, std::function<int()> context);

} // namespace tavro
