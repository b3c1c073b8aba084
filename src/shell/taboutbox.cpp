/*
 * A frameless, fixed-size About box on white: a black caption strip, the product name, the
 * version, the program emblem and two link labels for the project page and mail address. The
 * dialog installs itself as event filter on its child widgets, so their mouse events arrive in
 * eventFilter. There, moving over a link highlights it, pressing a link opens it and closes the
 * box, and dragging the strip moves the box. Any other left click, or Return or Enter, closes the
 * box.
 */
#include "shell/taboutbox.h"

#include "shell/emblem.h"
#include "platform/desktop.h"
#include "platform/logic/version.h"
#include "platform/prompter.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QUrl>

namespace tavro {

namespace {

// Outer size of the box in pixels; the strip height also sets where the painted inner frame
// starts.
constexpr int kWidth = 263;
constexpr int kHeight = 345;
constexpr int kStripHeight = 20;
// Both links show this grey when the pointer is over neither.
const QColor kLinkGrey(128, 128, 128);

// Paints the emblem over the widget's whole rectangle.
class ProgramIcon final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        paintEmblem(p, rect());
    }
};

// Plain text format, so a label's text is never read as rich text.
QLabel *centredLabel(const QString &text, const QString &name, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

} // namespace

TAboutBox::TAboutBox(QWidget *parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("TAboutBox"));
    setWindowTitle(QStringLiteral("About Tavro"));
    setFixedSize(kWidth, kHeight);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    setPalette(white);
    setAutoFillBackground(true);
    setMouseTracking(true);
    // Centred on the parent's screen, or on the primary screen when there is no parent; the box is
    // not moved when neither gives a screen.
    if (QScreen *s = parent ? parent->screen() : QGuiApplication::primaryScreen())
        move(s->geometry().center() - QPoint(kWidth / 2, kHeight / 2));

    Label4 = centredLabel(QStringLiteral("32-bit Text/HTML Editor and simple RTF Viewer"), QStringLiteral("Label4"), this);
    Label4->setGeometry(0, 0, kWidth, kStripHeight);
    Label4->setStyleSheet(QStringLiteral("background: black; color: white;"));
    QFont small = Label4->font();
    small.setPixelSize(10); // the whole text fits the strip
    Label4->setFont(small);
    // The move cursor marks the strip as the handle that eventFilter drags.
    Label4->setCursor(Qt::SizeAllCursor);

    auto *product = centredLabel(QStringLiteral("T A V R O"), QStringLiteral("lblProduct"), this);
    product->setGeometry(12, 40, kWidth - 24, 50);
    QFont serif(QStringLiteral("serif"));
    serif.setPixelSize(30);
    serif.setBold(true);
    product->setFont(serif);
    product->setStyleSheet(QStringLiteral("background: rgb(0, 128, 128); color: white;"));

    auto *version = centredLabel(QString::fromLatin1(kBuildVersionText), QStringLiteral("lblVersion"), this);
    version->setGeometry(12, 98, kWidth - 24, 20);

    auto *icon = new ProgramIcon(this);
    icon->setObjectName(QStringLiteral("ProgramIcon"));
    icon->setGeometry((kWidth - 72) / 2, 140, 72, 72);

    Label1 = centredLabel(QString::fromLatin1(kProjectPage), QStringLiteral("Label1"), this);
    // Label5 shows the address without its "mailto:" prefix; Label5Click opens the full
    // kProjectMail URL.
    Label5 = centredLabel(QString::fromLatin1(kProjectMail).mid(int(std::char_traits<char>::length("mailto:"))),
                          QStringLiteral("Label5"), this);
    Label1->setToolTip(QStringLiteral("Visit the Tavro web page"));
    Label5->setToolTip(QStringLiteral("Write to the makers of Tavro"));
    // Only the y positions count here: styleLink sizes each link and centres it across the box.
    Label1->move(0, 250);
    Label5->move(0, 276);
    for (QLabel *l : {Label1, Label5}) {
        l->setFont(QFont(QStringLiteral("Arial"), 9));
        l->setMouseTracking(true);
    }
    // Starts both links grey and plain, which also sizes and centres them.
    highlight(nullptr);
    // Every child widget made above reports its events here. Mouse tracking lets moves arrive
    // without a button held.
    for (QObject *child : children())
        if (auto *w = qobject_cast<QWidget *>(child)) {
            w->setMouseTracking(true);
            w->installEventFilter(this);
        }
}

