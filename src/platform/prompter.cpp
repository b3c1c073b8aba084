/*
 * Connects the Prompter seam to Qt's dialogs. A QtPrompter held in a file-level global answers
 * every call unless setPrompter has installed another prompter. Each dialog it opens is parented
 * to the widget last given to setPromptParent, which is held by QPointer so it reads as null once
 * that widget is destroyed. Message boxes map the program's button sets and answers onto
 * QMessageBox's standard buttons, and the recovery question's three buttons are added by hand.
 * File dialogs go through configureFileDialog on the way in and chosenFilterIndex on the way out;
 * these translate the pipe-separated filters and the 1-based filter index into Qt's name filters
 * and back.
 */
#include "platform/prompter.h"

#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QRegularExpression>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPointer>
#include <QPushButton>

#include <algorithm>

namespace tavro {

namespace {

// A null pointer, whether never set or set to a widget since destroyed, leaves the dialogs without
// a parent.
QPointer<QWidget> g_parent;

// What a title bar needs besides the caption: the window icon and its three buttons.
constexpr int kTitleBarExtra = 140;

// The input dialog lays itself out when shown, so its width is settled there.
class InputBox final : public QInputDialog {
public:
    using QInputDialog::QInputDialog;
    // Width in pixels the box must reach once shown; 0 leaves the width Qt gives it.
    int wanted = 0;

protected:
    void showEvent(QShowEvent *event) override
    {
        QInputDialog::showEvent(event);
        // The base show event runs first so the layout has settled the width before it is
        // compared. The box only grows: one already wider than wanted keeps its width.
        if (width() < wanted) {
            // The minimum keeps the box from being shrunk back below wanted later, and resize
            // widens it now.
            setMinimumWidth(wanted);
            resize(wanted, height());
        }
    }
};

} // namespace

// The caller gets the base type; the InputBox inside widens itself on show.
std::unique_ptr<QInputDialog> makeInputBox(QWidget *parent, const QString &caption, const QString &prompt,
                                           const QString &initial)
{
    auto box = std::make_unique<InputBox>(parent);
    box->setWindowTitle(caption);
    box->setLabelText(prompt);
    box->setTextValue(initial);
    // The window manager draws the caption in the title font; the box never cuts it.
    const QFontMetrics title(QApplication::font("QMdiSubWindowTitleBar"));
    // The wider of the caption in the title font and the prompt in the box's font, plus
    // kTitleBarExtra. A 300 px caption and a 200 px prompt give 440 px.
    box->wanted = std::max(title.horizontalAdvance(caption), box->fontMetrics().horizontalAdvance(prompt))
                  + kTitleBarExtra;
    return box;
}


// Choices in the dialog are written into printer at once. So name, format, output file and page
// layout are saved first, and Cancel puts them back.
bool printSetup(QPrinter &printer, QWidget *parent)
{
    const QString name = printer.printerName();
    const QPrinter::OutputFormat format = printer.outputFormat();
    const QString file = printer.outputFileName();
    const QPageLayout layout = printer.pageLayout();

    QDialog dlg(parent);
    dlg.setObjectName(QStringLiteral("dlgPrintSetup"));
    dlg.setWindowTitle(QStringLiteral("Print Setup"));
    auto *form = new QFormLayout(&dlg);
    auto *printers = new QComboBox(&dlg);
    printers->setObjectName(QStringLiteral("cbPrinter"));
    // Each row carries its printer name as data. The PDF row carries an empty string, which
    // choose() reads as PDF.
    for (const QString &p : QPrinterInfo::availablePrinterNames())
        printers->addItem(p, p);
    // A PDF file stands in for a printer, and is the only choice where none is installed.
    printers->addItem(QStringLiteral("PDF file"), QString());
    // The starting row is the PDF row when printer already prints to PDF; otherwise it is the row
    // holding its name, or -1 when that printer is not listed.
    const int current = format == QPrinter::PdfFormat ? printers->count() - 1 : printers->findData(name);
    // An unlisted name falls back to the system default printer's row. If that is missing too, row
    // 0 is used: the first printer, or the PDF row when none is installed.
    printers->setCurrentIndex(current >= 0 ? current : printers->findData(QPrinterInfo::defaultPrinterName()) >= 0
                                                            ? printers->findData(QPrinterInfo::defaultPrinterName())
                                                            : 0);
    form->addRow(QStringLiteral("&Printer:"), printers);
    auto *paper = new QLabel(&dlg);
    paper->setObjectName(QStringLiteral("lblPaper"));
    form->addRow(QStringLiteral("Paper:"), paper);
    auto *properties = new QPushButton(QStringLiteral("P&roperties..."), &dlg);
    properties->setObjectName(QStringLiteral("btnProperties"));
    form->addRow(QString(), properties);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dlg);
    form->addRow(buttons);

