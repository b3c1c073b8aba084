#pragma once
// Where Tavro keeps its settings, item files and language file.
#include <QString>

namespace tavro {

// Folder for the settings file: TAVRO_HOME, else beside the executable when writable, else XDG config.
QString configFolder();
// Folder for item files, lang.tvr and the untitled preview file: same rule, XDG data as fallback.
QString dataFolder();
// The settings file: "<executable name>.ini" in the config folder.
QString settingsFilePath();
// Files shared with the rest of the desktop: in TAVRO_HOME when it is set (tests and
// portable use), else in the XDG config or data folder itself.
QString desktopConfigFile(const QString &relative);
QString desktopDataFile(const QString &relative);

} // namespace tavro
