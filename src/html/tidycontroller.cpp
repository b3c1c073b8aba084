/*
 * Runs the Tidy check away from the main thread and lists what it reports. mnuTidyClick copies the
 * document into a Job, runs CheckHtml on the one-thread pool and queues finish back onto this
 * object's thread, while the progress timer reads the job's byte counter into the status panel.
 * finish keeps only the result of the job still held in job_, marks each message's line in the
 * editor and fills messages_, which the table model reads through a pointer and through lineOf.
 * The panel, list and model are made together by panel(), so list_ and model_ stay null until
 * panel() has run.
 */
#include "html/tidycontroller.h"

#include "html/htmlids.h"
#include "core/commands.h"
#include "core/logic/settings.h"
#include "core/qtstrings.h"
#include "document/tmyr.h"
#include "platform/logic/fileio.h"
#include "platform/prompter.h"

#include <QAbstractTableModel>
#include <QCoreApplication>
#include <QDockWidget>
#include <QHeaderView>
#include <QTableView>

namespace tavro {

// A read-only view of the controller's message vector in three columns: line, column and text. It
// owns no messages; it keeps a pointer to the vector it is given.
class TidyMessageModel : public QAbstractTableModel {
public:
    TidyMessageModel(const TidyController &tidy, QObject *parent) : QAbstractTableModel(parent), tidy_(tidy) {}
    // finish and forget replace the vector wholesale, so the view is reset rather than told about
    // single rows.
    void setMessages(const std::vector<HtmlCheckMessage> *messages)
    {
        beginResetModel();
        messages_ = messages;
        endResetModel();
    }
    // The text changed: the line column is read again (only the rows in view are painted).
    void linesMoved()
    {
        if (rowCount() > 0)
            emit dataChanged(index(0, 0), index(rowCount() - 1, 0), {Qt::DisplayRole});
    }
    int rowCount(const QModelIndex &parent = {}) const override
    {
        // A table has no child rows, and before a vector is set there are none at all.
        return parent.isValid() || !messages_ ? 0 : static_cast<int>(messages_->size());
    }
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : 3; }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || !messages_ || index.row() >= rowCount())
            return {};
        const HtmlCheckMessage &m = (*messages_)[static_cast<std::size_t>(index.row())];
        // Line and column are right-aligned as numbers; the message text keeps the default
        // alignment.
        if (role == Qt::TextAlignmentRole && index.column() < 2)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        if (role != Qt::DisplayRole)
            return {};
        switch (index.column()) {
        // The line is asked of the controller on every paint, so it follows the edits; a message
        // with no line (0 or less) shows blank line and column cells.
        case 0: return m.line > 0 ? QVariant(tidy_.lineOf(index.row())) : QVariant(QString());
        case 1: return m.line > 0 ? QVariant(m.column) : QVariant(QString());
        default: return QString::fromUtf8(m.text.data(), static_cast<qsizetype>(m.text.size()));
        }
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return {};
        static const char *const names[] = {"Line", "Column", "Message"};
        return section >= 0 && section < 3 ? QString::fromLatin1(names[section]) : QString();
    }

private:
    const TidyController &tidy_;
    const std::vector<HtmlCheckMessage> *messages_ = nullptr;
};

// All that one check needs, shared by the worker and the controller: the worker reads bytes and
// reports progress through control, and the controller may set control.cancel. The shared pointer
// keeps it alive for whichever side finishes last.
struct TidyController::Job {
    std::string bytes;
    HtmlCheckOptions options;
    HtmlCheckControl control;
};

TidyController::TidyController(const Context &ctx, QObject *parent) : QObject(parent), c_(ctx)
{
    // A single thread, so checks never overlap; a new check waits behind a cancelled one.
    pool_.setMaxThreadCount(1);
    progress_.setInterval(100);
    // While a check runs, showProgress is called every 100 ms.
    connect(&progress_, &QTimer::timeout, this, [this] { showProgress(); });
}

