#include "app/tform1.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

#include <cstdio>

namespace {

// With TAVRO_REPORT_SHOWN set, prints "shown" once the window is on screen and painted, then
// quits: tavro-bench times start-up against that line.
class ShownReporter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !reported_) {
            reported_ = true;
            // Runs after the paint that is under way has been flushed to the screen.
            QTimer::singleShot(0, qApp, [] {
                std::fputs("shown\n", stdout);
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool reported_ = false;
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tavro 1.22"));
    QStringList args = QApplication::arguments();
    args.removeFirst();
    ShownReporter reporter;
    tavro::TForm1 window(args);
    if (qEnvironmentVariableIsSet("TAVRO_REPORT_SHOWN"))
        window.installEventFilter(&reporter);
    window.show();
    return QApplication::exec();
}
