#pragma once
// Find, Find Again, Replace and Replace All, with the two modeless dialogs, the search text
// memory, the toolbar's right-button shortcuts and the Find Again hint.
#include "document/context.h"
#include "editing/logic/findreplace.h"

#include <optional>
#include <string_view>

#include <QDialog>
#include <QObject>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace tavro {

class Regex;

// The find dialog, or with a replace field and its buttons the replace dialog.
class FindReplaceDialog : public QDialog {
    Q_OBJECT
public:
    FindReplaceDialog(bool replace, QWidget *parent);
    QString findText() const;
    void setFindText(const QString &text);
    QString replaceText() const;
    void setReplaceText(const QString &text);
    FindOptions options() const;
    void setOptions(const FindOptions &options);
    void focusFindText();

signals:
    void findRequested();
    void replaceRequested(bool all);

private:
    QLineEdit *find_ = nullptr;
    QLineEdit *replace_ = nullptr;
    QCheckBox *wholeWord_ = nullptr;
    QCheckBox *matchCase_ = nullptr;
    QCheckBox *regex_ = nullptr;
    QCheckBox *wrapAround_ = nullptr;
};

class FindController : public QObject {
    Q_OBJECT
public:
    explicit FindController(const Context &ctx, QObject *parent = nullptr);
    void wire();

    FindReplaceDialog &findDialog() { return *find_; }
    FindReplaceDialog &replaceDialog() { return *replace_; }

    void Find1Click();
    void Replace1Click();
    void mnuFindAgainClick();
    // A find request of either dialog.
    void Find(FindReplaceDialog &from);
    // A replace request of the replace dialog.
    void Replace(bool all);
    // The right mouse button on btnFind, btnFagain or btnReplace.
    void btnFagainMouseDown(const QString &buttonName);
    void btnFagainMouseMove();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void place(FindReplaceDialog &dialog);
    QString prefill() const;
    void afterReplace();
    // Find with the pattern compiled once for the command (regular-expression mode); false when
    // the pattern could not be searched (reported). An empty match at the caret is skipped (Find
    // Again moves on from one) unless it counts, as for Replace All's first search.
    bool findWith(FindReplaceDialog &from, Regex *re, bool emptyAtCaretCounts = false);
    // Where Replace All starts: the top with the scope option or Wrap around, else the selection.
    std::size_t replaceAllFrom() const;
    void replaceRegex(bool all, const std::string &replacement);
    // Puts a Replace All's result into the editor as one undo step.
    void applyReplaceAll(std::string_view text, const ReplaceAllResult &result);
    // Closes the dialog, says how many, caret to the start.
    void replaceAllDone(std::size_t count);
    bool documentIsUtf8() const;

    Context c_;
    FindReplaceDialog *find_ = nullptr;
    FindReplaceDialog *replace_ = nullptr;
    bool searched_ = false;
};

} // namespace tavro
