#include "app/shownreporter.h"
#include "app/tform1.h"
#include "document/logic/documentpaths.h"
#include "platform/logic/version.h"
#include "shell/tfrmsplash.h"

#include <QApplication>

#include <string>
#include <sys/stat.h>
#include <vector>

int main(int argc, char **argv)
{
    // Files are taken out before the toolkit sees the arguments: a file named like one of
    // its options ("-reverse") would otherwise be swallowed.
    std::vector<std::string> args(argv + (argc > 0 ? 1 : argc), argv + argc);
    // A window started by another to take over one recovery copy.
    const auto recovery = tavro::RecoveryStartOf(args);
    if (recovery)
        args.clear();
    std::vector<std::string> toolkit;
    const std::vector<std::string> files = tavro::CommandLineFiles(
        args, [](const std::string &p) { struct stat st; return ::lstat(p.c_str(), &st) == 0; }, &toolkit);
    std::vector<char *> qtArgv{argc > 0 ? argv[0] : const_cast<char *>("tavro")};
    for (std::string &o : toolkit)
        qtArgv.push_back(o.data());
    int qtArgc = static_cast<int>(qtArgv.size());
    qtArgv.push_back(nullptr);

    QApplication app(qtArgc, qtArgv.data());
    QApplication::setApplicationName(QString::fromLatin1(tavro::kAppTitle));
    // Desktops match the window to the installed tavro.desktop (its icon, its launcher).
    QGuiApplication::setDesktopFileName(QStringLiteral("tavro"));
    // Names stay bytes: decoding a name that is not UTF-8 would lose it.
    std::vector<std::string> paths = files;
    // What the toolkit did not take stays a file, as it was before.
    for (int i = 1; i < qtArgc; ++i)
        paths.emplace_back(qtArgv[std::size_t(i)]);
    tavro::ShownReporter reporter;
    tavro::TForm1 window(paths);
    // The splash comes up the moment the window has painted, so it never delays it, and
    // closes itself on its timer's first tick.
    tavro::TfrmSplash::showAfterFirstPaint(&window);
    if (recovery)
        window.setRecoveryStart(*recovery);
    if (qEnvironmentVariableIsSet("TAVRO_REPORT_SHOWN"))
        window.installEventFilter(&reporter);
    window.show();
    return QApplication::exec();
}
