/*
 * Shows the current document in a browser, either the desktop's default HTML handler or the
 * browser path kept in the settings. Both menu commands are enabled through browsable(), which
 * passes the file name and the on-disk state to IsBrowsable. When ChoosePreviewSource picks the
 * preview file, writePreviewFile copies the editor's text to the path DocumentController supplies,
 * optionally after a disk-space check; otherwise the saved file itself is shown. wire must run
 * once to register the commands and to install the event filter that refreshes the browser
 * button's hint.
 */
#include "html/previewcontroller.h"

#include "core/coreids.h"
#include "html/htmlids.h"
#include "core/commands.h"
#include "core/logic/settings.h"
#include "core/qtstrings.h"
#include "document/documentcontroller.h"
#include "document/logic/diskspace.h"
#include "document/logic/docname.h"
#include "platform/logic/fileio.h"
#include "platform/logic/ownfiles.h"
#include "document/logic/spaceverdict.h"
#include "document/tmyr.h"
#include "html/htmlbarcontroller.h"
#include "html/logic/preview.h"
#include "platform/desktop.h"
#include "platform/prompter.h"

#include <QDesktopServices>
#include <QEvent>
#include <QToolButton>
#include <QUrl>

#include <sys/stat.h>

namespace tavro {

PreviewController::PreviewController(const Context &ctx, DocumentController &document, HtmlBarController &htmlBar,
                                     QObject *parent)
    : QObject(parent), c_(ctx), document_(document), htmlBar_(htmlBar)
{
}

void PreviewController::wire()
{
    // One rule lambda serves both commands, so they are enabled and disabled together.
    auto rule = [this] { return browsable(); };
    c_.commands.define(ids::mnuSBNDefault, [this] { mnuSBNDefaultClick(); }, rule);
    c_.commands.define(ids::mnuSBNExternal, [this] { mnuSBNExternalClick(); }, rule);
    // The button's hint names the external browser as it is when the mouse comes over it.
    if (QToolButton *b = htmlBar_.button(QStringLiteral("bthBrowser"))) {
        // Mouse tracking makes MouseMove arrive without a pressed button, so the hint is refreshed
        // while the pointer moves over the button.
        b->setMouseTracking(true);
        b->installEventFilter(this);
    }
}

bool PreviewController::browsable() const { return IsBrowsable(c_.doc.FileName, document_.DocumentOnDisk()); }

bool PreviewController::eventFilter(QObject *, QEvent *event)
{
    // The hint is rebuilt on each of these events, so a browser changed in the options shows up
    // without rewiring.
    if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove)
        setActionHint(c_.commands.action(QStringLiteral("bthBrowser")),
                      qText(BrowserButtonHint(c_.settings.designatedBrowser)));
    // Returning false lets the button handle every event as usual.
    return false;
}

void PreviewController::launchFailed()
{
    prompter().message(q(kAppTitle), q(kLaunchFailedText), MsgIcon::None, MsgButtons::Ok);
}

bool PreviewController::writePreviewFile(const QString &path, bool checkSpace, const char *caption)
{
    const std::string target = sPath(path);
    const std::string text = c_.editor.text();
    if (checkSpace) {
        std::string drive;
        const SpaceVerdict v = CheckDiskSpace(static_cast<std::int64_t>(text.size()), std::nullopt,
                                              [&]() -> std::int64_t {
                                                  const auto fs = freeSpaceFor(target);
                                                  if (!fs)
                                                      return -1;
                                                  drive = fs->mountPoint;
                                                  return static_cast<std::int64_t>(fs->availableBytes);
                                              });
        if (!v.enough) {
            centerMousePointer();
            prompter().message(q(caption),
                               qText(PreviewDiskFullText(static_cast<std::uint64_t>(v.bytes), drive,
                                                         static_cast<std::uint64_t>(std::max<std::int64_t>(v.freeBytes, 0)))),
                               MsgIcon::None, MsgButtons::Ok);
            return false;
        }
    }
    // A new file under the preview's name, never written through a link planted there, and no
    // more readable than the document it copies (private for one never saved).
    mode_t mode = 0600;
    std::optional<gid_t> group;
    struct stat doc;
    // A document that is on disk but cannot be stat'ed keeps the private 0600 mode and the default
    // group.
    if (document_.DocumentOnDisk() && ::stat(c_.doc.FileName.c_str(), &doc) == 0) {
        // Only the read and write bits are copied from the document; execute and special bits are
        // dropped.
        mode = doc.st_mode & 0666;
        group = doc.st_gid;
    }
    std::string error;
    NewFileWriter out;
    // The steps short-circuit, so a failed open skips the write and a failed write skips the
    // commit; each failure shows the launch-failed message.
    if (!out.open(target, mode, error, group) || !out.write(text) || !out.commit(error, false)) {
        launchFailed();
        return false;
    }
    return true;
}