    // Applies the current row to printer and shows the paper size and orientation the printer then
    // reports, so the label follows every change.
    auto choose = [&] {
        const QString chosen = printers->currentData().toString();
        if (chosen.isEmpty()) {
            printer.setOutputFormat(QPrinter::PdfFormat);
        } else {
            printer.setOutputFormat(QPrinter::NativeFormat);
            printer.setPrinterName(chosen);
        }
        const QPageLayout now = printer.pageLayout();
        paper->setText(now.pageSize().name() + QStringLiteral(", ")
                       + (now.orientation() == QPageLayout::Landscape ? QStringLiteral("Landscape")
                                                                      : QStringLiteral("Portrait")));
    };
    // Run once before the signals are connected, so the printer and the label match the starting
    // row.
    choose();
    QObject::connect(printers, &QComboBox::currentIndexChanged, &dlg, choose);
    // The page setup dialog edits printer directly; choose() afterwards re-applies the chosen row
    // and refreshes the paper label.
    QObject::connect(properties, &QPushButton::clicked, &dlg, [&] {
        QPageSetupDialog setup(&printer, &dlg);
        setup.exec();
        choose();
    });
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dlg, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dlg, &QDialog::reject);
    if (dlg.exec() == QDialog::Accepted)
        return true;
    printer.setOutputFormat(format);
    // The name is set back only when the saved format was native; for PDF, format, file and layout
    // are restored.
    if (format == QPrinter::NativeFormat)
        printer.setPrinterName(name);
    printer.setOutputFileName(file);
    printer.setPageLayout(layout);
    return false;
}

namespace {

QMessageBox::StandardButton standardButton(Answer a)
{
    switch (a) {
    case Answer::Ok: return QMessageBox::Ok;
    case Answer::Cancel: return QMessageBox::Cancel;
    case Answer::Yes: return QMessageBox::Yes;
    case Answer::No: return QMessageBox::No;
    case Answer::Retry: return QMessageBox::Retry;
    case Answer::Abort: return QMessageBox::Abort;
    case Answer::Ignore: return QMessageBox::Ignore;
    default: return QMessageBox::NoButton;
    }
}

// Each method opens a modal Qt dialog and turns its outcome into the seam's types, with nullopt or
// false for cancel.
class QtPrompter final : public Prompter {
public:
    Answer message(const QString &caption, const QString &text, MsgIcon icon, MsgButtons buttons) override
    {
        // Goes through ask() with the default usualDefault gives, so both share one path.
        return ask(caption, text, icon, buttons, usualDefault(buttons));
    }

    Answer ask(const QString &caption, const QString &text, MsgIcon icon, MsgButtons buttons,
               Answer defaultAnswer) override
    {
        QMessageBox box(g_parent);
        box.setWindowTitle(caption);
        box.setText(text);
        switch (icon) {
        case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
        case MsgIcon::Warning: box.setIcon(QMessageBox::Warning); break;
        case MsgIcon::Error: box.setIcon(QMessageBox::Critical); break;
        case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
        case MsgIcon::None: break;
        }
        // Stays empty for RestoreShowDiscard, whose buttons are added by hand below.
        QMessageBox::StandardButtons b;
        switch (buttons) {
        case MsgButtons::Ok: b = QMessageBox::Ok; break;
        case MsgButtons::OkCancel: b = QMessageBox::Ok | QMessageBox::Cancel; break;
        case MsgButtons::YesNo: b = QMessageBox::Yes | QMessageBox::No; break;
        case MsgButtons::YesNoCancel: b = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel; break;
        case MsgButtons::RetryCancel: b = QMessageBox::Retry | QMessageBox::Cancel; break;
        case MsgButtons::AbortRetryIgnore: b = QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore; break;
        case MsgButtons::RestoreShowDiscard: break;
        }
        if (buttons == MsgButtons::RestoreShowDiscard) {
            QPushButton *restore = box.addButton(QStringLiteral("Restore"), QMessageBox::ActionRole);
            QPushButton *show = box.addButton(QStringLiteral("Show"), QMessageBox::ActionRole);
            QPushButton *discard = box.addButton(QStringLiteral("Discard"), QMessageBox::ActionRole);
            // Restore is the default unless Show or Discard was asked for.
            box.setDefaultButton(defaultAnswer == Answer::Show      ? show
                                 : defaultAnswer == Answer::Discard ? discard
                                                                    : restore);
            box.exec();
            QAbstractButton *clicked = box.clickedButton();
            // A box closed without one of the three clicked reads as Cancel.
            return clicked == restore ? Answer::Restore
                : clicked == show     ? Answer::Show
                : clicked == discard  ? Answer::Discard
                                      : Answer::Cancel;
        }
        box.setStandardButtons(b);
        // A default is set only when the asked answer is among the shown buttons. NoButton and any
        // answer not shown fail testFlag, leaving Qt's choice.
        if (const QMessageBox::StandardButton d = standardButton(defaultAnswer); b.testFlag(d))
            box.setDefaultButton(d);
        // Any result other than the six listed, Cancel included, becomes Answer::Cancel.
        switch (box.exec()) {
        case QMessageBox::Ok: return Answer::Ok;
        case QMessageBox::Yes: return Answer::Yes;
        case QMessageBox::No: return Answer::No;
        case QMessageBox::Retry: return Answer::Retry;
        case QMessageBox::Abort: return Answer::Abort;
        case QMessageBox::Ignore: return Answer::Ignore;
        default: return Answer::Cancel;
        }
    }

