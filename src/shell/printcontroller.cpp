#include "shell/printcontroller.h"

#include "shell/shellids.h"
#include "core/commands.h"
#include "core/qtstrings.h"
#include "core/shownfont.h"
#include "core/waitcursor.h"
#include "document/documentstate.h"
#include "document/tmyr.h"
#include "platform/prompter.h"
#include "shell/plainprint.h"

#include <QFileInfo>
#include <QPrinter>
#include <QProgressDialog>
#include <QTextDocument>
#include <QTextEdit>

namespace tavro {

namespace {
// A print shorter than this shows no progress window.
constexpr int kProgressAfterMs = 1500;
} // namespace

PrintController::PrintController(const Context &ctx, QObject *parent) : QObject(parent), c_(ctx) {}
PrintController::~PrintController() = default;

void PrintController::wire()
{
    c_.commands.define(ids::Print2, [this] { Print2Click(); });
    c_.commands.define(ids::PrintSetup1, [this] { PrintSetup1Click(); });
}

QPrinter &PrintController::printer()
{
    if (!printer_)
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer_;
}

void PrintController::Print2Click()
{
    QPrinter &p = printer();
    // Qt's dialog proposes the home folder and the job's title as the name of a PDF file: there
    // the title is the document's name alone; printing titles the job with the whole path.
    p.setDocName(QFileInfo(qPath(c_.doc.FileName)).fileName());
    if (!prompter().print(p))
        return;
    QString why;
    if (!printDocument(p, why))
        prompter().message(QStringLiteral("Print - Tavro"), why, MsgIcon::Error, MsgButtons::Ok);
}

void PrintController::PrintSetup1Click() { prompter().pageSetup(printer()); }

bool PrintController::printDocument(QPrinter &printer, QString &why)
{
    printer.setDocName(qPath(c_.doc.FileName));
    WaitCursor wait;
    // The window is repainted between pages and the user may stop a long print.
    QProgressDialog progress(QStringLiteral("Printing..."), QStringLiteral("Cancel"), 0, 1000, c_.frame.frameWidget());
    progress.setWindowTitle(QStringLiteral("Print - Tavro"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(kProgressAfterMs);
    double scale = 0;
    const PrintProgress onPage = [&](qsizetype done) {
        progress.setValue(int(double(done) * scale));
        return !progress.wasCanceled();
    };
    if (!c_.editor.plainText()) {
        // A copy is laid out for the paper, leaving the view as it is.
        std::unique_ptr<QTextDocument> copy(c_.editor.richEditor()->document()->clone());
        scale = copy->characterCount() > 0 ? 1000.0 / copy->characterCount() : 0.0;
        return printRichText(printer, *copy, why, onPage);
    }
    const QString text = c_.editor.textOf(c_.editor.textView());
    scale = text.isEmpty() ? 0.0 : 1000.0 / double(text.size());
    return printPlainText(printer, text, shownFont(c_.editor.editorFont()), why, onPage);
}

} // namespace tavro
