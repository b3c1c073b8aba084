#include "app/shownreporter.h"
#include "app/tform1.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tavro 1.22"));
    QStringList args = QApplication::arguments();
    args.removeFirst();
    tavro::ShownReporter reporter;
    tavro::TForm1 window(args);
    if (qEnvironmentVariableIsSet("TAVRO_REPORT_SHOWN"))
        window.installEventFilter(&reporter);
    window.show();
    return QApplication::exec();
}
