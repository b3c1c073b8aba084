#pragma once
// Crash recovery: while the document is modified, a copy of its text is kept in the recovery
// folder (written after a pause in typing, and at once when the system asks Tavro to end);
// it goes when the document is saved, replaced or closed by the user's choice. At start-up
// the copies of windows that ended without closing (their lock is held by nobody) are offered
// back once: restored as modified documents, shown read-only beside their files, or discarded.
#include "document/context.h"
#include "document/logic/recoveryfile.h"
#include "platform/logic/filelock.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <memory>
#include <string>
#include <vector>

namespace tavro {

class DocumentController;
class FileController;
class RecoveryWriter;

class RecoveryController : public QObject {
    Q_OBJECT
public:
    RecoveryController(const Context &ctx, DocumentController &document, FileController &files,
                       QObject *parent = nullptr);
    ~RecoveryController() override;

    // A copy is written once the text has rested idleMs after a change, and at the latest
    // longestMs after the first change it does not hold yet.
    static constexpr int kIdleMs = 30000;
    static constexpr int kLongestMs = 300000;
    void setDelays(int idleMs, int longestMs);

    // The text changed: a modified document gets its copy once typing pauses, any other loses it now.
    void noteChange();
    // After a command or a drop: a document no longer modified loses its copy now.
    void sync();
    // Start-up: asks about the copies crashed or killed windows left.
    void offerLeftovers();
    // Start-up of a window another one started for one of them.
    void takeOver(const RecoveryStart &start);
    // Before such a window shows: the place-th beside the window that asked (0 leaves it be).
    void placeBeside(int place);
    // A modified document's copy is taken now and written on the writer's thread. A big text
    // is taken a piece at a time between events, so a key pressed meanwhile is never kept
    // waiting (a change abandons the piecemeal copy; the next pause takes it again); atOnce
    // takes it whole.
    void writeNow(bool atOnce = false);
    // Pieces of a big text are still being taken.
    bool takingCopy() const { return taking_ != nullptr; }
    // The system asks Tavro to end: the copy is brought up to date before this returns, and stays.
    void writeNowAndWait();
    // The user closed the window: nothing is kept.
    void windowClosed();

    std::string folder() const;
    // This window's copy (it may not exist).
    std::string recoveryFile() const;
    // Returns once the copy on disk is as the last change asked.
    void waitForWriter();

private:
    struct Leftover {
        std::string id;
        std::string file;
        HeldLock lock;
        std::optional<RecoveryInfo> info; // what its header says, when it can be read
        std::uint64_t size = 0;           // its text's bytes
        std::string damage;               // why it cannot be read, or (with info) trusted
    };
    std::vector<Leftover> claimLeftovers();
    bool keepsCopy() const;
    void drop();
    bool windowIsEmpty() const;
    void written(bool ok, const std::string &error);
    void takePiece();
    void hand(std::shared_ptr<std::string> text);
    bool restoreHere(Leftover &l);
    void openElsewhere(Leftover &l, bool show, int place);
    void openOriginal(const std::string &path, bool here);
    // The recovered text of file, or nullopt after saying why not.
    std::optional<RecoveredDocument> readLeftover(const std::string &file, std::string &bytes);
    void error(const std::string &text);

    Context c_;
    DocumentController &document_;
    FileController &files_;
    std::unique_ptr<RecoveryWriter> writer_;
    QTimer timer_;
    QElapsedTimer firstUnwritten_;
    int idleMs_ = kIdleMs;
    int longestMs_ = kLongestMs;
    bool unwritten_ = false;   // a change the copy does not hold
    bool copyMayExist_ = false;
    bool failureTold_ = false;
    bool closed_ = false;
    HeldLock shown_; // the leftover this window shows read-only
    std::uint64_t changes_ = 0;
    // The copy being taken piece by piece, with what it describes and the change it started at.
    std::shared_ptr<std::string> taking_;
    RecoveryInfo takingInfo_;
    std::uint64_t takingAt_ = 0;
    QTimer pieces_;
};

} // namespace tavro
