#include "dialogs/idecide.h"

#include "dialogs/dialogparts.h"
#include "dialogs/logic/lists.h"
#include "platform/desktop.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tavro {

namespace {

// The value field opens with the caret after its text: a window's first focus would select it all.
class ValueField : public DigitsField {
public:
    using DigitsField::DigitsField;

protected:
    void focusInEvent(QFocusEvent *event) override
    {
        DigitsField::focusInEvent(event);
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
    // Typed keys are digits; a pasted text that is no number is answered by the error box.
    edit_ = new ValueField(this);
    edit_->setMaxLength(4);
    edit_->setObjectName(QStringLiteral("edtValue"));
    edit_->setAlignment(Qt::AlignCenter);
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
    connect(ok, &QPushButton::clicked, this, &TfrmIdecide::btnOKClick);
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
    // A text that is not a number stays in the field, and the user is told.
    if (!field)
        reportNotAnInteger(QString::fromLatin1(kIdecideErrorCaption), edit_->text());
    else if (QString::fromStdString(field->text) != edit_->text())
        edit_->setText(QString::fromStdString(field->text));
}

void TfrmIdecide::btnOKClick()
{
    // Only a whole number closes the prompt; anything else is said again, the text kept.
    if (!ReadIdecideCount(edit_->text().toStdString())) {
        reportNotAnInteger(QString::fromLatin1(kIdecideErrorCaption), edit_->text());
        edit_->setFocus();
        return;
    }
    accept();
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

int AskCount(QWidget *parent, const QString &label)
{
    TfrmIdecide prompt(parent);
    prompt.label()->setText(label);
    centerMousePointer();
    // Esc and the window's close button cancel as Cancel does: nothing is inserted.
    if (prompt.exec() != QDialog::Accepted)
        return 0;
    return ReadIdecideCount(prompt.edtValue()->text().toStdString()).value_or(0);
}

} // namespace tavro
