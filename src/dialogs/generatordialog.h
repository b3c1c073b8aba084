#pragma once
// What every generator dialog shares: no system title bar but a title strip that drags the
// dialog, and OK (default), Cancel (never touches the document) and Help buttons.
#include <QDialog>

#include <functional>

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
    // The caption of the boxes the dialog shows: its operation and the program ("Table - Tavro").
    QString operationCaption() const;

    // Asked on OK with the texts the user typed into the dialog's fields that are in use: false
    // (having said why) keeps the dialog open with everything in it. Whoever opens the dialog
    // gives it the check; without one, OK always goes through.
    using TextCheck = std::function<bool(const QString &typed, const QString &caption)>;
    void setTextCheck(TextCheck check) { textCheck_ = std::move(check); }

public slots:
    void accept() override;
    // The first showing places the dialog before its native window exists (see place()).
    void setVisible(bool visible) override;

protected:
    // The dialog's own controls go here, between the title strip and the buttons.
    QWidget *body() const { return body_; }
    // Extra buttons go beside OK and Cancel.
    void addButton(QPushButton *button);
    // Extra buttons that come before OK in the row.
    void addButtonBeforeOk(QPushButton *button);
    // Tab goes from last to OK, Cancel and Help: the buttons are made before the controls.
    void placeButtonsAfter(QWidget *last);
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Where the dialog first opens: centred over its parent. Called once, sized, while the
    // dialog has no native window yet.
    virtual void place();

private:
    QLabel *title_ = nullptr;
    QWidget *body_ = nullptr;
    QWidget *buttons_ = nullptr;
    QPushButton *ok_ = nullptr;
    QPushButton *cancel_ = nullptr;
    QPushButton *help_ = nullptr;
    int helpContext_ = 0;
    QPoint dragFrom_;
    TextCheck textCheck_;
};

} // namespace tavro
