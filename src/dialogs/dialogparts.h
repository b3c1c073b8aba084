#pragma once
// Small controls the generator dialogs share.
#include <QString>

class QLineEdit;
class QToolButton;
class QWidget;

namespace tavro {

// A "+" or "-" button beside a number field: repeats while held and takes no Tab stop.
QToolButton *makeStepButton(const QString &text, QWidget *parent);
// A field that accepts digits only, at most maxLength of them (0: no limit).
QLineEdit *makeDigitsField(int maxLength, QWidget *parent);
// A "short|long" hint: the tool tip shows the short part, a status line the long one.
void setHint(QWidget *w, const char *hint);
// An enabled field shows the window colours, a disabled one button face with grey text.
void greyWhenDisabled(QWidget *w);

} // namespace tavro
