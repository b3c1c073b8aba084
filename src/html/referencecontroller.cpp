/*
 * Handles the four commands that insert references to other files, each enabled only while the
 * editor is writable. askFile runs an open dialog and converts the chosen name to a path. The
 * helpers from references.h build text relative to the document, InsertionController puts it in,
 * and selectBeforeCaret then selects part of what was just inserted. Image and style-sheet
 * insertion return to the dialog, opened in the refused file's folder, whenever the chosen file is
 * rejected.
 */
#include "html/referencecontroller.h"

#include "html/htmlids.h"
#include "core/commands.h"
#include "core/qtstrings.h"
#include "document/documentstate.h"
#include "document/logic/filetests.h"
#include "document/tmyr.h"
#include "html/insertioncontroller.h"
#include "html/logic/references.h"
#include "platform/prompter.h"

namespace tavro {

ReferenceController::ReferenceController(const Context &ctx, InsertionController &insertion, QObject *parent)
    : QObject(parent), c_(ctx), insertion_(insertion)
{
}

void ReferenceController::wire()
{
    CommandRegistry &cmd = c_.commands;
    auto writable = [this] { return !c_.editor.readOnly(); };
    cmd.define(ids::mnuInsImg, [this] { mnuInsImgClick(); }, writable);
    cmd.define(ids::mnuInsLoc, [this] { mnuInsLocClick(); }, writable);
    cmd.define(ids::mnuInsCss, [this] { mnuInsCssClick(); }, writable);
    cmd.define(ids::mnuInsJs, [this] { mnuInsJsClick(); }, writable);
}

std::optional<std::string> ReferenceController::askFile(const char *filter, const char *title, int filterIndex,
                                                        const std::string &folder)
{
    FileDialogRequest r;
    r.caption = QString::fromLatin1(title);
    r.directory = qPath(folder);
    r.filter = QString::fromLatin1(filter);
    r.filterIndex = filterIndex;
    r.acceptLabel = QStringLiteral("&Insert");
    const auto chosen = prompter().openFile(r);
    // A dialog that returns an empty name counts as Cancel.
    if (!chosen || chosen->fileName.isEmpty())
        return std::nullopt;
    return sPath(chosen->fileName);
}

void ReferenceController::selectBeforeCaret(const std::string &text)
{
    // Plain mode counts bytes; the RTF view counts characters.
    const std::int64_t length = c_.editor.plainText() ? std::int64_t(text.size()) : qText(text).size();
    const std::int64_t caret = c_.editor.selStart();
    // The selection ends at the caret, so this must run right after an insertion, while the caret
    // still follows the inserted text.
    c_.editor.select(caret - length, length);
}

void ReferenceController::mnuInsImgClick()
{
    // A refused file reopens the dialog in its folder; the usual folder is left as it was.
    std::string folder = c_.doc.OpenDialogFolder;
    // Only Cancel or an accepted file leaves the loop.
    for (;;) {
        const auto path = askFile(kImageFilter, kImageDialogTitle, 1, folder);
        if (!path)
            return;
        const ImageFileInfo info = ReadImageFile(*path);
        if (RefusedAsImage(info)) {
            prompter().message(QString::fromLatin1(kImageRefusedCaption), QString::fromLatin1(kImageRefusedText),
                               MsgIcon::Warning, MsgButtons::Ok);
            // folder is a local copy, so the document's OpenDialogFolder stays unchanged.
            folder = FolderPart(*path);
            continue;
        }
        const ImageTag tag = BuildImageTag(c_.doc.FileName, *path, info.size);
        insertion_.InsertTagPair(tag.start, kImageTagEnd);
        // Selects the tag's final altLength bytes, the part BuildImageTag reports as the alt text.
        selectBeforeCaret(tag.start.substr(tag.start.size() - tag.altLength));
        return;
    }
}

void ReferenceController::insertLocation(bool forJavaScript)
{
    // The filter index is derived from the selected text and the JavaScript flag, and it picks the
    // file type the dialog offers first.
    const int index = LocationFilterIndex(c_.editor.selText(), forJavaScript);
    const auto path = askFile(kLocationFilter, forJavaScript ? kJavaScriptDialogTitle : kLocationDialogTitle, index,
                              c_.doc.OpenDialogFolder);
    if (!path)
        return;
    const std::string text = LocationText(c_.doc.FileName, *path);
    // The location replaces the selection and is then selected whole.
    insertion_.ReplaceSelection(text);
    selectBeforeCaret(text);
}

void ReferenceController::mnuInsLocClick() { insertLocation(false); }

void ReferenceController::mnuInsCssClick()
{
    std::string folder = c_.doc.OpenDialogFolder;
    for (;;) {
        const auto path = askFile(kStyleSheetFilter, kStyleSheetDialogTitle, 1, folder);
        if (!path)
            return;
        // Any file that BinaryTest flags is refused as a style sheet.
        if (BinaryTest(*path)) {
            prompter().message(QString::fromLatin1(kStyleSheetRefusedCaption),
                               QString::fromLatin1(kStyleSheetRefusedText), MsgIcon::Warning, MsgButtons::Ok);
            folder = FolderPart(*path);
            continue;
        }
        const StyleSheetLink link = BuildStyleSheetLink(c_.doc.FileName, *path);
        insertion_.ReplaceSelection(link.text);
        // The path inside the link ends where the link's fixed tail begins.
        selectBeforeCaret(link.text.substr(link.pathStart));
        const std::int64_t pathStart = c_.editor.selStart();
        c_.editor.select(pathStart,
                         c_.editor.plainText() ? std::int64_t(link.pathLength)
                                               : qText(link.text.substr(link.pathStart, link.pathLength)).size());
        return;
    }
}

void ReferenceController::mnuInsJsClick()
{
    // The script tag pair goes in first; insertLocation then asks for the file and, unless
    // cancelled, puts its location at the selection.
    insertion_.Insert(TagTexts{kScriptStart, ScriptEnd(true), InsertKind::TagPair, true, std::nullopt});
    insertLocation(true);
}

} // namespace tavro
