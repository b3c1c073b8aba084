#pragma once
// File associations on the freedesktop services: the user's mimeapps.list names Tavro's desktop
// entry as the default for a type, the entry is installed for the user when missing, and types
// the desktop does not know come from a MIME package of ours. Only the user's own XDG folders
// are written (XDG_CONFIG_HOME, XDG_DATA_HOME), never TAVRO_HOME: these files are the desktop's.
#include "shell/logic/associations.h"

#include <QString>

namespace tavro {

class IniFile;

QString userMimeAppsPath();
QString userApplicationsFolder();
// The running program as the file system names it.
std::string runningProgram();
// A file shipped inside the program: "tavro.desktop", "tavro-mime.xml".
std::string bundledFile(const char *name);

// Tavro is the type's default and its desktop entry is there to be started.
bool IsAssociated(const AssociationRow &row);
// Makes Tavro the default for the row's type, keeping the previous default under the row's key
// of section "FileAssoc" in ini. False when a file could not be read or written.
bool Associate(const AssociationRow &row, IniFile &ini);
// Gives the type back to the default kept under the row's key, while Tavro still is its
// default. False when the list could not be read or written.
bool Dissociate(const AssociationRow &row, IniFile &ini);

} // namespace tavro
