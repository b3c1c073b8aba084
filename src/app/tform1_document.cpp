// The window's operations on the document it holds: its name, kind, mode and colours.
#include "app/tform1.h"

#include "app/qtstrings.h"
#include "app/waitcursor.h"
#include "document/tmyr.h"
#include "platform/desktop.h"
#include "platform/prompter.h"

#include <QAction>
#include <Qsci/qsciscintilla.h>
#include <QDir>
#include <QFileInfo>
#include <QToolBar>

namespace tavro {

namespace {
} // namespace

// True only when FileName is not the Untitled placeholder, has a drive part and names an existing
// regular file. A folder, or a file deleted since it was opened, gives false, so reload turns into
// quick open and Save falls through to Save As.
bool TForm1::DocumentOnDisk() const
{
    return doc_.FileName != kUntitled && HasDrivePart(doc_.FileName) && QFileInfo(qPath(doc_.FileName)).isFile();
}

std::string TForm1::LineBreak() const
{
    // The mnuCrlf check is the single record of the line-break mode: checked gives CR LF,
    // unchecked gives LF. The editor's Return key and the lists of dropped names both follow it.
    return checked(QStringLiteral("mnuCrlf")) ? "\r\n" : "\n";
}

void TForm1::applyLineBreakToEditor()
{
    // Return typed in the editor follows the line-break mode too, so LF files stay LF.
    editor_->plainEditor()->setEolMode(LineBreak() == "\n" ? QsciScintilla::EolUnix : QsciScintilla::EolWindows);
}

void TForm1::applyEditorColors(const PlainColors &c)
{
    // The colours are recorded before they are applied, so SwitchToRichMode can later keep them as
    // the plain colours to return to.
    editorColors_ = c;
    editor_->setBackground(colorFromCode(c.background));
    editor_->setTextColor(colorFromCode(c.text));
}

void TForm1::SetDocumentName(const std::string &name)
{
    // FileName is stored first because DocumentOnDisk and UpdateDocumentKind below read it from
    // the document state.
    doc_.FileName = name;
    std::string display = name;
    if (checked(QStringLiteral("mnuShortName")))
        display = ToShortPathName(name, sPath(QDir::homePath()));
    setWindowTitle(qPath(FormatTitle(display, checked(QStringLiteral("mnuFullPath")))));
    const QFileInfo info(qPath(name));
    const bool exists = name != kUntitled && info.isFile();
    // Delete needs an existing file with a drive part. An Untitled document, or a name whose file
    // has gone, leaves the button disabled.
    enable(QStringLiteral("btnDelf"), exists && HasDrivePart(name));
    const bool browsable = IsBrowsable(name, DocumentOnDisk());
    enable(QStringLiteral("bthBrowser"), browsable);
    enable(QStringLiteral("mnuSBN"), browsable);
    UpdateDocumentKind(name);
}

void TForm1::UpdateDocumentKind(const std::string &name)
{
    const bool web = IsWebKind(name);
    // The mode panel reads the kind from FileName.
    doc_.FileName = name;
    // With auto-show on, the HTML bar follows the kind, so web names show it and others hide it.
    // With auto-show off, the mnuHFrame check decides.
    if (options_.autoShowHtmlBar)
        htmlBar()->setVisible(web);
    else
        htmlBar()->setVisible(checked(QStringLiteral("mnuHFrame")));
    setModePanel(ModePanelText());
    enable(QStringLiteral("mnuInsertf"), true);
    enable(QStringLiteral("mnpInsertf"), true);
    // Read-only and Insert File are first reset to their normal state, so a binary document loaded
    // earlier does not leave the next one locked.
    editor_->setReadOnly(false);
    if (doc_.IsBinary && editor_->plainText()) {
        editor_->setReadOnly(true);
        enable(QStringLiteral("mnuInsertf"), false);
        enable(QStringLiteral("mnpInsertf"), false);
    }
    // The button check copies the bar's real visibility, then the menu check copies the button, so
    // both views agree with the bar.
    setChecked(QStringLiteral("btnVhtb"), htmlBar()->isVisible());
    setChecked(QStringLiteral("mnuHFrame"), checked(QStringLiteral("btnVhtb")));
}

QString TForm1::ModePanelText() const
{
    // Rich mode shows "RTF" whatever the name is. In plain mode binary takes precedence over web,
    // and a plain text file leaves the panel empty.
    if (!editor_->plainText())
        return QStringLiteral("RTF");
    if (doc_.IsBinary)
        return QStringLiteral("BIN");
    return IsWebKind(doc_.FileName) ? QStringLiteral("WEB") : QString();
}

void TForm1::ResetToNewDocument()
{
    SetDocumentName(kUntitled);
    {
        // The quiet scope closes before UpdateCaretPosition, so the caret panels read the emptied
        // editor.
        TmyR::QuietUpdate quiet(*editor_);
        editor_->clearLines();
    }
    UpdateCaretPosition();
    for (const char *n : {"btnSave", "Find1", "Replace1", "mnuGoto", "btnFind", "btnReplace", "btnFagain",
                          "mnuStriph", "mnpStriph"})
        enable(QString::fromLatin1(n), false);
    for (const char *n : {"bthBrowser", "mnuInsertf", "mnpInsertf"})
        enable(QString::fromLatin1(n), true);
    editor_->setModified(false);
    editor_->setReadOnly(false);
    doc_.IsBinary = false;
}

bool TForm1::ConfirmSaveChanges()
{
    // Nothing is asked when the text is unmodified, or when it is binary, since SaveClick refuses
    // binary documents. True lets the caller go on. Yes passes on SaveClick's result, so a failed
    // or cancelled save stops the caller. Cancel, or closing the box, gives false.
    if (!editor_->modified() || doc_.IsBinary)
        return true;
    CenterMousePointer();
    const QString text = QStringLiteral("Save changes to \"%1\"?").arg(qPath(FileNamePart(doc_.FileName)));
    switch (prompter().message(QStringLiteral("Save - Tavro"), text, MsgIcon::Question, MsgButtons::YesNoCancel)) {
    case Answer::Yes:
        return SaveClick();
    case Answer::No:
        return true;
    default:
        return false;
    }
}

void TForm1::SwitchToPlainMode()
{
    const QFont font = editor_->editorFont();
    editor_->setPlainText(true);
    QFont plainFont = font;
    plainFont.setBold(false);
    plainFont.setItalic(false);
    plainFont.setUnderline(false);
    plainFont.setStrikeOut(false);
    editor_->setEditorFont(plainFont);
    // The colours saved when rich mode was entered come back, so plain mode looks as it did
    // before.
    applyEditorColors(doc_.SavedPlainColors);
    editor_->setEditorFont(font);
    setModePanel(QString());
    editor_->setModified(false);
}

void TForm1::SwitchToRichMode()
{
    editor_->setPlainText(false);
    // The current plain colours are kept before rich-mode colours replace them.
    doc_.SavedPlainColors = editorColors_;
    // Rich mode takes the pair that differs from the plain background: a system-window background
    // gives white with black text, and any other background gives the system window colours.
    if (editorColors_.background == kSysWindow)
        applyEditorColors({kWhite, kBlack});
    else
        applyEditorColors({kSysWindow, kSysWindowText});
    setModePanel(QStringLiteral("RTF"));
    // A mode switch on its own does not count as an edit.
    editor_->setModified(false);
}

void TForm1::WordWrap1Click()
{
    const QString fontName = editor_->editorFont().family();
    const bool plain = editor_->plainText();
    const bool wasModified = editor_->modified();
    const std::int64_t start = editor_->selStart();
    const std::int64_t length = editor_->selLength();
    const int top = editor_->firstVisibleLine();
    // Rewrapping can disturb the mode, font, modified flag, selection and scroll, so all of them
    // are captured first and restored below. Auto-paste is unchecked for the change and rechecked
    // at the end.
    const bool autoPaste = checked(QStringLiteral("mnuAP"));
    if (autoPaste)
        setChecked(QStringLiteral("mnuAP"), false);
    const bool on = !checked(QStringLiteral("WordWrap1"));
    setChecked(QStringLiteral("WordWrap1"), on);
    setChecked(QStringLiteral("btnWordWrap"), on);
    {
        WaitCursor wait(Qt::BusyCursor);
        TmyR::QuietUpdate quiet(*editor_);
        editor_->setWordWrap(on);
        if (plain) {
            QFont f = editor_->editorFont();
            f.setFamily(fontName);
            editor_->setEditorFont(f);
        }
    }
    editor_->setModified(wasModified);
    if (editor_->plainText() != plain)
        editor_->setPlainText(plain);
    // The kind stays shown ("WEB", "BIN") rather than blanking the panel.
    setModePanel(ModePanelText());
    if (length > 0)
        editor_->select(start, length);
    else
        editor_->setCaret(start);
    // Scrolls by the difference so the same line is back on top. For example, top 40 that became
    // 12 after rewrapping scrolls down 28 lines.
    editor_->scrollLines(top - editor_->firstVisibleLine());
    if (autoPaste)
        setChecked(QStringLiteral("mnuAP"), true);
    UpdateCaretPosition();
}

} // namespace tavro