// Made at the first check: a start without one pays nothing for the panel.
QDockWidget *TidyController::panel()
{
    if (panel_)
        return panel_;
    panel_ = new QDockWidget(QStringLiteral("Tidy"), c_.frame.frameWidget());
    panel_->setObjectName(QStringLiteral("pnlTidy"));
    panel_->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable);
    list_ = new QTableView(panel_);
    list_->setObjectName(QStringLiteral("lstTidy"));
    model_ = new TidyMessageModel(*this, list_);
    model_->setMessages(&messages_);
    list_->setModel(model_);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setShowGrid(false);
    list_->setWordWrap(false);
    list_->verticalHeader()->hide();
    list_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Rows have a fixed height of the font's height plus 4 pixels, so a long list needs no per-row
    // measuring.
    list_->verticalHeader()->setDefaultSectionSize(list_->fontMetrics().height() + 4);
    list_->horizontalHeader()->setStretchLastSection(true);
    list_->horizontalHeader()->setHighlightSections(false);
    // Room for ten digits in the line column and eight in the column column; the message column
    // stretches over the rest.
    list_->setColumnWidth(0, list_->fontMetrics().horizontalAdvance(QStringLiteral("0000000000")));
    list_->setColumnWidth(1, list_->fontMetrics().horizontalAdvance(QStringLiteral("00000000")));
    panel_->setWidget(list_);
    connect(list_, &QTableView::activated, this, [this](const QModelIndex &index) { goToMessage(index.row()); });
    // Without a placement callback the dock is only parented to the frame widget.
    if (place_)
        place_(panel_);
    return panel_;
}

TidyController::~TidyController()
{
    // The worker reads the job's bytes and calls back into this object: it ends first.
    if (job_)
        job_->control.cancel = true;
    pool_.waitForDone();
}

void TidyController::waitUntilIdle()
{
    pool_.waitForDone();
    // Delivers the finish calls the worker queued to this object, so their results are handled
    // before this returns, not at a later event-loop pass.
    QCoreApplication::sendPostedEvents(this);
}

void TidyController::wire()
{
    // Tidy is enabled only for a plain-text document; the messages command only when a panel
    // exists and holds messages.
    c_.commands.define(ids::mnuTidy, [this] { mnuTidyClick(); },
                       [this] { return c_.editor.plainText(); });
    c_.commands.define(ids::mnuTidyMessages, [this] { focusMessages(); },
                       [this] { return panel_ != nullptr && !messages_.empty(); });
    // Each edit refreshes the line column, since marks may have moved; with no marks every line is
    // still the one Tidy gave.
    connect(&c_.editor, &TmyR::changed, this, [this] {
        if (model_ && !marks_.empty())
            model_->linesMoved();
    });
}

void TidyController::focusMessages()
{
    if (!panel_ || messages_.empty())
        return;
    panel_->show();
    panel_->raise();
    if (!list_->currentIndex().isValid())
        list_->selectRow(0);
    list_->setFocus(Qt::ShortcutFocusReason);
}

int TidyController::lineOf(int row) const
{
    if (row < 0 || row >= static_cast<int>(messages_.size()))
        return 0;
    const std::size_t i = static_cast<std::size_t>(row);
    const std::int64_t now = i < marks_.size() ? c_.editor.markedLine(marks_[i]) : -1;
    return now >= 0 ? static_cast<int>(now + 1) : messages_[i].line;
}

void TidyController::mnuTidyClick()
{
    if (!c_.editor.plainText())
        return;
    // The running check is told to stop; replacing job_ below also makes finish ignore whatever
    // result it still posts.
    if (job_)
        job_->control.cancel = true;
    // When no memory figure can be had, the check goes ahead; only a known shortfall refuses it.
    const std::uint64_t need = HtmlCheckMemoryNeed(static_cast<std::uint64_t>(c_.editor.textLength()));
    const auto available = availableMemory();
    if (available && need > *available) {
        // A refused check also drops the cancelled one from job_, so its result is ignored and no
        // progress is shown.
        job_.reset();
        progress_.stop();
        prompter().message(QStringLiteral("Check with Tidy - Tavro"),
                           QStringLiteral("The document is too large for Tidy: checking it needs about %1 MB of "
                                          "memory, and %2 MB are available.")
                               .arg(need >> 20)
                               .arg(*available >> 20),
                           MsgIcon::Warning, MsgButtons::Ok);
        return;
    }
    auto job = std::make_shared<Job>();
    // A copy: the worker reads it while the user goes on editing, and the messages refer to this
    // text.
    job->bytes = c_.editor.text();
    job->options.spec = c_.settings.html32 ? HtmlSpec::Html32 : HtmlSpec::Html40;
    job->options.utf8 = c_.editor.isUtf8();
    job_ = job;
    // Both lambdas hold the Job by shared pointer, so its bytes and control live until the worker
    // and finish are done, even after job_ is reset.
    pool_.start([this, job] {
        auto result = std::make_shared<HtmlCheckResult>(CheckHtml(job->bytes, job->options, &job->control));
        // Queued, so finish runs on this object's thread rather than the worker's.
        QMetaObject::invokeMethod(this, [this, job, result] { finish(job, result); }, Qt::QueuedConnection);
    });
    progress_.start();
}

