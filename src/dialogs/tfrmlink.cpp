/*
 * Builds the link generator dialog in one of two modes fixed at construction. In build mode the
 * user sets protocol, address, description and ticked attribute rows, and Build writes BuildLink's
 * text into the preview; OK and Copy stay disabled by awaitBuild until a build, and OK returns the
 * preview text through crlfBytes. In wrap mode the preview, description, Build and Copy are
 * hidden, and result() builds only the opening part with BuildLinkStart from the current fields.
 * Reset, which the constructor also runs, restores every field, while the protocol, local-file,
 * lower-case and enable-all controls relabel, show, enable or tick other controls through their
 * handlers.
 */
#include "dialogs/tfrmlink.h"

#include "core/qtstrings.h"
#include "platform/prompter.h"
#include "platform/desktop.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace tavro {

namespace {

const QColor kSilver(192, 192, 192);
constexpr int kBuildHeight = 402;
constexpr int kWrapHeight = 260;

} // namespace

TfrmLink::TfrmLink(DocumentFacts doc, bool wrap, QWidget *parent)
    : GeneratorDialog(q(kLinkTitle), kLinkHelpContext, parent), doc_(std::move(doc)), wrap_(wrap)
{
    setObjectName(QStringLiteral("frmLink"));
    okButton()->setObjectName(QStringLiteral("btnOk"));
    cancelButton()->setText(QStringLiteral("C&ancel"));
    auto *g = new QGridLayout(body());
    // Columns 1 and 3 hold the fields of the two attribute columns and share the spare width.
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);

    cbProtocol_ = list(QStringLiteral("cbProtocol"), false);
    for (std::size_t i = 0; i < kLinkProtocols.size(); ++i)
        cbProtocol_->addItem(QString::fromStdString(ProtocolText(static_cast<int>(i), true)));
    // The protocol list is disabled while "local file" is ticked, so it is greyed then.
    greyWhenDisabled(cbProtocol_, kSilver);
    chkLower_ = new QCheckBox(QStringLiteral("Lower-cased Protocol"), body());
    chkLower_->setObjectName(QStringLiteral("chkLower"));
    chkFile_ = new QCheckBox(QStringLiteral("Local File ( Relative Path )"), body());
    chkFile_->setObjectName(QStringLiteral("chkFile"));
    auto *top = new QHBoxLayout;
    top->addWidget(cbProtocol_);
    top->addWidget(chkLower_);
    top->addWidget(chkFile_);
    top->addStretch(1);
    g->addLayout(top, 0, 0, 1, 4);

    lblUrl_ = new QLabel(QStringLiteral("Local File"), body());
    lblUrl_->setObjectName(QStringLiteral("lblUrl"));
    edtUrl_ = new QLineEdit(body());
    edtUrl_->setObjectName(QStringLiteral("edtUrl"));
    Button1_ = new QPushButton(QStringLiteral("..."), body());
    Button1_->setObjectName(QStringLiteral("Button1"));
    Button1_->setFixedWidth(30);
    setHint(Button1_, QStringLiteral("Click and select a file for the href source|"));
    auto *url = new QHBoxLayout;
    url->addWidget(edtUrl_, 1);
    url->addWidget(Button1_);
    g->addWidget(lblUrl_, 1, 0);
    g->addLayout(url, 1, 1, 1, 3);

    lblTxt_ = new QLabel(QStringLiteral("Description :"), body());
    lblTxt_->setObjectName(QStringLiteral("lblTxt"));
    edtTxt_ = new QLineEdit(body());
    edtTxt_->setObjectName(QStringLiteral("edtTxt"));
    g->addWidget(lblTxt_, 2, 0);
    g->addWidget(edtTxt_, 2, 1, 1, 3);

    cbTarget_ = list(QStringLiteral("cbTarget"), true);
    for (const char *t : {"_top", "_self", "_blank", "_parent"})
        cbTarget_->addItem(q(t));
    cbType_ = list(QStringLiteral("cbType"), true);
    for (const char *t : kLinkTypes)
        cbType_->addItem(q(t));
    cbRel_ = list(QStringLiteral("cbRel"), true);
    cbRev_ = list(QStringLiteral("cbRev"), true);
    for (const char *r : kLinkRelations) {
        cbRel_->addItem(q(r));
        cbRev_->addItem(q(r));
    }
    edtName_ = new QLineEdit(body());
    edtName_->setObjectName(QStringLiteral("edtName"));
    edtTitle_ = new QLineEdit(body());
    edtTitle_->setObjectName(QStringLiteral("edtTitle"));
    cbLang_ = list(QStringLiteral("cbLang"), true);
    // The loaded list is kept so Reset can go back to its selected language.
    languages_ = loadLanguageList();
    for (const std::string &code : languages_.items)
        cbLang_->addItem(QString::fromStdString(code));
    cbCharset_ = list(QStringLiteral("cbCharset"), true);
    for (const char *c : kCharsets)
        cbCharset_->addItem(q(c));
    edtOnclick_ = new QLineEdit(body());
    edtOnclick_->setObjectName(QStringLiteral("edtOnclick"));

    chkTarget_ = row("target", QStringLiteral("chkTarget"), cbTarget_);
    chkType_ = row("type", QStringLiteral("chkType"), cbType_);
    chkRel_ = row("rel", QStringLiteral("chkRel"), cbRel_);
    chkRev_ = row("rev", QStringLiteral("chkRev"), cbRev_);
    chkName_ = row("name", QStringLiteral("chkName"), edtName_);
    chkTitle_ = row("title", QStringLiteral("chkTitle"), edtTitle_);
    chkLang_ = row("lang", QStringLiteral("chkLang"), cbLang_);
    chkCharset_ = row("charset", QStringLiteral("chkCharset"), cbCharset_);
    chkOnclick_ = row("onclick", QStringLiteral("chkOnclick"), edtOnclick_);
    const std::pair<QCheckBox *, QWidget *> rows[] = {
        {chkTarget_, cbTarget_}, {chkName_, edtName_},   {chkType_, cbType_},       {chkTitle_, edtTitle_},
        {chkRel_, cbRel_},       {chkLang_, cbLang_},     {chkRev_, cbRev_},         {chkCharset_, cbCharset_},
    };
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const int line = 3 + static_cast<int>(i / 2);
        const int col = static_cast<int>(i % 2) * 2;
        g->addWidget(rows[i].first, line, col);
        g->addWidget(rows[i].second, line, col + 1);
    }
    g->addWidget(chkOnclick_, 7, 0);
    g->addWidget(edtOnclick_, 7, 1);

    cbClass_ = list(QStringLiteral("cbClass"), false);
    for (const char *c : kLinkClassItems)
        cbClass_->addItem(q(c));
    // Item 0 is the "none" choice: applyEnableAll picks it or item 1, and cbClassChange disables
    // the value field while it is current.
    cbClass_->setItemData(0, kSilver, Qt::BackgroundRole);
    edtClass_ = new QLineEdit(body());
    edtClass_->setObjectName(QStringLiteral("edtClass"));
    greyWhenDisabled(edtClass_, kSilver);
    g->addWidget(cbClass_, 7, 2);
    g->addWidget(edtClass_, 7, 3);

    chkEnableAll_ = new QCheckBox(QStringLiteral("Enable All"), body());
    chkEnableAll_->setObjectName(QStringLiteral("chkEnableAll"));
    g->addWidget(chkEnableAll_, 8, 0, 1, 2);

    memPreview_ = makeResultBox(doc_, body());
    memPreview_->setObjectName(QStringLiteral("memPreview"));
    memPreview_->setMinimumHeight(50);
    g->addWidget(memPreview_, 9, 0, 1, 4);

    btnBuild_ = new QPushButton(QStringLiteral("&Build"), this);
    btnBuild_->setObjectName(QStringLiteral("btnBuild"));
    btnC2c_ = new QPushButton(QStringLiteral("&Copy"), this);
    btnC2c_->setObjectName(QStringLiteral("btnC2c"));
    setHint(btnC2c_, QStringLiteral("Copy created content to the clipboard|"));
    btnReset_ = new QPushButton(QStringLiteral("&Reset"), this);
    btnReset_->setObjectName(QStringLiteral("btnReset"));
    // Build, Copy, Reset, OK, Cancel and Help in one row.
    addButtonBeforeOk(btnBuild_);
    addButtonBeforeOk(btnC2c_);
    addButtonBeforeOk(btnReset_);
    placeButtonsAfter(chkEnableAll_);

    // In wrap mode the build-only widgets are hidden, and awaitBuild returns early, so OK stays
    // enabled.
    if (wrap_) {
        for (QWidget *w : std::initializer_list<QWidget *>{btnBuild_, btnC2c_, lblTxt_, edtTxt_, memPreview_})
            w->hide();
    }

    // activated fires only on a choice by the user, so Reset's setCurrentIndex does not run
    // cbProtocolChange.
    connect(cbProtocol_, &QComboBox::activated, this, &TfrmLink::cbProtocolChange);
    connect(chkFile_, &QCheckBox::toggled, this, &TfrmLink::chkFileClick);
    connect(chkLower_, &QCheckBox::toggled, this, &TfrmLink::chkLowerClick);
    connect(chkEnableAll_, &QCheckBox::toggled, this, &TfrmLink::applyEnableAll);
    connect(cbClass_, &QComboBox::currentIndexChanged, this, &TfrmLink::cbClassChange);
    connect(Button1_, &QPushButton::clicked, this, &TfrmLink::Button1Click);
    connect(btnBuild_, &QPushButton::clicked, this, &TfrmLink::btnBuildClick);
    connect(btnC2c_, &QPushButton::clicked, this, &TfrmLink::btnC2cClick);
    connect(btnReset_, &QPushButton::clicked, this, &TfrmLink::btnResetClick);
    connect(okButton(), &QPushButton::clicked, this, &QDialog::accept);
    // Reset sets the whole starting state before the size is fixed below.
    btnResetClick();
    g->setVerticalSpacing(3);
    g->setContentsMargins(8, 4, 8, 2);
    // Its two heights: with the preview to build in, and without it around a selection.
    setFixedSize(sizeHint().width(), wrap_ ? kWrapHeight : kBuildHeight);
}

