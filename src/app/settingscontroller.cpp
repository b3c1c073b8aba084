#include "app/settingscontroller.h"

#include "app/appids.h"
#include "core/commands.h"
#include "core/logic/inifile.h"
#include "core/logic/settings.h"
#include "core/logic/settingskeys.h"
#include "core/qtstrings.h"
#include "app/viewcontroller.h"
#include "document/documentcontroller.h"
#include "document/logic/recentfiles.h"
#include "document/tmyr.h"
#include "core/logic/datetimeformat.h"
#include "platform/paths.h"
#include "platform/prompter.h"

#include <QAction>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <QDir>
#include <QFileInfo>
#include <QMainWindow>
#include <QMenu>
#include <QSettings>
#include <QStandardPaths>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>

namespace tavro {

namespace {

// Where the desktop-wide "SaveSetOnExit" flag lives, outside the settings file.
QString saveSetOnExitStorePath() { return desktopConfigFile(QStringLiteral("Corvane/Tavro.conf")); }

// Bounds from the file that would put the window (or its title bar) off every screen are
// brought onto the screen they point at, or the primary one.
QRect OnScreen(int left, int top, int width, int height, const QSize &minimum)
{
    QScreen *screen = QGuiApplication::screenAt(QPoint(left, top));
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return QRect(left, top, std::max(width, minimum.width()), std::max(height, minimum.height()));
    const QRect area = screen->availableGeometry();
    const int w = std::clamp(width, std::min(minimum.width(), area.width()), area.width());
    const int h = std::clamp(height, std::min(minimum.height(), area.height()), area.height());
    const int x = std::clamp(left, area.left(), area.left() + area.width() - w);
    const int y = std::clamp(top, area.top(), area.top() + area.height() - h);
    return QRect(x, y, w, h);
}

} // namespace

SettingsController::SettingsController(const Context &ctx, DocumentController &document, ViewController &view,
                                       RecentFiles &recent, QMainWindow &window, QToolBar &toolBar, QObject *parent)
    : QObject(parent), c_(ctx), document_(document), view_(view), recent_(recent), window_(window), toolBar_(toolBar)
{
}

void SettingsController::wire()
{
    c_.commands.defineToggle(ids::mnuSaveSettings, c_.settings.saveOnExit, [this] { storeSaveOnExit(); });
    c_.commands.define(ids::mnuSaveSettingsNow, [this] { SaveSettings(); });
}

void SettingsController::gather()
{
    Settings &s = c_.settings;
    // A maximised window stores the bounds it returns to.
    QRect bounds(window_.pos(), window_.size());
    if (window_.isMaximized() || window_.isFullScreen()) {
        const QRect normal = window_.normalGeometry();
        if (normal.isValid())
            bounds = QRect(normal.topLeft() - (window_.geometry().topLeft() - window_.pos()), normal.size());
    }
    s.maximized = window_.isMaximized();
    s.top = bounds.y();
    s.left = bounds.x();
    s.width = bounds.width();
    s.height = bounds.height();
    s.lastFolder = FolderPart(c_.doc.FileName);
    s.htmlBarAtBottom = view_.htmlBarAtBottom();
    const QFont font = c_.editor.editorFont();
    s.fontBold = font.bold();
    s.fontItalic = font.italic();
    s.fontName = font.family().toStdString();
    s.fontSize = font.pointSize();
    const PlainColors colours = c_.editor.plainText() ? document_.EditorColors() : c_.doc.SavedPlainColors;
    s.plainBack = colours.background;
    s.plainText = colours.text;
    for (int i = 0; i < RecentFiles::kCapacity; ++i)
        s.recentFiles[std::size_t(i)] = recent_.At(i);
}

void SettingsController::apply(const Settings &before, bool storedBounds)
{
    Settings &s = c_.settings;
    // A format position outside the submenu or on its separator leaves the current one.
    const int format = s.dateTimeFormat;
    if (format < 0 || format >= int(kDateTimePatterns.size()) || !*kDateTimePatterns[std::size_t(format)])
        s.dateTimeFormat = before.dateTimeFormat;
    document_.applyLineBreakToEditor();

    if (s.maximized) {
        window_.setWindowState(window_.windowState() | Qt::WindowMaximized);
    } else if (!storedBounds) {
        // No bounds stored yet: a comfortable two thirds of the screen, centred.
        if (QScreen *screen = QGuiApplication::primaryScreen()) {
            const QRect area = screen->availableGeometry();
            const QSize size = (area.size() * 2 / 3).expandedTo(window_.minimumSize()).boundedTo(area.size());
            const QRect bounds = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, area);
            window_.move(bounds.topLeft());
            window_.resize(bounds.size());
        }
    } else {
        const QRect bounds = OnScreen(s.left, s.top, s.width, s.height, window_.minimumSize());
        window_.move(bounds.topLeft());
        window_.resize(bounds.size());
    }
    if (!s.lastFolder.empty())
        c_.doc.OpenDialogFolder = s.lastFolder;
    c_.doc.OpenDialogFileName = FileNamePart(s.sideFile);
    toolBar_.setVisible(s.toolBar);
    window_.statusBar()->setVisible(s.statusBar);
    if (s.htmlBarAtBottom != view_.htmlBarAtBottom())
        view_.mnuHBtmClick();

