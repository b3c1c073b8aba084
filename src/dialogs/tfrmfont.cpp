/*
 * Builds the font generator dialog and turns its controls into a FontOptions. The constructor lays
 * out two raised panels and fills the face, size, event, class, direction and language lists. It
 * wires the face, size, colour and style controls to applySample, which restyles the sample label.
 * Styles that the selected text already carries are ticked and disabled, and options() leaves
 * those out. ask runs a stack dialog modally and returns options() only when it is accepted.
 */
#include "dialogs/tfrmfont.h"

#include "core/qtstrings.h"
#include "core/logic/fontfamilies.h"
#include "dialogs/colorlistbox.h"
#include "platform/desktop.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tavro {

namespace {

// An editable list with NoInsert keeps typed text as the current value without adding it as a new
// item of the list.
QComboBox *makeList(const QString &name, bool editable, QWidget *parent)
{
    auto *c = new QComboBox(parent);
    c->setObjectName(name);
    c->setEditable(editable);
    c->setInsertPolicy(QComboBox::NoInsert);
    return c;
}

// The placeholder item of an event or class list reads on the button face.
void facePlaceholder(QComboBox *list)
{
    list->setItemData(0, systemColor(15), Qt::BackgroundRole);
}

QFrame *bevel(QWidget *parent)
{
    auto *f = new QFrame(parent);
    f->setFrameStyle(QFrame::Panel | QFrame::Raised);
    return f;
}

} // namespace

