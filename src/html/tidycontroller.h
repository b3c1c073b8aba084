#pragma once
// Html > Check with Tidy: runs libtidy on a copy of the document's bytes on a worker thread,
// lists the warnings and errors in a dock panel, and a double click or Return goes to the place.
// Each row's line follows the edits made since the check. The document is only read. A new check
// stops the one still running.
#include "document/context.h"
#include "html/logic/htmlcheck.h"

#include <QObject>
#include <QThreadPool>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

class QDockWidget;
class QTableView;

namespace tavro {

class TidyMessageModel;

class TidyController : public QObject {
    Q_OBJECT
public:
    explicit TidyController(const Context &ctx, QObject *parent = nullptr);
    ~TidyController() override;
    void wire();

    // The dock panel `pnlTidy`, made when first needed; place puts it into the window.
    QDockWidget *panel();
    void setPanelPlacement(std::function<void(QDockWidget *)> place) { place_ = std::move(place); }
    void mnuTidyClick();
    // The messages belong to a text that has gone: dropped, with a check under way.
    void forget();
    bool running() const { return static_cast<bool>(job_); }
    // Returns once no check runs and every result a check posted has been handled.
    void waitUntilIdle();
    const std::vector<HtmlCheckMessage> &messages() const { return messages_; }
    // Puts the caret at the place of a listed message.
    void goToMessage(int row);
    // The line a listed message is on now (1 for the first), counting edits since the check.
    int lineOf(int row) const;
    // Shows the listed messages and gives the list the keyboard focus.
    void focusMessages();

signals:
    // A check's messages are listed.
    void checked();

private:
    struct Job;
    void finish(const std::shared_ptr<Job> &job, const std::shared_ptr<HtmlCheckResult> &result);
    void showProgress();

    Context c_;
    QDockWidget *panel_ = nullptr;
    std::function<void(QDockWidget *)> place_;
    QTableView *list_ = nullptr;
    TidyMessageModel *model_ = nullptr;
    std::vector<HtmlCheckMessage> messages_;
    std::vector<int> marks_; // each message's line mark in the editor, -1 for none
    std::shared_ptr<Job> job_;
    QTimer progress_;
    // One thread: libtidy runs on it and nowhere else.
    QThreadPool pool_;
};

} // namespace tavro
