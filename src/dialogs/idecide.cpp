#include "dialogs/idecide.h"

#include "dialogs/logic/lists.h"
#include "platform/desktop.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace tavro {

namespace {

// The value field opens with the caret after its text: a window's first focus would select it all.
class ValueField : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void focusInEvent(QFocusEvent *event) override
    {
        QLineEdit::focusInEvent(event);
        deselect();
        setCursorPosition(int(text().size()));
    }
};

} // namespace

TfrmIdecide::TfrmIdecide(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmIdecide"));
    setWindowTitle(QString::fromLatin1(kIdecideCaption));
    auto *layout = new QVBoxLayout(this);
    label_ = new QLabel(QString::fromLatin1(kIdecideDefaultLabel), this);
    label_->setObjectName(QStringLiteral("Label1"));
    label_->setTextFormat(Qt::PlainText); // the callers' labels name tags: "<LI>s :"

    layout->addWidget(label_);
    edit_ = new ValueField(this);
    edit_->setObjectName(QStringLiteral("edtValue"));
    edit_->setMaxLength(4);
    edit_->setAlignment(Qt::AlignCenter);
    edit_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit_));
    edit_->setToolTip(QStringLiteral("Use the up or down arrow key on the keyboard to change the value"));
    edit_->installEventFilter(this);
    layout->addWidget(edit_);
    auto *row = new QHBoxLayout;
    auto *ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("btnOK"));
    ok->setDefault(true);
    auto *cancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    row->addWidget(ok);
    row->addWidget(cancel);
    layout->addLayout(row);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &TfrmIdecide::btnCancelClick);
    connect(edit_, &QLineEdit::textChanged, this, &TfrmIdecide::edtValueChange);
    edit_->setText(QStringLiteral("1"));
}

void TfrmIdecide::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    edit_->setText(QStringLiteral("1"));
    edit_->setCursorPosition(1);
    edit_->setFocus();
}

void TfrmIdecide::edtValueChange()
{
    const auto field = NormalizeIdecideCount(edit_->text().toStdString());
    // A text that is not a number stays; reading it reports the error.
    if (field && QString::fromStdString(field->text) != edit_->text())
        edit_->setText(QString::fromStdString(field->text));
}

void TfrmIdecide::btnCancelClick()
{
    // A cancelled prompt yields 0: nothing is inserted.
    edit_->setText(QStringLiteral("0"));
    reject();
}

bool TfrmIdecide::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == edit_ && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) {
            if (const auto v = ReadIdecideCount(edit_->text().toStdString()))
                edit_->setText(QString::number(IdecideStep(*v, key->key() == Qt::Key_Up)));
            return true;
        }
        if (key->key() == Qt::Key_Tab && (key->modifiers() & Qt::ControlModifier))
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

std::optional<int> AskCount(QWidget *parent, const QString &label)
{
    TfrmIdecide prompt(parent);
    prompt.label()->setText(label);
    centerMousePointer();
    prompt.exec();
    return ReadIdecideCount(prompt.edtValue()->text().toStdString());
}

} // namespace tavro
