/*
 * Platform services for the rest of the program: colours from colour codes, the Caps Lock and Num
 * Lock state, minimizing the windows on an X11 display, keeping a window on top, moving the
 * pointer, the tooltip delay, starting programs detached, opening URLs and moving files to the
 * Trash. Every launch and URL goes to g_launcher when setLauncher has set one. Without it, names
 * that survive decoding go through QProcess, and the rest through a double fork that passes the
 * raw bytes. The lock flags are the answer whenever no X11 indicator can be read.
 */
#include "platform/desktop.h"

#include "platform/logic/fileio.h"

#include <QApplication>
#include <QCursor>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPalette>
#include <QProcess>
#include <QProxyStyle>
#include <QScreen>
#include <QStandardPaths>
#include <QUrl>
#include <QWidget>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#ifdef TAVRO_HAVE_X11
#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#endif

namespace tavro {

namespace {
// Toggled by each Caps Lock or Num Lock press that noteLockKeyPress is told of, starting off.
bool g_caps = false;
bool g_num = false;

#ifdef TAVRO_HAVE_X11
// Only on the xcb platform; on any other the answer is null and callers fall back.
Display *x11Display()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->display() : nullptr;
}

// Asks the X keyboard extension for the named indicator's light; any failure on the way gives the
// fallback.
bool indicator(const char *name, bool fallback)
{
    Display *d = x11Display();
    if (!d)
        return fallback;
    unsigned int state = 0;
    if (XkbGetIndicatorState(d, XkbUseCoreKbd, &state) != Success)
        return fallback;
    Atom atom = XInternAtom(d, name, False);
    int index = -1;
    Bool on = False;
    if (!XkbGetNamedIndicator(d, atom, &index, &on, nullptr, nullptr))
        return fallback;
    return on;
}
#endif
} // namespace

QColor systemColor(int index)
{
    const QPalette pal = QApplication::palette();
    switch (index) {
    // Each listed system colour index maps to the nearest palette role; any other index gets the
    // window background.
    case 5: return pal.color(QPalette::Base);         // window
    case 8: return pal.color(QPalette::Text);         // window text
    case 15: return pal.color(QPalette::Button);      // button face
    case 18: return pal.color(QPalette::ButtonText);  // button text
    case 13: return pal.color(QPalette::Highlight);
    case 14: return pal.color(QPalette::HighlightedText);
    case 4: return pal.color(QPalette::Window);       // menu
    case 7: return pal.color(QPalette::WindowText);   // menu text
    case 17: return pal.color(QPalette::Disabled, QPalette::Text);
    case 23: return pal.color(QPalette::ToolTipText);
    case 24: return pal.color(QPalette::ToolTipBase);
    default: return pal.color(QPalette::Window);
    }
}

QColor colorFromCode(ColorCode code)
{
    // A system colour follows the current palette, so it changes with the theme; any other code is
    // taken as red, green and blue.
    if (IsSystemColor(code))
        return systemColor(SystemColorIndex(code));
    return QColor(RedOf(code), GreenOf(code), BlueOf(code));
}

ColorCode codeFromColor(const QColor &c)
{
    // Alpha is dropped; only the three channels go into the code.
    return RgbCode(c.red(), c.green(), c.blue());
}

bool capsLockOn()
{
#ifdef TAVRO_HAVE_X11
    return indicator("Caps Lock", g_caps);
#else
    return g_caps;
#endif
}

bool numLockOn()
{
#ifdef TAVRO_HAVE_X11
    return indicator("Num Lock", g_num);
#else
    return g_num;
#endif
}

void noteLockKeyPress(int qtKey)
{
    // Any other key leaves both flags unchanged.
    if (qtKey == Qt::Key_CapsLock)
        g_caps = !g_caps;
    else if (qtKey == Qt::Key_NumLock)
        g_num = !g_num;
}

int minimizeAllWindows()
{
#ifdef TAVRO_HAVE_X11
    Display *d = x11Display();
    if (!d)
        return 0;
    const int screen = DefaultScreen(d);
    Window root = RootWindow(d, screen);
    std::vector<Window> clients;
    // Prefer the window manager's client list; fall back to the root's children.
    Atom listAtom = XInternAtom(d, "_NET_CLIENT_LIST", True);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char *data = nullptr;
    // Reads up to 65,536 windows, as 32-bit items of type WINDOW.
    if (listAtom != None
        && XGetWindowProperty(d, root, listAtom, 0, 1 << 16, False, XA_WINDOW, &type, &format, &count, &after, &data)
               == Success
        && data && format == 32) {
        auto *w = reinterpret_cast<Window *>(data);
        clients.assign(w, w + count);
    } else {
        Window r = 0, parent = 0, *children = nullptr;
        unsigned int n = 0;
        if (XQueryTree(d, root, &r, &parent, &children, &n)) {
            clients.assign(children, children + n);
            if (children)
                XFree(children);
        }
    }
    if (data)
        XFree(data);
    int done = 0;
    for (Window w : clients) {
        XWindowAttributes attrs;
        // Windows not shown, and override-redirect ones such as menus and tooltips, are skipped.
        if (!XGetWindowAttributes(d, w, &attrs) || attrs.map_state != IsViewable || attrs.override_redirect)
            continue;
        Window owner = 0;
        // A transient window belongs to an owner and is left to go with it.
        if (XGetTransientForHint(d, w, &owner) && owner != 0)
            continue;
        if (XIconifyWindow(d, w, screen))
            ++done;
    }
    XFlush(d);
    // The number of windows the iconify request was sent for; 0 when not on X11.
    return done;
#else
    return 0;
#endif
}

