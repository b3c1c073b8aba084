#pragma once
// Shared pieces of tavro-bench: the data every case works on, timing and memory helpers.
#include <QString>
#include <QTemporaryDir>

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace bench {

// One case's result: medians in seconds.
struct Timing {
    double tavro = 0;
    double reference = 0;
};

class QuietPrompter;

// Data shared by the cases of one run; everything lives in a temporary folder removed at exit.
class Context {
public:
    Context();
    ~Context();
    Context(const Context &) = delete;
    Context &operator=(const Context &) = delete;

    QString root() const { return dir_.path(); }
    // The 100 MB HTML document, made on first use and then shared.
    const QString &bigDocument();
    // A 1 KB document of the same kind.
    const QString &smallDocument();
    // A new empty folder under the temporary folder.
    QString freshFolder(const QString &prefix);
    // A settings folder as a returning user has it.
    QString freshHome();

private:
    QTemporaryDir dir_;
    QString big_, small_;
    int folders_ = 0;
    std::unique_ptr<QuietPrompter> prompter_;
};

// Deterministic HTML text of about `bytes` bytes, CR LF line breaks; with the 100 MB size about
// 1.5 million lines and a million occurrences of "foo".
std::string makeHtmlDocument(std::size_t bytes);
void writeDocument(const QString &path, const std::string &bytes);

double median(std::vector<double> values);

template <class F>
double seconds(F &&f)
{
    const auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Peak resident memory of this process (VmHWM) in KiB, and a reset so that the next peak is
// measured from now.
long peakMemoryKiB();
void resetPeakMemory();

// Lines of information that are not results go to stderr, so stdout keeps one line per case.
void note(const QString &text);

// The cases.
Timing keystroke100mb(Context &ctx);
Timing keystroke100mbRecovery(Context &ctx);
Timing startup(Context &ctx);
Timing open100mb(Context &ctx);
Timing open100mbVsWc(Context &ctx);
Timing open100mbColoured(Context &ctx);
Timing save100mb(Context &ctx);
Timing replaceAll100mb(Context &ctx);
Timing replaceAllRegex100mb(Context &ctx);
Timing stripTags100mb(Context &ctx);
Timing trim100mb(Context &ctx);
Timing prefix100mb(Context &ctx);
Timing count100mb(Context &ctx);
Timing openRtf10mb(Context &ctx);
Timing openRtfDense(Context &ctx);
Timing open20mbLine(Context &ctx);
Timing keystrokeLongLine(Context &ctx);
Timing selectGrow14mb(Context &ctx);
Timing wrapEndLongLine(Context &ctx);

// `tavro-bench --reference-window`: the start-up reference, a bare editor window.
int runReferenceWindow(int argc, char **argv);

} // namespace bench
