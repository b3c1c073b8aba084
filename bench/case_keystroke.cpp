// keystroke-100mb: typing into a 100 MB document against typing into a 1 KB one, in the same
// window class, with every repaint and notification a keystroke causes.
#include "bench.h"
#include "window.h"

#include "core/commands.h"
#include "app/settingscontroller.h"
#include "app/tform1.h"
#include "app/viewcontroller.h"
#include "document/documentcontroller.h"
#include "document/filecontroller.h"
#include "document/recentcontroller.h"
#include "editing/editcontroller.h"
#include "document/recoverycontroller.h"
#include "document/tmyr.h"

#include <QAbstractScrollArea>

#include <QCoreApplication>
#include <QTest>

#include <algorithm>
#include <string>
#include <vector>

namespace bench {

namespace {

constexpr int kRuns = 5;
constexpr int kKeys = 1000;

// Words and spaces with a Return now and then: ordinary typing.
std::string typedText()
{
    const std::string_view sentence = "The quick brown fox jumps over the lazy dog. ";
    std::string keys;
    while (keys.size() < kKeys)
        keys.push_back(keys.size() % 50 == 49 ? '\n' : sentence[keys.size() % sentence.size()]);
    return keys;
}

double typeInto(QWidget *editor, std::string_view keys)
{
    return seconds([&] {
        for (const char c : keys) {
            if (c == '\n')
                QTest::keyClick(editor, Qt::Key_Return);
            else
                QTest::keyClick(editor, c);
            QCoreApplication::processEvents();
        }
    });
}

QString joined(const std::vector<double> &runs)
{
    QStringList parts;
    for (const double r : runs)
        parts << QString::number(r, 'f', 3);
    return parts.join(QLatin1Char(' '));
}

// Median seconds for typing the keys near the end of `document`, in a window of its own. The
// two documents are not open at the same time: work the big one leaves to the event loop
// must not be charged to the small one.
// pendingRecovery: each run starts as a recovery copy of the document begins to be written, so
// the typing meets the copy and the write on the writer's thread.
double typingTime(const QString &document, const char *label, bool pendingRecovery = false)
{
    Window window = showWindowWith(document);
    tavro::TmyR *editor = window->editor();
    // At the start of the fifth line from the bottom.
    const std::int64_t lastLine = editor->lineFromPosition(tavro::TmyR::kEnd);
    editor->setCaret(editor->positionFromLine(std::max<std::int64_t>(lastLine - 4, 0)));
    QAbstractScrollArea *sci = editor->plainEditor();
    sci->setFocus();
    QCoreApplication::processEvents();

    PaintCounter counter;
    sci->installEventFilter(&counter);
    sci->viewport()->installEventFilter(&counter);
    const std::string keys = typedText();
    typeInto(sci, std::string_view(keys).substr(0, 50)); // first paints, font and layout caches
    counter.paints = 0;
    std::vector<double> runs;
    std::vector<double> snapshots;
    tavro::RecoveryController &recovery = window->recovery();
    for (int i = 0; i < kRuns; ++i) {
        if (pendingRecovery) {
            recovery.waitForWriter();
            // Taken piece by piece while nothing is typed, as after a pause; then the typing
            // meets the write.
            snapshots.push_back(seconds([&] {
                recovery.writeNow();
                while (recovery.takingCopy())
                    QCoreApplication::processEvents();
            }));
        }
        runs.push_back(typeInto(sci, keys));
    }
    if (pendingRecovery) {
        note(QStringLiteral("keystroke-100mb %1: taking the copy in 8 MB pieces between events took (s): %2")
                 .arg(QLatin1String(label), joined(snapshots)));
        const double writing = seconds([&] { recovery.waitForWriter(); });
        note(QStringLiteral("keystroke-100mb %1: the last write went on %2 s after its run").arg(QLatin1String(label)).arg(writing, 0, 'f', 3));
        // Closed as by the user: no copy left for the next case's window to ask about.
        recovery.windowClosed();
    }
    const double m = median(runs);
    note(QStringLiteral("keystroke-100mb %1: %2 ms a key, %3 paints in %4 keys, runs (s): %5")
             .arg(QLatin1String(label))
             .arg(m * 1000 / kKeys, 0, 'f', 3)
             .arg(counter.paints)
             .arg(kRuns * kKeys)
             .arg(joined(runs)));
    return m;
}

} // namespace

Timing keystroke100mbRecovery(Context &ctx)
{
    Timing t;
    t.reference = typingTime(ctx.smallDocument(), "1 KB");
    t.tavro = typingTime(ctx.bigDocument(), "100 MB, recovery copy being written", true);
    return t;
}

Timing keystroke100mb(Context &ctx)
{
    Timing t;
    t.reference = typingTime(ctx.smallDocument(), "1 KB");
    t.tavro = typingTime(ctx.bigDocument(), "100 MB");
    return t;
}

} // namespace bench
