// open-100mb, open-100mb-coloured and save-100mb: the window's own open and save paths on the
// 100 MB document, against the least any editor has to do (open) and a plain file copy made
// durable (save: cp, then sync on the copy, as a save flushes what it wrote).
// open-100mb opens it uncoloured, open-100mb-coloured with syntax colouring on; both include the
// first paint, which styles what is shown. open-100mb-vs-wc times the same uncoloured open
// against `wc -l` reading the file: the machine's own pace for going through its lines.
#include "bench.h"

#include <unistd.h>
#include "window.h"

#include "core/commands.h"
#include "app/settingscontroller.h"
#include "core/logic/settings.h"
#include "app/tform1.h"
#include "app/viewcontroller.h"
#include "document/documentcontroller.h"
#include "document/filecontroller.h"
#include "document/recentcontroller.h"
#include "editing/editcontroller.h"
#include "platform/logic/fileio.h"
#include "document/tmyr.h"

#include "ScintillaEditBase.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QFile>
#include <QMainWindow>
#include <QProcess>
#include <QTest>

#include <stdexcept>
#include <utility>

namespace bench {

namespace {

constexpr int kRuns = 5;

QString kib(long k) { return QStringLiteral("%1 MiB").arg(static_cast<double>(k) / 1024, 0, 'f', 0); }

} // namespace

namespace {

// From the file on disk to the first paint of an empty window's open.
double openInWindow(Window &window, const std::string &path)
{
    return seconds([&] {
        if (!window->files().OpenDocument(path))
            throw std::runtime_error("the window did not open " + path);
        QCoreApplication::processEvents();
        window->editor()->plainEditor()->viewport()->repaint();
    });
}

Timing openBig(Context &ctx, bool coloured)
{
    const char *name = coloured ? "open-100mb-coloured" : "open-100mb";
    const QString document = ctx.bigDocument();
    const std::string path = localPath(document);
    std::vector<double> tavro, reference;
    long tavroPeak = 0, referencePeak = 0;
    for (int i = 0; i < kRuns; ++i) {
        {
            Window window = showEmptyWindow();
            window->settings().syntaxColouring = coloured;
            resetPeakMemory();
            const long before = peakMemoryKiB();
            tavro.push_back(openInWindow(window, path));
            if (i == 0) {
                tavro::TmyR &editor = *window->editor();
                const std::int64_t shown = editor.styledEnd();
                // What jumping to the end costs once: everything before it is styled first.
                const double whole = seconds([&] { editor.roleAt(editor.textLength() - 1); });
                note(QStringLiteral("%1: %2 bytes styled after the first paint; styling the rest took %3 s")
                         .arg(QLatin1String(name))
                         .arg(shown)
                         .arg(whole, 0, 'f', 3));
            }
            tavroPeak = std::max(tavroPeak, peakMemoryKiB() - before);
            if (window->editor()->textLength() != static_cast<std::int64_t>(QFile(document).size()))
                throw std::runtime_error("the window opened a different length than the file's");
        }
        {
            QMainWindow window;
            auto *sci = new ScintillaEditBase(&window);
            window.setCentralWidget(sci);
            window.resize(566, 284);
            window.show();
            if (!QTest::qWaitForWindowExposed(&window))
                throw std::runtime_error("the reference window never appeared");
            QCoreApplication::processEvents();
            resetPeakMemory();
            const long before = peakMemoryKiB();
            reference.push_back(seconds([&] {
                std::string bytes, error;
                if (!tavro::readFileBytes(path, bytes, error))
                    throw std::runtime_error(error);
                // Loading is not an edit: no undo record of 100 MB, as any editor would do.
                sci->send(SCI_SETUNDOCOLLECTION, 0);
                sci->sends(SCI_APPENDTEXT, bytes.size(), bytes.data());
                sci->send(SCI_SETUNDOCOLLECTION, 1);
                QCoreApplication::processEvents();
                sci->viewport()->repaint();
            }));
            referencePeak = std::max(referencePeak, peakMemoryKiB() - before);
        }
    }
    const double file = static_cast<double>(QFile(document).size()) / 1024;
    note(QStringLiteral("%1 peak memory (VmHWM growth over the shown window): tavro=%2 (%3 x the file) reference=%4")
             .arg(QLatin1String(name), kib(tavroPeak))
             .arg(static_cast<double>(tavroPeak) / file, 0, 'f', 2)
             .arg(kib(referencePeak)));
    return {median(tavro), median(reference)};
}

} // namespace

Timing open100mb(Context &ctx) { return openBig(ctx, false); }

Timing open100mbVsWc(Context &ctx)
{
    const QString document = ctx.bigDocument();
    const std::string path = localPath(document);
    std::vector<double> tavro, reference;
    // Alternating, so a slow patch of the machine hits both sides alike.
    for (int i = 0; i < kRuns; ++i) {
        {
            Window window = showEmptyWindow();
            window->settings().syntaxColouring = false;
            tavro.push_back(openInWindow(window, path));
        }
        reference.push_back(seconds([&] {
            QProcess wc;
            wc.start(QStringLiteral("wc"), {QStringLiteral("-l"), document});
            if (!wc.waitForFinished(120000) || wc.exitStatus() != QProcess::NormalExit || wc.exitCode() != 0)
                throw std::runtime_error("wc failed");
        }));
    }
    return {median(tavro), median(reference)};
}

Timing open100mbColoured(Context &ctx) { return openBig(ctx, true); }

Timing save100mb(Context &ctx)
{
    const QString folder = ctx.freshFolder(QStringLiteral("save"));
    const QString target = folder + QStringLiteral("/document.html");
    const QString copy = folder + QStringLiteral("/copy.html");
    if (!QFile::copy(ctx.bigDocument(), target))
        throw std::runtime_error("cannot copy the test document to " + target.toStdString());
    const qint64 size = QFile(target).size();

    Window window = showEmptyWindow();
    if (!window->files().OpenDocument(localPath(target)))
        throw std::runtime_error("the window did not open " + target.toStdString());
    QCoreApplication::processEvents();

    std::vector<double> tavro, reference;
    for (int i = 0; i < kRuns; ++i) {
        window->editor()->setModified(true);
        // Each side starts from a quiet disk, not from the other's writeback.
        ::sync();
        tavro.push_back(seconds([&] {
            if (!window->files().SaveClick())
                throw std::runtime_error("the window's Save did not save");
        }));
        if (QFile(target).size() != size)
            throw std::runtime_error("the saved file has a different size");
        ::sync();
        reference.push_back(seconds([&] {
            for (const auto &[program, args] : {std::pair{QStringLiteral("cp"), QStringList{target, copy}},
                                                std::pair{QStringLiteral("sync"), QStringList{copy}}}) {
                QProcess p;
                p.start(program, args);
                if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
                    throw std::runtime_error(program.toStdString() + " failed");
            }
        }));
    }
    return {median(tavro), median(reference)};
}

} // namespace bench
