/*
 * Builds the frameset generator dialog from an arrangement list, a FramePreview that draws the
 * chosen arrangement, four tabs of per-frame attributes and a block of frameset-wide settings.
 * Choosing an arrangement runs ListBox1Click, which hides the tabs beyond FrameCount and redraws
 * the preview. Clicking a frame in the preview selects its tab, and changing tab marks that frame
 * in the preview. options() copies all four pages in pages_ plus the shared settings into a
 * FramesetOptions, which ask returns only on OK.
 */
#include "dialogs/tfrmframeset.h"

#include "core/qtstrings.h"
#include "dialogs/dialogparts.h"
#include "html/logic/references.h"
#include "platform/desktop.h"
#include "platform/prompter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace tavro {

namespace {

// Object names count from one: numbered("edtSrc", 0) gives "edtSrc1".
QString numbered(const char *name, int k) { return q(name) + QString::number(k + 1); }

// A check box that switches an edit on and off: focus when ticked; the text stays either way.
QCheckBox *switchFor(QLineEdit *edit, const QString &caption, const QString &name, QWidget *parent)
{
    auto *box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    box->setFocusPolicy(Qt::ClickFocus);
    greyWhenDisabled(edit);
    edit->setEnabled(false);
    QObject::connect(box, &QCheckBox::toggled, edit, [edit](bool on) {
        edit->setEnabled(on);
        if (on)
            edit->setFocus();
    });
    return box;
}

// The top part of r, fraction high, and the rest below it.
std::pair<QRect, QRect> splitRows(const QRect &r, double fraction)
{
    // Rounds to the nearest pixel and gives the second part all the remaining height, so the two
    // parts add up to r. For example, height 100 at fraction 0.25 gives 25 and 75, and height 30
    // gives 8 (7.5 plus 0.5, truncated) and 22.
    const int h = static_cast<int>(r.height() * fraction + 0.5);
    return {QRect(r.left(), r.top(), r.width(), h), QRect(r.left(), r.top() + h, r.width(), r.height() - h)};
}

// The left part of r, fraction wide, and the rest beside it.
std::pair<QRect, QRect> splitCols(const QRect &r, double fraction)
{
    // The same rounding, applied across the width.
    const int w = static_cast<int>(r.width() * fraction + 0.5);
    return {QRect(r.left(), r.top(), w, r.height()), QRect(r.left() + w, r.top(), r.width() - w, r.height())};
}

} // namespace

FramePreview::FramePreview(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("pnlPreview"));
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setFixedHeight(80);
    // Mouse tracking lets mouseMoveEvent run without a pressed button, so the cursor changes as it
    // passes over frames.
    setMouseTracking(true);
}

void FramePreview::setArrangement(int arrangement)
{
    arrangement_ = arrangement;
    update();
}

void FramePreview::setCurrent(int frame)
{
    current_ = frame;
    update();
}

std::vector<QRect> FramePreview::frameRects(int arrangement, const QRect &area)
{
    // Each arrangement as its outer split and the nested set splitting the middle part.
    const bool rows = arrangement % 2 == 0;
    auto split = [rows](const QRect &r, double f) { return rows ? splitRows(r, f) : splitCols(r, f); };
    auto across = [rows](const QRect &r, double f) { return rows ? splitCols(r, f) : splitRows(r, f); };
    std::vector<QRect> out;
    switch (arrangement) {
    case 0:
    case 1: {
        const auto [a, b] = split(area, 0.25);
        out = {a, b};
        break;
    }
    case 2:
    case 3: {
        const auto [a, rest] = split(area, 0.25);
        const auto [b, c] = across(rest, 0.5);
        out = {a, b, c};
        break;
    }
    case 4:
    case 5: {
        const auto [a, rest] = split(area, 0.25);
        const auto [middle, d] = split(rest, 2.0 / 3.0);
        const auto [b, c] = across(middle, 0.5);
        out = {a, b, c, d};
        break;
    }
    // Any other number gives three near-equal parts: 0.33 of the area, then 34/67 of the rest. For
    // height 100 that is 33, then 34, then 33.
    default: {
        const auto [a, rest] = split(area, 0.33);
        const auto [b, c] = split(rest, 34.0 / 67.0);
        out = {a, b, c};
        break;
    }
    }
    // A gap between neighbours, so each frame reads as a rectangle of its own.
    for (QRect &r : out)
        r.adjust(1, 1, -1, -1);
    return out;
}

