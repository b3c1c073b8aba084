#pragma once
// Browser preview: the document, or the temporary preview file written from the editor, shown
// in the desktop's default HTML application or in the designated external browser.
#include "document/context.h"

#include <QObject>
#include <QString>

#include <functional>

namespace tavro {

class DocumentController;
class HtmlBarController;

class PreviewController : public QObject {
    Q_OBJECT
public:
    PreviewController(const Context &ctx, DocumentController &document, HtmlBarController &htmlBar,
                      QObject *parent = nullptr);
    void wire();

    bool browsable() const;
    void mnuSBNDefaultClick();
    void mnuSBNExternalClick();
    // Opens the options dialog on its browser page; without one, Options > "&More..." runs.
    void setBrowserOptionsOpener(std::function<void()> open) { openBrowserOptions_ = std::move(open); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Writes the editor's text to the preview file; false (with the message shown) on failure.
    // A document on disk is first checked for space, with caption naming the command.
    bool writePreviewFile(const QString &path, bool checkSpace, const char *caption);
    void launchFailed();

    Context c_;
    DocumentController &document_;
    HtmlBarController &htmlBar_;
    std::function<void()> openBrowserOptions_;
};

} // namespace tavro
