#include "document/recoverycontroller.h"

#include "core/commands.h"
#include "core/qtstrings.h"
#include "document/documentcontroller.h"
#include "document/filecontroller.h"
#include "document/logic/docname.h"
#include "document/logic/documentpaths.h"
#include "document/recoverywriter.h"
#include "document/tmyr.h"
#include "platform/desktop.h"
#include "platform/logic/fileio.h"
#include "platform/paths.h"
#include "platform/prompter.h"

#include <QCoreApplication>

#include <algorithm>
#include <ctime>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tavro {

namespace {

// Enough for any header: a path is at most a few KiB.
constexpr std::uint64_t kHeadLimit = 1u << 20;
int g_serial = 0;

std::string lockFileOf(const std::string &recoveryFile)
{
    return recoveryFile.substr(0, recoveryFile.size() - kRecoverySuffix.size()) + std::string(kRecoveryLockSuffix);
}

std::string ownProgram() { return sPath(QCoreApplication::applicationFilePath()); }

} // namespace

RecoveryController::RecoveryController(const Context &ctx, DocumentController &document, FileController &files,
                                       QObject *parent)
    : QObject(parent), c_(ctx), document_(document), files_(files)
{
    writer_ = std::make_unique<RecoveryWriter>(
        stateFolder() + "/recovery", NewRecoveryId(std::time(nullptr), long(::getpid()), ++g_serial),
        [this](bool ok, const std::string &error) {
            QMetaObject::invokeMethod(this, [this, ok, error] { written(ok, error); }, Qt::QueuedConnection);
        });
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, [this] { writeNow(); });
    pieces_.setSingleShot(true);
    connect(&pieces_, &QTimer::timeout, this, &RecoveryController::takePiece);
}

RecoveryController::~RecoveryController() = default;

void RecoveryController::setDelays(int idleMs, int longestMs)
{
    idleMs_ = idleMs;
    longestMs_ = longestMs;
}

std::string RecoveryController::folder() const { return writer_->folder(); }
std::string RecoveryController::recoveryFile() const { return writer_->recoveryFile(); }
void RecoveryController::waitForWriter() { writer_->wait(); }

// ---- Keeping the copy ---------------------------------------------------------------------

bool RecoveryController::keepsCopy() const { return c_.editor.modified() && !c_.doc.IsBinary; }

void RecoveryController::drop()
{
    timer_.stop();
    pieces_.stop();
    taking_.reset();
    unwritten_ = false;
    if (copyMayExist_)
        writer_->remove();
    copyMayExist_ = false;
}

void RecoveryController::noteChange()
{
    ++changes_;
    if (closed_)
        return;
    if (!keepsCopy()) {
        drop();
        return;
    }
    if (!unwritten_) {
        unwritten_ = true;
        firstUnwritten_.start();
    }
    // Typing that never pauses still gets its copy, later.
    const qint64 left = longestMs_ - firstUnwritten_.elapsed();
    timer_.start(int(std::clamp<qint64>(left, 0, idleMs_)));
}

void RecoveryController::sync()
{
    if (closed_)
        return;
    if (!keepsCopy())
        drop();
    else if (!unwritten_ && !copyMayExist_)
        noteChange();
}

namespace {
// Copied between two events: a few milliseconds even on a busy machine.
constexpr std::size_t kPiece = 8u << 20;
} // namespace

void RecoveryController::writeNow(bool atOnce)
{
    timer_.stop();
    pieces_.stop();
    taking_.reset();
    if (closed_)
        return;
    if (!keepsCopy()) {
        drop();
        return;
    }
    RecoveryInfo info;
    info.path = c_.doc.FileName;
    info.rtf = !c_.editor.plainText();
    info.lf = c_.editor.newLinesLf();
    info.time = std::time(nullptr);
    if (c_.doc.Disk.name == c_.doc.FileName)
        info.disk = c_.doc.Disk.loaded;
    takingInfo_ = info;
    if (info.rtf) {
        hand(std::make_shared<std::string>(c_.editor.rtf()));
        return;
    }
    // The editor's bytes are valid only until the next change: the writer gets its own copy.
    const std::string_view text = c_.editor.textView();
    // Typing that never paused long enough for a piecemeal copy gets its copy whole.
    const bool overdue = unwritten_ && firstUnwritten_.elapsed() >= longestMs_;
    if (atOnce || overdue || text.size() <= kPiece) {
        hand(std::make_shared<std::string>(text));
        return;
    }
    taking_ = std::make_shared<std::string>();
    taking_->reserve(text.size());
    takingAt_ = changes_;
    takePiece();
}

