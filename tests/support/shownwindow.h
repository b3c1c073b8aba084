#pragma once
// The main window as most window tests start: shown offscreen, events handled once.
#include "core/commands.h"
#include "app/tform1.h"
#include "document/tmyr.h"

#include <QApplication>
#include <QString>
#include <QTemporaryDir>

namespace tavro::test {

struct ShownWindow {
    TForm1 form;
    ShownWindow()
    {
        form.show();
        QApplication::processEvents();
    }
    TmyR &ed() { return *form.editor(); }
    // Runs the command of a menu item, button or context item, as a click on it would.
    bool run(const char *view)
    {
        CommandRegistry &c = form.commands();
        const bool ok = c.trigger(c.commandOf(QString::fromLatin1(view)));
        QApplication::processEvents();
        return ok;
    }
};

// The folder lives longer than the window, which may still touch its files when it closes.
struct TempFolder {
    QTemporaryDir dir;
    QString path(const char *name) const { return dir.path() + QLatin1Char('/') + QLatin1String(name); }
};

// A shown window with a temporary folder for the files it works on.
struct FilesWindow : TempFolder, ShownWindow {};

} // namespace tavro::test