    std::optional<QString> inputText(const QString &caption, const QString &prompt, const QString &initial) override
    {
        const std::unique_ptr<QInputDialog> box = makeInputBox(g_parent, caption, prompt, initial);
        // Cancel gives nullopt, which an accepted empty text does not, so callers can tell an
        // empty answer from none.
        if (box->exec() != QDialog::Accepted)
            return std::nullopt;
        return box->textValue();
    }

    std::optional<FileDialogResult> openFile(const FileDialogRequest &r) override { return run(r, false); }
    std::optional<FileDialogResult> saveFile(const FileDialogRequest &r) override { return run(r, true); }

    std::optional<QColor> color(const QColor &initial) override
    {
        // QColorDialog returns an invalid colour when cancelled.
        QColor c = QColorDialog::getColor(initial, g_parent);
        if (!c.isValid())
            return std::nullopt;
        return c;
    }

    std::optional<FontResult> font(const FontRequest &r) override
    {
        bool ok = false;
        // Qt's own font dialog listing scalable and bitmap fonts alike; the result carries the
        // request's colour unchanged.
        QFont f = QFontDialog::getFont(&ok, r.initial, g_parent, QString(),
                                       QFontDialog::DontUseNativeDialog | QFontDialog::ScalableFonts
                                           | QFontDialog::NonScalableFonts);
        if (!ok)
            return std::nullopt;
        return FontResult{f, r.color};
    }

    bool print(QPrinter &printer) override
    {
        QPrintDialog dlg(&printer, g_parent);
        return dlg.exec() == QDialog::Accepted;
    }

    bool pageSetup(QPrinter &printer) override { return printSetup(printer, g_parent); }

private:
    // Shared by openFile and saveFile. A dialog accepted with no selection counts as cancelled,
    // and only the first selected file is returned.
    static std::optional<FileDialogResult> run(const FileDialogRequest &r, bool save)
    {
        QFileDialog dlg(g_parent, r.caption, r.directory);
        configureFileDialog(dlg, r, save);
        if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
            return std::nullopt;
        FileDialogResult res;
        res.fileName = dlg.selectedFiles().constFirst();
        res.filterIndex = chosenFilterIndex(dlg);
        return res;
    }
};

// The Qt prompter lives for the whole program, so prompter() can return a reference to it.
// g_current overrides it when set and is not owned.
QtPrompter g_qtPrompter;
Prompter *g_current = nullptr;

} // namespace

// The base versions of print and pageSetup report cancel, so a test prompter need not implement
// them.
bool Prompter::print(QPrinter &) { return false; }

// The base ask ignores the default and asks as message().
Answer Prompter::ask(const QString &caption, const QString &text, MsgIcon icon, MsgButtons buttons, Answer)
{
    return message(caption, text, icon, buttons);
}

