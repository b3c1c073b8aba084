/*
 * Opens main windows for the in-process cases. A window is made, shown, and waited on until it is
 * exposed and its pending events are handled. It is optionally loaded through its own file open
 * path. It lives in a unique_ptr whose deleter clears the modified flag before deleting it.
 */
#include "window.h"

#include "bench.h"

#include "core/commands.h"
#include "app/settingscontroller.h"
#include "app/tform1.h"
#include "app/viewcontroller.h"
#include "document/documentcontroller.h"
#include "document/filecontroller.h"
#include "document/recentcontroller.h"
#include "editing/editcontroller.h"
#include "document/tmyr.h"

#include <QCoreApplication>
#include <QFile>
#include <QTest>

#include <stdexcept>

namespace bench {

void WindowCloser::operator()(tavro::TForm1 *window) const
{
    // Clearing the modified flag first means deleting an edited document raises no save question.
    window->editor()->setModified(false);
    delete window;
}

std::string localPath(const QString &path)
{
    const QByteArray b = QFile::encodeName(path);
    // The explicit size keeps every byte of the file-system encoding, including any zero bytes.
    return std::string(b.constData(), static_cast<std::size_t>(b.size()));
}

namespace {

void showAndSettle(tavro::TForm1 &window)
{
    window.show();
    window.activateWindow();
    // An exposure that never comes throws, so no case is timed on a window that is not on screen.
    if (!QTest::qWaitForWindowExposed(&window))
        throw std::runtime_error("the main window never appeared");
    QCoreApplication::processEvents();
}

} // namespace

Window showEmptyWindow()
{
    Window window(new tavro::TForm1());
    showAndSettle(*window);
    return window;
}

Window showWindowWith(const QString &document)
{
    Window window = showEmptyWindow();
    // Opening goes through the window's file controller, as the user's open path does, and a false
    // result throws.
    if (!window->files().OpenDocument(localPath(document)))
        throw std::runtime_error("the window did not open " + localPath(document));
    QCoreApplication::processEvents();
    return window;
}

} // namespace bench
