/*
 * Builds the new-page generator dialog. It has a META block of head fields, a BODY block of five
 * colours each shown as a swatch beside a hexadecimal edit, and a lower area showing either the
 * preview or the generated page. The hex edits hold the colours: typing goes through the key
 * filter, and every change goes through edtColorChange, which settles the text and pushes the
 * colour to the swatch, caption, preview and default button. Preview and Build switch between a
 * drafting mode, where OK and Copy are off, and a result mode, where OK applies the built text.
 * ask runs the dialog modally and returns the text only when accepted.
 */
#include "dialogs/tfrmcustomize.h"

#include "core/qtstrings.h"
#include "document/logic/docname.h"
#include "dialogs/logic/link.h"
#include "html/logic/imagesize.h"
#include "platform/desktop.h"
#include "platform/prompter.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace tavro {

namespace {

// Index i is cast to PageColor when a colour reaches the preview, so these three lists must keep
// that enum's order, background first. Each name also forms the object names lbl…, sp… and edt….
constexpr std::array<const char *, 5> kColorNames = {"Bclr", "Text", "Link", "Visited", "Active"};
constexpr std::array<const char *, 5> kColorCaptions = {"Back :", "Text :", "Link :", "Visited Link :",
                                                        "Active Link :"};
constexpr std::array<const char *, 5> kSwatchHints = {
    "Background Color...|Click and customize background color for the page",
    "Text Color...|Click and customize color for the text in the page",
    "Link Color...|Click and customize color for the link on the page",
    "Visited Link Color...|Click and customize color for the link on the page",
    "Active Link Color...|Click and customize color for the active link on the page"};

} // namespace

// ---- Dialog ---------------------------------------------------------------------------------

