// startup: from starting the process to its main window being on screen and painted, against a
// bare window holding a ScintillaEditBase started the same way.
#include "bench.h"

#include "app/shownreporter.h"

#include "ScintillaEditBase.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QProcess>
#include <QTimer>

#include <cstdio>
#include <stdexcept>

namespace bench {

namespace {

constexpr int kRuns = 7;
constexpr int kTimeoutMs = 60000;

// Seconds from QProcess::start to the child printing "shown"; the child then quits by itself.
double timeToShown(const QString &program, const QStringList &args, const QProcessEnvironment &env)
{
    QProcess child;
    child.setProgram(program);
    child.setArguments(args);
    child.setProcessEnvironment(env);
    QElapsedTimer clock;
    clock.start();
    child.start();
    QByteArray out;
    while (!out.contains("shown\n")) {
        if (!child.waitForReadyRead(kTimeoutMs)) {
            child.kill();
            child.waitForFinished();
            throw std::runtime_error(program.toStdString() + " never reported its window shown: "
                                     + child.readAllStandardError().toStdString());
        }
        out += child.readAllStandardOutput();
    }
    const double s = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    if (!child.waitForFinished(kTimeoutMs) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
        child.kill();
        child.waitForFinished();
        throw std::runtime_error(program.toStdString() + " did not quit cleanly after showing its window: "
                                 + child.readAllStandardError().toStdString());
    }
    return s;
}

} // namespace

Timing startup(Context &ctx)
{
    const QProcessEnvironment base = QProcessEnvironment::systemEnvironment();
    auto tavroRun = [&] {
        QProcessEnvironment env = base;
        env.insert(QStringLiteral("TAVRO_REPORT_SHOWN"), QStringLiteral("1"));
        env.insert(QStringLiteral("TAVRO_HOME"), ctx.freshHome());
        return timeToShown(QStringLiteral(TAVRO_BINARY), {}, env);
    };
    auto referenceRun = [&] {
        return timeToShown(QCoreApplication::applicationFilePath(), {QStringLiteral("--reference-window")}, base);
    };
    // One unmeasured start each puts the libraries into the page cache.
    tavroRun();
    referenceRun();
    std::vector<double> tavro, reference;
    // Alternating, so a slow patch of the machine hits both sides alike.
    for (int i = 0; i < kRuns; ++i) {
        tavro.push_back(tavroRun());
        reference.push_back(referenceRun());
    }
    return {median(tavro), median(reference)};
}

int runReferenceWindow(int argc, char **argv)
{
    QApplication app(argc, argv);
    tavro::ShownReporter reporter;
    QMainWindow window;
    window.setCentralWidget(new ScintillaEditBase(&window));
    // The size Tavro's window opens with.
    window.resize(566, 284);
    window.installEventFilter(&reporter);
    window.show();
    return QApplication::exec();
}

} // namespace bench