// Bold plus underline marks the highlighted link, and the palette's WindowText sets its colour.
void TAboutBox::styleLink(QLabel *link, const QColor &colour, bool strong)
{
    QFont f = link->font();
    f.setBold(strong);
    f.setUnderline(strong);
    link->setFont(f);
    QPalette pal = link->palette();
    pal.setColor(QPalette::WindowText, colour);
    link->setPalette(pal);
    link->adjustSize();
    // Bold text is wider: the label keeps its centre.
    link->move((kWidth - link->width()) / 2, link->y());
}

// With no link, both are grey and plain and the cursor is an arrow. Otherwise the pointed link
// turns blue and strong and the other black, and the pointing hand is shown over the whole box and
// both labels.
void TAboutBox::highlight(QLabel *link)
{
    for (QLabel *l : {Label1, Label5}) {
        if (!link)
            styleLink(l, kLinkGrey, false);
        else
            styleLink(l, l == link ? QColor(Qt::blue) : QColor(Qt::black), l == link);
    }
    setCursor(link ? Qt::PointingHandCursor : Qt::ArrowCursor);
    Label1->setCursor(link ? Qt::PointingHandCursor : Qt::ArrowCursor);
    Label5->setCursor(link ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void TAboutBox::paintEvent(QPaintEvent *event)
{
    QDialog::paintEvent(event);
    QPainter p(this);
    p.setPen(QPen(QColor(128, 128, 128), 1));
    // A grey 1-pixel frame below the strip, then a lighter 2-pixel frame round the whole box.
    p.drawRect(QRect(2, kStripHeight, kWidth - 5, kHeight - kStripHeight - 3));
    p.setPen(QPen(QColor(192, 192, 192), 2));
    p.drawRect(QRectF(1, 1, kWidth - 2, kHeight - 2));
}

void TAboutBox::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    centerMousePointer();
}

// Reaches only presses on the dialog itself; presses on children are taken in eventFilter.
void TAboutBox::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        close();
}

// The pointer over bare dialog area means no link is highlighted.
void TAboutBox::mouseMoveEvent(QMouseEvent *) { highlight(nullptr); }

void TAboutBox::keyPressEvent(QKeyEvent *event)
{
    // Return and Enter close the box; every other key goes to QDialog's handling.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        close();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool TAboutBox::eventFilter(QObject *watched, QEvent *event)
{
    // link is the watched label only for Label1 or Label5, and null for any other child.
    auto *link = watched == Label1 || watched == Label5 ? static_cast<QLabel *>(watched) : nullptr;
    switch (event->type()) {
    case QEvent::MouseMove: {
        auto *me = static_cast<QMouseEvent *>(event);
        if (watched == Label4 && dragging_ && (me->buttons() & Qt::LeftButton)) {
            moved_ = true;
            // The offset recorded at the press keeps the box from jumping under the pointer.
            move(me->globalPosition().toPoint() - dragFrom_);
            return true;
        }
        highlight(link);
        // Moving over a non-link child yields a null link, so leaving a link for another child
        // removes the highlight.
        return true;
    }
    case QEvent::MouseButtonPress: {
        auto *me = static_cast<QMouseEvent *>(event);
        // Presses with other buttons are swallowed and do nothing.
        if (me->button() != Qt::LeftButton)
            return true;
        if (watched == Label4) {
            // The strip moves the box when dragged; a plain click closes it on release.
            dragging_ = true;
            moved_ = false;
            // The pointer's offset from the box's top-left corner: a pointer at (500, 300) over a
            // box at (400, 250) gives (100, 50).
            dragFrom_ = me->globalPosition().toPoint() - frameGeometry().topLeft();
        } else if (watched == Label1) {
            Label1Click();
        } else if (watched == Label5) {
            Label5Click();
        } else {
            close();
        }
        return true;
    }
    case QEvent::MouseButtonRelease:
        if (watched == Label4 && dragging_ && !moved_)
            close(); // a click on the strip closes, as anywhere else
        dragging_ = false;
        // Releases on the strip or a link are consumed; on other children they go on to the
        // widget.
        return watched == Label4 || link;
    default:
        return QDialog::eventFilter(watched, event);
    }
}

void TAboutBox::Label1Click()
{
    // A failed launch shows a message; the box closes either way.
    if (!openUrl(QUrl(QString::fromLatin1(kProjectPage))))
        prompter().message(QString::fromLatin1(kAppTitle), QStringLiteral("Unable to launch the Browser!\nNavigation Failed!"),
                           MsgIcon::None, MsgButtons::Ok);
    close();
}

void TAboutBox::Label5Click()
{
    // A mail client that fails to open is not reported.
    openUrl(QUrl(QString::fromLatin1(kProjectMail)));
    close();
}

} // namespace tavro