TfrmCustomize::TfrmCustomize(DocumentFacts doc, HtmlSpec spec, QWidget *parent)
    : GeneratorDialog(q(kNewPageTitle), kNewPageHelpContext, parent), doc_(std::move(doc)), spec_(spec)
{
    setObjectName(QStringLiteral("frmCustomize"));
    {
        // This one generator's strip is black on white.
        QPalette pal = titleStrip()->palette();
        pal.setColor(QPalette::Window, Qt::white);
        pal.setColor(QPalette::WindowText, Qt::black);
        titleStrip()->setPalette(pal);
    }
    // The body is filled white, so the frames and labels sit on white rather than on the default
    // window colour.
    body()->setAutoFillBackground(true);
    {
        QPalette pal = body()->palette();
        pal.setColor(QPalette::Window, Qt::white);
        body()->setPalette(pal);
    }
    auto *outer = new QVBoxLayout(body());
    auto *top = new QHBoxLayout;
    outer->addLayout(top);

    // META Scheme: the head information.
    auto *meta = new QFrame(body());
    meta->setFrameStyle(QFrame::Box | QFrame::Plain);
    {
        QPalette pal = meta->palette();
        // A plain box frame draws its line in WindowText, so this makes the border grey.
        pal.setColor(QPalette::WindowText, QColor(192, 192, 192));
        meta->setPalette(pal);
    }
    auto *mg = new QGridLayout(meta);
    auto *metaHead = new QLabel(QStringLiteral("META Scheme"), meta);
    QFont headFont = metaHead->font();
    headFont.setBold(true);
    metaHead->setFont(headFont);
    mg->addWidget(metaHead, 0, 0, 1, 3);
    auto *titleLabel = new QLabel(QStringLiteral("Page Title      :"), meta);
    edtTitle_ = new QLineEdit(meta);
    edtTitle_->setObjectName(QStringLiteral("edtTitle"));
    mg->addWidget(titleLabel, 1, 0);
    mg->addWidget(edtTitle_, 1, 1, 1, 2);

    // row() creates each checkbox in the body; the loop below moves it into the META frame.
    chkCtype_ = row("Content Type :", QStringLiteral("chkCtype"));
    cbCtype_ = new QComboBox(meta);
    cbCtype_->setObjectName(QStringLiteral("cbCtype"));
    // Editable but NoInsert: the user may type any content type, yet typing never adds an item to
    // the list.
    cbCtype_->setEditable(true);
    cbCtype_->setInsertPolicy(QComboBox::NoInsert);
    // One item per kCharsets entry; Reset selects index 0.
    for (std::size_t i = 0; i < kCharsets.size(); ++i)
        cbCtype_->addItem(QString::fromStdString(ContentTypeItem(i)));
    chkAuthor_ = row("Author            :", QStringLiteral("chkAuthor"));
    edtAuthor_ = new QLineEdit(meta);
    edtAuthor_->setObjectName(QStringLiteral("edtAuthor"));
    chkKey_ = row("Keywords       :", QStringLiteral("chkKey"));
    edtKey_ = new QLineEdit(meta);
    edtKey_->setObjectName(QStringLiteral("edtKey"));
    chkDesc_ = row("Description     :", QStringLiteral("chkDesc"));
    edtDesc_ = new QLineEdit(meta);
    edtDesc_->setObjectName(QStringLiteral("edtDesc"));
    chkBkimg_ = row("Back Image   :", QStringLiteral("chkBkimg"));
    setHint(chkBkimg_, QStringLiteral("Background Image.. The only valid type for the preview is *.bmp|Select an image "
                                      "for the background"));
    edtImg_ = new QLineEdit(meta);
    edtImg_->setObjectName(QStringLiteral("edtImg"));
    btnImg_ = new QPushButton(QStringLiteral("..."), meta);
    btnImg_->setObjectName(QStringLiteral("btnImg"));
    btnImg_->setFixedWidth(30);
    // Each pair is a checkbox and the one field it switches. The background image row has two
    // widgets, so it is laid out after the loop.
    const std::pair<QCheckBox *, QWidget *> rows[] = {
        {chkCtype_, cbCtype_}, {chkAuthor_, edtAuthor_}, {chkKey_, edtKey_}, {chkDesc_, edtDesc_}};
    int line = 2;
    for (const auto &[box, field] : rows) {
        box->setParent(meta);
        mg->addWidget(box, line, 0);
        mg->addWidget(field, line, 1, 1, 2);
        bindSwitchedFields(box, {field}, field);
        ++line;
    }
    chkBkimg_->setParent(meta);
    mg->addWidget(chkBkimg_, line, 0);
    mg->addWidget(edtImg_, line, 1);
    mg->addWidget(btnImg_, line, 2);
    bindSwitchedFields(chkBkimg_, {edtImg_, btnImg_}, edtImg_);
    // Ticking Back Image draws attention to the browse button; unticking does nothing here.
    connect(chkBkimg_, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            pointAt(btnImg_);
    });
    mg->setColumnStretch(1, 1);
    top->addWidget(meta, 1);

    // BODY Color Scheme: a swatch, "#" and six digits for each colour.
    auto *colors = new QFrame(body());
    colors->setFrameStyle(QFrame::Box | QFrame::Plain);
    colors->setPalette(meta->palette());
    auto *cg = new QGridLayout(colors);
    auto *bodyHead = new QLabel(QStringLiteral("BODY Color Scheme"), colors);
    bodyHead->setFont(headFont);
    cg->addWidget(bodyHead, 0, 0, 1, 4);
    QFont mono(QStringLiteral("Courier New"));
    mono.setStyleHint(QFont::Monospace);
    // Grid row r holds colour r - 1, below the heading in row 0.
    for (std::size_t i = 0; i < 5; ++i) {
        const QString name = q(kColorNames[i]);
        auto *l = new QLabel(q(kColorCaptions[i]), colors);
        l->setObjectName(QStringLiteral("lbl") + name);
        colorLabels_[i] = l;
        auto *sw = new PageSwatch(colors);
        sw->setObjectName(QStringLiteral("sp") + name);
        setHint(sw, q(kSwatchHints[i]));
        swatches_[i] = sw;
        auto *hash = new QLabel(QStringLiteral("#"), colors);
        auto *e = new QLineEdit(colors);
        e->setObjectName(QStringLiteral("edt") + name);
        // Six characters hold the RRGGBB digits. The width fits seven wide characters plus 8
        // pixels of margin.
        e->setMaxLength(6);
        e->setFont(mono);
        e->setFixedWidth(QFontMetrics(mono).horizontalAdvance(QStringLiteral("WWWWWWW")) + 8);
        QPalette pal = e->palette();
        pal.setColor(QPalette::Base, Qt::black);
        pal.setColor(QPalette::Text, QColor(0, 255, 0));
        e->setPalette(pal);
        // Typing is taken over by eventFilter, so TypeHexDigit places each digit instead of a
        // normal insertion.
        e->installEventFilter(this);
        hex_[i] = e;
        const int r = static_cast<int>(i) + 1;
        cg->addWidget(l, r, 0);
        cg->addWidget(sw, r, 1);
        cg->addWidget(hash, r, 2);
        cg->addWidget(e, r, 3);
        const int which = static_cast<int>(i);
        // Every text change, whether typed or set in code, runs edtColorChange for that index.
        connect(e, &QLineEdit::textChanged, this, [this, which] { edtColorChange(which); });
        connect(sw, &PageSwatch::clicked, this, [this, which] { swatchClick(which); });
    }
    btnDefault_ = new QPushButton(QStringLiteral("Reset to &Default"), colors);
    btnDefault_->setObjectName(QStringLiteral("btnDefault"));
    btnDefault_->setFlat(true);
    setHint(btnDefault_, QStringLiteral("Set the color values to those default|"));
    // Its place stays while it is hidden, so the controls below never move.
    QSizePolicy keep = btnDefault_->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    btnDefault_->setSizePolicy(keep);
    cg->addWidget(btnDefault_, 6, 0, 1, 4);
    top->addWidget(colors);

    // The lower area: the preview or the result box.
    lower_ = new QStackedWidget(body());
    // The stacked area holds both the preview and the result box at 471 by 160; Preview and Build
    // choose which one shows.
    lower_->setFixedWidth(471);
    preview_ = new PagePreview(lower_);
    memResult_ = makeResultBox(doc_, lower_);
    memResult_->setObjectName(QStringLiteral("memResult"));
    memResult_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    lower_->addWidget(preview_);
    lower_->addWidget(memResult_);
    lower_->setFixedHeight(160);
    outer->addWidget(lower_, 0, Qt::AlignHCenter);
    // A click on the preview focuses the matching hex edit; which runs from 0 to 4, background
    // included.
    connect(preview_, &PagePreview::colorClicked, this, [this](int which) {
        hex_[static_cast<std::size_t>(which)]->setFocus();
    });

    btnBuild_ = new QPushButton(QStringLiteral("&Build"), this);
    btnBuild_->setObjectName(QStringLiteral("btnBuild"));
    setHint(btnBuild_, QStringLiteral("Create the web page outline|"));
    btnPreview_ = new QPushButton(QStringLiteral("&Preview"), this);
    btnPreview_->setObjectName(QStringLiteral("btnPreview"));
    setHint(btnPreview_, QStringLiteral("Get a simulated view as in the browser|"));
    btnCopy2_ = new QPushButton(QStringLiteral("&Copy"), this);
    btnCopy2_->setObjectName(QStringLiteral("btnCopy2"));
    setHint(btnCopy2_, QStringLiteral("Copy the created outline to the clipboard|"));
    btnReset_ = new QPushButton(QStringLiteral("&Reset"), this);
    btnReset_->setObjectName(QStringLiteral("btnReset"));
    setHint(btnReset_, QStringLiteral("Reset values to default|"));
    for (QPushButton *b : {btnBuild_, btnPreview_, btnCopy2_, btnReset_})
        addButton(b);
    setHint(okButton(), QStringLiteral("Close the generator and apply the generated outline|"));
    setHint(cancelButton(), QStringLiteral("Cancel the outline creation and close the generator|"));
    // Build, not OK, answers Enter until a page has been built; btnBuildClick and btnPreviewClick
    // swap this.
    okButton()->setDefault(false);
    btnBuild_->setDefault(true);
    placeButtonsAfter(hex_[kActive]);

    connect(btnBuild_, &QPushButton::clicked, this, &TfrmCustomize::btnBuildClick);
    connect(btnPreview_, &QPushButton::clicked, this, &TfrmCustomize::btnPreviewClick);
    connect(btnCopy2_, &QPushButton::clicked, this, &TfrmCustomize::btnCopy2Click);
    connect(btnReset_, &QPushButton::clicked, this, &TfrmCustomize::btnResetClick);
    connect(btnDefault_, &QPushButton::clicked, this, &TfrmCustomize::btnDefaultClick);
    connect(btnImg_, &QPushButton::clicked, this, &TfrmCustomize::btnImgClick);
    // OK accepts, and ask then reads the result box.
    connect(okButton(), &QPushButton::clicked, this, &QDialog::accept);
    // Must run after every widget above exists: it fills every field, sets the colours and enters
    // preview mode.
    btnResetClick();
    resize(sizeHint());
}

