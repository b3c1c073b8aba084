#pragma once
// Qt cycles a mnemonic key through every item that carries its letter, disabled ones included;
// while a menu is open, a disabled item gives its letter up to an enabled one.
class QMenu;

namespace tavro {

// Watches the menu (and every submenu it has when called) from now on.
void keepMnemonicsForEnabledItems(QMenu *menu);

} // namespace tavro
