#pragma once
// Small controls the generator dialogs share.
#include "dialogs/logic/languages.h"

#include <QColor>
#include <QFont>
#include <QLineEdit>
#include <QString>

#include <functional>
#include <string>
#include <vector>

class QCheckBox;
class QPlainTextEdit;
class QToolButton;
class QWidget;

namespace tavro {

// A field's text as the document holds it (its bytes); what a dialog gathers goes through it.
using TextBytes = std::function<std::string(const QString &)>;
// UTF-8, for a dialog not given a document's conversion.
std::string utf8Bytes(const QString &text);

// A "+" or "-" button beside a number field: repeats while held and takes no Tab stop.
QToolButton *makeStepButton(const QString &text, QWidget *parent);
// A field whose typed keys are digits only. A paste goes in whole, so the field's rule can
// tell the user what is wrong with it.
class DigitsField : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

// A field whose typed keys are digits only, at most maxLength characters (0: no limit). A paste
// goes in whole, so the field's rule can tell the user what is wrong with it.
QLineEdit *makeDigitsField(int maxLength, QWidget *parent);
// The standard error box for a field's text that is not a whole number.
void reportNotAnInteger(const QString &caption, const QString &text);
// An enabled field shows the window colours, a disabled one button face (or the given colour)
// with grey text.
void greyWhenDisabled(QWidget *w, const QColor &disabled = QColor());

// A "short|long" hint: the tool tip shows the short part, the status tip the long one.
void setHint(QWidget *w, const QString &hint);

// Binds a check box to the fields of its row: they are enabled exactly while it is ticked, with
// the window colour, else the button face, their texts kept; ticking gives focusTo the focus.
void bindSwitchedFields(QCheckBox *box, std::vector<QWidget *> fields, QWidget *focusTo,
                        const QColor &disabled = QColor());

// What a generator needs of the document it writes into: its name (the picker's folder and the
// base of relative paths), the conversion of typed text to its bytes, and the editor's looks.
struct DocumentFacts {
    std::string fileName;
    std::string pickerFolder; // where a picker starts when the document has no folder
    TextBytes bytes = utf8Bytes;
    QFont font;
    QColor text = Qt::black;
    QColor background = Qt::white;
};

// A multi-line box in the editor's font and colours, with a vertical scroll bar.
QPlainTextEdit *makeResultBox(const DocumentFacts &doc, QWidget *parent);
// A box's text in its "\r\n" form, as the document's bytes.
std::string crlfBytes(const DocumentFacts &doc, const QString &boxText);
// Where a picker for a file to refer to starts: the document's folder, else the fallback.
QString pickerFolder(const DocumentFacts &doc);
// The picked file relative to the document, with forward slashes.
QString referenceTo(const DocumentFacts &doc, const QString &picked);

// The language list of lang.tvr in the data folder, or the built-in codes when it cannot be read.
LanguageList loadLanguageList();

} // namespace tavro
