#pragma once
// Test stand-in for the dialogs: each expected question is queued with its exact
// caption and text and the answer to give; anything unexpected fails the test.
#include "platform/prompter.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace tavro::test {

struct Asked {
    std::string kind; // "message", "input", "open", "save", "color", "font", "print", "pagesetup"
    QString caption;
    QString text; // a colour request: the preselected colour as "#rrggbb"; a print: the job's title
    MsgIcon icon = MsgIcon::None;
    MsgButtons buttons = MsgButtons::Ok;
    FileDialogRequest file;
    FontRequest font;
    Answer defaultAnswer = Answer::Ok; // a message box: what Enter answers
};

class ScriptedPrompter final : public Prompter {
public:
    ScriptedPrompter();
    ~ScriptedPrompter() override;

    // Expect a message box with exactly this caption and text; answer it.
    ScriptedPrompter &expectMessage(const QString &caption, const QString &text, Answer answer);
    ScriptedPrompter &expectInput(const QString &caption, std::optional<QString> answer);
    // A file dialog (open or save) answered with a name (nullopt: cancelled).
    ScriptedPrompter &expectOpen(std::optional<QString> file, int filterIndex = 1);
    ScriptedPrompter &expectSave(std::optional<QString> file, int filterIndex = 1);
    ScriptedPrompter &expectColor(std::optional<QColor> c);
    ScriptedPrompter &expectFont(std::optional<FontResult> f);
    // The print dialog: answer sets the printer up as the user would and returns OK or not.
    ScriptedPrompter &expectPrint(std::function<bool(QPrinter &)> answer);
    ScriptedPrompter &expectPageSetup(std::function<bool(QPrinter &)> answer);

    // Everything asked so far, in order.
    const std::vector<Asked> &asked() const { return asked_; }
    bool allAnswered() const { return script_.empty(); }

    Answer message(const QString &caption, const QString &text, MsgIcon icon, MsgButtons buttons) override;
    Answer ask(const QString &caption, const QString &text, MsgIcon icon, MsgButtons buttons,
               Answer defaultAnswer) override;
    std::optional<QString> inputText(const QString &caption, const QString &prompt, const QString &initial) override;
    std::optional<FileDialogResult> openFile(const FileDialogRequest &request) override;
    std::optional<FileDialogResult> saveFile(const FileDialogRequest &request) override;
    std::optional<QColor> color(const QColor &initial) override;
    std::optional<FontResult> font(const FontRequest &request) override;
    bool print(QPrinter &printer) override;
    bool pageSetup(QPrinter &printer) override;

private:
    Prompter *previous_ = nullptr; // put back when this one goes
    struct Step {
        std::string kind;
        QString caption;
        QString text;
        bool checkText = false;
        Answer answer = Answer::Ok;
        std::optional<QString> str;
        int filterIndex = 1;
        std::optional<QColor> color;
        std::optional<FontResult> font;
        std::function<bool(QPrinter &)> printer;
    };
    Step next(const std::string &kind);
    std::deque<Step> script_;
    std::vector<Asked> asked_;
};

} // namespace tavro::test
