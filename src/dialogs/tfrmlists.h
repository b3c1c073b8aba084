#pragma once
// The lists generator: an ordered or unordered list with a numbering or bullet style, up to
// 300 items typed into a grid, inserted at the caret through the insertion primitives.
#include "dialogs/generatordialog.h"
#include "dialogs/logic/lists.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QTableWidget;

namespace tavro {

class InsertionController;

class TfrmLists : public GeneratorDialog {
    Q_OBJECT
public:
    TfrmLists(InsertionController &insertion, QWidget *parent = nullptr);
    // Creates the dialog, shows it modally and destroys it.
    static void run(InsertionController &insertion, QWidget *parent);

    ListOptions options() const;
    void btnOKClick();
    void btnResetClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void cbTolChange();
    void Memo1Change();
    void chkCIClick();
    void setRows(int rows);

    InsertionController &insertion_;
    QComboBox *cbTol_ = nullptr;
    QLineEdit *memo1_ = nullptr;
    QComboBox *cbSoli_ = nullptr;
    QTableWidget *grid_ = nullptr;
    QCheckBox *chkSline_ = nullptr;
    QCheckBox *chkCI_ = nullptr;
    QComboBox *cbCI_ = nullptr;
    QLineEdit *edtCI_ = nullptr;
    QLabel *lblCurr_ = nullptr;
    QLabel *lblTot_ = nullptr;
};

} // namespace tavro
