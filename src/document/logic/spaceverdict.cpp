/*
 * Decides whether a write fits on its drive and builds what a refused write shows. CheckDiskSpace
 * calls the free-space callback only when the write can grow the file. SpaceMessages turns a
 * failing verdict into one or two messages.
 */
#include "document/logic/spaceverdict.h"

namespace tavro {

SpaceVerdict CheckDiskSpace(std::int64_t textLength, std::optional<std::int64_t> existingSize,
                            const std::function<std::int64_t()> &freeBytes)
{
    SpaceVerdict v;
    // A new name always counts as growth. Replacing a 1200-byte file with 1000 bytes gives -200,
    // so there is no check and the write goes ahead. Replacing an 800-byte file gives 200, which
    // needs more than 201 free bytes.
    const std::int64_t growth = existingSize ? textLength - *existingSize : 1;
    if (growth < 1) {
        v.bytes = textLength;
        return v;
    }
    v.driveExamined = true;
    // No callback is treated like a drive that cannot be examined.
    v.freeBytes = freeBytes ? freeBytes() : -1;
    v.bytes = existingSize ? growth : textLength;
    // A drive that cannot be examined does not refuse the write: the write reports its own failure.
    v.enough = v.freeBytes < 0 || v.bytes + 1 < v.freeBytes;
    return v;
}

const char *ShortageCaption(WriteCommand command)
{
    switch (command) {
    case WriteCommand::Save: return "Save - Tavro";
    case WriteCommand::SaveAs: return "Save As - Tavro";
    case WriteCommand::SaveCopyAs: return "Save Copy As - Tavro";
    case WriteCommand::SaveSelectionAs: return "Save Selection As - Tavro";
    case WriteCommand::MoveRename: return "Move/Rename - Tavro";
    }
    // Reached only for a value outside the enumerators.
    return "";
}

std::string ShortageText(const SpaceVerdict &verdict, std::string_view drive)
{
    return "Unable to save it !\n\nNot enough space !\nPlease free up at least " + std::to_string(verdict.bytes) +
           " bytes on drive \"" + std::string(drive) + "\" and try again !\n\nCurrently " +
           std::to_string(verdict.freeBytes) + " bytes available.";
}

std::string BackupShortageText(std::int64_t textLength, std::string_view drive, std::int64_t freeBytes)
{
    return "Not enough space for a backup copy!\nPlease free up at least " + std::to_string(textLength + 1) +
           " bytes on drive \"" + std::string(drive) + "\" and try again !\n\nCurrently " +
           std::to_string(freeBytes) +
           " bytes available.\n\nOr just turn off the \"Create backup\" Option from the More Options dialog box.";
}

std::vector<SpaceMessage> SpaceMessages(const SpaceVerdict &verdict, WriteCommand command,
                                        std::string_view drive, bool backupOn, std::int64_t textLength)
{
    std::vector<SpaceMessage> out;
    if (verdict.enough)
        return out;
    // The backup message comes first and only for Save. The shortage message moves the pointer for
    // every command except Save Selection As.
    if (backupOn && command == WriteCommand::Save)
        out.push_back({kBackupShortageCaption, BackupShortageText(textLength, drive, verdict.freeBytes), true});
    out.push_back({ShortageCaption(command), ShortageText(verdict, drive),
                   command != WriteCommand::SaveSelectionAs});
    return out;
}

} // namespace tavro
