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

} // namespace tavro
