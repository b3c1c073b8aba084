#pragma once
// The frameset generator: one of eight arrangements of up to four frames, each frame's
// attributes on its own page, the frameset's attributes and "Complete Document"; the generator
// controller adds the page head's facts and inserts what is built.
#include "dialogs/generatordialog.h"
#include "dialogs/logic/frameset.h"

#include <QFrame>

#include <array>
#include <optional>
#include <string>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QTabWidget;

namespace tavro {

// The chosen arrangement drawn as white rectangles, the frame whose page is shown in blue;
// clicking a rectangle asks for that frame's page.
class FramePreview : public QFrame {
    Q_OBJECT
public:
    explicit FramePreview(QWidget *parent = nullptr);
    void setArrangement(int arrangement);
    void setCurrent(int frame);
    int current() const { return current_; }
    // Frame k's rectangle within area, in the order of the frame lines.
    static std::vector<QRect> frameRects(int arrangement, const QRect &area);
    std::vector<QRect> frameRects() const;

signals:
    void frameClicked(int frame);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    int frameAt(const QPoint &pos) const;
    int arrangement_ = 0;
    int current_ = 0;
};

class TfrmFrame : public GeneratorDialog {
    Q_OBJECT
public:
    // documentName: where picked source files are made relative to.
    explicit TfrmFrame(const std::string &documentName, QWidget *parent = nullptr);
    // Shows a fresh dialog modally; the options on OK (without spec and author), nothing on Cancel.
    static std::optional<FramesetOptions> ask(QWidget *parent, const std::string &documentName, const TextCheck &check = {});

    FramesetOptions options() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    struct Page {
        QLineEdit *name = nullptr;
        QLineEdit *src = nullptr;
        QComboBox *scrolling = nullptr;
        QCheckBox *noresize = nullptr;
        QCheckBox *useClass = nullptr;
        QLineEdit *className = nullptr;
        QCheckBox *marginHeight = nullptr;
        QLineEdit *marginHeightText = nullptr;
        QCheckBox *marginWidth = nullptr;
        QLineEdit *marginWidthText = nullptr;
        QCheckBox *frameborder = nullptr;
        QLineEdit *frameborderText = nullptr;
    };
    QWidget *makePage(int k);
    void ListBox1Click();
    void PageControl1Change(int page);
    void btnSrcClick(int k);
    void edtFBChange(QLineEdit *edit);
    void cbCisChange(int item);

    std::string documentName_;
    std::array<Page, 4> pages_;
    QListWidget *ListBox1_ = nullptr;
    FramePreview *preview_ = nullptr;
    QTabWidget *PageControl1_ = nullptr;
    QCheckBox *chkNoborder_ = nullptr;
    QCheckBox *chkComplete_ = nullptr;
    QComboBox *cbCis_ = nullptr;
    QLineEdit *edtCis_ = nullptr;
    QCheckBox *chkLoad_ = nullptr;
    QLineEdit *edtLoad_ = nullptr;
    QCheckBox *chkUnload_ = nullptr;
    QLineEdit *edtUnload_ = nullptr;
};

} // namespace tavro
