#pragma once
// The new page generator: head information, a background image and the five body colours, seen
// in a simulated browser view; Build gives the page in an editable box whose text OK hands over.
#include "dialogs/dialogparts.h"
#include "dialogs/generatordialog.h"
#include "dialogs/logic/newpage.h"
#include "dialogs/pagepreview.h"
#include "dialogs/pageswatch.h"


#include <array>
#include <optional>
#include <string>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;

namespace tavro {

class TfrmCustomize : public GeneratorDialog {
    Q_OBJECT
public:
    TfrmCustomize(DocumentFacts doc, HtmlSpec spec, QWidget *parent = nullptr);
    // The result box's text in its "\r\n" form on OK (empty when the box was emptied), nothing on Cancel.
    static std::optional<std::string> ask(QWidget *parent, DocumentFacts doc, HtmlSpec spec, const TextCheck &check = {});

    NewPageOptions options(const TextBytes &conv) const;
    std::string result() const;
    PagePreview *preview() const { return preview_; }

    void btnBuildClick();
    void btnPreviewClick();
    void btnCopy2Click();
    void btnResetClick();
    void btnDefaultClick();
    void btnImgClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void place() override;

private:
    QCheckBox *row(const char *caption, const QString &name);
    void edtColorChange(int which);
    void swatchClick(int which);
    void setColorText(int which, const QString &hex);
    void loadBackground();

    DocumentFacts doc_;
    HtmlSpec spec_;
    QLineEdit *edtTitle_ = nullptr;
    QCheckBox *chkCtype_ = nullptr;
    QComboBox *cbCtype_ = nullptr;
    QCheckBox *chkAuthor_ = nullptr;
    QLineEdit *edtAuthor_ = nullptr;
    QCheckBox *chkKey_ = nullptr;
    QLineEdit *edtKey_ = nullptr;
    QCheckBox *chkDesc_ = nullptr;
    QLineEdit *edtDesc_ = nullptr;
    QCheckBox *chkBkimg_ = nullptr;
    QLineEdit *edtImg_ = nullptr;
    QPushButton *btnImg_ = nullptr;
    std::array<PageSwatch *, 5> swatches_{};
    std::array<QLineEdit *, 5> hex_{};
    std::array<QLabel *, 5> colorLabels_{};
    QStackedWidget *lower_ = nullptr;
    PagePreview *preview_ = nullptr;
    QPlainTextEdit *memResult_ = nullptr;
    QPushButton *btnBuild_ = nullptr;
    QPushButton *btnPreview_ = nullptr;
    QPushButton *btnCopy2_ = nullptr;
    QPushButton *btnReset_ = nullptr;
    QPushButton *btnDefault_ = nullptr;
};

} // namespace tavro