void RecoveryController::takePiece()
{
    if (!taking_)
        return;
    // A change waiting in the queue is a change all the same: it is counted before the bytes are read.
    c_.editor.flushNotifications();
    if (!taking_)
        return;
    if (changes_ != takingAt_ || closed_ || !keepsCopy()) {
        // Out of date: the change has armed the next attempt.
        taking_.reset();
        return;
    }
    const std::string_view text = c_.editor.textView();
    taking_->append(text.substr(taking_->size(), kPiece));
    if (taking_->size() < text.size()) {
        pieces_.start(0);
        return;
    }
    hand(std::move(taking_));
    taking_.reset();
}

void RecoveryController::hand(std::shared_ptr<std::string> text)
{
    std::string header = RecoveryHeader(takingInfo_, text->size());
    writer_->write(std::move(header), std::move(text));
    unwritten_ = false;
    copyMayExist_ = true;
}

void RecoveryController::written(bool ok, const std::string &error)
{
    if (ok) {
        failureTold_ = false;
        return;
    }
    if (failureTold_ || closed_)
        return;
    failureTold_ = true;
    prompter().message(QString::fromLatin1(kRecoveryCaption), qText(RecoveryWriteFailedText(error)), MsgIcon::Warning,
                       MsgButtons::Ok);
}

void RecoveryController::writeNowAndWait()
{
    if (!closed_ && keepsCopy() && (unwritten_ || !copyMayExist_ || taking_))
        writeNow(true);
    else if (!keepsCopy())
        drop();
    writer_->wait();
}

void RecoveryController::windowClosed()
{
    closed_ = true;
    timer_.stop();
    pieces_.stop();
    taking_.reset();
    writer_->close();
    shown_.release();
}

// ---- What crashed windows left ------------------------------------------------------------

std::vector<RecoveryController::Leftover> RecoveryController::claimLeftovers()
{
    std::vector<Leftover> found;
    const std::string dir = folder();
    DIR *d = ::opendir(dir.c_str());
    if (!d)
        return found;
    std::vector<std::string> names;
    while (const dirent *e = ::readdir(d))
        names.emplace_back(e->d_name);
    ::closedir(d);
    const std::string own = FileNamePart(recoveryFile());
    for (const std::string &name : names) {
        const std::string path = dir + "/" + name;
        struct stat st;
        if (name.ends_with(kRecoveryLockSuffix)) {
            // A lock file whose copy is gone and whose owner is gone: nothing left to keep.
            const std::string copy = path.substr(0, path.size() - kRecoveryLockSuffix.size()) + std::string(kRecoverySuffix);
            std::string error;
            if (::lstat(copy.c_str(), &st) != 0)
                if (auto stale = tryLock(path, error); stale && ::lstat(copy.c_str(), &st) != 0)
                    stale->removeAndRelease();
            continue;
        }
        const auto id = RecoveryIdOf(name);
        if (!id || name == own)
            continue;
        std::string error;
        auto lock = tryLock(lockFileOf(path), error);
        if (!lock)
            continue; // its window lives, or another window has taken it
        if (::lstat(path.c_str(), &st) != 0) {
            lock->removeAndRelease(); // closed cleanly meanwhile
            continue;
        }
        Leftover l{*id, path, std::move(*lock), std::nullopt, std::string()};
        std::string prefix, why;
        if (!readRegularFile(path, kHeadLimit, prefix, why, OverLimit::ReadPrefix))
            l.damage = why;
        else if (!(l.head = ParseRecoveryHead(prefix, std::uint64_t(st.st_size), why)))
            l.damage = why;
        found.push_back(std::move(l));
    }
    std::stable_sort(found.begin(), found.end(), [](const Leftover &a, const Leftover &b) {
        if (a.head.has_value() != b.head.has_value())
            return a.head.has_value();
        return a.head && a.head->info.time < b.head->info.time;
    });
    return found;
}

bool RecoveryController::windowIsEmpty() const
{
    return c_.doc.FileName == kUntitled && !c_.editor.modified() && c_.editor.textLength() == 0;
}

