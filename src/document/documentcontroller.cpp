/*
 * Keeps the window's document consistent as its name, mode and file change. Renaming looks at the
 * disk, retitles the frame and re-derives the kind, which then sets the HTML bar, the mode panel,
 * read-only state and colouring, and refreshes the commands. The disk state (name, regular-file
 * flag, loaded stamp) lives in the shared DocumentState: DocumentOnDisk only reads it, while
 * LookAtDisk and RememberDiskFile write it and emit diskStateChanged. Colouring follows the
 * settings, mode and kind, and is dropped for over-long lines. Mode switches swap the editor's
 * plain colours with rich-mode defaults.
 */
#include "document/documentcontroller.h"

#include "core/commands.h"
#include "core/logic/settings.h"
#include "core/qtstrings.h"
#include "document/logic/filemessages.h"
#include "document/tmyr.h"
#include "platform/logic/fileio.h"
#include "platform/desktop.h"
#include "platform/paths.h"
#include "platform/prompter.h"
#include "document/logic/colouring.h"
#include "document/logic/filekinds.h"

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <unistd.h>

namespace tavro {

// The event filter is installed on the editor so its palette changes reach eventFilter below; the
// two lambdas turn the editor's refusal signals into messages.
DocumentController::DocumentController(const Context &ctx, QObject *parent) : QObject(parent), c_(ctx)
{
    connect(&c_.editor, &TmyR::lineTooLongToColour, this, [this] { ApplyColouring(); });
    c_.editor.installEventFilter(this);
    connect(&c_.editor, &TmyR::textLimitReached, this, [] {
        prompter().message(QString::fromLatin1(kTextLimitCaption), qText(TextLimitText(TmyR::kTextLimit)),
                           MsgIcon::Error, MsgButtons::Ok);
    });
    connect(&c_.editor, &TmyR::charactersRefused, this, [](const QString &character) {
        prompter().message(QString::fromLatin1(kAppTitle), qText(OneByteRefusalText(character.toStdString())),
                           MsgIcon::Warning, MsgButtons::Ok);
    });
}

namespace {
// kUntitled, or a name for which HasDrivePart is false, counts as no file, so neither the stamp
// lookup nor DocumentOnDisk touches the disk for it.
bool NamesAFile(const std::string &name) { return name != kUntitled && HasDrivePart(name); }
} // namespace

bool DocumentController::DocumentOnDisk() const
{
    const DiskState &disk = c_.doc.Disk;
    // All three must hold. Just after a rename and before LookAtDisk, disk.name still holds the
    // old name, so the result is false until the disk is looked at again.
    return NamesAFile(c_.doc.FileName) && disk.name == c_.doc.FileName && disk.regularFile;
}

std::optional<FileStamp> DocumentController::LookAtDisk()
{
    DiskState &disk = c_.doc.Disk;
    const std::string &name = c_.doc.FileName;
    // What was loaded belongs to the name it was loaded under.
    if (disk.name != name)
        disk.loaded.reset();
    // The loaded stamp is reset only on a name change; looking again under the same name keeps it,
    // so the change check can compare it with the current stamp.
    disk.name = name;
    // A name that names no file gives nullopt without a file-system call, which makes regularFile
    // false.
    const auto now = NamesAFile(name) ? fileStamp(name) : std::nullopt;
    disk.regularFile = now && now->regular;
    emit diskStateChanged();
    return now;
}

void DocumentController::RememberDiskFile(const std::string &name, std::optional<FileStamp> stamp)
{
    // The whole disk state is replaced; a stamp that is not a regular file is still kept as
    // loaded, with regularFile false.
    c_.doc.Disk = {name, stamp && stamp->regular, stamp};
    emit diskStateChanged();
}

std::string DocumentController::LineBreak() const
{
    // Reads the editor's mode, not settings.crlf; the two agree only after applyLineBreakToEditor
    // has run.
    return c_.editor.newLinesLf() ? "\n" : "\r\n";
}

void DocumentController::applyLineBreakToEditor()
{
    // Return typed in the editor follows the line-break mode too.
    c_.editor.setLineBreakLf(!c_.settings.crlf);
}

void DocumentController::SetEditorColors(const PlainColors &colors)
{
    // The codes are stored as given, system-colour codes included, so eventFilter can resolve them
    // again under a new palette.
    editorColors_ = colors;
    const QColor back = colorFromCode(colors.background);
    QColor text = colorFromCode(colors.text);
    // Where a colour follows the desktop's palette (a dark theme's window colour under the default
    // black text), the text is kept readable; two colours the user chose stay as chosen.
    if (IsSystemColor(colors.background) || IsSystemColor(colors.text))
        text = colorFromCode(
            ReadableTextColor(codeFromColor(text), codeFromColor(back), codeFromColor(colorFromCode(kSysWindowText))));
    c_.editor.setBackground(back);
    c_.editor.setTextColor(text);
}

bool DocumentController::eventFilter(QObject *watched, QEvent *event)
{
    // A new desktop theme: the colours that follow its palette are taken again.
    if (watched == &c_.editor
        && (event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange))
        SetEditorColors(editorColors_);
    // The event is never consumed; the editor still handles it.
    return QObject::eventFilter(watched, event);
}

void DocumentController::SetDocumentName(const std::string &name)
{
    c_.doc.FileName = name;
    // FileName is set first: LookAtDisk compares it with the disk state's name and drops the
    // loaded stamp when they differ.
    LookAtDisk();
    std::string display = name;
    if (c_.settings.shortNames)
        display = ToShortPathName(name, sPath(QDir::homePath()));
    c_.frame.setCaption(qPath(FormatTitle(display, c_.settings.fullPath)));
    UpdateDocumentKind(name);
}

void DocumentController::UpdateDocumentKind(const std::string &name)
{
    c_.doc.FileName = name;
    if (c_.settings.autoShowHtmlBar)
        c_.frame.setHtmlBarVisible(IsWebKind(name));
    else
        c_.frame.setHtmlBarVisible(c_.settings.htmlBarVisible);
    showModePanel();
    // A binary document is shown, never edited.
    c_.editor.setReadOnly(c_.doc.IsBinary && c_.editor.plainText());
    // Colouring reads c_.doc.FileName, which is why the name is assigned at the top of this
    // method.
    ApplyColouring();
    c_.commands.refresh();
}

namespace {
Colouring WantedColouring(const Context &c, const std::string &name)
{
    // None for colouring switched off, RTF mode or a binary document; otherwise the lexer follows
    // the kind of the file name.
    if (!c.settings.syntaxColouring || !c.editor.plainText() || c.doc.IsBinary)
        return Colouring::None;
    return ColouringOf(KindOfFile(name).kind);
}
} // namespace

void DocumentController::PrepareColouring(const std::string &name, std::uint64_t size)
{
    colouringRefusalShown_ = false;
    // A size above kColouringLineLimit could hold a line over the limit, so such a file gets no
    // lexer here even if all its lines are short; ApplyColouring after the load sets the real
    // mode.
    const bool mayHoldALongLine = size > static_cast<std::uint64_t>(kColouringLineLimit);
    c_.editor.setColouring(mayHoldALongLine ? Colouring::None : WantedColouring(c_, name));
}

void DocumentController::ApplyColouring()
{
    Colouring mode = WantedColouring(c_, c_.doc.FileName);
    if (mode != Colouring::None && c_.editor.longestLine() > kColouringLineLimit) {
        mode = Colouring::None;
        // The flag is cleared by PrepareColouring and ResetToNewDocument, so the notice appears
        // once per loaded or new document.
        if (!colouringRefusalShown_) {
            colouringRefusalShown_ = true;
            // After the events of the load, whose status tips would otherwise replace it at once.
            QTimer::singleShot(0, this, [this] {
                // Integer division: a limit of 10000 bytes would read as 9 KB.
                c_.frame.showNotice(QStringLiteral("Syntax colouring is off for this document: it has a line longer than %1 KB.")
                                        .arg(kColouringLineLimit / 1024));
            });
        }
    }
    c_.editor.setColouring(mode);
}

QString DocumentController::ModePanelText() const
{
    if (!c_.editor.plainText())
        return QStringLiteral("RTF");
    if (c_.doc.IsBinary)
        return QStringLiteral("BIN");
    return IsWebKind(c_.doc.FileName) ? QStringLiteral("WEB") : QString();
}

void DocumentController::showModePanel() { c_.frame.setPanelText(8, ModePanelText()); }

bool DocumentController::StartNewDocument()
{
    // The preview file is deleted before the save question, so even a cancelled New removes it.
    DeletePreviewFile();
    if (!ConfirmSaveChanges())
        return false;
    ResetToNewDocument();
    // An RTF document is turned back to plain mode only after the reset.
    if (!c_.editor.plainText())
        SwitchToPlainMode();
    return true;
}

void DocumentController::ResetToNewDocument()
{
    c_.doc.IsBinary = false;
    colouringRefusalShown_ = false;
    SetDocumentName(kUntitled);
    NoteTextReplaced();
    {
        TmyR::QuietUpdate quiet(c_.editor);
        c_.editor.clearLines();
    }
    // The quiet update has ended by now, so the caret position is read from the emptied editor.
    c_.frame.UpdateCaretPosition();
    c_.editor.setModified(false);
    c_.editor.setReadOnly(false);
    c_.commands.refresh();
}

bool DocumentController::ConfirmSaveChanges()
{
    // A binary document is never offered for saving.
    if (!c_.editor.modified() || c_.doc.IsBinary)
        return true;
    centerMousePointer();
    const QString text = QStringLiteral("Save changes to \"%1\"?").arg(qPath(FileNamePart(c_.doc.FileName)));
    // Enter saves: neither the edits nor the file are lost.
    switch (prompter().ask(QStringLiteral("Save - Tavro"), text, MsgIcon::Question, MsgButtons::YesNoCancel,
                           Answer::Yes)) {
    case Answer::Yes:
        // With no save handler set, Yes returns false and the calling command stops.
        return save_ && save_();
    case Answer::No:
        return true;
    default:
        return false;
    }
}

void DocumentController::SwitchToPlainMode()
{
    const QFont font = c_.editor.editorFont();
    c_.editor.setPlainText(true);
    QFont plainFont = font;
    plainFont.setBold(false);
    plainFont.setItalic(false);
    plainFont.setUnderline(false);
    plainFont.setStrikeOut(false);
    c_.editor.setEditorFont(plainFont);
    // These are the plain colours kept by SwitchToRichMode.
    SetEditorColors(c_.doc.SavedPlainColors);
    // The stripped font is applied only while the colours are set; the previous font is put back
    // afterwards.
    c_.editor.setEditorFont(font);
    c_.frame.setPanelText(8, QString());
    c_.editor.setModified(false);
    ApplyColouring();
    c_.commands.refresh();
}

void DocumentController::SwitchToRichMode()
{
    c_.editor.setPlainText(false);
    // The plain colours are kept so SwitchToPlainMode can restore them; a plain background of
    // kSysWindow gives RTF white on black text, any other gives the system colours.
    c_.doc.SavedPlainColors = editorColors_;
    if (editorColors_.background == kSysWindow)
        SetEditorColors({kWhite, kBlack});
    else
        SetEditorColors({kSysWindow, kSysWindowText});
    c_.frame.setPanelText(8, QStringLiteral("RTF"));
    c_.editor.setModified(false);
    ApplyColouring();
    c_.commands.refresh();
}

void DocumentController::EnterRichModeDirectly()
{
    c_.editor.setPlainText(false);
    // Unlike SwitchToRichMode, SavedPlainColors is left untouched.
    SetEditorColors({kSysWindow, kSysWindowText});
    c_.frame.setPanelText(8, QStringLiteral("RTF"));
    ApplyColouring();
    c_.commands.refresh();
}

// In the file system's bytes: a folder whose name is no UTF-8 is the folder it names.
static std::string previewFileBytes(const DocumentController &d, const std::string &fileName)
{
    // A document on disk gets its preview beside its file; any other goes to the data folder.
    const std::string folder = d.DocumentOnDisk() ? FolderPart(fileName) : sPath(dataFolder() + QLatin1Char('/'));
    return folder + "tvr_~0.htm";
}

QString DocumentController::PreviewFilePath() const { return qPath(previewFileBytes(*this, c_.doc.FileName)); }

// The unlink result is not passed on: a preview that does not exist leaves the caller unaffected.
void DocumentController::DeletePreviewFile() { ::unlink(previewFileBytes(*this, c_.doc.FileName).c_str()); }

} // namespace tavro
