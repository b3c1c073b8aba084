/*
 * Hides clashing mnemonics while a menu is open. When the menu is about to show, it collects the
 * mnemonic letters of visible, enabled items, then strips the '&' from each disabled item that
 * shares one of those letters, saving the old text in a dynamic property. When the menu hides,
 * that property puts the text back and is cleared, so the change lasts only while the menu is
 * open.
 */
#include "core/menumnemonics.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>

namespace tavro {

namespace {

// This is the dynamic property name that holds an item's text while its mnemonic is stripped.
constexpr const char *kShownText = "tavroTextWithMnemonic";

QChar mnemonicOf(const QAction *a)
{
    const QKeySequence k = QKeySequence::mnemonic(a->text());
    // The letter is lowered so that "&File" and "&find" clash.
    return k.isEmpty() ? QChar() : QChar(k[0].key()).toLower();
}

// The text without its accelerator mark; "&&" stays a literal ampersand.
QString withoutMnemonic(const QString &text)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A lone '&' at the very end fails the bounds test and is kept as a literal.
        if (text[i] == QLatin1Char('&') && i + 1 < text.size()) {
            if (text[i + 1] == QLatin1Char('&'))
                out += text[++i];
            continue;
        }
        out += text[i];
    }
    return out;
}

void giveUpClashes(QMenu *menu)
{
    QSet<QChar> enabledKeys;
    for (QAction *a : menu->actions())
        if (a->isVisible() && a->isEnabled() && !a->isSeparator())
            if (const QChar c = mnemonicOf(a); !c.isNull())
                enabledKeys.insert(c);
    for (QAction *a : menu->actions()) {
        // Only disabled, non-separator items give up a letter; hidden disabled items are stripped
        // too if they clash.
        if (a->isEnabled() || a->isSeparator())
            continue;
        const QChar c = mnemonicOf(a);
        if (c.isNull() || !enabledKeys.contains(c))
            continue;
        a->setProperty(kShownText, a->text());
        a->setText(withoutMnemonic(a->text()));
    }
}

void restore(QMenu *menu)
{
    for (QAction *a : menu->actions()) {
        const QVariant text = a->property(kShownText);
        if (text.isValid()) {
            a->setText(text.toString());
            // Clearing the property makes the next show work from the item's current text.
            a->setProperty(kShownText, QVariant());
        }
    }
}

} // namespace

void keepMnemonicsForEnabledItems(QMenu *menu)
{
    // Connected after the menu's own aboutToShow handlers, which settle what is enabled.
    QObject::connect(menu, &QMenu::aboutToShow, menu, [menu] { giveUpClashes(menu); });
    QObject::connect(menu, &QMenu::aboutToHide, menu, [menu] { restore(menu); });
    // This reaches only the submenus present at this call; ones added later are not watched.
    for (QAction *a : menu->actions())
        if (QMenu *sub = a->menu())
            keepMnemonicsForEnabledItems(sub);
}

} // namespace tavro
