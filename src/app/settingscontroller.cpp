#include "app/settingscontroller.h"

#include "core/commands.h"
#include "core/logic/inifile.h"
#include "core/logic/settings.h"
#include "core/logic/settingskeys.h"
#include "core/qtstrings.h"
#include "app/viewcontroller.h"
#include "document/documentcontroller.h"
#include "document/logic/recentfiles.h"
#include "document/tmyr.h"
#include "core/datestamp.h"
#include "platform/paths.h"

#include <QAction>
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
#include <QToolBar>

namespace tavro {

namespace {

// A radio item read as false checks its partner, so the group never ends up empty.
QString radioPartner(std::string_view item)
{
    if (item == "mnuCrlf")
        return QStringLiteral("mnuLf");
    if (item == "mnuSpec1")
        return QStringLiteral("mnuSpec2");
    if (item == "mnuCssLevel1")
        return QStringLiteral("mnuCssLevel2");
    return {};
}

QString name(std::string_view s) { return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size())); }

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
    c_.commands.define(QStringLiteral("mnuSaveSettings"), [this] { mnuSaveSettingsClick(); });
    c_.commands.define(QStringLiteral("mnuSaveSettingsNow"), [this] { SaveSettings(); });
}

void SettingsController::gather()
{
    Settings &s = c_.settings;
    for (const SettingKey &k : settingKeys())
        if (k.field.mirrorsCheck)
            s.*k.field.flag = c_.commands.checked(name(k.binding));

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
    s.toolBar = !toolBar_.isHidden();
    s.statusBar = !window_.statusBar()->isHidden();
    s.htmlBarAtBottom = view_.htmlBarAtBottom();
    s.dateTimeFormat = CheckedDateTimeFormat(c_.commands);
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

void SettingsController::apply()
{
    const Settings &s = c_.settings;
    for (const SettingKey &k : settingKeys()) {
        if (!k.field.mirrorsCheck)
            continue;
        const bool on = s.*k.field.flag;
        const QString partner = radioPartner(k.binding);
        if (!on && !partner.isEmpty())
            c_.commands.setChecked(partner, true);
        else
            c_.commands.setChecked(name(k.binding), on);
    }
    document_.applyLineBreakToEditor();

    if (s.maximized) {
        window_.setWindowState(window_.windowState() | Qt::WindowMaximized);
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
    // A position outside the submenu or on its separator leaves the current format.
    const QList<QAction *> formats = window_.findChild<QMenu *>(QStringLiteral("mnuDformat"))->actions();
    if (s.dateTimeFormat >= 0 && s.dateTimeFormat < formats.size() && !formats[s.dateTimeFormat]->isSeparator())
        formats[s.dateTimeFormat]->setChecked(true);

    QFont f = c_.editor.editorFont();
    f.setBold(s.fontBold);
    f.setItalic(s.fontItalic);
    if (!s.fontName.empty())
        f.setFamily(qText(s.fontName));
    if (s.fontSize > 0)
        f.setPointSize(s.fontSize);
    c_.editor.setEditorFont(f);
    document_.SetEditorColors({s.plainBack, s.plainText});
    c_.doc.SavedPlainColors = {s.plainBack, s.plainText};
    recent_.LoadFromSettings(s.recentFiles);
}

void SettingsController::LoadSettings()
{
    const IniFile ini = IniFile::load(sPath(settingsFilePath()));
    gather();
    ReadSettings(ini, c_.settings);
    apply();
}

void SettingsController::SaveSettings()
{
    const std::string path = sPath(settingsFilePath());
    // Start from the file as it is, so keys this window does not own stay untouched.
    IniFile ini = IniFile::load(path);
    gather();
    // The file keeps the document's name as the next start's side file; this run's stays.
    Settings out = c_.settings;
    out.sideFile = c_.doc.FileName != kUntitled && HasDrivePart(c_.doc.FileName) ? c_.doc.FileName : std::string();
    if (out.defaultExtension.empty())
        out.defaultExtension = "txt";
    WriteSettings(ini, out);
    // Nothing is reported: a settings file that cannot be written is simply not written.
    ini.save(path);
}

void SettingsController::mnuSaveSettingsClick()
{
    const bool on = !c_.commands.checked(QStringLiteral("mnuSaveSettings"));
    c_.commands.setChecked(QStringLiteral("mnuSaveSettings"), on);
    const QString store = saveSetOnExitStorePath();
    QDir().mkpath(QFileInfo(store).absolutePath());
    QSettings settings(store, QSettings::IniFormat);
    settings.setValue(QStringLiteral("Settings/SaveSetOnExit"), on ? 1 : 0);
    settings.sync();
}

} // namespace tavro
