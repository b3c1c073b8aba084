// The disk watch: what the document's file was, and asking when another program changed or deleted it.
#include "document/filecontroller.h"

#include "core/commands.h"
#include "core/qtstrings.h"
#include "document/documentcontroller.h"
#include "document/tmyr.h"
#include "platform/desktop.h"
#include "platform/prompter.h"

#include <QEvent>
#include <QTimer>

namespace tavro {

bool FileController::eventFilter(QObject *watched, QEvent *event)
{
    // Checked once the activation is over, so the question never interrupts it.
    if (event->type() == QEvent::WindowActivate && watched == c_.frame.frameWidget())
        QTimer::singleShot(0, this, [this] { CheckDiskChange(); });
    return QObject::eventFilter(watched, event);
}

void FileController::rememberDiskState(const std::string &name, std::optional<FileStamp> stamp)
{
    const bool wasOnDisk = document_.DocumentOnDisk();
    document_.RememberDiskFile(name, stamp);
    keptOver_.reset();
    if (document_.DocumentOnDisk() != wasOnDisk)
        c_.commands.refresh();
    deletedNoticed_ = false;
}

// A failed write of ours may still have touched the file (a write in place puts the old bytes
// back, which moves its time): that is no change by another program, so nothing asks about it.
void FileController::forgetOwnFailedWrite(const std::string &target, const std::optional<FileStamp> &before)
{
    if (!before)
        return;
    const auto now = fileStamp(target);
    if (now == before)
        return;
    if (keptOver_ && *before == *keptOver_)
        keptOver_ = now;
    else if (c_.doc.Disk.name == target && before == c_.doc.Disk.loaded)
        document_.RememberDiskFile(target, now);
}

void FileController::CheckDiskChange()
{
    if (checkingDisk_)
        return;
    checkingDisk_ = true;
    const bool wasOnDisk = document_.DocumentOnDisk();
    askAboutDiskChange(false);
    // Deleted, or made again, while another program had the focus: the rules follow.
    if (document_.DocumentOnDisk() != wasOnDisk)
        c_.commands.refresh();
    checkingDisk_ = false;
}

FileController::DiskAnswer FileController::askAboutDiskChange(bool beforeSave)
{
    const std::string name = c_.doc.FileName;
    const auto now = document_.LookAtDisk();
    const std::optional<FileStamp> loaded = c_.doc.Disk.loaded;
    if (!loaded)
        return DiskAnswer::Unchanged;
    if (!now) {
        // Gone: the text stays, marked as not saved, and Save writes it to the same name.
        if (beforeSave || deletedNoticed_)
            return DiskAnswer::Unchanged;
        deletedNoticed_ = true;
        c_.editor.setModified(true);
        centerMousePointer();
        prompter().message(QString::fromLatin1(kReloadCaption), qText(DeletedOnDiskText(name)),
                           MsgIcon::Information, MsgButtons::Ok);
        c_.commands.refresh();
        return DiskAnswer::Keep;
    }
    deletedNoticed_ = false;
    if (*now == *loaded || (keptOver_ && *now == *keptOver_))
        return DiskAnswer::Unchanged;
    centerMousePointer();
    const Answer a = beforeSave
        ? prompter().ask(QString::fromLatin1(ShortageCaption(WriteCommand::Save)),
                         qText(ChangedOnDiskBeforeSaveQuestion(name)), MsgIcon::Question, MsgButtons::YesNoCancel,
                         Answer::Cancel)
        : prompter().ask(QString::fromLatin1(kReloadCaption), qText(ChangedOnDiskQuestion(name, c_.editor.modified())),
                         MsgIcon::Question, MsgButtons::YesNo, Answer::No);
    if (a == Answer::Yes) {
        reloadFromDisk(c_.editor.selStart(), c_.editor.firstVisibleLine());
        return DiskAnswer::Reloaded;
    }
    if (a != Answer::No)
        return DiskAnswer::Cancel;
    // The editor's text differs from the file now: it is not saved, and saving replaces the file.
    keptOver_ = now;
    c_.editor.setModified(true);
    c_.commands.refresh();
    return DiskAnswer::Keep;
}

} // namespace tavro
