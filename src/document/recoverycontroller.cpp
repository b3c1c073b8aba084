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
#include "platform/logic/ownfiles.h"
#include "platform/paths.h"
#include "platform/prompter.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <ctime>
#include <set>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tavro {

namespace {

// Enough for any header and the sum line: a path is at most a few KiB.
constexpr std::uint64_t kHeadLimit = 1u << 20;
constexpr std::uint64_t kCopyLimit = std::uint64_t(TmyR::kTextLimit) + kHeadLimit;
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
        stateFolder() + "/recovery", NewRecoveryId(std::time(nullptr), long(::getpid()), ++g_serial, randomHex(8)),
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
    std::string error;
    // A folder others could have planted files in is not read: the first copy says why.
    if (!usePrivateFolder(dir, error))
        return found;
    DIR *d = ::opendir(dir.c_str());
    if (!d)
        return found;
    std::vector<std::string> names;
    while (const dirent *e = ::readdir(d))
        names.emplace_back(e->d_name);
    ::closedir(d);
    const std::string own = FileNamePart(recoveryFile());
    struct stat st;
    const std::time_t dayAgo = std::time(nullptr) - 86400;
    for (const std::string &name : names) {
        const std::string path = dir + "/" + name;
        if (::lstat(path.c_str(), &st) != 0)
            continue;
        // A lock name that is a link or anything but a file can never be locked: it would hide its copy for good.
        if (name.ends_with(kRecoveryLockSuffix) && !S_ISREG(st.st_mode))
            ::unlink(path.c_str());
        // A copy being made lives for the time of one write; one a day old was left by a kill.
        if (name.starts_with(".tavro-") && st.st_mtime < dayAgo)
            ::unlink(path.c_str());
    }
    for (const std::string &name : names) {
        const std::string path = dir + "/" + name;
        if (name.ends_with(kRecoveryLockSuffix)) {
            // A lock file whose copy is gone and whose owner is gone: nothing left to keep.
            const std::string copy = path.substr(0, path.size() - kRecoveryLockSuffix.size()) + std::string(kRecoverySuffix);
            if (::lstat(copy.c_str(), &st) != 0)
                if (auto stale = tryLock(path, error); stale && ::lstat(copy.c_str(), &st) != 0)
                    stale->removeAndRelease();
            continue;
        }
        const auto id = RecoveryIdOf(name);
        if (!id || name == own)
            continue;
        auto lock = tryLock(lockFileOf(path), error);
        if (!lock)
            continue; // its window lives, or another window has taken it
        if (::lstat(path.c_str(), &st) != 0) {
            lock->removeAndRelease(); // closed cleanly meanwhile
            continue;
        }
        Leftover l{*id, path, std::move(*lock), std::nullopt, 0, std::string()};
        std::string bytes, why;
        std::optional<RecoveredDocument> doc;
        if (readOwnFile(path, kCopyLimit, bytes, why))
            doc = ParseRecoveryFile(bytes, why);
        if (doc) {
            l.info = doc->info;
            l.size = doc->text.size();
            l.damage = doc->damage;
        } else {
            l.damage = why;
        }
        found.push_back(std::move(l));
    }
    std::stable_sort(found.begin(), found.end(), [](const Leftover &a, const Leftover &b) {
        if (a.info.has_value() != b.info.has_value())
            return a.info.has_value();
        return a.info && a.info->time < b.info->time;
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
    bool here = windowIsEmpty();
    std::set<std::string> originalsOpen;
    if (c_.doc.FileName != kUntitled)
        originalsOpen.insert(c_.doc.FileName);
    int beside = 0;
    // One question per copy, so that each, two of the same file too, is kept, restored or dropped on its own.
    for (std::size_t i = 0; i < leftovers.size(); ++i) {
        Leftover &l = leftovers[i];
        RecoveryListing listing;
        if (l.info)
            listing = {l.info->path, RecoveryTimeText(l.info->time), l.size, l.damage};
        else
            listing = {l.file, std::string(), 0, l.damage};
        const Answer a = prompter().message(QString::fromLatin1(kRecoveryCaption),
                                            qText(RecoveryQuestionText(listing, i + 1, leftovers.size())),
                                            MsgIcon::Question, MsgButtons::RestoreShowDiscard);
        if (a == Answer::Discard) {
            // A copy that is a link loses the link only.
            ::unlink(l.file.c_str());
            l.lock.removeAndRelease();
            continue;
        }
        // A copy that cannot be read stays for the user to look at; so does any on Cancel.
        if (!l.info || (a != Answer::Restore && a != Answer::Show))
            continue;
        // A damaged text is never taken for the document: it is shown beside it instead.
        if (a == Answer::Restore && l.damage.empty()) {
            if (here) {
                here = false;
                restoreHere(l);
            } else {
                openElsewhere(l, false, ++beside);
            }
            // That window is the file's: a copy of it shown later opens beside it, not another one.
            originalsOpen.insert(l.info->path);
            continue;
        }
        const std::string original = l.info->path;
        if (original != kUntitled && !originalsOpen.count(original) && IsRegularFile(original)) {
            openOriginal(original, here);
            originalsOpen.insert(original);
            here = false;
        }
        openElsewhere(l, true, ++beside);
    }
    c_.commands.refresh();
}

std::optional<RecoveredDocument> RecoveryController::readLeftover(const std::string &file, std::string &bytes)
{
    std::string why;
    std::optional<RecoveredDocument> doc;
    if (readOwnFile(file, kCopyLimit, bytes, why))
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
    if (!doc->damage.empty()) {
        error("Cannot recover \"" + doc->info.path + "\": " + doc->damage);
        return false;
    }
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

void RecoveryController::openElsewhere(Leftover &l, bool show, int place)
{
    RecoveryStart start;
    start.show = show;
    start.lockFd = l.lock.fd();
    start.place = place;
    start.file = l.file;
    // The new window holds the lock from its first moment: no third window can take the copy.
    if (!launchDetachedHanding(ownProgram(), RecoveryStartArgs(start), l.lock.fd()))
        error("Cannot start a window for \"" + l.info->path + "\"");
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
    std::string why;
    if (!usePrivateFolder(folder(), why)) {
        error("Cannot recover \"" + start.file + "\": " + why);
        return;
    }
    std::optional<HeldLock> lock = adoptLock(start.lockFd, lockFileOf(start.file));
    if (!lock)
        lock = tryLock(lockFileOf(start.file), why);
    if (!lock) {
        error("Cannot recover \"" + start.file + "\": another Tavro window holds it");
        return;
    }
    if (!start.show) {
        Leftover l{*id, start.file, std::move(*lock), std::nullopt, 0, std::string()};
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
    c_.frame.setCaption(
        qText(RecoveredViewTitle(doc->info.path, RecoveryTimeText(doc->info.time), !doc->damage.empty())));
    // Kept while it is shown, and left for the next start to ask about again.
    shown_ = std::move(*lock);
}

} // namespace tavro

namespace tavro {

void RecoveryController::placeBeside(int place)
{
    QWidget *w = c_.frame.frameWidget();
    if (place <= 0 || !w)
        return;
    QScreen *screen = QGuiApplication::screenAt(w->geometry().center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    // Every window starts where the last one closed: that is where the asking window and the file's are.
    QRect original(w->pos(), w->size());
    if (w->windowState() & Qt::WindowMaximized) {
        original = area;
        w->setWindowState(w->windowState() & ~Qt::WindowMaximized);
    }
    const WindowBounds b = BesideBounds({original.x(), original.y(), original.width(), original.height()},
                                        {area.x(), area.y(), area.width(), area.height()}, place);
    w->move(b.x, b.y);
    w->resize(b.width, b.height);
}

} // namespace tavro
