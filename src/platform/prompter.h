#pragma once
// Every question, message, input box and common dialog goes through this seam,
// so tests can answer them and check their exact captions and texts.
#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class QFileDialog;
class QInputDialog;
class QPrinter;
class QWidget;

namespace tavro {

enum class MsgIcon { None, Information, Warning, Error, Question };
// RestoreShowDiscard: the recovery question's own buttons "Restore", "Show" and "Discard".
enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore, RestoreShowDiscard };
enum class Answer { Ok, Cancel, Yes, No, Retry, Abort, Ignore, Restore, Show, Discard };

struct FileDialogRequest {
    QString caption;
    QString directory;        // starting folder
    QString fileName;         // initial file name
    QString filter;           // "Text files (*.txt)|*.txt|All (*.*)|*.*" pairs, as the program builds them
    int filterIndex = 1;      // 1-based, as the program counts
    QString defaultExtension; // without the dot; the caller appends it to a name that has none
    bool overwritePrompt = false;
    QString acceptLabel;      // caption of the OK button when not the usual one
};

struct FileDialogResult {
    QString fileName;
    int filterIndex = 1;
};

struct FontRequest {
    QFont initial;
    QColor color;
    bool effects = false; // underline, strike-out and colour offered
};

struct FontResult {
    QFont font;
    QColor color;
};

class Prompter {
public:
    virtual ~Prompter() = default;
    // A box whose default button (what Enter presses) is the one Qt's boxes make it: the first
    // of Ok, Yes, Retry, Restore among the buttons.
    virtual Answer message(const QString &caption, const QString &text, MsgIcon icon, MsgButtons buttons) = 0;
    // A question whose default button is the one that answers defaultAnswer: where an answer can
    // discard work, the one that discards nothing. Prompters that know no default ask as message().
    virtual Answer ask(const QString &caption, const QString &text, MsgIcon icon, MsgButtons buttons,
                       Answer defaultAnswer);
    virtual std::optional<QString> inputText(const QString &caption, const QString &prompt, const QString &initial) = 0;
    virtual std::optional<FileDialogResult> openFile(const FileDialogRequest &request) = 0;
    virtual std::optional<FileDialogResult> saveFile(const FileDialogRequest &request) = 0;
    virtual std::optional<QColor> color(const QColor &initial) = 0;
    virtual std::optional<FontResult> font(const FontRequest &request) = 0;
    // The print dialog and the page setup dialog on printer; true on OK, the printer then holds
    // the user's choices. A prompter that offers no printing cancels.
    virtual bool print(QPrinter &printer);
    virtual bool pageSetup(QPrinter &printer);
};

// The answer of the button a box of these buttons makes its default when told nothing.
Answer usualDefault(MsgButtons buttons);

// The prompter in force: the Qt dialogs unless a test installed its own.
Prompter &prompter();
// Installs p (not owned); nullptr restores the Qt dialogs.
void setPrompter(Prompter *p);
// Parent for the Qt dialogs (the main window).
void setPromptParent(QWidget *parent);

// Print Setup as the Qt prompter shows it: the printer to print on, and its page settings;
// Cancel leaves the printer as it was.
bool printSetup(QPrinter &printer, QWidget *parent);

// Splits "Desc|*.a;*.b|Desc2|*.c" into Qt's "Desc (*.a *.b)" entries.
QStringList qtFilters(const QString &pipeFilter);

// The input box the production prompter shows, wide enough for its whole caption and prompt.
std::unique_ptr<QInputDialog> makeInputBox(QWidget *parent, const QString &caption, const QString &prompt,
                                           const QString &initial);

// Sets up a Qt file dialog for a request: filters shown by their descriptions alone, and the
// default extension added to a name typed without one before the dialog asks whether to
// replace the file, so it asks about the file that will be written.
void configureFileDialog(QFileDialog &dialog, const FileDialogRequest &request, bool save);
// The chosen filter, counted from 1 in the request's order.
int chosenFilterIndex(const QFileDialog &dialog);

} // namespace tavro
