// The cliptext panel's item file: which group is read, from where, and when the collection
// goes back to its file without overwriting one that changed behind it.
#include "cliptext/cliptextcontroller.h"

#include "core/logic/settings.h"
#include "core/qtstrings.h"
#include "document/logic/docname.h"
#include "platform/desktop.h"
#include "platform/logic/fileio.h"
#include "platform/logic/readback.h"
#include "platform/paths.h"
#include "platform/prompter.h"

#include <QComboBox>
#include <QFileInfo>
#include <QFontDatabase>
#include <QListWidget>

namespace tavro {

namespace {

// A regular file the editor could hold, read without waiting on a pipe: the item file is
// outside input like any other.
bool readFile(const std::string &path, std::string &bytes)
{
    std::string error;
    return readRegularFile(path, kItemFileLimit, bytes, error);
}

std::vector<std::string> installedFontFamilies()
{
    std::vector<std::string> out;
    for (const QString &f : QFontDatabase::families())
        out.push_back(f.toStdString());
    return out;
}

} // namespace

std::string ClipTextController::groupPath(int g) const
{
    const char *name = ItemFileName(g, htmlVersion(), cssLevel());
    if (!name)
        return {};
    return sPath(dataFolder()) + "/" + name;
}

// ---- Groups and the item file --------------------------------------------------------------

void ClipTextController::FillGroupNames(QComboBox &box) const
{
    box.clear();
    for (const std::string &name : GroupNames(htmlVersion(), cssLevel()))
        box.addItem(qText(name));
    box.setCurrentIndex(0);
}

void ClipTextController::FillClipList(QListWidget &list) const
{
    list.clear();
    for (const ClipItem &item : tags_.Items())
        list.addItem(qText(item.Title));
}

void ClipTextController::UpdateScrollWidth()
{
    // The delegate's widths (line plus 2) are the extent; the view only has to re-measure.
    listBox1_->doItemsLayout();
}

void ClipTextController::LoadGroup()
{
    loadPending_ = false;
    ArrangeGroupControls();
    const int g = group();
    if (g < 0 || g >= kClipGroupCount) {
        UpdateScrollWidth();
        return;
    }
    loadedGroup_ = g;
    loadedPath_ = groupPath(g);
    fileKept_ = false;
    std::string error;
    const bool loaded = LoadItemFile(loadedPath_, tags_, error) || loadInstalledDefault(g);
    rememberFile();
    if (!loaded) {
        // A file never written is built from its set without a word; only a broken one is reported.
        const QFileInfo file(qPath(loadedPath_));
        if (file.exists() || file.isSymLink()) {
            centerMousePointer();
            prompter().message(q(kAppTitle), q(LoadFailureMessage(g)), MsgIcon::None, MsgButtons::Ok);
        }
        buildDefaultSet(g);
        SaveGroup();
    }
    FillClipList(*listBox1_);
    UpdateScrollWidth();
}

bool ClipTextController::loadInstalledDefault(int g)
{
    // Only a file never written is taken from the installation; a broken one is the user's to see.
    const QFileInfo own(qPath(loadedPath_));
    const QString folder = installedDataFolder();
    if (own.exists() || own.isSymLink() || folder.isEmpty())
        return false;
    std::string error;
    if (!LoadItemFile(sPath(folder) + "/" + ItemFileName(g, htmlVersion(), cssLevel()), tags_, error))
        return false;
    SaveGroup(); // the user's own copy, read from now on
    return true;
}

void ClipTextController::rememberFile()
{
    std::string error;
    const ReadBack read = readForWriteBack(loadedPath_, kItemFileLimit, fileBytes_, error);
    fileExisted_ = read == ReadBack::Whole;
    fileKept_ = !mayWriteBack(read);
    cleanForm_ = tags_.Save();
}

bool ClipTextController::fileChangedBehindUs() const
{
    std::string now;
    const bool exists = readFile(loadedPath_, now);
    return exists != fileExisted_ || now != fileBytes_;
}

void ClipTextController::SaveGroup()
{
    if (loadedPath_.empty() || fileKept_)
        return;
    std::string error;
    // A file that cannot be written is silently not written; the collection stays as it is.
    if (SaveItemFile(loadedPath_, tags_, error))
        rememberFile();
}

void ClipTextController::WriteBack()
{
    if (!tags_.IsModified())
        return;
    // The file was rewritten elsewhere (opened in the editor and saved, say) while the
    // collection holds nothing of its own: the newer file is kept, not overwritten.
    if (tags_.Save() == cleanForm_ && fileChangedBehindUs())
        return;
    SaveGroup();
}

void ClipTextController::FormClose()
{
    if (loadedPath_.empty())
        return;
    if (tags_.Save() == cleanForm_ && fileChangedBehindUs())
        return;
    SaveGroup();
}

void ClipTextController::ComboBox1Click()
{
    // What an earlier load left unwritten goes to its own file before the next group is read.
    WriteBack();
    c_.settings.clipItem = group();
    LoadGroup();
}

void ClipTextController::SpecOptionsChanged()
{
    const int position = group();
    if (shown_)
        WriteBack();
    shownSpec_ = {c_.settings.html32, c_.settings.css1};
    FillGroupNames(*comboBox1_);
    if (position >= 0 && position < comboBox1_->count())
        comboBox1_->setCurrentIndex(position);
    if (!shown_)
        return;
    ComboBox1Click();
    ArrangeGroupControls();
}

bool ClipTextController::buildDefaultSet(int g)
{
    return BuildDefaultSet(tags_, g, htmlVersion(), cssLevel(), installedFontFamilies());
}

} // namespace tavro