TfrmFont::TfrmFont(const std::string &selection, TextBytes bytes, QWidget *parent)
    : GeneratorDialog(q(kFontTitle), kFontHelpContext, parent), bytes_(std::move(bytes))
{
    setObjectName(QStringLiteral("frmFont"));
    auto *outer = new QVBoxLayout(body());

    // The first bevel: face, size and colour beside the sample.
    QFrame *first = bevel(body());
    auto *g1 = new QGridLayout(first);
    // The check boxes are made on body() and are moved into this panel further down, once all
    // three exist.
    chkFace_ = box("Face", QStringLiteral("chkFace"), false);
    cbFace_ = makeList(QStringLiteral("cbFace"), true, first);
    // Installed families pass through FamilyNames before they are sorted without regard to case
    // and listed.
    std::vector<std::string> listed;
    for (const QString &f : QFontDatabase::families())
        listed.push_back(f.toStdString());
    QStringList faces;
    for (const std::string &f : FamilyNames(listed))
        faces << QString::fromStdString(f);
    faces.sort(Qt::CaseInsensitive);
    cbFace_->addItems(faces);
    // If Arial is not among the listed faces, findText gives -1 and no item is selected, but the
    // edit text set next still shows Arial, so the sample and options() start from that face
    // either way.
    cbFace_->setCurrentIndex(cbFace_->findText(QStringLiteral("Arial")));
    cbFace_->setEditText(QStringLiteral("Arial"));
    chkSize_ = box("Size", QStringLiteral("chkSize"), false);
    cbSize_ = makeList(QStringLiteral("cbSize"), false, first);
    for (const char *s : kFontSizes)
        cbSize_->addItem(q(s));
    // The second entry of the size list is the starting size.
    cbSize_->setCurrentIndex(1);
    chkColor_ = box("Color", QStringLiteral("chkColor"), false);
    cbColor_ = new ColorListBox(first);
    cbColor_->setObjectName(QStringLiteral("cbColor"));
    cbColor_->setDisabledText(QStringLiteral("Disabled"));
    for (QCheckBox *b : {chkFace_, chkSize_, chkColor_})
        b->setParent(first);
    g1->addWidget(chkFace_, 0, 0);
    g1->addWidget(cbFace_, 0, 1);
    g1->addWidget(chkSize_, 1, 0);
    g1->addWidget(cbSize_, 1, 1);
    g1->addWidget(chkColor_, 2, 0);
    g1->addWidget(cbColor_, 2, 1);
    // The sample text that applySample restyles; Label2 is shown only while the chosen size is
    // relative.
    Label1_ = new QLabel(QStringLiteral("A a"), first);
    Label1_->setObjectName(QStringLiteral("Label1"));
    Label1_->setAlignment(Qt::AlignCenter);
    Label1_->setMinimumSize(150, 70);
    Label2_ = new QLabel(q(kRelativeSizeNote), first);
    Label2_->setObjectName(QStringLiteral("Label2"));
    Label2_->hide();
    g1->addWidget(Label1_, 0, 2, 3, 1);
    g1->addWidget(Label2_, 3, 2);
    g1->setColumnStretch(1, 1);
    outer->addWidget(first);

    // The second bevel: events, class, dir, lang, title and the styles.
    QFrame *second = bevel(body());
    auto *g2 = new QGridLayout(second);
    cbEvents_ = makeList(QStringLiteral("cbEvents"), false, second);
    for (const char *e : kFontEvents)
        cbEvents_->addItem(q(e));
    facePlaceholder(cbEvents_);
    edtEvents_ = new QLineEdit(second);
    edtEvents_->setObjectName(QStringLiteral("edtEvents"));
    cbIcs_ = makeList(QStringLiteral("cbIcs"), false, second);
    for (const char *e : kFontIcsItems)
        cbIcs_->addItem(q(e));
    facePlaceholder(cbIcs_);
    edtIcs_ = new QLineEdit(second);
    edtIcs_->setObjectName(QStringLiteral("edtIcs"));
    for (QLineEdit *e : {edtEvents_, edtIcs_}) {
        greyWhenDisabled(e);
        e->setEnabled(false);
    }
    // Each edit follows its list: it is enabled for any index above 0 and disabled on the
    // placeholder item, and text typed into it stays while it is disabled.
    connect(cbEvents_, &QComboBox::currentIndexChanged, edtEvents_, [this](int i) { edtEvents_->setEnabled(i > 0); });
    connect(cbIcs_, &QComboBox::currentIndexChanged, edtIcs_, [this](int i) { edtIcs_->setEnabled(i > 0); });
    g2->addWidget(cbEvents_, 0, 0);
    g2->addWidget(edtEvents_, 0, 1);
    g2->addWidget(cbIcs_, 1, 0);
    g2->addWidget(edtIcs_, 1, 1);

    chkDir_ = box("dir", QStringLiteral("chkDir"), false);
    cbDir_ = makeList(QStringLiteral("cbDir"), true, second);
    chkLang_ = box("lang", QStringLiteral("chkLang"), false);
    cbLang_ = makeList(QStringLiteral("cbLang"), true, second);
    chkTitle_ = box("title", QStringLiteral("chkTitle"), false);
    edtTitle_ = new QLineEdit(second);
    edtTitle_->setObjectName(QStringLiteral("edtTitle"));
    for (QCheckBox *b : {chkDir_, chkLang_, chkTitle_})
        b->setParent(second);
    g2->addWidget(chkDir_, 2, 0);
    g2->addWidget(cbDir_, 2, 1);
    g2->addWidget(chkLang_, 3, 0);
    g2->addWidget(cbLang_, 3, 1);
    g2->addWidget(chkTitle_, 4, 0);
    g2->addWidget(edtTitle_, 4, 1);
    bindSwitchedFields(chkDir_, {cbDir_}, cbDir_);
    bindSwitchedFields(chkLang_, {cbLang_}, cbLang_);
    bindSwitchedFields(chkTitle_, {edtTitle_}, edtTitle_);

    // The style boxes keep tab focus, unlike the attribute boxes made with tabStop false, which
    // take focus only by click.
    chkBold_ = box("Bold", QStringLiteral("chkBold"), true);
    setHint(chkBold_, QStringLiteral("Renders bold style : B element|"));
    chkItalic_ = box("Italic", QStringLiteral("chkItalic"), true);
    setHint(chkItalic_, QStringLiteral("Renders italicized type : I element|"));
    chkUnderline_ = box("Underline", QStringLiteral("chkUnderline"), true);
    setHint(chkUnderline_, QStringLiteral("Renders Underline : U element|"));
    auto *styles = new QHBoxLayout;
    for (QCheckBox *b : {chkBold_, chkItalic_, chkUnderline_}) {
        b->setParent(second);
        styles->addWidget(b);
        // Each style toggle restyles the sample at once.
        connect(b, &QCheckBox::toggled, this, &TfrmFont::applySample);
    }
    styles->addStretch(1);
    g2->addLayout(styles, 5, 0, 1, 2);
    g2->setColumnStretch(1, 1);
    outer->addWidget(second);

    chkOne_ = box("Arrange attributes in the vertical", QStringLiteral("chkOne"), true);
    chkEnableAll_ = box("Enable All", QStringLiteral("chkEnableAll"), true);
    auto *options = new QHBoxLayout;
    options->addWidget(chkOne_);
    options->addWidget(chkEnableAll_);
    options->addStretch(1);
    outer->addLayout(options);
    placeButtonsAfter(chkEnableAll_);

    // Languages and directions are filled as the dialog is laid out for showing.
    for (const char *d : kFontDirItems)
        cbDir_->addItem(q(d));
    const LanguageList langs = loadLanguageList();
    for (const std::string &code : langs.items)
        cbLang_->addItem(QString::fromStdString(code));
    cbLang_->setCurrentIndex(langs.selected);

    greyWhenDisabled(cbFace_);
    greyWhenDisabled(cbSize_);
    // Face and size are ticked before their toggled handlers are connected below, so no handler
    // runs here; the applySample call at the end draws the first sample.
    chkFace_->setChecked(true);
    chkSize_->setChecked(true);
    // Colour starts unticked, so its list starts disabled to match.
    cbColor_->setEnabled(false);
    connect(chkFace_, &QCheckBox::toggled, this, [this](bool on) {
        cbFace_->setEnabled(on);
        applySample();
    });
    connect(chkSize_, &QCheckBox::toggled, this, [this](bool on) {
        cbSize_->setEnabled(on);
        applySample();
    });
    connect(chkColor_, &QCheckBox::toggled, this, [this](bool on) {
        cbColor_->setEnabled(on);
        // Ticking colour moves focus into the colour list so a colour can be picked straight away.
        if (on)
            cbColor_->setFocus();
        applySample();
    });
    connect(cbFace_, &QComboBox::currentTextChanged, this, &TfrmFont::applySample);
    connect(cbSize_, &QComboBox::currentIndexChanged, this, &TfrmFont::applySample);
    connect(cbColor_, &ColorListBox::chosen, this, &TfrmFont::applySample);
    connect(chkEnableAll_, &QCheckBox::toggled, this, &TfrmFont::chkEnableAllClick);
    // OK only accepts; the controls are read by options() after exec returns.
    connect(okButton(), &QPushButton::clicked, this, &QDialog::accept);

    // StylesInSelection reports which of bold, italic and underline the selected text carries.
    // Each one found is ticked and locked, and options() then treats that disabled box as
    // unticked. An empty selection skips the check and leaves all three boxes free.
    if (!selection.empty()) {
        const SelectionStyles s = StylesInSelection(selection);
        const std::pair<QCheckBox *, bool> carried[] = {{chkBold_, s.bold}, {chkItalic_, s.italic},
                                                        {chkUnderline_, s.underline}};
        for (const auto &[b, on] : carried)
            if (on) {
                b->setChecked(true);
                b->setEnabled(false);
            }
    }
    applySample();
    // The dialog is sized to its laid-out contents.
    resize(sizeHint());
}

