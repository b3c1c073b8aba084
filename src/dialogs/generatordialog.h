#pragma once
// What every generator dialog shares: no system title bar but a title strip that drags the
// dialog, and OK (default), Cancel (never touches the document) and Help buttons.
#include <QDialog>

class QLabel;
class QPushButton;

namespace tavro {

class GeneratorDialog : public QDialog {
    Q_OBJECT
public:
    GeneratorDialog(const QString &title, int helpContext, QWidget *parent = nullptr);

    QLabel *titleStrip() const { return title_; }
    QPushButton *okButton() const { return ok_; }
    QPushButton *cancelButton() const { return cancel_; }
    QPushButton *helpButton() const { return help_; }
    int helpContext() const { return helpContext_; }

protected:
    // The dialog's own controls go here, between the title strip and the buttons.
    QWidget *body() const { return body_; }
    // Extra buttons go beside OK and Cancel.
    void addButton(QPushButton *button);
    // Tab goes from last to OK, Cancel and Help: the buttons are made before the controls.
    void placeButtonsAfter(QWidget *last);
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLabel *title_ = nullptr;
    QWidget *body_ = nullptr;
    QWidget *buttons_ = nullptr;
    QPushButton *ok_ = nullptr;
    QPushButton *cancel_ = nullptr;
    QPushButton *help_ = nullptr;
    int helpContext_ = 0;
    QPoint dragFrom_;
};

} // namespace tavro
