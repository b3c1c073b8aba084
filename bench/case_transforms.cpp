// replace-all-100mb, replace-all-regex-100mb, strip-tags-100mb, trim-100mb, prefix-100mb and count-100mb: the window's
// whole-document commands on the 100 MB document, against sed and wc on the same file.
#include "bench.h"
#include "window.h"

#include "core/commands.h"
#include "core/logic/settings.h"
#include "app/tform1.h"
#include "document/filecontroller.h"
#include "document/tmyr.h"
#include "editing/findcontroller.h"
#include "platform/prompter.h"

#include <QCoreApplication>
#include <QProcess>

#include <stdexcept>

namespace bench {

namespace {

// Each case runs three times per side, and the median of the three is reported, so one slow run
// does not set the result.
constexpr int kRuns = 3;

// Answers every box the way a user running the command would: OK, and the preset text.
class Answering : public tavro::Prompter {
public:
    // The box is scoped: the constructor remembers the prompter in force and installs this one,
    // and the destructor puts the old one back, so the quiet prompter returns once the case ends.
    Answering() : previous_(&tavro::prompter()) { tavro::setPrompter(this); }
    ~Answering() override { tavro::setPrompter(previous_); }
    tavro::Answer message(const QString &, const QString &, tavro::MsgIcon, tavro::MsgButtons) override
    {
        return tavro::Answer::Ok;
    }
    // Returning the preset text unchanged is what pressing OK on an untouched input box would
    // give.
    std::optional<QString> inputText(const QString &, const QString &, const QString &initial) override
    {
        return initial;
    }
    // Every dialog is answered as cancelled, by an empty optional.
    std::optional<tavro::FileDialogResult> openFile(const tavro::FileDialogRequest &) override { return {}; }
    std::optional<tavro::FileDialogResult> saveFile(const tavro::FileDialogRequest &) override { return {}; }
    std::optional<QColor> color(const QColor &) override { return {}; }
    std::optional<tavro::FontResult> font(const tavro::FontRequest &) override { return {}; }

private:
    tavro::Prompter *previous_;
};

// Output goes to the null device so the tool's output is not kept. The wait is capped at 600000
// ms, ten minutes, and a timeout, a crash or a non-zero exit throws instead of giving a time.
double runTool(const QString &program, const QStringList &args)
{
    return seconds([&] {
        QProcess p;
        p.setStandardOutputFile(QProcess::nullDevice());
        p.start(program, args);
        if (!p.waitForFinished(600000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
            throw std::runtime_error(program.toStdString() + " failed");
    });
}

// Times `command` on a freshly opened copy of the big document, against `tool args file`.
template <class F>
Timing measure(Context &ctx, F &&command, const QString &tool, QStringList args)
{
    // The file name is appended to the arguments once, before the loop, so every reference run
    // gets the same command line, for example "sed s/foo/barbaz/g big.html".
    const QString document = ctx.bigDocument();
    const std::string path = localPath(document);
    args << document;
    Window window = showEmptyWindow();
    Answering answers;
    std::vector<double> tavro, reference;
    for (int i = 0; i < kRuns; ++i) {
        // The document is opened again at the start of each run, so no run is timed on the text an
        // earlier run changed.
        if (!window->files().OpenDocument(path))
            throw std::runtime_error("the window did not open " + path);
        // Pending events are handled before the length is read and before timing starts, so
        // loading work is not counted as the command's.
        QCoreApplication::processEvents();
        const std::int64_t before = window->editor()->textLength();
        // Events are processed inside the timed block, so work the command queues on the event
        // loop counts toward its time.
        tavro.push_back(seconds([&] {
            command(*window);
            QCoreApplication::processEvents();
        }));
        // A run that found an empty document before, or left one after, throws rather than report
        // a time for doing nothing.
        if (window->editor()->textLength() == 0 || (before == 0))
            throw std::runtime_error("the command left no document");
        // The tool is timed right after each window run, so both sides share the same machine
        // conditions.
        reference.push_back(runTool(tool, args));
    }
    return {median(tavro), median(reference)};
}

// The command list is refreshed before the trigger, and a trigger that reports false throws, so a
// command that did not run cannot pass as a fast one.
void trigger(tavro::TForm1 &w, const char *id)
{
    w.commands().refresh();
    if (!w.commands().trigger(QString::fromLatin1(id)))
        throw std::runtime_error(std::string("the command ") + id + " did not run");
}

} // namespace

// Each "foo" becomes "barbaz", three bytes longer, so the document grows by three bytes per match.
Timing replaceAll100mb(Context &ctx)
{
    return measure(
        ctx,
        [](tavro::TForm1 &w) {
            w.settings().replaceAllPos = true;
            w.find().replaceDialog().setFindText(QStringLiteral("foo"));
            w.find().replaceDialog().setReplaceText(QStringLiteral("barbaz"));
            w.find().Replace(true);
        },
        QStringLiteral("sed"), {QStringLiteral("s/foo/barbaz/g")});
}

Timing replaceAllRegex100mb(Context &ctx)
{
    // A group in the pattern and a back-reference in the replacement: "foo" swaps with the word after it.
    return measure(
        ctx,
        [](tavro::TForm1 &w) {
            // With sed -E, "\1" in the replacement is the first group, so both sides turn "foo
            // bar" into "bar foo".
            w.settings().replaceAllPos = true;
            tavro::FindOptions o;
            o.matchCase = true;
            o.regex = true;
            w.find().replaceDialog().setOptions(o);
            w.find().replaceDialog().setFindText(QStringLiteral("foo ([a-z]+)"));
            w.find().replaceDialog().setReplaceText(QStringLiteral("\\1 foo"));
            w.find().Replace(true);
        },
        QStringLiteral("sed"), {QStringLiteral("-E"), QStringLiteral("s/foo ([a-z]+)/\\1 foo/g")});
}

// The sed expression deletes each run from a "<" to the next ">" on the same line.
Timing stripTags100mb(Context &ctx)
{
    return measure(ctx, [](tavro::TForm1 &w) { trigger(w, "mnuStriph"); }, QStringLiteral("sed"),
                   {QStringLiteral("s/<[^>]*>//g")});
}

// The first expression drops leading spaces and tabs. The second drops trailing spaces and tabs,
// and a trailing CR along with them.
Timing trim100mb(Context &ctx)
{
    return measure(ctx, [](tavro::TForm1 &w) { trigger(w, "mnuTrimBoth"); }, QStringLiteral("sed"),
                   {QStringLiteral("s/^[ \\t]*//;s/[ \\t]*\\r\\?$//")});
}

// The sed expression puts ">" at the start of every line.
Timing prefix100mb(Context &ctx)
{
    return measure(ctx, [](tavro::TForm1 &w) { trigger(w, "mnuPBlankLines1"); }, QStringLiteral("sed"),
                   {QStringLiteral("s/^/>/")});
}

// With no options, wc counts lines, words and bytes, and the file name is its only argument.
Timing count100mb(Context &ctx)
{
    return measure(ctx, [](tavro::TForm1 &w) { trigger(w, "mnuBytesWords"); }, QStringLiteral("wc"), {});
}

} // namespace bench