void setTopmost(QWidget *window, bool on)
{
    if (!window || window->windowFlags().testFlag(Qt::WindowStaysOnTopHint) == on)
        return;
    // The frame's place and the window's size: the frame is not counted in twice when the
    // window is placed again.
    const QPoint place = window->pos();
    const QSize size = window->size();
    const bool wasVisible = window->isVisible();
    // Changing the window flags hides the window, so it is shown again below if it was visible, at
    // its old size and place.
    window->setWindowFlag(Qt::WindowStaysOnTopHint, on);
    window->resize(size);
    window->move(place);
    if (wasVisible)
        window->show();
}

void centerMousePointer()
{
    // Without a primary screen the pointer stays where it is.
    if (QScreen *s = QGuiApplication::primaryScreen())
        QCursor::setPos(s, s->geometry().center());
}

void pointAt(QWidget *w)
{
    // A null or hidden widget leaves the pointer alone; otherwise the pointer goes to the widget's
    // centre in screen coordinates.
    if (!w || !w->isVisible())
        return;
    QCursor::setPos(w->mapToGlobal(w->rect().center()));
}

namespace {

// A proxy style that changes only the tooltip wake-up delay; every other hint comes from the style
// it wraps.
class HintDelayStyle final : public QProxyStyle {
public:
    explicit HintDelayStyle(int delay) : delay_(delay) {}
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_ToolTip_WakeUpDelay)
            return delay_;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

private:
    int delay_;
};

} // namespace

void setHintDelay(int milliseconds)
{
    // QApplication takes ownership of the style; each call installs a new one.
    QApplication::setStyle(new HintDelayStyle(milliseconds));
}


namespace {
Launcher g_launcher;
} // namespace

bool launchDetached(const QString &program, const QStringList &args)
{
    if (g_launcher)
        return g_launcher(program, args);
    return QProcess::startDetached(program, args);
}

namespace {

// Started as a grandchild so that it never waits on us; the pipe closes on a successful exec.
// keepFd, when not -1, stays open in the program (it is close-on-exec everywhere else).
bool forkDetached(const std::string &program, const std::vector<std::string> &args, int keepFd)
{
    std::vector<std::string> all{program};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char *> argv;
    for (std::string &a : all)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    int fds[2];
    // Both ends are close-on-exec: the write end closes by itself when execv succeeds, and stays
    // open to carry errno back when it fails.
    if (pipe2(fds, O_CLOEXEC) != 0)
        return false;
    const pid_t child = fork();
    if (child < 0) {
        close(fds[0]);
        close(fds[1]);
        return false;
    }
    if (child == 0) {
        close(fds[0]);
        // A new session, so the program is not tied to this process group or terminal.
        setsid();
        const pid_t grandchild = fork();
        if (grandchild != 0)
            _exit(grandchild < 0 ? 1 : 0);
        if (keepFd >= 0)
            fcntl(keepFd, F_SETFD, 0);
        execv(argv[0], argv.data());
        const int error = errno;
        [[maybe_unused]] const ssize_t n = write(fds[1], &error, sizeof error);
        _exit(127);
    }
    close(fds[1]);
    int status = 0;
    waitpid(child, &status, 0);
    int error = 0;
    // End of file (0 bytes) means the exec went through; an errno written after a failed exec
    // gives sizeof(int) bytes and a false answer.
    const ssize_t n = read(fds[0], &error, sizeof error);
    close(fds[0]);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 && n == 0;
}

QStringList decodedArgs(const std::vector<std::string> &args, bool &sameBytes)
{
    QStringList decoded;
    for (const std::string &a : args) {
        decoded << QFile::decodeName(QByteArray::fromStdString(a));
        // sameBytes stays true only if every argument decodes and encodes back to the same bytes,
        // so that a Qt launch would pass them on unchanged.
        sameBytes = sameBytes && QFile::encodeName(decoded.back()).toStdString() == a;
    }
    return decoded;
}

} // namespace

