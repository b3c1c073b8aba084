/*
 * Builds the form generator dialog and reads its rows into a FormOptions. A main panel holds name,
 * action, method, enctype and two event rows; a second panel holds class, style, title and target.
 * In each row a check box switches its field through bindSwitchedFields. Starting ticks and event
 * choices come from a default FormOptions, and each panel has its own Enable All box. The two
 * event lists are reconciled by cbEvntsChange, and ask shows the dialog modally and returns
 * options() on OK.
 */
#include "dialogs/tfrmform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

namespace tavro {

namespace {

// A box without a tab stop gets Qt::ClickFocus, so Tab skips it; only name, the two Enable All
// boxes and the vertical box keep tab focus.
QCheckBox *box(const char *name, const char *caption, bool tabStop, QWidget *parent)
{
    auto *b = new QCheckBox(QString::fromLatin1(caption), parent);
    b->setObjectName(QString::fromLatin1(name));
    if (!tabStop)
        b->setFocusPolicy(Qt::ClickFocus);
    return b;
}

// Creates a widget of the given type on parent and names it; used for the line edits and the lists
// alike.
template <class Field> Field *field(const char *name, QWidget *parent)
{
    auto *f = new Field(parent);
    f->setObjectName(QString::fromLatin1(name));
    return f;
}

QComboBox *list(const char *name, bool editable, QWidget *parent)
{
    auto *c = field<QComboBox>(name, parent);
    c->setEditable(editable);
    // A typed value is the attribute's value, not a new item of the list.
    c->setInsertPolicy(QComboBox::NoInsert);
    return c;
}

QFrame *bevel(const char *name, QWidget *parent)
{
    auto *f = new QFrame(parent);
    f->setObjectName(QString::fromLatin1(name));
    f->setFrameStyle(QFrame::Panel | QFrame::Raised);
    return f;
}

} // namespace

TfrmForm::TfrmForm(TextBytes bytes, QWidget *parent)
    : GeneratorDialog(QString::fromLatin1(kFormTitle), kFormHelpContext, parent), bytes_(std::move(bytes))
{
    setObjectName(QStringLiteral("frmForm"));
    auto *outer = new QVBoxLayout(body());
    outer->setSpacing(10);

    QFrame *main = bevel("Bevel1", body());
    main->setMinimumHeight(151);
    auto *g = new QGridLayout(main);
    g->setColumnStretch(2, 1);
    chkName_ = box("chkName", "name", true, main);
    edtName_ = field<QLineEdit>("edtName", main);
    chkAction_ = box("chkAction", "action", false, main);
    edtAction_ = field<QLineEdit>("edtAction", main);
    chkMethod_ = box("chkMethod", "method", false, main);
    cbMethod_ = list("cbMethod", true, main);
    for (const char *m : kFormMethods)
        cbMethod_->addItem(QString::fromLatin1(m));
    chkEnctype_ = box("chkEnctype", "enctype", false, main);
    edtEnctype_ = field<QLineEdit>("edtEnctype", main);
    // The enctype edit starts with the URL-encoded form type, so options() carries that value
    // unless it is changed.
    edtEnctype_->setText(QStringLiteral("application/x-www-form-urlencoded"));
    chkEvnts_ = box("chkEvnts", "Event", false, main);
    cbEvnts_ = list("cbEvnts", false, main);
    edtEvnts_ = field<QLineEdit>("edtEvnts", main);
    chkEvnts2_ = box("chkEvnts2", "Event2", false, main);
    cbEvnts2_ = list("cbEvnts2", false, main);
    edtEvnts2_ = field<QLineEdit>("edtEvnts2", main);
    // Both event lists get the same items. Their starting choices come from the FormOptions
    // defaults, and cbEvntsChange reconciles them later through DistinctFormEvent.
    for (const char *e : kFormEvents) {
        cbEvnts_->addItem(QString::fromLatin1(e));
        cbEvnts2_->addItem(QString::fromLatin1(e));
    }
    cbEvnts_->setCurrentIndex(FormOptions{}.eventItem);
    cbEvnts2_->setCurrentIndex(FormOptions{}.event2Item);
    chkEnableAll_ = box("chkEnableAll", "Enable All", true, main);

    g->addWidget(chkName_, 0, 0);
    g->addWidget(edtName_, 0, 1, 1, 2);
    g->addWidget(chkAction_, 1, 0);
    g->addWidget(edtAction_, 1, 1, 1, 2);
    g->addWidget(chkMethod_, 2, 0);
    g->addWidget(cbMethod_, 2, 1, 1, 2);
    g->addWidget(chkEnctype_, 3, 0);
    g->addWidget(edtEnctype_, 3, 1, 1, 2);
    g->addWidget(chkEvnts_, 4, 0);
    g->addWidget(cbEvnts_, 4, 1);
    g->addWidget(edtEvnts_, 4, 2);
    g->addWidget(chkEvnts2_, 5, 0);
    g->addWidget(cbEvnts2_, 5, 1);
    g->addWidget(edtEvnts2_, 5, 2);
    g->addWidget(chkEnableAll_, 6, 2, Qt::AlignRight);
    outer->addWidget(main);

    QFrame *extra = bevel("Bevel2", body());
    extra->setMinimumHeight(100);
    auto *g2 = new QGridLayout(extra);
    g2->setColumnStretch(1, 1);
    chkClass_ = box("chkClass", "class", false, extra);
    edtClass_ = field<QLineEdit>("edtClass", extra);
    chkStyle_ = box("chkStyle", "style", false, extra);
    edtStyle_ = field<QLineEdit>("edtStyle", extra);
    chkTitle_ = box("chkTitle", "title", false, extra);
    edtTitle_ = field<QLineEdit>("edtTitle", extra);
    chkTarget_ = box("chkTarget", "target", false, extra);
    cbTarget_ = list("cbTarget", true, extra);
    for (const char *t : kTargetItems)
        cbTarget_->addItem(QString::fromLatin1(t));
    chkEnableAll2_ = box("chkEnableAll2", "Enable All", true, extra);
    const std::pair<QCheckBox *, QWidget *> rows2[] = {
        {chkClass_, edtClass_}, {chkStyle_, edtStyle_}, {chkTitle_, edtTitle_}, {chkTarget_, cbTarget_}};
    int r = 0;
    // Rows 0 to 3 take the class, style, title and target pairs in order, and r ends at 4, the row
    // of the second Enable All box.
    for (auto [b, f] : rows2) {
        g2->addWidget(b, r, 0);
        g2->addWidget(f, r++, 1);
    }
    g2->addWidget(chkEnableAll2_, r, 1, Qt::AlignRight);
    outer->addWidget(extra);

    chkOneline_ = box("chkOneline", kFormVerticalCaption, true, body());
    outer->addWidget(chkOneline_);
    outer->addStretch(1);

    // Each box is bound to the fields in its braces; the event rows pass both their list and their
    // script edit.
    bindSwitchedFields(chkName_, {edtName_}, edtName_);
    bindSwitchedFields(chkAction_, {edtAction_}, edtAction_);
    bindSwitchedFields(chkMethod_, {cbMethod_}, cbMethod_);
    bindSwitchedFields(chkEnctype_, {edtEnctype_}, edtEnctype_);
    bindSwitchedFields(chkEvnts_, {cbEvnts_, edtEvnts_}, edtEvnts_);
    bindSwitchedFields(chkEvnts2_, {cbEvnts2_, edtEvnts2_}, edtEvnts2_);
    bindSwitchedFields(chkClass_, {edtClass_}, edtClass_);
    bindSwitchedFields(chkStyle_, {edtStyle_}, edtStyle_);
    bindSwitchedFields(chkTitle_, {edtTitle_}, edtTitle_);
    bindSwitchedFields(chkTarget_, {cbTarget_}, cbTarget_);

    // Only name, method and the two event rows take their starting tick from the defaults; action,
    // enctype and the whole second panel start unticked.
    const FormOptions defaults;
    chkName_->setChecked(defaults.name);
    chkMethod_->setChecked(defaults.method);
    chkEvnts_->setChecked(defaults.event);
    chkEvnts2_->setChecked(defaults.event2);

    connect(chkEnableAll_, &QCheckBox::toggled, this, &TfrmForm::chkEnableAllClick);
    connect(chkEnableAll2_, &QCheckBox::toggled, this, &TfrmForm::chkEnableAll2Click);
    // activated fires only on a user's choice, not on setCurrentIndex, so the index that
    // cbEvntsChange sets does not trigger it again. Each lambda passes its own list first and the
    // other list second.
    connect(cbEvnts_, &QComboBox::activated, this, [this] { cbEvntsChange(cbEvnts_, cbEvnts2_, edtEvnts_); });
    connect(cbEvnts2_, &QComboBox::activated, this, [this] { cbEvntsChange(cbEvnts2_, cbEvnts_, edtEvnts2_); });
    connect(okButton(), &QPushButton::clicked, this, &QDialog::accept);
    // A starting width of 420 with the layout's preferred height.
    resize(420, sizeHint().height());
}

std::optional<FormOptions> TfrmForm::ask(QWidget *parent, TextBytes bytes, const TextCheck &check)
{
    TfrmForm dialog(std::move(bytes), parent);
    dialog.setTextCheck(check);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.options();
}

void TfrmForm::showEvent(QShowEvent *event)
{
    GeneratorDialog::showEvent(event);
    edtName_->setFocus();
}

// Sets all six rows of the main panel to the Enable All state, so clearing it also unticks name,
// method and the event rows that start ticked.
void TfrmForm::chkEnableAllClick()
{
    const bool on = chkEnableAll_->isChecked();
    for (QCheckBox *b : {chkAction_, chkMethod_, chkEnctype_, chkEvnts_, chkEvnts2_, chkName_})
        b->setChecked(on);
}

// Does the same for the four rows of the second panel.
void TfrmForm::chkEnableAll2Click()
{
    const bool on = chkEnableAll2_->isChecked();
    for (QCheckBox *b : {chkClass_, chkStyle_, chkTitle_, chkTarget_})
        b->setChecked(on);
}

// The changed list's index is replaced by what DistinctFormEvent returns for it and the other
// list's index. Focus then moves to the script edit, but only if that edit is enabled.
void TfrmForm::cbEvntsChange(QComboBox *changed, QComboBox *other, QLineEdit *script)
{
    changed->setCurrentIndex(DistinctFormEvent(changed->currentIndex(), other->currentIndex()));
    if (script->isEnabled())
        script->setFocus();
}

FormOptions TfrmForm::options() const
{
    // Every text is passed through bytes_ and stored whether or not its box is ticked; the boolean
    // beside it holds the tick, and vertical holds the one-line box.
    FormOptions o;
    o.name = chkName_->isChecked();
    o.nameText = bytes_(edtName_->text());
    o.action = chkAction_->isChecked();
    o.actionText = bytes_(edtAction_->text());
    o.method = chkMethod_->isChecked();
    o.methodText = bytes_(cbMethod_->currentText());
    o.enctype = chkEnctype_->isChecked();
    o.enctypeText = bytes_(edtEnctype_->text());
    o.event = chkEvnts_->isChecked();
    o.eventItem = cbEvnts_->currentIndex();
    o.eventScript = bytes_(edtEvnts_->text());
    o.event2 = chkEvnts2_->isChecked();
    o.event2Item = cbEvnts2_->currentIndex();
    o.event2Script = bytes_(edtEvnts2_->text());
    o.classAttr = chkClass_->isChecked();
    o.classText = bytes_(edtClass_->text());
    o.style = chkStyle_->isChecked();
    o.styleText = bytes_(edtStyle_->text());
    o.title = chkTitle_->isChecked();
    o.titleText = bytes_(edtTitle_->text());
    o.target = chkTarget_->isChecked();
    o.targetText = bytes_(cbTarget_->currentText());
    o.vertical = chkOneline_->isChecked();
    return o;
}

} // namespace tavro