    QFont f = c_.editor.editorFont();
    f.setBold(s.fontBold);
    f.setItalic(s.fontItalic);
    if (!s.fontName.empty())
        f.setFamily(qText(s.fontName));
    // A size the font dialog would not offer is brought to the nearest one it does.
    if (s.fontSize > 0) {
        const QList<int> sizes = QFontDatabase::standardSizes();
        f.setPointSize(sizes.isEmpty() ? s.fontSize : std::clamp(s.fontSize, sizes.front(), sizes.back()));
    }
    c_.editor.setEditorFont(f);
    document_.SetEditorColors({s.plainBack, s.plainText});
    c_.doc.SavedPlainColors = {s.plainBack, s.plainText};
    recent_.LoadFromSettings(s.recentFiles);
}

namespace {

// A settings file that cannot be read whole is never saved over (IniFile::save refuses it);
// the user hears of it once a window, whichever of start-up and saving finds it first.
void tellIfNotWritten(const IniFile &ini, const QString &path, bool &told)
{
    if (told || ini.source() == IniFile::Source::Missing || ini.source() == IniFile::Source::Whole)
        return;
    told = true;
    const QString text = ini.source() == IniFile::Source::Start
        ? QStringLiteral("The settings file is larger than %1 MB. Tavro uses the settings in its first %1 MB "
                         "and does not save its settings over the file:\n%2")
              .arg(IniFile::kLoadLimit >> 20)
              .arg(path)
        : QStringLiteral("The settings file cannot be read, so Tavro starts with its default settings and does "
                         "not save its settings over the file:\n%1")
              .arg(qText(ini.loadError()));
    prompter().message(QStringLiteral("Settings - Tavro"), text, MsgIcon::Warning, MsgButtons::Ok);
}

} // namespace

void SettingsController::LoadSettings()
{
    const IniFile ini = IniFile::load(sPath(settingsFilePath()));
    tellIfNotWritten(ini, settingsFilePath(), toldNotWritten_);
    gather();
    const Settings before = c_.settings;
    ReadSettings(ini, c_.settings);
    apply(before, ini.get("Main", "Width").has_value() && ini.get("Main", "Height").has_value());
    c_.commands.refresh();
}

void SettingsController::SaveSettings()
{
    const std::string path = sPath(settingsFilePath());
    // Start from the file as it is, so keys this window does not own stay untouched.
    IniFile ini = IniFile::load(path);
    gather();
    // The file keeps the document's name as the next start's side file; this run's stays.
    Settings out = c_.settings;
    // A name the file cannot hold as it is is left out rather than stored cut.
    out.sideFile = c_.doc.FileName != kUntitled && HasDrivePart(c_.doc.FileName) && IniFile::keeps(c_.doc.FileName)
        ? c_.doc.FileName
        : std::string();
    if (out.defaultExtension.empty())
        out.defaultExtension = "txt";
    WriteSettings(ini, out);
    // Nothing is reported: a settings file that cannot be written is simply not written.
    tellIfNotWritten(ini, settingsFilePath(), toldNotWritten_);
    ini.save(path);
}

void SettingsController::storeSaveOnExit()
{
    const bool on = c_.settings.saveOnExit;
    const QString store = saveSetOnExitStorePath();
    QDir().mkpath(QFileInfo(store).absolutePath());
    QSettings settings(store, QSettings::IniFormat);
    settings.setValue(QStringLiteral("Settings/SaveSetOnExit"), on ? 1 : 0);
    settings.sync();
}

} // namespace tavro
