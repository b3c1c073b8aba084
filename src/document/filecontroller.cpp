// The file commands' owner: their registration with their rules, and the error box they share.
#include "document/filecontroller.h"
#include "document/documentids.h"

#include "core/commands.h"
#include "core/qtstrings.h"
#include "document/documentcontroller.h"
#include "document/tmyr.h"
#include "platform/prompter.h"

namespace tavro {

// Static, so any file command can call it; the caption is read as Latin-1 and the text goes
// through qText.
void FileController::errorBox(const char *caption, const std::string &text)
{
    prompter().message(QString::fromLatin1(caption), qText(text), MsgIcon::Error, MsgButtons::Ok);
}

FileController::FileController(const Context &ctx, DocumentController &document, const RecentFiles &recent,
                               QObject *parent)
    : QObject(parent), c_(ctx), document_(document), recent_(recent)
{
}

void FileController::wire()
{
    CommandRegistry &cmd = c_.commands;
    // The enable rules read only remembered state: onDisk is shared by Save Copy As, Move and
    // Delete.
    auto onDisk = [this] { return document_.DocumentOnDisk(); };
    // Save and Save As are disabled only while the document is binary and its save was refused.
    auto savable = [this] { return !(c_.doc.IsBinary && saveRefused_); };
    cmd.define(ids::New, [this] { NewClick(); });
    cmd.define(ids::Open, [this] { OpenClick(); });
    cmd.define(ids::mnuInsertf, [this] { mnuInsertfClick(); }, [this] { return !c_.editor.readOnly(); });
    cmd.define(ids::mnuReload, [this] { mnpReloadClick(); });
    cmd.define(ids::Save, [this] { SaveClick(); }, savable);
    // A view rule for the toolbar button alone, apart from Save's enable rule: the button shows
    // only while the text is modified.
    cmd.setViewRule(ids::btnSave, [this] { return c_.editor.modified(); });
    cmd.define(ids::SaveAs, [this] { SaveAsClick(); }, savable);
    cmd.define(ids::mnuSaveCopyAs, [this] { mnuSaveCopyAsClick(); }, onDisk);
    cmd.define(ids::mnuSaveSelAs, [this] { mnuSaveSelAsClick(); },
               [this] { return c_.editor.selLength() > 0; });
    cmd.define(ids::mnuMVF, [this] { mnuMVFClick(); }, onDisk);
    cmd.define(ids::mnuDelf, [this] { mnuDelfClick(); }, onDisk);
    cmd.define(ids::mnuCPNn, [this] { mnuCPNnClick(); });
    cmd.define(ids::mnuExpCr, [this] { ExpsClick(false); });
    cmd.define(ids::mnuExpLf, [this] { ExpsClick(true); });
    // Sends the frame widget's events to this object's eventFilter, so the frame must exist before
    // wire runs.
    c_.frame.frameWidget()->installEventFilter(this);
}

} // namespace tavro
