// open-20mb-line, keystroke-long-line, select-grow-14mb and wrap-end-8mb-line: minified documents, whose text is
// one long line, against the same work on ordinary documents in the same run.
#include "bench.h"
#include "window.h"

#include "core/commands.h"
#include "app/tform1.h"
#include "document/filecontroller.h"
#include "document/tmyr.h"

#include <QAbstractScrollArea>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>

#include <stdexcept>
#include <string>
#include <vector>

namespace bench {

namespace {

QAbstractScrollArea *plainOf(tavro::TForm1 &window) { return window.editor()->plainEditor(); }

// Events are handled until the editor has painted; what follows a load without a paint is a hang.
void waitForPaint(PaintCounter &counter)
{
    QElapsedTimer clock;
    clock.start();
    while (counter.paints == 0) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        if (clock.elapsed() > 600000)
            throw std::runtime_error("the editor never painted after the load");
    }
}

// Seconds from the open command to the editor's first paint of the document.
double openUntilPainted(const QString &document)
{
    Window window = showEmptyWindow();
    PaintCounter counter;
    QAbstractScrollArea *sci = plainOf(*window);
    sci->viewport()->installEventFilter(&counter);
    const double s = seconds([&] {
        if (!window->files().OpenDocument(localPath(document)))
            throw std::runtime_error("the window did not open " + localPath(document));
        waitForPaint(counter);
    });
    if (window->editor()->textLength() != QFile(document).size())
        throw std::runtime_error("the window opened a different length than the file's");
    return s;
}

// The benchmark HTML with its line breaks taken out: one line of `bytes` bytes.
std::string oneLine(std::size_t bytes)
{
    std::string text = makeHtmlDocument(bytes + bytes / 30 + 64);
    std::string out;
    out.reserve(text.size());
    for (const char c : text)
        if (c != '\r' && c != '\n')
            out.push_back(c);
    out.resize(bytes);
    return out;
}

// The same bytes with a CR LF after every 80.
std::string inLines(const std::string &line)
{
    std::string out;
    out.reserve(line.size() + line.size() / 40);
    for (std::size_t at = 0; at < line.size(); at += 80) {
        out.append(line, at, 80);
        out.append("\r\n");
    }
    return out;
}

QString writeTemp(Context &ctx, const QString &name, const std::string &bytes)
{
    const QString path = ctx.freshFolder(QStringLiteral("long")) + QLatin1Char('/') + name;
    writeDocument(path, bytes);
    return path;
}

void typeKeys(QWidget *editor, int keys)
{
    const std::string_view word = "minified ";
    for (int i = 0; i < keys; ++i) {
        QTest::keyClick(editor, word[static_cast<std::size_t>(i) % word.size()]);
        QCoreApplication::processEvents();
    }
}

// Median seconds to type the keys in the middle of the one-line `document`.
double typingMiddle(const QString &document, const std::string &expectedStart, const char *label, int runCount)
{
    constexpr int kKeys = 200;
    Window window = showWindowWith(document);
    tavro::TmyR *editor = window->editor();
    QAbstractScrollArea *sci = plainOf(*window);
    editor->setCaret(editor->textLength() / 2);
    sci->setFocus();
    QCoreApplication::processEvents();
    typeKeys(sci, 10); // first paints
    std::vector<double> runs;
    for (int i = 0; i < runCount; ++i)
        runs.push_back(seconds([&] { typeKeys(sci, kKeys); }));
    if (editor->lineCount() != 1 || editor->text().compare(0, expectedStart.size(), expectedStart) != 0)
        throw std::runtime_error("typing broke the long line");
    note(QStringLiteral("keystroke-long-line %1: %2 ms a key")
             .arg(QLatin1String(label))
             .arg(median(runs) * 1000 / kKeys, 0, 'f', 3));
    return median(runs);
}

double selectGrow(const QString &document, bool autoCopy)
{
    constexpr int kSteps = 200, kRuns = 3;
    Window window = showWindowWith(document);
    tavro::TmyR *editor = window->editor();
    QAbstractScrollArea *sci = plainOf(*window);
    if (window->commands().checked(QStringLiteral("mnuAC")) != autoCopy)
        window->commands().trigger(QStringLiteral("mnuAC"));
    sci->setFocus();
    std::vector<double> runs;
    for (int i = 0; i < kRuns; ++i) {
        editor->select(0, std::int64_t(14) << 20);
        QCoreApplication::processEvents();
        runs.push_back(seconds([&] {
            for (int k = 0; k < kSteps; ++k) {
                QTest::keyClick(sci, Qt::Key_Right, Qt::ShiftModifier);
                QCoreApplication::processEvents();
            }
        }));
        if (editor->selLength() < (std::int64_t(14) << 20) + kSteps)
            throw std::runtime_error("Shift+Right did not grow the selection");
    }
    return median(runs);
}

// Seconds from Ctrl+End at the start of the one-line `document` to the editor's next paint, with
// word wrap on or off.
double ctrlEnd(const QString &document, bool wrap)
{
    Window window = showWindowWith(document);
    if (window->commands().checked(QStringLiteral("WordWrap1")) != wrap)
        window->commands().trigger(QStringLiteral("WordWrap1"));
    QAbstractScrollArea *sci = plainOf(*window);
    sci->setFocus();
    window->editor()->setCaret(0);
    PaintCounter counter;
    sci->viewport()->installEventFilter(&counter);
    QCoreApplication::processEvents();
    counter.paints = 0;
    const double s = seconds([&] {
        QTest::keyClick(sci, Qt::Key_End, Qt::ControlModifier);
        waitForPaint(counter);
    });
    if (window->editor()->selStart() != window->editor()->textLength())
        throw std::runtime_error("Ctrl+End did not reach the end");
    return s;
}

} // namespace

Timing wrapEndLongLine(Context &ctx)
{
    // The largest document the editor still wraps: one line.
    const QString document = writeTemp(ctx, QStringLiteral("wrap.html"), oneLine(std::size_t(tavro::TmyR::kWrapLimit)));
    Timing t;
    t.reference = ctrlEnd(document, false);
    t.tavro = ctrlEnd(document, true);
    return t;
}

Timing open20mbLine(Context &ctx)
{
    constexpr int kRuns = 3;
    const std::string line = oneLine(std::size_t(20) << 20);
    const QString longDoc = writeTemp(ctx, QStringLiteral("line.html"), line);
    const QString linesDoc = writeTemp(ctx, QStringLiteral("lines.html"), inLines(line));
    std::vector<double> tavro, reference;
    for (int i = 0; i < kRuns; ++i) {
        reference.push_back(openUntilPainted(linesDoc));
        tavro.push_back(openUntilPainted(longDoc));
    }
    return {median(tavro), median(reference)};
}

Timing keystrokeLongLine(Context &ctx)
{
    // Each key lays the whole long line out again (about 50 ms at 4 MB), so that side runs once.
    const std::string big = oneLine(std::size_t(4) << 20);
    const std::string small = oneLine(1024);
    Timing t;
    t.reference = typingMiddle(writeTemp(ctx, QStringLiteral("small.html"), small), small.substr(0, 100), "1 KB", 3);
    t.tavro = typingMiddle(writeTemp(ctx, QStringLiteral("big.html"), big), big.substr(0, 100), "4 MB", 1);
    return t;
}

Timing selectGrow14mb(Context &ctx)
{
    const QString document = writeTemp(ctx, QStringLiteral("select.html"), makeHtmlDocument(std::size_t(16) << 20));
    Timing t;
    t.reference = selectGrow(document, false);
    t.tavro = selectGrow(document, true);
    return t;
}

} // namespace bench