// ClickFocus keeps the checkboxes out of the Tab order while still letting a click focus them.
QCheckBox *TfrmCustomize::row(const char *caption, const QString &name)
{
    auto *b = new QCheckBox(q(caption), body());
    b->setObjectName(name);
    b->setFocusPolicy(Qt::ClickFocus);
    return b;
}

// Runs modally and returns nullopt on Cancel or close; otherwise it returns result().
std::optional<std::string> TfrmCustomize::ask(QWidget *parent, DocumentFacts doc, HtmlSpec spec, const TextCheck &check)
{
    TfrmCustomize dialog(std::move(doc), spec, parent);
    dialog.setTextCheck(check);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.result();
}

void TfrmCustomize::showEvent(QShowEvent *event)
{
    GeneratorDialog::showEvent(event);
    // Focus is set after the base class has shown the dialog, so it takes effect on the visible
    // window.
    edtTitle_->setFocus();
}

void TfrmCustomize::place()
{
    // Centres the dialog on its screen's available area; with no screen, the base placement
    // applies.
    if (QScreen *s = screen())
        move(s->availableGeometry().center() - rect().center());
    else
        GeneratorDialog::place();
}

NewPageOptions TfrmCustomize::options(const TextBytes &conv) const
{
    NewPageOptions o;
    // conv decides the byte form of every text field; btnBuildClick passes utf8Bytes.
    o.title = conv(edtTitle_->text());
    o.contentType = chkCtype_->isChecked();
    o.contentTypeText = conv(cbCtype_->currentText());
    o.author = chkAuthor_->isChecked();
    o.authorText = conv(edtAuthor_->text());
    o.keywords = chkKey_->isChecked();
    o.keywordsText = conv(edtKey_->text());
    o.description = chkDesc_->isChecked();
    o.descriptionText = conv(edtDesc_->text());
    o.backImage = chkBkimg_->isChecked();
    o.backImageText = conv(edtImg_->text());
    // Colours pass through HexColorText again, so the options hold the settled form of each edit's
    // text.
    for (std::size_t i = 0; i < 5; ++i)
        o.colors[i] = HexColorText(hex_[i]->text().toStdString());
    return o;
}

