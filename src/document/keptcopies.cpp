// Copies of a file's old content that a save in place kept while it rewrote the file, left
// behind when that save was cut short: offered back when the file is opened, and at start-up.
#include "document/filecontroller.h"

#include "core/commands.h"
#include "core/qtstrings.h"
#include "document/documentcontroller.h"
#include "document/logic/filemessages.h"
#include "document/tmyr.h"
#include "platform/desktop.h"
#include "platform/logic/fileio.h"
#include "platform/prompter.h"

#include <QCoreApplication>
#include <QDateTime>

namespace tavro {

namespace {

bool sameFile(const std::string &a, const std::string &b)
{
    const auto x = fileStamp(a), y = fileStamp(b);
    return x && y && x->device == y->device && x->inode == y->inode;
}

std::string madeAt(std::int64_t secs)
{
    return QDateTime::fromSecsSinceEpoch(secs).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toStdString();
}

} // namespace

void FileController::OfferKeptCopies(const std::string &path)
{
    for (const KeptCopy &copy : findKeptCopies(path))
        if (!offerKeptCopy(copy))
            return;
}

void FileController::OfferKeptCopiesAtStart()
{
    for (const KeptCopy &copy : keptCopiesInStateFolder()) {
        // Asked about in this window already, or the copy this window was started to show.
        if (offeredKept_.contains(copy.path) || sameFile(copy.path, c_.doc.FileName))
            continue;
        if (!offerKeptCopy(copy))
            return;
    }
}

bool FileController::offerKeptCopy(const KeptCopy &copy)
{
    offeredKept_.insert(copy.path);
    centerMousePointer();
    const Answer a = prompter().ask(QString::fromLatin1(kKeptCopyCaption),
                                    qText(KeptCopyQuestion(copy.file, copy.path, copy.size, madeAt(copy.mtimeSec))),
                                    MsgIcon::Warning, MsgButtons::RestoreShowDiscard, Answer::Show);
    std::string error;
    switch (a) {
    case Answer::Restore: {
        std::string bytes;
        if (!readKeptCopy(copy, bytes, error) || !writeFileAtomic(copy.file, bytes, error)) {
            errorBox(kKeptCopyCaption, error);
            return true;
        }
        bytes.clear();
        bytes.shrink_to_fit();
        if (!removeKeptCopy(copy, error))
            errorBox(kKeptCopyCaption, error);
        // The window shows the file: it shows what the file holds now.
        if (sameFile(copy.file, c_.doc.FileName) && !c_.editor.modified())
            reloadFromDisk(c_.editor.selStart(), c_.editor.firstVisibleLine());
        return true;
    }
    case Answer::Discard:
        if (!removeKeptCopy(copy, error))
            errorBox(kKeptCopyCaption, error);
        return true;
    case Answer::Show:
        // In a window of its own; the copy stays until Restore or Discard.
        if (!launchDetached(sPath(QCoreApplication::applicationFilePath()), {std::string("--"), copy.path}))
            errorBox(kKeptCopyCaption, CannotStartWindowText(copy.path));
        return true;
    default:
        return false; // asked again next time
    }
}

} // namespace tavro
