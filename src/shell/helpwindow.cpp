/*
 * A top-level help viewer that loads pages from the compiled help resource into a QTextBrowser,
 * with contents, back, forward and find controls above it. Links are intercepted: help pages open
 * in the browser, and other addresses go to the desktop. showHelpPage keeps one window in g_window
 * and reuses it while its owner stays the same; showHelpContext first turns a context number into
 * a page through HelpPageFor.
 */
#include "shell/helpwindow.h"

#include "shell/help.h"
#include "shell/logic/helptopics.h"
#include "platform/desktop.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QShortcut>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

// Kept outside the namespace, where Q_INIT_RESOURCE must be used; it registers the compiled "help"
// resource so that qrc:/help/ addresses resolve.
static void initHelpPages() { Q_INIT_RESOURCE(help); }

namespace tavro {

namespace {

const QString kRoot = QStringLiteral("qrc:/help/");

// Goes null by itself once the window is deleted on close, which tells showHelpPage to make a new
// one.
QPointer<HelpWindow> g_window;

QToolButton *toolButton(const QString &name, const QString &text, const QString &tip, QWidget *parent)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(name);
    b->setText(text);
    b->setToolTip(tip);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setAutoRaise(true);
    return b;
}

} // namespace

// Qt::Window makes it a separate top-level window, while the owner still deletes it along with
// itself.
HelpWindow::HelpWindow(QWidget *owner) : QWidget(owner, Qt::Window)
{
    initHelpPages();
    setObjectName(QStringLiteral("HelpWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Tavro Help"));
    resize(620, 480);

    auto *contents = toolButton(QStringLiteral("btnContents"), QStringLiteral("&Contents"),
                                QStringLiteral("The list of help topics"), this);
    back_ = toolButton(QStringLiteral("btnBack"), QStringLiteral("&Back"), QStringLiteral("Back (Alt+Left)"), this);
    forward_ = toolButton(QStringLiteral("btnForward"), QStringLiteral("&Forward"),
                          QStringLiteral("Forward (Alt+Right)"), this);
    auto *findLabel = new QLabel(QStringLiteral("F&ind:"), this);
    find_ = new QLineEdit(this);
    find_->setObjectName(QStringLiteral("edtFind"));
    find_->setClearButtonEnabled(true);
    findLabel->setBuddy(find_);
    auto *next = toolButton(QStringLiteral("btnFindNext"), QStringLiteral("&Next"), QStringLiteral("Find next (F3)"), this);
    auto *previous = toolButton(QStringLiteral("btnFindPrevious"), QStringLiteral("&Previous"),
                                QStringLiteral("Find previous (Shift+F3)"), this);
    notFound_ = new QLabel(this);
    notFound_->setObjectName(QStringLiteral("lblNotFound"));

    browser_ = new QTextBrowser(this);
    browser_->setObjectName(QStringLiteral("HelpBrowser"));
    // Left on, the browser would follow links by itself; turned off, every click reaches
    // linkClicked.
    browser_->setOpenLinks(false);

    auto *bar = new QHBoxLayout;
    bar->setContentsMargins(4, 4, 4, 0);
    for (QWidget *w : std::initializer_list<QWidget *>{contents, back_, forward_})
        bar->addWidget(w);
    bar->addSpacing(16);
    bar->addWidget(findLabel);
    bar->addWidget(find_, 1);
    bar->addWidget(next);
    bar->addWidget(previous);
    bar->addWidget(notFound_);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(bar);
    layout->addWidget(browser_, 1);

    connect(contents, &QToolButton::clicked, this, [this] { showPage(QString::fromStdString(HelpPageFor(kContentsHelpContext))); });
    connect(back_, &QToolButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward_, &QToolButton::clicked, browser_, &QTextBrowser::forward);
    // The browser reports changes in its history, so back and forward stay enabled only while
    // there is a page to go to.
    connect(browser_, &QTextBrowser::backwardAvailable, back_, &QToolButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QToolButton::setEnabled);
    connect(browser_, &QTextBrowser::anchorClicked, this, &HelpWindow::linkClicked);
    connect(browser_, &QTextBrowser::sourceChanged, this, &HelpWindow::pageChanged);
    connect(find_, &QLineEdit::returnPressed, this, [this] { findNext(false); });
    // textEdited fires only when the user types, so the "Not found" note goes away as soon as the
    // search text changes.
    connect(find_, &QLineEdit::textEdited, notFound_, &QLabel::clear);
    connect(next, &QToolButton::clicked, this, [this] { findNext(false); });
    connect(previous, &QToolButton::clicked, this, [this] { findNext(true); });
    back_->setEnabled(false);
    forward_->setEnabled(false);

    auto key = [this](const QKeySequence &k, auto fn) {
        connect(new QShortcut(k, this), &QShortcut::activated, this, fn);
    };
    key(QKeySequence::Back, [this] { browser_->backward(); });
    key(QKeySequence::Forward, [this] { browser_->forward(); });
    key(QKeySequence::Find, [this] { find_->setFocus(); find_->selectAll(); });
    key(QKeySequence(Qt::Key_F3), [this] { findNext(false); });
    key(QKeySequence(Qt::SHIFT | Qt::Key_F3), [this] { findNext(true); });
    key(QKeySequence(Qt::Key_Escape), [this] { close(); });
}

