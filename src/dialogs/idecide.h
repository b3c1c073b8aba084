#pragma once
// The count prompt: one whole number from 0 to 1000, asked before a list or selection box.
#include <QDialog>

class QLabel;
class QLineEdit;

namespace tavro {

class TfrmIdecide : public QDialog {
    Q_OBJECT
public:
    explicit TfrmIdecide(QWidget *parent = nullptr);
    QLabel *label() const { return label_; }
    QLineEdit *edtValue() const { return edit_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void edtValueChange();
    void btnOKClick();
    void btnCancelClick();

    QLabel *label_ = nullptr;
    QLineEdit *edit_ = nullptr;
};

// Asks with the caller's label: the count, 0 when cancelled (Cancel, Esc, the close button).
int AskCount(QWidget *parent, const QString &label);

} // namespace tavro
