#pragma once
// The lists generator: an ordered or unordered list with a numbering or bullet style, up to
// 300 items typed into a grid; the generator controller inserts what it builds.
#include "dialogs/generatordialog.h"
#include "dialogs/logic/lists.h"

#include <optional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QTableWidget;

namespace tavro {

class TfrmLists : public GeneratorDialog {
    Q_OBJECT
public:
    explicit TfrmLists(QWidget *parent = nullptr);
    // Shows a fresh dialog modally; the options on OK, nothing on Cancel.
    static std::optional<ListOptions> ask(QWidget *parent, const TextCheck &check = {});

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
