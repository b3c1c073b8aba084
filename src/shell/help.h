#pragma once
// Tavro's help: its own pages, shown in a help window opened at a context number.
#include <QString>

class QWidget;

namespace tavro {

// Shows the page of a help context (the contents for a number no window uses) over parent.
void showHelpContext(QWidget *parent, int context);
// Shows one page of the help by its file name ("usinghelp.html").
void showHelpPage(QWidget *parent, const QString &page);

} // namespace tavro
