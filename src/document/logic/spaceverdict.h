#pragma once
// The verdict of the disk-space test that guards every write, and the messages of a refused
// write. The free space comes through a callback so that a write that does not grow the file
// never examines the drive; the window passes its mount point's available bytes.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavro {

struct SpaceVerdict {
    bool enough = true;
    std::int64_t bytes = 0;       // the count the shortage message asks the user to free
    bool driveExamined = false;   // false when the write does not make the file grow
    std::int64_t freeBytes = 0;   // what the drive reported, -1 when it could not be examined
};

// textLength: the editor's text length (or the selection's, for Save Selection As);
// existingSize: the size of the file being replaced, nullopt for a write to a new name.
// A write needs strictly more free bytes than the needed bytes plus one; free space that
// cannot be read (-1) lets the write go ahead. A write that replaces the file through a
// new one needs room for all of it: pass no existingSize then.
SpaceVerdict CheckDiskSpace(std::int64_t textLength, std::optional<std::int64_t> existingSize,
                            const std::function<std::int64_t()> &freeBytes);

// The commands whose refused write shows the shortage message, each with its own caption.
enum class WriteCommand { Save, SaveAs, SaveCopyAs, SaveSelectionAs, MoveRename };
const char *ShortageCaption(WriteCommand command);
inline constexpr char kBackupShortageCaption[] = "Save ( Back up ) - Tavro";

// The shortage message; drive names where the space is missing (the mount point).
std::string ShortageText(const SpaceVerdict &verdict, std::string_view drive);
// Save's message when "Create backup" is on and the backup does not fit (asks textLength + 1).
std::string BackupShortageText(std::int64_t textLength, std::string_view drive, std::int64_t freeBytes);

struct SpaceMessage {
    std::string caption;
    std::string text;
    bool centrePointer = true; // the pointer moves to the screen centre first (not for Save Selection As)
};
// The messages a write shows for verdict, in order (OK button, no icon): with backupOn (Save
// only) the backup message first, then the shortage message. Empty: the write goes ahead.
std::vector<SpaceMessage> SpaceMessages(const SpaceVerdict &verdict, WriteCommand command,
                                        std::string_view drive, bool backupOn = false,
                                        std::int64_t textLength = 0);

} // namespace tavro
