/*
 * Queues the questions a test expects and answers them in order. Each expect call appends one Step
 * to script_ and returns the prompter, so calls chain. Each Prompter override first records the
 * question in asked_, then takes the front step through next, which checks that its kind matches.
 * Construction installs this prompter as the current one, and destruction puts the previous one
 * back and fails the test if any step is left.
 */
#include "scriptedprompter.h"

#include <QPrinter>
#include <gtest/gtest.h>

namespace tavro::test {

// The current prompter is saved before this one replaces it, so nested prompters come back in
// order when they are destroyed in reverse.
ScriptedPrompter::ScriptedPrompter() : previous_(&prompter()) { setPrompter(this); }

ScriptedPrompter::~ScriptedPrompter()
{
    setPrompter(previous_);
    // gtest builds the failure message only when the check fails, so front() is reached only when
    // the script still holds a step.
    EXPECT_TRUE(script_.empty()) << "expected question never asked: " << script_.front().kind << " \""
                                 << script_.front().caption.toStdString() << "\"";
}

ScriptedPrompter &ScriptedPrompter::expectMessage(const QString &caption, const QString &text, Answer answer)
{
    Step s;
    s.kind = "message";
    s.caption = caption;
    s.text = text;
    // A null QString turns the text check off, but an empty non-null QString("") does not: the
    // asked text must then be empty too.
    s.checkText = !text.isNull(); // a null text: only the caption is checked
    s.answer = answer;
    script_.push_back(s);
    return *this;
}

ScriptedPrompter &ScriptedPrompter::expectInput(const QString &caption, std::optional<QString> answer)
{
    Step s;
    s.kind = "input";
    s.caption = caption;
    s.str = std::move(answer);
    script_.push_back(s);
    return *this;
}

ScriptedPrompter &ScriptedPrompter::expectOpen(std::optional<QString> file, int filterIndex)
{
    Step s;
    s.kind = "open";
    s.str = std::move(file);
    s.filterIndex = filterIndex;
    script_.push_back(s);
    return *this;
}

ScriptedPrompter &ScriptedPrompter::expectSave(std::optional<QString> file, int filterIndex)
{
    Step s;
    s.kind = "save";
    s.str = std::move(file);
    s.filterIndex = filterIndex;
    script_.push_back(s);
    return *this;
}

ScriptedPrompter &ScriptedPrompter::expectColor(std::optional<QColor> c)
{
    Step s;
    s.kind = "color";
    s.color = c;
    script_.push_back(s);
    return *this;
}

ScriptedPrompter &ScriptedPrompter::expectFont(std::optional<FontResult> f)
{
    Step s;
    s.kind = "font";
    s.font = std::move(f);
    script_.push_back(s);
    return *this;
}

ScriptedPrompter &ScriptedPrompter::expectPrint(std::function<bool(QPrinter &)> answer)
{
    Step s;
    s.kind = "print";
    s.printer = std::move(answer);
    script_.push_back(s);
    return *this;
}

ScriptedPrompter &ScriptedPrompter::expectPageSetup(std::function<bool(QPrinter &)> answer)
{
    Step s;
    s.kind = "pagesetup";
    s.printer = std::move(answer);
    script_.push_back(s);
    return *this;
}

// Takes the front step even when its kind does not match, so one wrong question shifts the whole
// script.
ScriptedPrompter::Step ScriptedPrompter::next(const std::string &kind)
{
    // An unexpected question names itself from asked_.back(), which each caller pushes just before
    // calling next. The fallback step carries only the kind and Cancel, so file dialogs give
    // nullopt and print or page setup give false.
    if (script_.empty()) {
        ADD_FAILURE() << "unexpected " << kind << ": \"" << (asked_.empty() ? std::string() : asked_.back().caption.toStdString())
                      << "\" / \"" << (asked_.empty() ? std::string() : asked_.back().text.toStdString()) << "\"";
        Step s;
        s.kind = kind;
        s.answer = Answer::Cancel;
        return s;
    }
    Step s = script_.front();
    script_.pop_front();
    EXPECT_EQ(s.kind, kind);
    return s;
}

Answer ScriptedPrompter::message(const QString &caption, const QString &text, MsgIcon icon, MsgButtons buttons)
{
    return ask(caption, text, icon, buttons, usualDefault(buttons));
}

Answer ScriptedPrompter::ask(const QString &caption, const QString &text, MsgIcon icon, MsgButtons buttons,
                             Answer defaultAnswer)
{
    // The default answer is recorded so that a test can check what Enter would choose.
    asked_.push_back({"message", caption, text, icon, buttons, {}, {}, defaultAnswer});
    Step s = next("message");
    // A step of the wrong kind answers Cancel without its caption being compared.
    if (s.kind != "message")
        return Answer::Cancel;
    EXPECT_EQ(caption.toStdString(), s.caption.toStdString());
    if (s.checkText) {
        EXPECT_EQ(text.toStdString(), s.text.toStdString());
    }
    return s.answer;
}

std::optional<QString> ScriptedPrompter::inputText(const QString &caption, const QString &prompt, const QString &)
{
    // There is no kind check here, so a mismatched step's str is still returned as the input.
    asked_.push_back({"input", caption, prompt, MsgIcon::None, MsgButtons::OkCancel, {}, {}});
    Step s = next("input");
    EXPECT_EQ(caption.toStdString(), s.caption.toStdString());
    return s.str;
}

std::optional<FileDialogResult> ScriptedPrompter::openFile(const FileDialogRequest &request)
{
    asked_.push_back({"open", request.caption, QString(), MsgIcon::None, MsgButtons::Ok, request, {}});
    Step s = next("open");
    // A script entry with no file stands for a cancelled dialog. Otherwise the chosen filter index
    // is passed back, which is 1 unless given.
    if (!s.str)
        return std::nullopt;
    return FileDialogResult{*s.str, s.filterIndex};
}

std::optional<FileDialogResult> ScriptedPrompter::saveFile(const FileDialogRequest &request)
{
    asked_.push_back({"save", request.caption, QString(), MsgIcon::None, MsgButtons::Ok, request, {}});
    Step s = next("save");
    if (!s.str)
        return std::nullopt;
    return FileDialogResult{*s.str, s.filterIndex};
}

std::optional<QColor> ScriptedPrompter::color(const QColor &initial)
{
    // The colour asked for is recorded by its name in text, so a test can check the preselection.
    asked_.push_back({"color", QString(), initial.name(), MsgIcon::None, MsgButtons::Ok, {}, {}});
    return next("color").color;
}

std::optional<FontResult> ScriptedPrompter::font(const FontRequest &request)
{
    asked_.push_back({"font", QString(), QString(), MsgIcon::None, MsgButtons::Ok, {}, request});
    return next("font").font;
}

bool ScriptedPrompter::print(QPrinter &printer)
{
    asked_.push_back({"print", QString(), printer.docName(), MsgIcon::None, MsgButtons::OkCancel, {}, {}});
    Step s = next("print");
    // An empty function answers false; otherwise the test's function sets up the printer and
    // decides the result.
    return s.printer && s.printer(printer);
}

bool ScriptedPrompter::pageSetup(QPrinter &printer)
{
    asked_.push_back({"pagesetup", QString(), QString(), MsgIcon::None, MsgButtons::OkCancel, {}, {}});
    Step s = next("pagesetup");
    return s.printer && s.printer(printer);
}

} // namespace tavro::test