QComboBox *TfrmLink::list(const QString &name, bool editable)
{
    auto *c = new QComboBox(body());
    c->setObjectName(name);
    c->setEditable(editable);
    // A typed value is the attribute's value, not a new item of the list.
    c->setInsertPolicy(QComboBox::NoInsert);
    return c;
}

// Each attribute box takes the focus only by click and switches its one field, which is greyed
// silver while disabled.
QCheckBox *TfrmLink::row(const char *caption, const QString &name, QWidget *field)
{
    auto *box = new QCheckBox(q(caption), body());
    box->setObjectName(name);
    box->setFocusPolicy(Qt::ClickFocus);
    bindSwitchedFields(box, {field}, field, kSilver);
    return box;
}

std::optional<LinkResult> TfrmLink::ask(QWidget *parent, DocumentFacts doc, bool wrap, const TextCheck &check)
{
    TfrmLink dialog(std::move(doc), wrap, parent);
    dialog.setTextCheck(check);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // The result is read after exec returns, while the stack dialog's widgets still exist.
    return dialog.result();
}

void TfrmLink::showEvent(QShowEvent *event)
{
    GeneratorDialog::showEvent(event);
    edtUrl_->setFocus();
}

// The caller chooses the conversion: result() uses the document's bytes, while Build uses UTF-8
// because the preview is filled from a std::string. Values of unticked rows are read too, along
// with their ticks.
LinkOptions TfrmLink::options(const TextBytes &conv) const
{
    LinkOptions o;
    o.protocol = cbProtocol_->currentIndex();
    o.lowerProtocol = chkLower_->isChecked();
    o.localFile = chkFile_->isChecked();
    o.url = conv(edtUrl_->text());
    o.description = conv(edtTxt_->text());
    auto field = [&conv](QCheckBox *box, QWidget *w) {
        const QString text = qobject_cast<QLineEdit *>(w) ? static_cast<QLineEdit *>(w)->text()
                                                          : static_cast<QComboBox *>(w)->currentText();
        return LinkField{box->isChecked(), conv(text)};
    };
    o.target = field(chkTarget_, cbTarget_);
    o.type = field(chkType_, cbType_);
    o.rel = field(chkRel_, cbRel_);
    o.rev = field(chkRev_, cbRev_);
    o.name = field(chkName_, edtName_);
    o.title = field(chkTitle_, edtTitle_);
    o.lang = field(chkLang_, cbLang_);
    o.charset = field(chkCharset_, cbCharset_);
    o.onclick = field(chkOnclick_, edtOnclick_);
    o.classItem = cbClass_->currentIndex();
    o.classValue = conv(edtClass_->text());
    return o;
}

