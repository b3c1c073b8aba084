#pragma once
// Where Tavro keeps its settings, item files and language file.
#include <QString>

#include <string>

namespace tavro {

// What an installation brings for every user (the default item files), read only:
// <prefix>/share/tavro for an executable in <prefix>/bin; empty when there is none.
QString installedDataFolder();
// Folder for the settings file: TAVRO_HOME, else beside the executable when writable, else XDG config.
QString configFolder();
// Folder for item files, lang.tvr and the untitled preview file: same rule, XDG data as fallback.
QString dataFolder();
// The user's state that outlives a window but is no setting (recovery copies): TAVRO_HOME when
// set, else $XDG_STATE_HOME/tavro (~/.local/state/tavro). Not made here: writers make it.
std::string stateFolder();
// The settings file: "<executable name>.ini" in the config folder.
QString settingsFilePath();
// Files shared with the rest of the desktop: in TAVRO_HOME when it is set (tests and
// portable use), else in the XDG config or data folder itself.
QString desktopConfigFile(const QString &relative);
QString desktopDataFile(const QString &relative);

// The file system's bytes of a name Qt gives (a file dialog, a drop). Qt decodes names, and a
// name that is not valid in the locale's encoding comes back with replacement characters; the one
// entry of its folder that decodes to it gives the bytes. Otherwise the name as Qt encodes it.
std::string bytePath(const QString &shown);

} // namespace tavro