void TidyController::forget()
{
    if (job_) {
        job_->control.cancel = true;
        job_.reset();
        progress_.stop();
    }
    messages_.clear();
    marks_.clear();
    c_.editor.clearMarks();
    if (model_)
        model_->setMessages(&messages_);
    if (panel_)
        panel_->hide();
    c_.commands.refresh();
}

void TidyController::showProgress()
{
    if (!job_)
        return;
    const std::uint64_t size = job_->bytes.size();
    const std::uint64_t read = std::min<std::uint64_t>(job_->control.bytesRead.load(), size);
    // Example: 50 of 200 bytes read gives 25%; an empty document gives 100%. Clamping bytesRead to
    // the size keeps the figure at 100 or below.
    c_.frame.setPanelText(1, QStringLiteral(" Checking with Tidy... %1%").arg(size ? read * 100 / size : 100));
}

void TidyController::finish(const std::shared_ptr<Job> &job, const std::shared_ptr<HtmlCheckResult> &result)
{
    // A check that a newer one replaced says nothing.
    if (job != job_)
        return;
    job_.reset();
    progress_.stop();
    // The worker is finished with the result, so its messages are moved, not copied.
    messages_ = std::move(result->messages);
    // Each listed line is marked, so the row follows it as lines are added or removed above it.
    c_.editor.clearMarks();
    marks_.clear();
    marks_.reserve(messages_.size());
    for (const HtmlCheckMessage &m : messages_)
        marks_.push_back(m.line > 0 ? c_.editor.markLine(m.line - 1) : -1);
    // Makes the panel and model at the first check, so model_ is not null below.
    panel();
    model_->setMessages(&messages_);
    int errors = 0;
    for (const HtmlCheckMessage &m : messages_)
        errors += m.error ? 1 : 0;
    // Every message that is not an error counts as a warning; example: 1 warning and 3 errors give
    // "Tidy: 1 warning, 3 errors".
    const int warnings = static_cast<int>(messages_.size()) - errors;
    const QString summary = messages_.empty()
                                ? QStringLiteral("Tidy: no warnings or errors")
                                : QStringLiteral("Tidy: %1 %2, %3 %4")
                                      .arg(warnings)
                                      .arg(warnings == 1 ? QStringLiteral("warning") : QStringLiteral("warnings"))
                                      .arg(errors)
                                      .arg(errors == 1 ? QStringLiteral("error") : QStringLiteral("errors"));
    panel()->setWindowTitle(summary);
    c_.frame.showNotice(summary);
    panel_->show();
    panel_->raise();
    if (!messages_.empty())
        list_->selectRow(0);
    c_.commands.refresh();
    emit checked();
}

void TidyController::goToMessage(int row)
{
    if (row < 0 || row >= static_cast<int>(messages_.size()) || !c_.editor.plainText())
        return;
    const HtmlCheckMessage &m = messages_[static_cast<std::size_t>(row)];
    if (m.line <= 0)
        return;
    // The line as it has moved with the edits since the check, the column as Tidy gave it.
    const int line = lineOf(row);
    // The index of the last line, found from the end of the text.
    const std::int64_t lastLine = c_.editor.lineFromPosition(TmyR::kEnd);
    std::int64_t pos = c_.editor.textLength();
    // A line past the end of the text, after lines were deleted, puts the caret at the end of the
    // text.
    if (line - 1 <= lastLine) {
        const std::int64_t length = static_cast<std::int64_t>(c_.editor.line(line - 1).size());
        // The column is clamped to the line's length: column 9 on a three-character line lands
        // after its third character.
        pos = c_.editor.positionFromLine(line - 1) + std::min<std::int64_t>(m.column - 1, length);
    }
    c_.editor.setCaret(pos);
    c_.editor.ensureCaretVisible();
    c_.editor.setFocus();
    // The frame shows the caret's new line and column.
    c_.frame.UpdateCaretPosition();
}

} // namespace tavro
