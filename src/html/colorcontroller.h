#pragma once
// Colours: the colour menu `mnpClrs` shared by the HTML bar's colour button (insert target) and
// the main toolbar's background button (background target), "Other..." with the colour
// dialog, the Default and System colour pairs, the "Code" option, the 216-colour palette and
// the table-size diagram of the table button.
#include "document/context.h"
#include "html/logic/colors.h"

#include <QObject>

class QAction;
class QMenu;
class QToolButton;

namespace tavro {

class DocumentController;
class HtmlBarController;
class InsertionController;

class ColorController : public QObject {
    Q_OBJECT
public:
    ColorController(const Context &ctx, DocumentController &document, InsertionController &insertion,
                    HtmlBarController &htmlBar, QObject *parent = nullptr);
    // Fills the colour menu; its check items exist before the settings are read.
    void build();
    void wire();

    ColorTarget target() const { return target_; }
    void setTarget(ColorTarget t) { target_ = t; }

    void mnpClrsPopup();
    void ColorClick(int index);
    void NoneClick();
    void Recommended1Click();
    void mnpSysColClick();
    void mnu216Click();
    void bthTblClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool codes() const;
    bool insertAllowed() const;
    QAction *item(const char *name) const;
    // After the background changed: the plain colours follow, the System check mirrors it.
    void backgroundChanged();
    void insertPlain(const std::string &text);

    Context c_;
    DocumentController &document_;
    InsertionController &insertion_;
    HtmlBarController &htmlBar_;
    QMenu *menu_ = nullptr;
    QToolButton *setColorButton_ = nullptr;
    ColorTarget target_ = ColorTarget::Insert;
};

} // namespace tavro
