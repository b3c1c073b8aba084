#pragma once
// The document the window holds: its name, kind and mode, the save question, the editor's
// plain-mode colours and the preview file. Every command that replaces or renames the
// document goes through here.
#include "document/context.h"
#include "document/documentstate.h"

#include <QObject>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace tavro {

class DocumentController : public QObject {
    Q_OBJECT
public:
    explicit DocumentController(const Context &ctx, QObject *parent = nullptr);

    void SetDocumentName(const std::string &name);
    void UpdateDocumentKind(const std::string &name);
    // An empty editable "Untitled" document: after New, Delete, and a load that failed.
    void ResetToNewDocument();
    // New and the new-page outline: asks to save the old text, then starts an empty plain document.
    // False when the user kept the old one.
    bool StartNewDocument();
    // False when the user cancelled: the calling command stops.
    bool ConfirmSaveChanges();
    // What answering Yes to the save question runs (the file commands' Save).
    void setSaveHandler(std::function<bool()> save) { save_ = std::move(save); }
    void SwitchToPlainMode();
    void SwitchToRichMode();
    // Straight into RTF mode for a file named at start-up: the plain colours stay as they are.
    void EnterRichModeDirectly();
    // "RTF", "WEB", "BIN" or empty, from the mode and the document's kind.
    QString ModePanelText() const;
    void showModePanel();
    // True when the document's file was a regular file when last looked at: reads the
    // document's state, never the disk, so rules may call it on every refresh.
    bool DocumentOnDisk() const;
    // Looks at the document's file now and keeps what it saw; the file's stamp, nullopt when
    // nothing is there. For handlers and the change check, never for rules.
    std::optional<FileStamp> LookAtDisk();
    bool DocumentOnDiskNow()
    {
        LookAtDisk();
        return DocumentOnDisk();
    }
    // The document's file was just read or written: stamp is what it was then.
    void RememberDiskFile(const std::string &name, std::optional<FileStamp> stamp);
    // Line break of the line-break mode: "\r\n" or "\n".
    std::string LineBreak() const;
    void applyLineBreakToEditor();

    PlainColors EditorColors() const { return editorColors_; }
    // Colours that follow the desktop's palette are taken from it now and again when it changes.
    void SetEditorColors(const PlainColors &c);

    // Colouring for the kind of the name the document is about to get, set before its `size`
    // bytes are loaded. A text big enough to hold a line over the limit gets its lexer after the
    // load instead, once its lines are known: the component styles lazily either way, and a
    // lexer present while a long line is loaded and first laid out costs that line ~0.1-0.5 s.
    void PrepareColouring(const std::string &name, std::uint64_t size);
    // Colouring as the settings, the mode and the kind ask, off (said once in the status bar)
    // for a document with a line too long to restyle on every key.
    void ApplyColouring();

    QString PreviewFilePath() const;
    void DeletePreviewFile();

    // Another text took the document's place (opened, new, or emptied after a failed load).
    void NoteTextReplaced() { emit textReplaced(); }

signals:
    void textReplaced();
    // What is known of the document's file was taken again (looked at, read or written): what
    // follows whether the document is on disk refreshes from here.
    void diskStateChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Context c_;
    PlainColors editorColors_;
    std::function<bool()> save_;
    bool colouringRefusalShown_ = false;
};

} // namespace tavro
