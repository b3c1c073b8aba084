#include "dialogs/dialogparts.h"

#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QToolButton>

namespace tavro {

QToolButton *makeStepButton(const QString &text, QWidget *parent)
{
    auto *b = new QToolButton(parent);
    b->setText(text);
    b->setAutoRepeat(true);
    b->setAutoRepeatDelay(400);
    b->setAutoRepeatInterval(100); // a step every 100 ms while held
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

QLineEdit *makeDigitsField(int maxLength, QWidget *parent)
{
    auto *e = new QLineEdit(parent);
    // Typed and pasted text alike: anything but digits never reaches the field.
    const QString pattern = maxLength > 0 ? QStringLiteral("[0-9]{0,%1}").arg(maxLength) : QStringLiteral("[0-9]*");
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), e));
    if (maxLength > 0)
        e->setMaxLength(maxLength);
    return e;
}

void setHint(QWidget *w, const char *hint)
{
    const QString h = QString::fromLatin1(hint);
    const int bar = h.indexOf(QLatin1Char('|'));
    w->setToolTip(bar < 0 ? h : h.left(bar));
    w->setStatusTip(bar < 0 ? QString() : h.mid(bar + 1));
}

void greyWhenDisabled(QWidget *w)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Disabled, QPalette::Base, pal.color(QPalette::Active, QPalette::Button));
    pal.setColor(QPalette::Disabled, QPalette::Text, Qt::gray);
    w->setPalette(pal);
}

} // namespace tavro