// For example "table.html#x" becomes qrc:/help/table.html#x; the browser loads the page and
// scrolls to anchor x.
void HelpWindow::showPage(const QString &page)
{
    browser_->setSource(QUrl(kRoot + page));
}

QString HelpWindow::currentPage() const
{
    const QString path = browser_->source().path();
    // The path drops any fragment: qrc:/help/table.html#x gives /help/table.html, then
    // "table.html"; a path with no slash gives -1 + 1, so the whole path.
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

void HelpWindow::pageChanged()
{
    const QString title = browser_->documentTitle();
    setWindowTitle(title.isEmpty() ? QStringLiteral("Tavro Help") : QStringLiteral("Tavro Help - ") + title);
    notFound_->clear();
}

void HelpWindow::linkClicked(const QUrl &url)
{
    // Our pages open here; anything else is the desktop's to open.
    if (url.scheme().isEmpty() || url.scheme() == QLatin1String("qrc"))
        browser_->setSource(browser_->source().resolved(url));
    else
        openUrl(url);
}

// Each find starts at the browser's cursor, past the current selection. A miss moves the cursor to
// the far end and tries once more, so the search wraps around. A second miss puts the old cursor
// back, so the selection is kept. Empty text moves nothing.
bool HelpWindow::findInPage(const QString &text, bool backwards)
{
    if (text.isEmpty())
        return false;
    const QTextDocument::FindFlags flags = backwards ? QTextDocument::FindBackward : QTextDocument::FindFlags();
    if (browser_->find(text, flags))
        return true;
    QTextCursor from(browser_->document());
    from.movePosition(backwards ? QTextCursor::End : QTextCursor::Start);
    const QTextCursor kept = browser_->textCursor();
    browser_->setTextCursor(from);
    if (browser_->find(text, flags))
        return true;
    browser_->setTextCursor(kept);
    return false;
}

void HelpWindow::findNext(bool backwards)
{
    // This parses as (found || empty) ? nothing : "Not found", so an empty field never shows the
    // note.
    notFound_->setText(findInPage(find_->text(), backwards) || find_->text().isEmpty() ? QString()
                                                                                      : QStringLiteral("Not found"));
}

void showHelpPage(QWidget *parent, const QString &page)
{
    // Opened from a modal dialog, the window must belong to it, or the dialog would block it.
    QWidget *owner = parent ? parent->window() : nullptr;
    // A window owned by another window is not reused; g_window then points at a new one.
    if (!g_window || g_window->parentWidget() != owner)
        g_window = new HelpWindow(owner);
    g_window->showPage(page);
    g_window->show();
    g_window->raise();
    g_window->activateWindow();
}

void showHelpContext(QWidget *parent, int context)
{
    // An unknown context number shows the contents page.
    showHelpPage(parent, QString::fromStdString(HelpPageFor(context)));
}

} // namespace tavro
