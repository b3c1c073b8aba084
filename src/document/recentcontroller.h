#pragma once
// The recent-files list in the window: the ReOpen submenu with its list commands, opening an
// entry, and the Reload/Quick Open command's caption, picture and hints. The list follows the
// file commands' signals; the Reload command follows the list and the document's file.
#include "document/context.h"

#include <QObject>

class QMenu;

namespace tavro {

class DocumentController;
class FileController;
class RecentFiles;

class RecentController : public QObject {
    Q_OBJECT
public:
    RecentController(const Context &ctx, DocumentController &document, RecentFiles &recent, QObject *parent = nullptr);
    // Creates the MRU items in the ReOpen submenu, registers the list commands and follows the
    // file commands and the document.
    void wire(QMenu *reopen, FileController &files);

    void RebuildRecentMenu();
    void UpdateReloadCommand();
    // Hides MRUSeparator and N32 after an entry went away.
    void HideRecentSeparators();
    void MRUClick(int index);
    void mnuRLClick();
    void mnuRFlClick();
    void mnuRAllClick();
    void btnReloadMouseMove();
    void btnOpenMouseMove();

private slots:
    void fileUsed(const std::string &name);
    void fileRenamed(const std::string &from, const std::string &to);
    void fileGone(const std::string &name);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Context c_;
    DocumentController &document_;
    RecentFiles &recent_;
    FileController *files_ = nullptr;
};

} // namespace tavro