LinkResult TfrmLink::result() const
{
    LinkResult r;
    r.wrap = wrap_;
    // Wrap mode builds only the opening part from the fields; build mode returns whatever the
    // preview holds, including edits made after Build.
    if (wrap_)
        r.start = BuildLinkStart(options(doc_.bytes));
    else
        r.text = crlfBytes(doc_, memPreview_->toPlainText());
    return r;
}

void TfrmLink::cbProtocolChange(int item)
{
    // Mailto is the only protocol that changes other rows here.
    if (item == kLinkMailto) {
        // The e-mail address keeps only a title, whatever was ticked before.
        chkEnableAll_->setChecked(false);
        // setChecked(false) emits toggled only if "enable all" was ticked, so applyEnableAll is
        // called directly to clear the rows in every case.
        applyEnableAll(false);
        chkTitle_->setChecked(true);
    }
    lblUrl_->setText(q(LinkAddressLabel(chkFile_->isChecked(), item)));
    edtUrl_->setFocus();
}

void TfrmLink::chkFileClick()
{
    const bool file = chkFile_->isChecked();
    lblUrl_->setText(q(LinkAddressLabel(file, cbProtocol_->currentIndex())));
    Button1_->setVisible(file);
    // A local file takes a relative path, so the protocol list is disabled and the picker button
    // shown.
    cbProtocol_->setEnabled(!file);
    edtUrl_->setFocus();
}

