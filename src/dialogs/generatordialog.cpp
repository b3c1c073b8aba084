/*
 * A frameless base dialog for the generators, with a coloured title label the user drags to move
 * the window, a body widget for the subclass's controls, and a right-aligned row of OK, Cancel and
 * Help buttons that subclasses can extend. accept gathers the text of the fields that take part
 * and asks textCheck_, and the dialog stays open when the check refuses. setVisible sizes and
 * places the dialog before its window is first made. operationCaption turns the title into the
 * caption the check is given.
 */
#include "dialogs/generatordialog.h"

#include "core/helprequest.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cstring>

namespace tavro {

QString GeneratorDialog::operationCaption() const
{
    // Each tail is chopped in turn: "Table Generator" gives "Table - Tavro", and "Form :" gives
    // "Form - Tavro".
    QString operation = windowTitle();
    for (const char *tail : {" Generator", " Customizer", " :"})
        if (operation.endsWith(QLatin1String(tail)))
            operation.chop(int(std::strlen(tail)));
    return operation + QStringLiteral(" - Tavro");
}

void GeneratorDialog::accept()
{
    // With no check set, OK closes the dialog as QDialog would.
    if (textCheck_) {
        // What the user typed or picked, in the fields that take part.
        QString typed;
        // Line edits and lists count only when enabled and shown, multi-line boxes whenever shown,
        // and table cells always. All the texts are joined with nothing between them, so the check
        // gets a single string.
        for (QLineEdit *e : findChildren<QLineEdit *>())
            if (e->isEnabled() && e->isVisibleTo(this))
                typed += e->text();
        for (QComboBox *c : findChildren<QComboBox *>())
            if (c->isEnabled() && c->isVisibleTo(this))
                typed += c->currentText();
        for (QPlainTextEdit *e : findChildren<QPlainTextEdit *>())
            if (e->isVisibleTo(this))
                typed += e->toPlainText();
        for (QTableWidget *t : findChildren<QTableWidget *>())
            for (int r = 0; r < t->rowCount(); ++r)
                for (int col = 0; col < t->columnCount(); ++col)
                    if (const QTableWidgetItem *item = t->item(r, col))
                        typed += item->text();
        // A refused check returns before QDialog::accept, so the dialog stays open with everything
        // typed.
        if (!textCheck_(typed, operationCaption()))
            return;
    }
    QDialog::accept();
}

GeneratorDialog::GeneratorDialog(const QString &title, int helpContext, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), helpContext_(helpContext)
{
    setWindowTitle(title);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(1, 1, 1, 1);
    outer->setSpacing(0);
    // The window has no frame, so this style sheet draws the 1-pixel border, and the title label
    // stands in for a title bar.
    setStyleSheet(QStringLiteral("tavro--GeneratorDialog { border: 1px solid palette(dark); }"));

    title_ = new QLabel(title, this);
    title_->setObjectName(QStringLiteral("lblTitle"));
    title_->setTextFormat(Qt::PlainText);
    QFont f(QStringLiteral("Arial"), 10);
    f.setBold(true);
    title_->setFont(f);
    title_->setAutoFillBackground(true);
    QPalette pal = title_->palette();
    pal.setColor(QPalette::Window, QColor(0, 0, 128));
    pal.setColor(QPalette::WindowText, Qt::white);
    title_->setPalette(pal);
    title_->setContentsMargins(6, 3, 6, 3);
    title_->setCursor(Qt::SizeAllCursor);
    // The filter turns presses and moves on the label into dragging the dialog.
    title_->installEventFilter(this);
    outer->addWidget(title_);

    body_ = new QWidget(this);
    outer->addWidget(body_, 1);

    buttons_ = new QWidget(this);
    auto *row = new QHBoxLayout(buttons_);
    // The stretch keeps the buttons at the right, and it stays item 0 of the row.
    row->addStretch(1);
    ok_ = new QPushButton(QStringLiteral("&OK"), buttons_);
    ok_->setObjectName(QStringLiteral("btnOK"));
    ok_->setDefault(true);
    cancel_ = new QPushButton(QStringLiteral("&Cancel"), buttons_);
    cancel_->setObjectName(QStringLiteral("btnCancel"));
    help_ = new QPushButton(QStringLiteral("&Help"), buttons_);
    help_->setObjectName(QStringLiteral("btnHelp"));
    row->addWidget(ok_);
    row->addWidget(cancel_);
    row->addWidget(help_);
    outer->addWidget(buttons_);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    // The help context is passed as a callable that reads helpContext_, not as a fixed value.
    bindHelp(this, help_, [this] { return helpContext_; });
}

void GeneratorDialog::addButton(QPushButton *button)
{
    // The button goes before the last item, Help. In the first row of stretch, OK, Cancel and Help
    // the count is 4, so the button goes at index 3, and each later button also lands just before
    // Help.
    auto *row = static_cast<QHBoxLayout *>(buttons_->layout());
    row->insertWidget(row->count() - 1, button);
}

void GeneratorDialog::addButtonBeforeOk(QPushButton *button)
{
    auto *row = static_cast<QHBoxLayout *>(buttons_->layout());
    row->insertWidget(row->indexOf(ok_), button);
}

void GeneratorDialog::placeButtonsAfter(QWidget *last)
{
    // The tab chain runs from last to OK, Cancel and Help in that order.
    setTabOrder(last, ok_);
    setTabOrder(ok_, cancel_);
    setTabOrder(cancel_, help_);
}

void GeneratorDialog::setVisible(bool visible)
{
    // Moved after its window exists but before it is mapped, the dialog can be left believing
    // it sits where a reparenting window manager first put its frame (the origin), and its
    // lists and pointer moves land that far off; placed first, the window is made in place.
    if (visible && !testAttribute(Qt::WA_WState_Created) && !testAttribute(Qt::WA_Moved)) {
        // Sized as showing would size it, so the place is final.
        ensurePolished();
        if (layout())
            layout()->activate();
        // Only a dialog that nobody has sized yet gets its natural size.
        if (!testAttribute(Qt::WA_Resized)) {
            adjustSize();
            // adjustSize marks the widget as resized. Clearing the flag leaves it treated as never
            // sized by hand, as a normal show would.
            setAttribute(Qt::WA_Resized, false);
        }
        place();
    }
    QDialog::setVisible(visible);
}

// adjustPosition is QDialog's own placing over its parent, the one it uses when it is shown.
void GeneratorDialog::place() { adjustPosition(parentWidget()); }

bool GeneratorDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == title_) {
        if (event->type() == QEvent::MouseButtonPress) {
            auto *me = static_cast<QMouseEvent *>(event);
            // The press keeps the pointer's offset from the frame's top-left. A press at (500,300)
            // on a frame at (400,250) keeps (100,50), and moving to (520,310) puts the dialog at
            // (420,260).
            dragFrom_ = me->globalPosition().toPoint() - frameGeometry().topLeft();
            // Presses and moves on the title are consumed, while other events and other watched
            // widgets go on to QDialog.
            return true;
        }
        if (event->type() == QEvent::MouseMove) {
            auto *me = static_cast<QMouseEvent *>(event);
            // The dialog moves only while the left button is held.
            if (me->buttons() & Qt::LeftButton)
                move(me->globalPosition().toPoint() - dragFrom_);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace tavro