std::string TfrmCustomize::result() const
{
    return crlfBytes(doc_, memResult_->toPlainText());
}

bool TfrmCustomize::eventFilter(QObject *watched, QEvent *event)
{
    // Only key presses on the five hex edits are intercepted; everything else goes to the base
    // filter.
    if (event->type() == QEvent::KeyPress)
        for (QLineEdit *e : hex_)
            if (watched == e) {
                auto *ke = static_cast<QKeyEvent *>(event);
                // Backspace and Delete are consumed and do nothing.
                if (ke->key() == Qt::Key_Backspace || ke->key() == Qt::Key_Delete)
                    return true;
                const QString t = ke->text();
                // Any key that is not exactly one printable character, or that is held with Ctrl,
                // goes to the edit unchanged.
                if (t.size() != 1 || !t[0].isPrint() || (ke->modifiers() & Qt::ControlModifier))
                    return false; // moving, Tab, paste
                // TypeHexDigit receives the current text, caret and character and returns the new
                // text and caret. The key is consumed, so QLineEdit does not insert it as well.
                const HexEdit typed =
                    TypeHexDigit(e->text().toStdString(), static_cast<std::size_t>(e->cursorPosition()),
                                 static_cast<char>(t[0].toLatin1()));
                // setText fires textChanged, so edtColorChange runs before the caret is restored.
                e->setText(QString::fromStdString(typed.text));
                e->setCursorPosition(static_cast<int>(typed.caret));
                return true;
            }
    return GeneratorDialog::eventFilter(watched, event);
}

