#pragma once
// Puts a finished temporary file under its final name: flushed, named, closed, renamed over the target.
#include <functional>
#include <string>

namespace tavro {

// fd: the temporary file, written; tempPath: its name, empty while it has none (then newName()
// gives a fresh name beside the target to link it under). shown: the path the messages name.
// durable: its data is on disk before any name shows it, and the folder after the rename.
// On failure error says why; fd is -1 once closed, and tempPath names what the caller removes.
bool commitTemporary(int &fd, std::string &tempPath, const std::string &target, const std::string &shown,
                     const std::function<std::string()> &newName, bool durable, std::string &error);

} // namespace tavro