void PreviewController::mnuSBNDefaultClick()
{
    const bool onDisk = document_.DocumentOnDisk();
    const QString preview = document_.PreviewFilePath();
    const QStringList handler = defaultHtmlHandler();
    // A never-saved document always goes through the preview file, without a space check, and a
    // handler that does not start is not reported.
    if (!onDisk) {
        // Never saved: the file goes to the data folder, whatever application the desktop picks.
        if (!writePreviewFile(preview, false, kDefaultBrowserCaption))
            return;
        // With an empty handler list the desktop service opens the file; otherwise the handler
        // command receives the preview path.
        const bool started = handler.isEmpty() ? QDesktopServices::openUrl(QUrl::fromLocalFile(preview))
                                               : launchHandler(handler, preview);
        (void)started; // a browser that does not start gives no message
        return;
    }
    // On disk but with no handler, the user is told no application is associated, and nothing is
    // written.
    if (handler.isEmpty()) {
        prompter().message(q(kAppTitle), q(kNotAssociatedText), MsgIcon::None, MsgButtons::Ok);
        return;
    }
    QString shown = qPath(c_.doc.FileName);
    // The saved file is the default; only when ChoosePreviewSource picks the preview file is the
    // editor's text written, with a space check, and shown instead.
    if (ChoosePreviewSource(onDisk, c_.editor.modified()) == PreviewSource::PreviewFile) {
        if (!writePreviewFile(preview, true, kDefaultBrowserCaption))
            return;
        shown = preview;
    }
    launchHandler(handler, shown);
}

void PreviewController::mnuSBNExternalClick()
{
    const std::string &browser = c_.settings.designatedBrowser;
    // Without a designated browser the user may open the browser options; a registered opener is
    // used before the More command.
    if (!HasDesignatedBrowser(browser)) {
        centerMousePointer();
        if (prompter().message(q(kNoExternalBrowserCaption), q(kNoExternalBrowserQuestion), MsgIcon::Question,
                               MsgButtons::YesNo)
            == Answer::Yes) {
            if (openBrowserOptions_)
                openBrowserOptions_();
            else
                c_.commands.trigger(ids::mnuMore);
        }
        return;
    }
    const bool onDisk = document_.DocumentOnDisk();
    QString parameter;
    if (ChoosePreviewSource(onDisk, c_.editor.modified()) == PreviewSource::PreviewFile) {
        const QString preview = document_.PreviewFilePath();
        // PreviewNeedsSpaceCheck decides the space check here, whereas the default-browser path
        // always checks for a saved document.
        if (!writePreviewFile(preview, PreviewNeedsSpaceCheck(onDisk, c_.editor.modified()),
                              kExternalBrowserCaption))
            return;
        parameter = preview;
    } else {
        // The saved file is passed as a fully encoded file URL, while the preview file is passed
        // as a plain path.
        parameter = QUrl::fromLocalFile(qPath(c_.doc.FileName)).toString(QUrl::FullyEncoded);
    }
    // The browser is started as a program with one argument, never through a shell.
    launchDetached(qPath(browser), {parameter});
}

} // namespace tavro
