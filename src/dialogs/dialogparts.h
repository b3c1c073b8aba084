#pragma once
// Small controls the generator dialogs share.
#include "dialogs/logic/languages.h"

#include <QString>

#include <functional>
#include <string>
#include <vector>

class QCheckBox;
class QLineEdit;
class QToolButton;
class QWidget;

namespace tavro {

// A field's text as the document holds it (its bytes); what a dialog gathers goes through it.
using TextBytes = std::function<std::string(const QString &)>;
// UTF-8, for a dialog not given a document's conversion.
std::string utf8Bytes(const QString &text);

// A "+" or "-" button beside a number field: repeats while held and takes no Tab stop.
QToolButton *makeStepButton(const QString &text, QWidget *parent);
// A field that accepts digits only, at most maxLength of them (0: no limit).
QLineEdit *makeDigitsField(int maxLength, QWidget *parent);
// An enabled field shows the window colours, a disabled one button face with grey text.
void greyWhenDisabled(QWidget *w);

// A "short|long" hint: the tool tip shows the short part, the status tip the long one.
void setHint(QWidget *w, const QString &hint);

// Binds a check box to the fields of its row: they are enabled exactly while it is ticked, with
// the window colour, else the button face, their texts kept; ticking gives focusTo the focus.
void bindSwitchedFields(QCheckBox *box, std::vector<QWidget *> fields, QWidget *focusTo);

// The language list of lang.tvr in the data folder, or the built-in codes when it cannot be read.
LanguageList loadLanguageList();

} // namespace tavro