// Returns the first of Ok, Yes, Retry or Restore in the set; the final return is reached only by a
// value outside the enum.
Answer usualDefault(MsgButtons buttons)
{
    switch (buttons) {
    case MsgButtons::Ok:
    case MsgButtons::OkCancel: return Answer::Ok;
    case MsgButtons::YesNo:
    case MsgButtons::YesNoCancel: return Answer::Yes;
    case MsgButtons::RetryCancel:
    case MsgButtons::AbortRetryIgnore: return Answer::Retry;
    case MsgButtons::RestoreShowDiscard: return Answer::Restore;
    }
    return Answer::Ok;
}
bool Prompter::pageSetup(QPrinter &) { return false; }

Prompter &prompter() { return g_current ? *g_current : g_qtPrompter; }
void setPrompter(Prompter *p) { g_current = p; }
void setPromptParent(QWidget *parent) { g_parent = parent; }

void configureFileDialog(QFileDialog &dlg, const FileDialogRequest &r, bool save)
{
    // Opening accepts only an existing file; saving accepts any name.
    dlg.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dlg.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // Qt confirms an overwrite by default, so confirmation is turned off unless the request asks
    // for it.
    if (!r.overwritePrompt)
        dlg.setOption(QFileDialog::DontConfirmOverwrite);
    if (save && !r.defaultExtension.isEmpty())
        dlg.setDefaultSuffix(r.defaultExtension);
    // The descriptions already name their patterns; shown with them they read twice.
    dlg.setOption(QFileDialog::HideNameFilterDetails);
    const QStringList filters = qtFilters(r.filter);
    dlg.setNameFilters(filters);
    // An index of 0, a negative index or one past the list leaves the filter Qt picks.
    if (r.filterIndex >= 1 && r.filterIndex <= filters.size()) {
        dlg.selectNameFilter(filters[r.filterIndex - 1]);
        // With the details hidden Qt looks the filter up by its patterns, which several share.
        if (auto *types = dlg.findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
            types && types->currentIndex() != r.filterIndex - 1) {
            types->setCurrentIndex(r.filterIndex - 1);
            // setCurrentIndex does not emit activated, so it is emitted by hand for the same row,
            // as a user's choice would.
            QMetaObject::invokeMethod(types, "activated", Q_ARG(int, r.filterIndex - 1));
        }
    }
    if (!r.fileName.isEmpty())
        dlg.selectFile(r.fileName);
    if (!r.acceptLabel.isEmpty()) {
        // A custom accept label is set through Qt's own dialog, so the native one is turned off.
        dlg.setOption(QFileDialog::DontUseNativeDialog);
        dlg.setLabelText(QFileDialog::Accept, r.acceptLabel);
    }
}

int chosenFilterIndex(const QFileDialog &dlg)
{
    const QStringList filters = dlg.nameFilters();
    // Qt's own dialog, with the details hidden, names the chosen filter by its description
    // alone, and several filters share patterns: the position in its list is what was chosen.
    if (auto *types = dlg.findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
        types && types->currentIndex() >= 0 && types->count() == filters.size())
        return types->currentIndex() + 1;
    // Without the combo, the selected filter is matched as a whole entry first. Failing that, it
    // is matched as a bare description by the prefix "Desc (": "Text files" finds "Text files
    // (*.txt)".
    const QString chosen = dlg.selectedNameFilter();
    int at = static_cast<int>(filters.indexOf(chosen));
    for (int i = 0; at < 0 && i < filters.size(); ++i)
        if (filters[i].startsWith(chosen + QLatin1String(" (")))
            at = i;
    // Nothing matched leaves at at -1, so the result is 1, the first filter.
    return qMax(1, at + 1);
}

QStringList qtFilters(const QString &pipeFilter)
{
    QStringList out;
    // The string is read as description|patterns pairs; a trailing description without patterns is
    // dropped.
    const QStringList parts = pipeFilter.split(QLatin1Char('|'));
    // For "A|*.a|B" there are 3 parts: i = 0 yields a pair, and i = 2 stops because 3 < 3 fails.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        // Splits on semicolons and whitespace and drops empty pieces: "*.a; *.b" gives *.a and
        // *.b.
        QStringList pats = parts[i + 1].split(QRegularExpression(QStringLiteral("[;\\s]+")), Qt::SkipEmptyParts);
        // "*.*" means every file; here names without a dot (Makefile, README) are files too.
        for (QString &p : pats)
            if (p == QLatin1String("*.*"))
                p = QStringLiteral("*");
        // "Text files" with "*.txt;*.*" gives "Text files (*.txt *)".
        out << QStringLiteral("%1 (%2)").arg(parts[i], pats.join(QLatin1Char(' ')));
    }
    return out;
}

} // namespace tavro
