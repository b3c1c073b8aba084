#pragma once
// The splash window: shown at start-up until its timer's first tick, and on request from the
// Help menu with the version, until a click or Enter.
#include <QDialog>
#include <QPoint>

class QLabel;
class QTimer;

namespace tavro {

class TfrmSplash : public QDialog {
    Q_OBJECT
public:
    // atStartup: "Loading..." shown, closes on the timer's first tick; otherwise the version
    // and the second picture, no timer.
    explicit TfrmSplash(bool atStartup, QWidget *parent = nullptr);

    // Creates the start-up splash and shows it without waiting; it frees itself when closed.
    static TfrmSplash *showAtStartup();
    // The same as soon as window has painted itself for the first time: the splash never
    // holds up the main window.
    static void showAfterFirstPaint(QWidget *window);

    QWidget *Image1 = nullptr;
    QLabel *Label1 = nullptr;
    QWidget *Image2 = nullptr;
    QLabel *lblLoading = nullptr;
    QTimer *Timer1 = nullptr;

    void Timer1Timer();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    // Shown on request, the pointer moves to the centre of the screen, where the window is.
    void showEvent(QShowEvent *event) override;

private:
    QPoint dragFrom_;
    bool pressed_ = false;
    bool dragged_ = false;
};

} // namespace tavro