void TfrmCustomize::edtColorChange(int which)
{
    QLineEdit *e = hex_[static_cast<std::size_t>(which)];
    // The settled form comes from HexColorText. When it differs from the shown text, the edit is
    // rewritten and this call stops.
    const QString settled = QString::fromStdString(HexColorText(e->text().toStdString()));
    if (settled != e->text()) {
        const int caret = e->cursorPosition();
        e->setText(settled); // comes back here with a settled text
        // setText moves the caret to the end, so the old position is restored, capped at 6, the
        // end of six digits.
        e->setCursorPosition(std::min(caret, 6));
        return;
    }
    const QColor c = colorOfHex(settled);
    swatches_[static_cast<std::size_t>(which)]->setColor(c);
    // The background has no caption to recolour; its swatch and the preview fill show it.
    if (which != kBack) {
        QLabel *l = colorLabels_[static_cast<std::size_t>(which)];
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, c);
        l->setPalette(pal);
    }
    preview_->setColor(static_cast<PageColor>(which), c);
    // All five edits are read, not just this one, since the default button depends on the whole
    // set.
    std::array<std::string, 5> texts;
    for (std::size_t i = 0; i < 5; ++i)
        texts[i] = hex_[i]->text().toStdString();
    // Hidden while every colour equals its default, yet keeping its place in the layout.
    btnDefault_->setVisible(!PageColorsAreDefault(texts));
}

void TfrmCustomize::setColorText(int which, const QString &hex)
{
    // The direct call below refreshes the swatch, caption and preview whether or not setText
    // emitted textChanged.
    hex_[static_cast<std::size_t>(which)]->setText(hex);
    edtColorChange(which);
}

void TfrmCustomize::swatchClick(int which)
{
    // The colour picker starts from the swatch's current colour. Cancelling, or an invalid pick,
    // leaves everything as it was.
    const std::optional<QColor> picked = prompter().color(swatches_[static_cast<std::size_t>(which)]->color());
    if (!picked || !picked->isValid())
        return;
    // The pick goes through the hex edit, so the edit, swatch, caption and preview stay
    // consistent.
    setColorText(which, QString::fromStdString(HexColorOf(picked->red(), picked->green(), picked->blue())));
    // Focus moves to the edit for text colours only; for the background it is not moved here.
    if (which != kBack)
        hex_[static_cast<std::size_t>(which)]->setFocus();
}

void TfrmCustomize::loadBackground()
{
    const QString path = edtImg_->text();
    // Unticked or empty: the preview shows only the background colour.
    if (!chkBkimg_->isChecked() || path.isEmpty()) {
        preview_->setBackground(QImage(), QString());
        return;
    }
    // The field holds the path as the page will refer to it: relative to the document.
    const std::string folder = FolderOf(doc_.fileName);
    // An absolute path, or a document with no folder, is used as typed. Otherwise, with folder
    // /site, "img/back.bmp" is opened as /site/img/back.bmp.
    const QString file = QFileInfo(path).isAbsolute() || folder.empty() ? path : QDir(qPath(folder)).filePath(path);
    QFile f(file);
    QByteArray head;
    // Only the first 64 bytes are read to recognise the format; a file that cannot be opened
    // leaves head empty.
    if (f.open(QIODevice::ReadOnly))
        head = f.read(64);
    const ImageFormat format = SniffImageFormat(std::string_view(head.constData(), static_cast<std::size_t>(head.size())));
    QImage image;
    // The image is loaded only for a recognised format.
    if (format != ImageFormat::Unknown)
        image.load(file);
    QString note;
    // A recognised JPEG, GIF or PNG that fails to load gets a note instead; any other failure
    // shows the plain colour.
    if (image.isNull()) {
        if (format == ImageFormat::Jpeg)
            note = QStringLiteral("JPEG Preview function not implemented.");
        else if (format == ImageFormat::Gif)
            note = QStringLiteral("GIF Preview function not implemented.");
        else if (format == ImageFormat::Png)
            note = QStringLiteral("PNG Preview function not implemented.");
    }
    preview_->setBackground(image, note);
}