std::vector<QRect> FramePreview::frameRects() const
{
    // Frames are laid out in the contents rectangle less a 4-pixel margin, and these are the same
    // rectangles used for painting and for hit tests.
    return frameRects(arrangement_, contentsRect().adjusted(4, 4, -4, -4));
}

// Returns the index of the first frame that contains pos, or -1 over the margin and the gaps
// between frames.
int FramePreview::frameAt(const QPoint &pos) const
{
    const std::vector<QRect> rects = frameRects();
    for (std::size_t k = 0; k < rects.size(); ++k)
        if (rects[k].contains(pos))
            return static_cast<int>(k);
    return -1;
}

void FramePreview::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter p(this);
    const std::vector<QRect> rects = frameRects();
    for (std::size_t k = 0; k < rects.size(); ++k) {
        // The current frame is filled blue and the others white; a current index outside the frame
        // list leaves every frame white.
        p.fillRect(rects[k], static_cast<int>(k) == current_ ? QColor(Qt::blue) : QColor(Qt::white));
        p.setPen(Qt::black);
        // Shrinking by one pixel on the right and bottom keeps the 1-pixel outline inside the
        // filled rectangle.
        p.drawRect(rects[k].adjusted(0, 0, -1, -1));
    }
}

void FramePreview::mouseMoveEvent(QMouseEvent *event)
{
    setCursor(frameAt(event->position().toPoint()) >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
    QFrame::mouseMoveEvent(event);
}

void FramePreview::mousePressEvent(QMouseEvent *event)
{
    const int k = frameAt(event->position().toPoint());
    // Only a left click on a frame emits frameClicked; the event still goes to QFrame either way.
    if (k >= 0 && event->button() == Qt::LeftButton)
        emit frameClicked(k);
    QFrame::mousePressEvent(event);
}

TfrmFrame::TfrmFrame(const std::string &documentName, QWidget *parent)
    : GeneratorDialog(q(kFramesetTitle), kFramesetHelpContext, parent), documentName_(documentName)
{
    setObjectName(QStringLiteral("frmFrame"));
    auto *grid = new QGridLayout(body());

    auto *left = new QVBoxLayout;
    ListBox1_ = new QListWidget(body());
    ListBox1_->setObjectName(QStringLiteral("ListBox1"));
    ListBox1_->setSelectionMode(QAbstractItemView::SingleSelection);
    for (const char *item : kFrameArrangements)
        ListBox1_->addItem(q(item));
    ListBox1_->setFixedWidth(150);
    // Tall enough for eight rows plus the frame borders and two spare pixels.
    ListBox1_->setFixedHeight(ListBox1_->sizeHintForRow(0) * 8 + 2 * ListBox1_->frameWidth() + 2);
    left->addWidget(ListBox1_);
    left->addSpacing(10);
    preview_ = new FramePreview(body());
    preview_->setFixedWidth(150);
    left->addWidget(preview_);
    left->addStretch(1);
    grid->addLayout(left, 0, 0);

    PageControl1_ = new QTabWidget(body());
    PageControl1_->setObjectName(QStringLiteral("PageControl1"));
    // All four tabs are always created; ListBox1Click hides those that the arrangement does not
    // use.
    for (int k = 0; k < 4; ++k)
        PageControl1_->addTab(makePage(k), QStringLiteral("Frame %1").arg(k + 1));
    grid->addWidget(PageControl1_, 0, 1);

    auto *set = new QGridLayout;
    chkNoborder_ = new QCheckBox(QStringLiteral("No Frame Border"), body());
    chkNoborder_->setObjectName(QStringLiteral("chkNoborder"));
    setHint(chkNoborder_, "Does not render frame borders|");
    chkComplete_ = new QCheckBox(QStringLiteral("Complete Document"), body());
    chkComplete_->setObjectName(QStringLiteral("chkComplete"));
    setHint(chkComplete_, "Appends elements  for a complete web page|");
    set->addWidget(chkNoborder_, 0, 0);
    set->addWidget(chkComplete_, 0, 1);

    cbCis_ = new QComboBox(body());
    cbCis_->setObjectName(QStringLiteral("cbCis"));
    cbCis_->setItemDelegate(new QStyledItemDelegate(cbCis_)); // honours the placeholder's colours
    for (const char *item : kFramesetCisItems)
        cbCis_->addItem(q(item));
    // Item 0 is the placeholder, drawn in system colours; edtCis_ is enabled only while a later
    // item is chosen.
    cbCis_->setItemData(0, systemColor(15), Qt::BackgroundRole);
    cbCis_->setItemData(0, systemColor(18), Qt::ForegroundRole);
    edtCis_ = new QLineEdit(body());
    edtCis_->setObjectName(QStringLiteral("edtCis"));
    greyWhenDisabled(edtCis_);
    edtCis_->setEnabled(false);
    set->addWidget(cbCis_, 1, 0);
    set->addWidget(edtCis_, 1, 1);

    edtLoad_ = new QLineEdit(body());
    edtLoad_->setObjectName(QStringLiteral("edtLoad"));
    chkLoad_ = switchFor(edtLoad_, QStringLiteral("onload"), QStringLiteral("chkLoad"), body());
    edtUnload_ = new QLineEdit(body());
    edtUnload_->setObjectName(QStringLiteral("edtUnload"));
    chkUnload_ = switchFor(edtUnload_, QStringLiteral("onunload"), QStringLiteral("chkUnload"), body());
    set->addWidget(chkLoad_, 2, 0);
    set->addWidget(edtLoad_, 2, 1);
    set->addWidget(chkUnload_, 3, 0);
    set->addWidget(edtUnload_, 3, 1);
    set->setColumnStretch(1, 1);
    grid->addLayout(set, 1, 0, 1, 2);
    placeButtonsAfter(edtUnload_);

    connect(ListBox1_, &QListWidget::currentRowChanged, this, &TfrmFrame::ListBox1Click);
    connect(PageControl1_, &QTabWidget::currentChanged, this, &TfrmFrame::PageControl1Change);
    // A click in the preview selects the tab, and the tab change then runs PageControl1Change,
    // which marks that frame as current in the preview.
    connect(preview_, &FramePreview::frameClicked, PageControl1_, &QTabWidget::setCurrentIndex);
    connect(cbCis_, &QComboBox::currentIndexChanged, this, &TfrmFrame::cbCisChange);
    connect(okButton(), &QPushButton::clicked, this, &QDialog::accept);

    // This is set after the connections, so ListBox1Click runs once here and sets up the tabs and
    // preview for the first arrangement.
    ListBox1_->setCurrentRow(0);
}

// Fills pages_[k] and returns an unparented page, which addTab takes into the tab widget. The
// names start as Frame1 to Frame4 and the frameborder text starts as 0.
QWidget *TfrmFrame::makePage(int k)
{
    Page &p = pages_[static_cast<std::size_t>(k)];
    auto *page = new QWidget;
    page->setObjectName(numbered("TabSheet", k));
    auto *g = new QGridLayout(page);

    p.name = new QLineEdit(QStringLiteral("Frame%1").arg(k + 1), page);
    p.name->setObjectName(numbered("edtName", k));
    auto *nameLabel = new QLabel(QStringLiteral("Name     : "), page);
    nameLabel->setBuddy(p.name);
    g->addWidget(nameLabel, 0, 0);
    g->addWidget(p.name, 0, 1, 1, 3);

    p.src = new QLineEdit(page);
    p.src->setObjectName(numbered("edtSrc", k));
    auto *srcButton = new QPushButton(QStringLiteral("...."), page);
    srcButton->setObjectName(numbered("btnSrc", k));
    srcButton->setFixedWidth(36);
    setHint(srcButton, "Click and select a source page for the frame!|The path is relative one");
    auto *srcLabel = new QLabel(QStringLiteral("Src         : "), page);
    srcLabel->setBuddy(p.src);
    g->addWidget(srcLabel, 1, 0);
    g->addWidget(p.src, 1, 1, 1, 2);
    g->addWidget(srcButton, 1, 3);

    p.scrolling = new QComboBox(page);
    p.scrolling->setObjectName(numbered("cbScrolling", k));
    p.scrolling->setEditable(true);
    p.scrolling->setInsertPolicy(QComboBox::NoInsert);
    for (const char *item : kScrollingItems)
        p.scrolling->addItem(q(item));
    p.noresize = new QCheckBox(QStringLiteral("noresize"), page);
    p.noresize->setObjectName(numbered("chkNoresize", k));
    auto *scrollingLabel = new QLabel(QStringLiteral("Scrolling : "), page);
    scrollingLabel->setBuddy(p.scrolling);
    g->addWidget(scrollingLabel, 2, 0);
    g->addWidget(p.scrolling, 2, 1);
    g->addWidget(p.noresize, 2, 2, 1, 2);

    p.className = new QLineEdit(page);
    p.className->setObjectName(numbered("edtClass", k));
    p.useClass = switchFor(p.className, QStringLiteral("Class:"), numbered("chkClass", k), page);
    setHint(p.className, "Class name for the frame|");
    setHint(p.useClass, "Class name for the frame|");
    g->addWidget(p.useClass, 3, 0);
    g->addWidget(p.className, 3, 1, 1, 3);

    p.marginHeightText = makeDigitsField(static_cast<int>(kFrameMarginMaxLength), page);
    p.marginHeightText->setObjectName(numbered("edtMH", k));
    p.marginHeight = switchFor(p.marginHeightText, QStringLiteral("marginheight :"), numbered("chkMH", k), page);
    p.marginWidthText = makeDigitsField(static_cast<int>(kFrameMarginMaxLength), page);
    p.marginWidthText->setObjectName(numbered("edtMW", k));
    p.marginWidth = switchFor(p.marginWidthText, QStringLiteral("marginwidth  :"), numbered("chkMW", k), page);
    p.frameborderText = new QLineEdit(QStringLiteral("0"), page);
    p.frameborderText->setObjectName(numbered("edtFB", k));
    p.frameborder = switchFor(p.frameborderText, QStringLiteral("frameborder  :"), numbered("chkFB", k), page);
    const std::pair<QCheckBox *, QLineEdit *> rows[] = {
        {p.marginHeight, p.marginHeightText}, {p.marginWidth, p.marginWidthText}, {p.frameborder, p.frameborderText}};
    int r = 4;
    for (const auto &[box, edit] : rows) {
        edit->setFixedWidth(48);
        g->addWidget(box, r, 0);
        g->addWidget(edit, r, 1, Qt::AlignLeft);
        ++r;
    }
    g->setRowStretch(r, 1);
    g->setColumnStretch(2, 1);

    // The shared hints for name, source, scrolling and noresize are set on the first tab only.
    if (k == 0) {
        setHint(p.name, "Name of the frame|");
        setHint(p.src, "HTML document for the frame|");
        setHint(p.scrolling, "Enable, disable or automate scrolling of the frame|");
        setHint(p.noresize, "Disable frame resizing|");
    }
    // k is captured by value, so each tab's button fills its own source edit.
    connect(srcButton, &QPushButton::clicked, this, [this, k] { btnSrcClick(k); });
    QLineEdit *fb = p.frameborderText;
    // Each frameborder edit is filtered by edtFBChange as its text changes.
    connect(fb, &QLineEdit::textChanged, this, [this, fb] { edtFBChange(fb); });
    return page;
}

std::optional<FramesetOptions> TfrmFrame::ask(QWidget *parent, const std::string &documentName, const TextCheck &check)
{
    TfrmFrame dialog(documentName, parent);
    dialog.setTextCheck(check);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.options();
}

void TfrmFrame::showEvent(QShowEvent *event)
{
    GeneratorDialog::showEvent(event);
    // The first tab's name edit takes focus whenever the dialog is shown.
    pages_[0].name->setFocus();
}

void TfrmFrame::ListBox1Click()
{
    // A row of -1, when nothing is current, counts as arrangement 0.
    const int arrangement = std::max(0, ListBox1_->currentRow());
    const int count = FrameCount(arrangement);
    // The current tab moves back to the first before the extra tabs are hidden. For example, with
    // the third tab current and a count of 2, the first tab becomes current and tabs three and
    // four are hidden.
    if (PageControl1_->currentIndex() >= count)
        PageControl1_->setCurrentIndex(0);
    for (int k = 0; k < 4; ++k)
        PageControl1_->setTabVisible(k, k < count);
    preview_->setArrangement(arrangement);
    // The preview then marks whichever tab is current, which may have moved just above.
    preview_->setCurrent(PageControl1_->currentIndex());
}

void TfrmFrame::PageControl1Change(int page)
{
    // Skips the -1 index that the tab widget reports when no tab is current.
    if (page < 0)
        return;
    preview_->setCurrent(page);
    pages_[static_cast<std::size_t>(page)].name->setFocus();
}

void TfrmFrame::btnSrcClick(int k)
{
    // The file dialog starts in the document's folder only when the document name is an absolute
    // path; otherwise no directory is set.
    FileDialogRequest request;
    const QFileInfo document(qPath(documentName_));
    if (document.isAbsolute())
        request.directory = document.absolutePath();
    request.filter = q(kFrameSourceFilter);
    const std::optional<FileDialogResult> chosen = prompter().openFile(request);
    // Cancelling leaves the source text as it was.
    if (!chosen)
        return;
    QLineEdit *src = pages_[static_cast<std::size_t>(k)].src;
    // LocationText builds the stored text from the document name and the chosen file, and it
    // replaces the tab's source text.
    src->setText(qPath(LocationText(documentName_, sPath(chosen->fileName))));
    src->setFocus();
}

void TfrmFrame::edtFBChange(QLineEdit *edit)
{
    const QString text = edit->text();
    // FrameborderText gives the text to keep. When it differs, setText fires textChanged and this
    // method runs again, returning early once FrameborderText leaves the text unchanged.
    const QString kept = QString::fromStdString(FrameborderText(text.toStdString()));
    if (kept == text)
        return;
    edit->setText(kept);
    edit->setFocus();
}

void TfrmFrame::cbCisChange(int item)
{
    // Focus moves to the value edit only when a real item is chosen; the placeholder disables the
    // edit.
    edtCis_->setEnabled(item > 0);
    if (item > 0)
        edtCis_->setFocus();
}

FramesetOptions TfrmFrame::options() const
{
    FramesetOptions o;
    // The same -1 fallback as in ListBox1Click.
    o.arrangement = std::max(0, ListBox1_->currentRow());
    // All four pages are copied, including tabs hidden for the chosen arrangement, and each text
    // is stored whether or not its box is ticked.
    for (std::size_t k = 0; k < pages_.size(); ++k) {
        const Page &p = pages_[k];
        FrameOptions &f = o.frames[k];
        f.name = p.name->text().toStdString();
        f.src = p.src->text().toStdString();
        f.scrolling = p.scrolling->currentText().toStdString();
        f.noresize = p.noresize->isChecked();
        f.useClass = p.useClass->isChecked();
        f.className = p.className->text().toStdString();
        f.marginHeight = p.marginHeight->isChecked();
        f.marginHeightText = p.marginHeightText->text().toStdString();
        f.marginWidth = p.marginWidth->isChecked();
        f.marginWidthText = p.marginWidthText->text().toStdString();
        f.frameborder = p.frameborder->isChecked();
        f.frameborderText = p.frameborderText->text().toStdString();
    }
    o.noBorder = chkNoborder_->isChecked();
    // cisItem 0 means the placeholder is still chosen.
    o.cisItem = cbCis_->currentIndex();
    o.cisValue = edtCis_->text().toStdString();
    o.onload = chkLoad_->isChecked();
    o.onloadText = edtLoad_->text().toStdString();
    o.onunload = chkUnload_->isChecked();
    o.onunloadText = edtUnload_->text().toStdString();
    o.complete = chkComplete_->isChecked();
    return o;
}

} // namespace tavro
