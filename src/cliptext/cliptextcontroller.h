#pragma once
// The cliptext window: the panel beside the editor with its group box and clip list, the
// single clip collection of the chosen group, inserting clips through the insertion
// primitives, the list's context commands and the points where the collection is written
// back to the group's item file.
#include "document/context.h"
#include "cliptext/logic/clipsets.h"
#include "cliptext/logic/tags200.h"

#include <QObject>

#include <utility>
#include <QPoint>

#include <string>

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QListWidget;
class QMenu;
class QSplitter;

namespace tavro {

class DocumentController;
class FileController;
class InsertionController;

class ClipTextController : public QObject {
    Q_OBJECT
public:
    ClipTextController(const Context &ctx, InsertionController &insertion, DocumentController &document,
                       FileController &files, QSplitter &splitter, QWidget &panel, QObject *parent = nullptr);
    // Makes the panel's controls and the context menu.
    void build();
    void wire();
    // After the settings are read: panel width, group entries and position, quote boxes.
    void applySettings();
    // When the window is first shown: colours and the restored group.
    void FormShow();

    Tags200 &tags() { return tags_; }
    QComboBox *groupBox() const { return comboBox1_; }
    QListWidget *clipList() const { return listBox1_; }
    QMenu *contextMenu() const { return mnpClips_; }
    QCheckBox *check(const QString &name) const;
    int group() const;
    HtmlVersion htmlVersion() const;
    CssLevel cssLevel() const;
    // The item file of the group under the current options (empty outside 0..6).
    std::string groupPath(int group) const;
    // The file the collection was read from and is written back to.
    const std::string &loadedPath() const { return loadedPath_; }

    // Operations the item editor shares.
    void FillGroupNames(QComboBox &box) const;
    void FillClipList(QListWidget &list) const;
    void LoadGroup();
    void ArrangeGroupControls();
    void SaveGroup();
    // Saves when the collection is modified.
    void WriteBack();
    // The widest line of the list as its horizontal extent.
    void UpdateScrollWidth();

    // Handlers.
    void ComboBox1Click();
    void ListBox1Click();
    void ListBox1DblClick();
    void chk2QuotesClick(QCheckBox *box);
    void pnlClipTextResize();
    void Splitter1Moved();
    // Shows or hides the panel as the settings say.
    void applyVisible();
    void Insert1Click();
    void Modify1Click();
    void Add1Click();
    void Insert2Click();
    void Remove1Click();
    void ResetAll1Click();
    void Reload1Click();
    void ClearAll1Click();
    void mnpUpClick();
    void mnpLowClick();
    void mnpCapitalClick();
    void mnpInvClick();
    void Open1Click();
    // The HTML specification or the CSS level option changed: new group names, same position, reloaded.
    void SpecOptionsChanged();
    // The shut-down write-back: the collection always goes to its file.
    void FormClose();

    // Inserts the selected clip into the document (double click, Enter, "&Insert", one-click).
    void InsertSelected();
    // Enables the context commands for a right press at a list position and selects the line under it.
    void PrepareContextMenu(const QPoint &at);
    bool oneClick() const;
    int selectedRow() const;
    void selectRow(int row);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void applyColors();
    void placeSplitter();
    void caseAll(const char *question, const char *caption, void (Tags200::*op)());
    // Opens the item editor in a mode; true when it closed with OK.
    bool editItems(int mode);
    // Bytes of the item file now, and whether it changed since we last read or wrote it.
    bool fileChangedBehindUs() const;
    void rememberFile();
    // A group whose file was never written starts from the installed default, copied for the user.
    bool loadInstalledDefault(int group);
    // The group's default set built anew into the collection; false outside the groups.
    bool buildDefaultSet(int group);

    Context c_;
    InsertionController &insertion_;
    DocumentController &document_;
    FileController &files_;
    QSplitter &splitter_;
    QWidget &panel_;
    Tags200 tags_;
    bool shown_ = false;
    bool loadPending_ = false; // the group is read when the hidden panel is first shown
    bool doubleClicked_ = false;
    bool checksSized_ = false; // the option boxes fitted to their captions

    QFrame *bevel1_ = nullptr;
    QComboBox *comboBox1_ = nullptr;
    QListWidget *listBox1_ = nullptr;
    QCheckBox *chkStart_ = nullptr;
    QCheckBox *chkEnd_ = nullptr;
    QCheckBox *chkQuotes_ = nullptr;
    QCheckBox *chkDouble_ = nullptr;
    QMenu *mnpClips_ = nullptr;
    QMenu *mnpCase_ = nullptr;
    bool contextOnItem_ = false; // the context menu was asked for over a line

    // What the collection came from: the group, its file, the file's bytes as last read or
    // written, and the collection's canonical form at that moment.
    int loadedGroup_ = -1;
    std::string loadedPath_;
    std::string fileBytes_;
    bool fileExisted_ = false;
    // The file was there but could not be read whole (too large, a loop of links, no
    // permission): it is never written over, whatever the collection shows.
    bool fileKept_ = false;
    std::string cleanForm_;
    // The HTML specification and CSS level the group names were made for.
    std::pair<bool, bool> shownSpec_{false, false};
};

} // namespace tavro
