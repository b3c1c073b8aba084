#pragma once
// The about box: the program's name, version and emblem, and links to its web page and mail
// address, opened by the desktop's handlers.
#include <QDialog>
#include <QPoint>

class QLabel;

namespace tavro {

// Ours to set: where the project lives and whom to write to.
inline constexpr const char *kProjectPage = "https://example.org/tavro";
inline constexpr const char *kProjectMail = "mailto:tavro@example.org";

class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget *parent = nullptr);

    QLabel *Label4 = nullptr; // the strip along the top
    QLabel *Label1 = nullptr; // the web page
    QLabel *Label5 = nullptr; // the mail address

    void Label1Click();
    void Label5Click();

protected:
    void paintEvent(QPaintEvent *event) override;
    // The pointer moves to the centre of the screen, where the box is.
    void showEvent(QShowEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The link under the pointer stands out; nullptr for none.
    void highlight(QLabel *link);
    void styleLink(QLabel *link, const QColor &colour, bool strong);

    QPoint dragFrom_;
    bool dragging_ = false;
    bool moved_ = false;
};

} // namespace tavro
