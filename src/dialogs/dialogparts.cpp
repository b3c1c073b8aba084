/*
 * Builds and adjusts the small widgets of the generator dialogs and converts dialog text into what
 * the document holds. Each free function works on a widget the caller owns or creates one with the
 * given parent, and the caller places it in its own layout. The functions that take DocumentFacts
 * read from it the document's file name, the fallback folder, the byte conversion and the editor's
 * looks, so a dialog needs no other link to the document.
 */
#include "dialogs/dialogparts.h"

#include "core/qtstrings.h"
#include "document/logic/docname.h"
#include "html/logic/references.h"
#include "platform/logic/fileio.h"
#include "platform/paths.h"
#include "platform/prompter.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QFile>
#include <QLineEdit>
#include <QKeyEvent>
#include <QToolButton>

namespace tavro {

namespace {
// 16 << 20 is 16,777,216 bytes, the most that is read of the language file.
constexpr std::uint64_t kLanguageFileLimit = 16u << 20;
} // namespace

std::string utf8Bytes(const QString &text) { return text.toStdString(); }

QToolButton *makeStepButton(const QString &text, QWidget *parent)
{
    auto *b = new QToolButton(parent);
    b->setText(text);
    b->setAutoRepeat(true);
    // The first step 100 ms after the press, then one every 100 ms while held.
    b->setAutoRepeatDelay(100);
    b->setAutoRepeatInterval(100);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

void DigitsField::keyPressEvent(QKeyEvent *event)
{
    // Typed characters other than digits are dropped; keys that edit or paste pass.
    const QString typed = event->text();
    // A typed "a" or "-" is accepted and dropped, so it goes no further. "7" passes, text of
    // several characters passes only when every character is a digit, and keys with no text, such
    // as the arrows, reach QLineEdit unchanged.
    const auto digit = [](QChar c) { return c >= u'0' && c <= u'9'; };
    const bool printable = !typed.isEmpty() && std::all_of(typed.begin(), typed.end(), [](QChar c) { return c.isPrint(); });
    if (printable && !std::all_of(typed.begin(), typed.end(), digit)) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

QLineEdit *makeDigitsField(int maxLength, QWidget *parent)
{
    auto *e = new DigitsField(parent);
    // A maxLength of 0 or less leaves QLineEdit's own limit in place.
    if (maxLength > 0)
        e->setMaxLength(maxLength);
    return e;
}

void reportNotAnInteger(const QString &caption, const QString &text)
{
    prompter().message(caption, QStringLiteral("'%1' is not a valid integer value.").arg(text), MsgIcon::Error,
                       MsgButtons::Ok);
}

void setHint(QWidget *w, const QString &hint)
{
    // The hint is split at the first bar only. "Bold|Make the text bold" gives the tool tip "Bold"
    // and the status tip "Make the text bold". A hint with no bar becomes the whole tool tip and
    // clears the status tip.
    const int bar = hint.indexOf(QLatin1Char('|'));
    w->setToolTip(bar < 0 ? hint : hint.left(bar));
    w->setStatusTip(bar < 0 ? QString() : hint.mid(bar + 1));
}

void greyWhenDisabled(QWidget *field, const QColor &disabled)
{
    QPalette pal = field->palette();
    // With no colour given, the disabled face is the active Button colour of the field's own
    // palette.
    const QColor face = disabled.isValid() ? disabled : pal.color(QPalette::Active, QPalette::Button);
    pal.setColor(QPalette::Disabled, QPalette::Base, face);
    pal.setColor(QPalette::Disabled, QPalette::Window, face);
    pal.setColor(QPalette::Disabled, QPalette::Text, Qt::gray);
    field->setPalette(pal);
    // An editable list paints through its line edit, which keeps a palette of its own.
    if (auto *combo = qobject_cast<QComboBox *>(field); combo && combo->lineEdit())
        combo->lineEdit()->setPalette(pal);
}

void bindSwitchedFields(QCheckBox *box, std::vector<QWidget *> fields, QWidget *focusTo, const QColor &disabled)
{
    for (QWidget *f : fields)
        greyWhenDisabled(f, disabled);
    // The lambda holds its own copy of the fields and of focusTo. Focus moves only when the box is
    // ticked.
    auto apply = [fields, focusTo](bool on) {
        for (QWidget *f : fields)
            f->setEnabled(on);
        if (on && focusTo)
            focusTo->setFocus();
    };
    // The box is the connection's context, so the binding ends when the box is destroyed.
    QObject::connect(box, &QCheckBox::toggled, box, apply);
    // The starting state is set directly, without moving the focus, because toggled only fires on
    // a later change.
    for (QWidget *f : fields)
        f->setEnabled(box->isChecked());
}

QPlainTextEdit *makeResultBox(const DocumentFacts &doc, QWidget *parent)
{
    auto *box = new QPlainTextEdit(parent);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setFont(doc.font);
    QPalette pal = box->palette();
    pal.setColor(QPalette::Base, doc.background);
    pal.setColor(QPalette::Text, doc.text);
    box->setPalette(pal);
    return box;
}

std::string crlfBytes(const DocumentFacts &doc, const QString &boxText)
{
    // Every '\r' is dropped before each '\n' becomes "\r\n", so mixed endings never double:
    // "a\r\nb\nc" becomes "a\nb\nc", then "a\r\nb\r\nc".
    QString t = boxText;
    t.remove(QLatin1Char('\r'));
    t.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return doc.bytes(t);
}

QString pickerFolder(const DocumentFacts &doc)
{
    // An untitled document has no folder, so the picker starts at the fallback folder instead.
    const std::string folder = FolderOf(doc.fileName);
    return qPath(folder.empty() ? doc.pickerFolder : folder);
}

QString referenceTo(const DocumentFacts &doc, const QString &picked)
{
    return qPath(ForwardSlashes(RelativePath(doc.fileName, sPath(picked))));
}

LanguageList loadLanguageList()
{
    // Regular files only and bounded: a pipe in its place must not hang the dialog.
    std::string bytes, error;
    // On any read failure the list is built from the built-in codes alone.
    if (!readRegularFile(sPath(dataFolder() + QLatin1Char('/') + QLatin1String(kLanguageFileName)), kLanguageFileLimit,
                         bytes, error))
        return BuildLanguageList(std::nullopt);
    return BuildLanguageList(bytes);
}

} // namespace tavro