void TfrmCustomize::btnPreviewClick()
{
    // Preview mode: OK and Copy are off, and Build becomes the Enter default.
    okButton()->setEnabled(false);
    btnCopy2_->setEnabled(false);
    okButton()->setDefault(false);
    btnBuild_->setDefault(true);
    lower_->setCurrentWidget(preview_);
    // The background is reloaded on every preview, so changes to the image path or its checkbox
    // show.
    loadBackground();
    pointAt(btnBuild_);
    edtTitle_->setFocus();
}

void TfrmCustomize::btnBuildClick()
{
    // Result mode: OK and Copy are enabled, and OK becomes the default.
    okButton()->setEnabled(true);
    btnCopy2_->setEnabled(true);
    btnBuild_->setDefault(false);
    okButton()->setDefault(true);
    lower_->setCurrentWidget(memResult_);
    // Built from the current fields with utf8Bytes, and shown from its start.
    memResult_->setPlainText(QString::fromStdString(BuildNewPage(options(utf8Bytes), spec_)));
    QTextCursor c = memResult_->textCursor();
    c.setPosition(0);
    memResult_->setTextCursor(c);
    memResult_->ensureCursorVisible();
    okButton()->setFocus();
    pointAt(okButton());
}

void TfrmCustomize::btnCopy2Click()
{
    // Copies the box's text as shown; result() instead passes it through crlfBytes.
    QApplication::clipboard()->setText(memResult_->toPlainText());
    pointAt(cancelButton());
    memResult_->setFocus();
}

void TfrmCustomize::btnResetClick()
{
    // The image is cleared first. btnPreviewClick at the end reloads from the now unticked
    // checkbox, which gives the plain colour.
    preview_->setBackground(QImage(), QString());
    chkCtype_->setChecked(true);
    chkAuthor_->setChecked(true);
    chkBkimg_->setChecked(false);
    chkKey_->setChecked(false);
    chkDesc_->setChecked(false);
    okButton()->setEnabled(false);
    btnCopy2_->setEnabled(false);
    // The author defaults to registeredOwner().
    edtAuthor_->setText(registeredOwner());
    edtImg_->clear();
    edtKey_->clear();
    edtDesc_->clear();
    // Each setColorText refreshes one swatch, caption and the preview; the last call leaves the
    // default button hidden.
    for (int i = 0; i < 5; ++i)
        setColorText(i, q(kDefaultPageColors[static_cast<std::size_t>(i)]));
    edtTitle_->setText(q(kDefaultPageTitle));
    cbCtype_->setCurrentIndex(0);
    memResult_->clear();
    // Ends in preview mode, with OK and Copy disabled.
    btnPreviewClick();
    edtTitle_->setFocus();
}

void TfrmCustomize::btnDefaultClick()
{
    // Only the colours are reset; the META fields keep their values.
    for (int i = 0; i < 5; ++i)
        setColorText(i, q(kDefaultPageColors[static_cast<std::size_t>(i)]));
    btnPreviewClick();
    hex_[kBack]->setFocus();
}

void TfrmCustomize::btnImgClick()
{
    // The picker opens in pickerFolder(doc_) with kBackImageFilter; a cancelled or empty choice
    // changes nothing.
    FileDialogRequest req;
    req.filter = q(kBackImageFilter);
    req.directory = pickerFolder(doc_);
    const auto chosen = prompter().openFile(req);
    if (!chosen || chosen->fileName.isEmpty())
        return;
    // The field gets referenceTo's form of the chosen file, and the preview is refreshed with it
    // at once.
    edtImg_->setText(referenceTo(doc_, chosen->fileName));
    btnPreviewClick();
}

} // namespace tavro
