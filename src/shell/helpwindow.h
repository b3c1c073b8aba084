#pragma once
// The help window: one page of the help at a time, with back and forward through the pages
// seen, the contents, and finding a text in the page.
#include <QUrl>
#include <QWidget>

class QLabel;
class QLineEdit;
class QTextBrowser;
class QToolButton;

namespace tavro {

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget *owner = nullptr);

    // Shows a page by its file name; an anchor after '#' scrolls to it.
    void showPage(const QString &page);
    // The file name of the page shown.
    QString currentPage() const;
    QTextBrowser *browser() const { return browser_; }

    // Finds the text in the page from the selection on (backwards when asked), starting over
    // at the other end once; false when the page does not hold it.
    bool findInPage(const QString &text, bool backwards = false);

private:
    void linkClicked(const QUrl &url);
    void findNext(bool backwards);
    void pageChanged();

    QTextBrowser *browser_ = nullptr;
    QToolButton *back_ = nullptr;
    QToolButton *forward_ = nullptr;
    QLineEdit *find_ = nullptr;
    QLabel *notFound_ = nullptr;
};

} // namespace tavro