void TfrmLink::chkLowerClick()
{
    // Only the item texts change; the selected protocol index stays the same.
    for (int i = 0; i < cbProtocol_->count(); ++i)
        cbProtocol_->setItemText(i, QString::fromStdString(ProtocolText(i, chkLower_->isChecked())));
    edtUrl_->setFocus();
}

void TfrmLink::applyEnableAll(bool on)
{
    for (QCheckBox *b : {chkTarget_, chkName_, chkRel_, chkType_, chkTitle_, chkLang_, chkRev_, chkCharset_,
                         chkOnclick_})
        b->setChecked(on);
    // Enabling all also picks class item 1, which enables the class value through cbClassChange;
    // disabling all goes back to item 0.
    cbClass_->setCurrentIndex(on ? 1 : 0);
}

void TfrmLink::cbClassChange(int item)
{
    edtClass_->setEnabled(item > 0);
}

// In build mode any change to the address makes the preview stale: Copy and OK are disabled and
// Build becomes the default, so Enter builds.
void TfrmLink::awaitBuild()
{
    if (wrap_)
        return;
    btnC2c_->setEnabled(false);
    okButton()->setEnabled(false);
    okButton()->setDefault(false);
    btnBuild_->setDefault(true);
}

void TfrmLink::btnBuildClick()
{
    const LinkText link = BuildLink(options(utf8Bytes));
    btnC2c_->setEnabled(true);
    okButton()->setEnabled(true);
    btnBuild_->setDefault(false);
    okButton()->setDefault(true);
    memPreview_->clear();
    // link.caret counts bytes, so the text before it is turned into a QString to get a position in
    // characters: a two-byte character before the caret makes caret 2 into cursor position 1.
    const QString before = QString::fromStdString(link.text.substr(0, link.caret));
    memPreview_->setPlainText(QString::fromStdString(link.text));
    QTextCursor c = memPreview_->textCursor();
    c.setPosition(static_cast<int>(before.size()));
    memPreview_->setTextCursor(c);
    okButton()->setFocus();
    pointAt(okButton());
}

void TfrmLink::btnC2cClick()
{
    // The clipboard gets the preview text without the CRLF conversion that result() applies.
    QApplication::clipboard()->setText(memPreview_->toPlainText());
    pointAt(cancelButton());
    memPreview_->setFocus();
}

void TfrmLink::btnResetClick()
{
    cbProtocol_->setCurrentIndex(0);
    chkLower_->setChecked(true);
    chkOnclick_->setChecked(false);
    edtOnclick_->clear();
    for (QCheckBox *b : {chkType_, chkName_, chkLang_, chkRel_, chkRev_})
        b->setChecked(false);
    cbClass_->setCurrentIndex(0);
    chkEnableAll_->setChecked(false);
    applyEnableAll(false);
    chkFile_->setChecked(true);
    cbCharset_->setCurrentIndex(0);
    // Called directly because setChecked emits toggled only when the tick changes, so the protocol
    // labels, button and address label are always refreshed.
    chkLowerClick();
    chkFileClick();
    chkTarget_->setChecked(true);
    cbTarget_->setCurrentIndex(0);
    cbType_->setCurrentIndex(0);
    edtName_->clear();
    edtTitle_->clear();
    cbLang_->setCurrentIndex(languages_.selected);
    // If a list has no "Stylesheet" item, findText gives -1 and the list is left with no current
    // item.
    cbRel_->setCurrentIndex(cbRel_->findText(QStringLiteral("Stylesheet")));
    cbRev_->setCurrentIndex(cbRev_->findText(QStringLiteral("Stylesheet")));
    edtClass_->clear();
    // Called directly because currentIndexChanged does not fire when the class list was already at
    // 0.
    cbClassChange(0);
    chkTitle_->setChecked(true);
    // In build mode Reset leaves OK and Copy disabled until the next Build.
    awaitBuild();
    edtUrl_->clear();
    edtTxt_->clear();
    memPreview_->clear();
    edtUrl_->setFocus();
}

void TfrmLink::Button1Click()
{
    FileDialogRequest req;
    req.filter = q(kLinkFileFilter);
    req.directory = pickerFolder(doc_);
    const auto chosen = prompter().openFile(req);
    if (chosen && !chosen->fileName.isEmpty()) {
        // The picked file goes in as the reference that referenceTo makes for the document, and
        // since the address changed, a new Build is required.
        edtUrl_->setText(referenceTo(doc_, chosen->fileName));
        awaitBuild();
    }
    // The description is visible only in build mode; in wrap mode the focus stays where it was.
    if (edtTxt_->isVisible())
        edtTxt_->setFocus();
}

} // namespace tavro