// With tabStop false the box gets Qt::ClickFocus, so the Tab key passes over it; it is created on
// body() and callers reparent it.
QCheckBox *TfrmFont::box(const char *caption, const QString &name, bool tabStop)
{
    auto *b = new QCheckBox(q(caption), body());
    b->setObjectName(name);
    if (!tabStop)
        b->setFocusPolicy(Qt::ClickFocus);
    return b;
}

std::optional<FontOptions> TfrmFont::ask(QWidget *parent, const std::string &selection, TextBytes bytes, const TextCheck &check)
{
    // The text check is handed over before exec. options() is read while the dialog still exists,
    // before it goes out of scope at return.
    TfrmFont dialog(selection, std::move(bytes), parent);
    dialog.setTextCheck(check);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.options();
}

void TfrmFont::showEvent(QShowEvent *event)
{
    GeneratorDialog::showEvent(event);
    // After the base handling, focus goes to the face list each time the dialog is shown.
    cbFace_->setFocus();
}

// An unticked face falls back to Arial. FontSampleSize turns the size tick and size text into a
// point size and a flag that shows or hides the relative-size note.
void TfrmFont::applySample()
{
    QFont f(chkFace_->isChecked() ? cbFace_->currentText() : QStringLiteral("Arial"));
    const SampleSize size = FontSampleSize(chkSize_->isChecked(), cbSize_->currentText().toStdString());
    f.setPointSize(size.points);
    Label2_->setVisible(size.relative);
    f.setBold(chkBold_->isChecked());
    f.setItalic(chkItalic_->isChecked());
    f.setUnderline(chkUnderline_->isChecked());
    Label1_->setFont(f);

    // Black is used when colour is unticked, when the list is on its none item, or when the custom
    // item has no custom code. Otherwise the colour comes from the custom code or from the listed
    // swatch's background.
    QColor color = Qt::black;
    const ColorChoice c = cbColor_->choice();
    if (chkColor_->isChecked()) {
        if (c.item == kColorListCustom)
            color = c.custom ? colorFromCode(*c.custom) : QColor(Qt::black);
        else if (c.item != kColorListNone)
            color = colorFromCode(ColorListSwatch(c.item).background);
    }
    QPalette pal = Label1_->palette();
    pal.setColor(QPalette::WindowText, color);
    Label1_->setPalette(pal);
}

