#pragma once
// The clip item editor: edits, adds, inserts and removes the clips of the shown group, right
// in the window's collection, keeping the window's clip list and selection in step.
#include <QDialog>

#include <string>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace tavro {

class ClipTextController;
class TmyR;

// The clip item editor's page in the help (a number of our own: no other window uses it).
inline constexpr int kEditItemHelpContext = 135;

class TfrmEditItem : public QDialog {
    Q_OBJECT
public:
    enum class Mode { Modify, Add, Insert };
    // Body "$" refusal, shown when a body would not survive the item file.
    static constexpr const char *kDollarCaption = "Edit Items - Tavro";
    static constexpr const char *kDollarText =
        "The body cannot hold a \"$\": the clip file ends a body at that character.\n"
        "Write it as the character reference &#36; instead.";

    TfrmEditItem(ClipTextController &clips, TmyR &editor, QWidget *parent = nullptr);
    // Window caption and the captions of the OK and apply buttons; the handlers go by them.
    void setMode(Mode mode);

    QLineEdit *edtTitle = nullptr;
    QPlainTextEdit *memBody = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *lblIndex = nullptr;
    QCheckBox *chkWrap = nullptr;
    QGroupBox *rgCase = nullptr;
    QButtonGroup *rgCaseButtons = nullptr;
    QComboBox *cbGroup = nullptr;
    QListWidget *lbxTitles = nullptr;
    QPushButton *btnOk = nullptr;
    QPushButton *btnCancel = nullptr;
    QPushButton *btnChange = nullptr;
    QPushButton *btnRemove = nullptr;
    QPushButton *btnHelp = nullptr;

    void FormShow();
    void edtTitleChange();
    void memBodyChange();
    void chkWrapClick();
    void rgCaseClick(int choice);
    void cbGroupChange();
    void lbxTitlesClick();
    void lbxTitlesDblClick();
    void btnOkClick();
    void btnChangeClick();
    void btnRemoveClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool modifyMode() const;
    bool addMode() const;
    bool insertMode() const;
    bool faces() const;
    // The title and the body as the collection stores them (body lines end in CR LF).
    std::string title() const;
    std::string body() const;
    void setBody(const std::string &stored);
    bool titleListed() const;
    // False, with the message shown, when the body holds a "$".
    bool bodyFits();
    void enableBody(bool on);
    void clearEdits();
    void setButtons(bool on);
    void selectTitle(int row);

    ClipTextController &clips_;
    TmyR &editor_;
    bool shown_ = false;
};

} // namespace tavro