void RecoveryController::offerLeftovers()
{
    std::vector<Leftover> leftovers = claimLeftovers();
    if (leftovers.empty())
        return;
    std::vector<RecoveryListing> listing;
    for (const Leftover &l : leftovers) {
        if (l.head)
            listing.push_back({l.head->info.path, RecoveryTimeText(l.head->info.time), std::string()});
        else
            listing.push_back({l.file, std::string(), l.damage});
    }
    const Answer a = prompter().message(QString::fromLatin1(kRecoveryCaption), qText(RecoveryQuestionText(listing)),
                                        MsgIcon::Question, MsgButtons::RestoreShowDiscard);
    bool here = windowIsEmpty();
    for (Leftover &l : leftovers) {
        if (a == Answer::Discard) {
            ::unlink(l.file.c_str());
            l.lock.removeAndRelease();
            continue;
        }
        // A copy that cannot be read stays for the user to look at; so does any on Cancel.
        if (!l.head || (a != Answer::Restore && a != Answer::Show))
            continue;
        if (a == Answer::Restore) {
            if (here) {
                here = false;
                restoreHere(l);
            } else {
                openElsewhere(l, false);
            }
        } else {
            const std::string original = l.head->info.path;
            if (original != kUntitled && IsRegularFile(original)) {
                openOriginal(original, here);
                here = false;
            }
            openElsewhere(l, true);
        }
    }
    c_.commands.refresh();
}

std::optional<RecoveredDocument> RecoveryController::readLeftover(const std::string &file, std::string &bytes)
{
    std::string why;
    std::optional<RecoveredDocument> doc;
    if (readRegularFile(file, std::uint64_t(TmyR::kTextLimit) + kHeadLimit, bytes, why))
        doc = ParseRecoveryFile(bytes, why);
    if (!doc)
        error("Cannot recover \"" + file + "\": " + why);
    return doc;
}

void RecoveryController::error(const std::string &text)
{
    prompter().message(QString::fromLatin1(kRecoveryCaption), qText(text), MsgIcon::Error, MsgButtons::Ok);
}

bool RecoveryController::restoreHere(Leftover &l)
{
    std::string bytes;
    const auto doc = readLeftover(l.file, bytes);
    if (!doc)
        return false;
    LoadRequest r;
    r.path = r.name = doc->info.path;
    r.content = doc->text;
    r.contentRtf = doc->info.rtf;
    r.contentDisk = doc->info.disk;
    r.modified = true;
    r.askIfBinary = r.logStamp = r.shellRecent = r.addRecent = false;
    std::string why;
    if (files_.Load(r, why) != FileController::LoadResult::Loaded) {
        error("Cannot recover \"" + doc->info.path + "\": " + why);
        return false;
    }
    // The leftover is this window's copy from now on: already up to date.
    writer_->adopt(std::move(l.lock), l.id);
    timer_.stop();
    pieces_.stop();
    taking_.reset();
    unwritten_ = false;
    copyMayExist_ = true;
    return true;
}

void RecoveryController::openElsewhere(Leftover &l, bool show)
{
    RecoveryStart start;
    start.show = show;
    start.lockFd = l.lock.fd();
    start.file = l.file;
    // The new window holds the lock from its first moment: no third window can take the copy.
    if (!launchDetachedHanding(ownProgram(), RecoveryStartArgs(start), l.lock.fd()))
        error("Cannot start a window for \"" + l.head->info.path + "\"");
    l.lock.release();
}

void RecoveryController::openOriginal(const std::string &path, bool here)
{
    if (here) {
        files_.OpenDocument(path);
        return;
    }
    if (!launchDetached(ownProgram(), {std::string("--"), path}))
        error("Cannot start a window for \"" + path + "\"");
}

void RecoveryController::takeOver(const RecoveryStart &start)
{
    const auto id = RecoveryIdOf(FileNamePart(start.file));
    if (!id || FolderOf(start.file) != folder()) {
        error("Cannot recover \"" + start.file + "\": it is not in the recovery folder");
        return;
    }
    std::optional<HeldLock> lock = adoptLock(start.lockFd, lockFileOf(start.file));
    std::string why;
    if (!lock)
        lock = tryLock(lockFileOf(start.file), why);
    if (!lock) {
        error("Cannot recover \"" + start.file + "\": another Tavro window holds it");
        return;
    }
    if (!start.show) {
        Leftover l{*id, start.file, std::move(*lock), std::nullopt, std::string()};
        restoreHere(l);
        return;
    }
    std::string bytes;
    const auto doc = readLeftover(start.file, bytes);
    if (!doc)
        return;
    LoadRequest r;
    r.path = start.file;
    r.name = kUntitled;
    r.content = doc->text;
    r.contentRtf = doc->info.rtf;
    r.askIfBinary = r.logStamp = r.shellRecent = r.addRecent = false;
    if (files_.Load(r, why) != FileController::LoadResult::Loaded) {
        error("Cannot recover \"" + doc->info.path + "\": " + why);
        return;
    }
    c_.editor.setReadOnly(true);
    c_.frame.setCaption(qText(RecoveredViewTitle(doc->info.path, RecoveryTimeText(doc->info.time))));
    // Kept while it is shown, and left for the next start to ask about again.
    shown_ = std::move(*lock);
}

} // namespace tavro