// Enable All ticks or clears direction, language and title, and moves the events and class lists
// to their first real item (1) or back to the placeholder (0). Through the index handlers this
// also enables or disables their edits. Face, size, colour and the styles are left as they are.
void TfrmFont::chkEnableAllClick(bool on)
{
    for (QCheckBox *b : {chkDir_, chkLang_, chkTitle_})
        b->setChecked(on);
    cbEvents_->setCurrentIndex(on ? 1 : 0);
    cbIcs_->setCurrentIndex(on ? 1 : 0);
}

FontOptions TfrmFont::options() const
{
    // Each text is copied whether or not its box is ticked, and the flag beside it records the
    // tick. Text goes through bytes_, except the size, which is converted with toStdString.
    FontOptions o;
    o.face = chkFace_->isChecked();
    o.faceText = bytes_(cbFace_->currentText());
    o.size = chkSize_->isChecked();
    o.sizeText = cbSize_->currentText().toStdString();
    o.color = chkColor_->isChecked();
    o.colorChoice = cbColor_->choice();
    o.eventItem = cbEvents_->currentIndex();
    o.eventScript = bytes_(edtEvents_->text());
    o.icsItem = cbIcs_->currentIndex();
    o.icsValue = bytes_(edtIcs_->text());
    o.dir = chkDir_->isChecked();
    o.dirText = bytes_(cbDir_->currentText());
    o.lang = chkLang_->isChecked();
    o.langText = bytes_(cbLang_->currentText());
    o.title = chkTitle_->isChecked();
    o.titleText = bytes_(edtTitle_->text());
    // A box the selection already answers for adds no tag.
    o.bold = chkBold_->isChecked() && chkBold_->isEnabled();
    o.italic = chkItalic_->isChecked() && chkItalic_->isEnabled();
    o.underline = chkUnderline_->isChecked() && chkUnderline_->isEnabled();
    o.vertical = chkOne_->isChecked();
    return o;
}

} // namespace tavro
