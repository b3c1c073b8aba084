#pragma once
// Small stand-ins for desktop facilities: system colours, key lock states,
// Minimize All, topmost windows, the mouse pointer, launching programs.
#include "platform/logic/colorcode.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <functional>
#include <string>
#include <vector>

class QUrl;
class QWidget;

namespace tavro {

// Colour of a system colour index (5 window, 8 window text, 15 button face, ...).
QColor systemColor(int index);

// A settings colour code (0x00BBGGRR or 0x80000000 + system index) as a colour, and back.
QColor colorFromCode(ColorCode code);
ColorCode codeFromColor(const QColor &c);

// Caps Lock / Num Lock toggled, read from the X server where possible,
// else from what key presses have told us (noteKeyPress keeps track).
bool capsLockOn();
bool numLockOn();
void noteLockKeyPress(int qtKey);

// Iconifies every visible top-level client without an owner (X11 only; elsewhere nothing).
// Returns how many windows were asked to iconify.
int minimizeAllWindows();

// Keeps the window above others (or not), keeping its bounds.
void setTopmost(QWidget *window, bool on);

// Moves the mouse pointer to the centre of the primary screen (no-op where refused).
void centerMousePointer();
// Tool tips come up this long after the pointer stops over a control (the desktop's own delay
// is longer than the hints were made for).
void setHintDelay(int milliseconds);

// Moves the mouse pointer to the centre of w, the control the user is expected to use next.
void pointAt(QWidget *w);


// Starts program with arguments, never through a shell.
bool launchDetached(const QString &program, const QStringList &args);
// The same with arguments as the file system's bytes: a file name that is not valid in the
// locale's encoding reaches the program as itself (Qt would decode it on the way).
bool launchDetached(const std::string &program, const std::vector<std::string> &args);
// Opens a web page or a new mail message with the desktop's handler for it, never through a
// shell. With a launcher set (tests) it asks the launcher to start xdg-open on it instead.
bool openUrl(const QUrl &url);
// The same, and the program gets the open descriptor fd as it is (with what it holds, a lock).
bool launchDetachedHanding(const std::string &program, const std::vector<std::string> &args, int fd);
// Tests see what would be started instead of starting it; an empty function restores starting.
using Launcher = std::function<bool(const QString &program, const QStringList &args)>;
void setLauncher(Launcher launcher);

// Moves the file to the trash in the XDG data folder, making that folder when it is missing as
// the trash rules say; false with why when the file stays where it is. The path is the file
// system's bytes, which need not be valid in any encoding.
bool moveToTrash(const std::string &path, std::string &why);
bool moveToTrash(const QString &path, QString &why);

// The user's full name from the password database (before the first comma); empty when none.
QString registeredOwner();

// The desktop's default application for text/html, as the program and arguments of its
// desktop entry's Exec line (field codes still in); empty when there is none. With TAVRO_HOME
// set only its mimeapps.list and applications/ folder are consulted.
QStringList defaultHtmlHandler();
// Starts handler (from defaultHtmlHandler) on a local file, never through a shell.
bool launchHandler(const QStringList &handler, const QString &localFile);

} // namespace tavro
