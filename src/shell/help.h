#pragma once
// Help topics by the context numbers the windows and dialogs use.
class QWidget;

namespace tavro {

// Shows the help page of context for a window or dialog.
void showHelpContext(QWidget *parent, int context);

} // namespace tavro