bool launchDetached(const std::string &program, const std::vector<std::string> &args)
{
    bool sameBytes = QFile::encodeName(QFile::decodeName(QByteArray::fromStdString(program))).toStdString() == program;
    const QStringList decoded = decodedArgs(args, sameBytes);
    // A launcher takes every launch; without one, a name that does not round trip is started by
    // fork with its raw bytes.
    if (g_launcher || sameBytes)
        return launchDetached(QFile::decodeName(QByteArray::fromStdString(program)), decoded);
    return forkDetached(program, args, -1);
}

bool launchDetachedHanding(const std::string &program, const std::vector<std::string> &args, int fd)
{
    // The launcher gets only the decoded names; it is not handed the descriptor.
    if (g_launcher) {
        bool sameBytes = true;
        return g_launcher(QFile::decodeName(QByteArray::fromStdString(program)), decodedArgs(args, sameBytes));
    }
    return forkDetached(program, args, fd);
}

bool openUrl(const QUrl &url)
{
    // With a launcher set, a URL goes to it as an xdg-open call with the fully encoded URL.
    if (g_launcher)
        return g_launcher(QStringLiteral("xdg-open"), {url.toString(QUrl::FullyEncoded)});
    return QDesktopServices::openUrl(url);
}

void setLauncher(Launcher launcher) { g_launcher = std::move(launcher); }

bool moveToTrash(const std::string &path, std::string &why)
{
    // Without a data folder the trash would land wherever a fallback points: the file stays.
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (dataHome.isEmpty() || !QDir::isAbsolutePath(dataHome) || !QDir().mkpath(dataHome)) {
        why = "there is no data folder for the Trash (" + dataHome.toStdString() + ")";
        return false;
    }
    struct stat st;
    // The file must exist (a symbolic link counts as itself) before any Trash folder is made.
    if (::lstat(path.c_str(), &st) != 0) {
        why = std::strerror(errno);
        return false;
    }
    const QByteArray trash = QFile::encodeName(dataHome) + "/Trash";
    // Creation errors are ignored: an existing folder is fine, and a missing one shows up as a
    // failed open below.
    for (const QByteArray &folder : {trash, trash + "/files", trash + "/info"})
        ::mkdir(folder.constData(), 0700);
    std::string absolute = path;
    // A relative path is made absolute from the working directory, since the info file records the
    // full path.
    if (absolute.empty() || absolute[0] != '/') {
        char cwd[4096];
        if (!::getcwd(cwd, sizeof cwd)) {
            why = std::strerror(errno);
            return false;
        }
        absolute = std::string(cwd) + "/" + absolute;
    }
    const std::size_t slash = absolute.rfind('/');
    // An absolute path always has a slash, so name is its last component.
    const std::string name = absolute.substr(slash + 1);
    // The name is the file system's bytes, whatever they decode to; the info names the file by them too.
    const QByteArray info = "[Trash Info]\nPath="
        + QByteArray(absolute.data(), qsizetype(absolute.size())).toPercentEncoding("/") + "\nDeletionDate="
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")).toLatin1() + "\n";
    // Example: with "a.txt" already taken, the next tries are "a.txt.2", "a.txt.3", and so on up
    // to 10,000.
    for (int n = 1; n <= 10000; ++n) {
        const std::string entry = n == 1 ? name : name + "." + std::to_string(n);
        const std::string infoPath = trash.toStdString() + "/info/" + entry + ".trashinfo";
        const std::string filesPath = trash.toStdString() + "/files/" + entry;
        // The info file claims the name, as the trash rules ask.
        const int fd = ::open(infoPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        // A name already claimed in info moves on to the next number.
        if (fd < 0 && errno == EEXIST)
            continue;
        if (fd < 0) {
            why = "cannot write \"" + infoPath + "\": " + std::strerror(errno);
            return false;
        }
        const bool written = ::write(fd, info.constData(), std::size_t(info.size())) == ssize_t(info.size());
        ::close(fd);
        struct stat taken;
        // The move is tried only when the info was written and no file of that name is in files;
        // in every other case the claim is withdrawn.
        if (written && ::lstat(filesPath.c_str(), &taken) != 0 && moveFile(path, filesPath, why))
            return true;
        ::unlink(infoPath.c_str());
        if (!written) {
            why = "cannot write \"" + infoPath + "\"";
            return false;
        }
        // A free files entry means the move itself failed and has set why; an existing one means
        // the name was taken there, and the next number is tried.
        if (::lstat(filesPath.c_str(), &taken) != 0)
            return false; // the move said why
    }
    why = "the Trash holds too many files of this name";
    return false;
}

bool moveToTrash(const QString &path, QString &why)
{
    std::string reason;
    // Encoded with the file-system encoding for the byte version; the reason comes back as a
    // QString.
    const bool moved = moveToTrash(QFile::encodeName(path).toStdString(), reason);
    why = QString::fromStdString(reason);
    return moved;
}

} // namespace tavro
