/*
 * Swaps Scintilla's default key bindings for a fixed table and decides which key presses the plain
 * editor keeps from the window's shortcuts. The constructor clears every command key in the
 * component, assigns each table entry through sciKeyOf, and records the Qt key code of each
 * binding in keys_. claims consults that list, plus a rule for plain typing, to answer whether a
 * press belongs to the editor. release drops one entry from both the list and the component, so
 * the window's shortcut on that key takes over.
 */
#include "document/editorkeys.h"

#include "ScintillaEditBase.h"

#include <QKeyEvent>
#include <QKeySequence>

#include <algorithm>

namespace tavro {

namespace {

// A fixed classic set, so the keys users' hands know do what they expect whatever the
// component's defaults. Qt key (with modifiers) -> Scintilla command.
struct KeyBinding {
    // A Qt key code ORed with Qt modifier flags: the form that key() | modifiers() and
    // QKeyCombination::toCombined() give, so it compares with them directly.
    int key;
    unsigned int command;
};
constexpr int kShift = Qt::SHIFT, kCtrl = Qt::CTRL, kAlt = Qt::ALT;
// Several keys may share a command (Ctrl+X and Shift+Delete both cut); release removes only the
// first entry whose key matches.
constexpr KeyBinding kKeyBindings[] = {
    {Qt::Key_Down, SCI_LINEDOWN}, {kShift | Qt::Key_Down, SCI_LINEDOWNEXTEND},
    {kAlt | kShift | Qt::Key_Down, SCI_LINEDOWNRECTEXTEND}, {kCtrl | Qt::Key_Down, SCI_LINESCROLLDOWN},
    {Qt::Key_Up, SCI_LINEUP}, {kShift | Qt::Key_Up, SCI_LINEUPEXTEND},
    {kAlt | kShift | Qt::Key_Up, SCI_LINEUPRECTEXTEND}, {kCtrl | Qt::Key_Up, SCI_LINESCROLLUP},
    {kCtrl | Qt::Key_BracketRight, SCI_PARADOWN}, {kCtrl | kShift | Qt::Key_BracketRight, SCI_PARADOWNEXTEND},
    {kCtrl | Qt::Key_BracketLeft, SCI_PARAUP}, {kCtrl | kShift | Qt::Key_BracketLeft, SCI_PARAUPEXTEND},
    {Qt::Key_Left, SCI_CHARLEFT}, {kShift | Qt::Key_Left, SCI_CHARLEFTEXTEND},
    {kAlt | kShift | Qt::Key_Left, SCI_CHARLEFTRECTEXTEND},
    {Qt::Key_Right, SCI_CHARRIGHT}, {kShift | Qt::Key_Right, SCI_CHARRIGHTEXTEND},
    {kAlt | kShift | Qt::Key_Right, SCI_CHARRIGHTRECTEXTEND},
    {kCtrl | Qt::Key_Left, SCI_WORDLEFT}, {kCtrl | kShift | Qt::Key_Left, SCI_WORDLEFTEXTEND},
    {kCtrl | Qt::Key_Right, SCI_WORDRIGHT}, {kCtrl | kShift | Qt::Key_Right, SCI_WORDRIGHTEXTEND},
    {kCtrl | Qt::Key_Slash, SCI_WORDPARTLEFT}, {kCtrl | kShift | Qt::Key_Slash, SCI_WORDPARTLEFTEXTEND},
    {kCtrl | Qt::Key_Backslash, SCI_WORDPARTRIGHT}, {kCtrl | kShift | Qt::Key_Backslash, SCI_WORDPARTRIGHTEXTEND},
    {kAlt | Qt::Key_Home, SCI_HOMEDISPLAY},
    {Qt::Key_Home, SCI_VCHOME}, {kShift | Qt::Key_Home, SCI_VCHOMEEXTEND},
    {kAlt | kShift | Qt::Key_Home, SCI_VCHOMERECTEXTEND},
    {Qt::Key_End, SCI_LINEEND}, {kShift | Qt::Key_End, SCI_LINEENDEXTEND},
    {kAlt | kShift | Qt::Key_End, SCI_LINEENDRECTEXTEND}, {kAlt | Qt::Key_End, SCI_LINEENDDISPLAY},
    {kCtrl | Qt::Key_Home, SCI_DOCUMENTSTART}, {kCtrl | kShift | Qt::Key_Home, SCI_DOCUMENTSTARTEXTEND},
    {kCtrl | Qt::Key_End, SCI_DOCUMENTEND}, {kCtrl | kShift | Qt::Key_End, SCI_DOCUMENTENDEXTEND},
    {Qt::Key_PageUp, SCI_PAGEUP}, {kShift | Qt::Key_PageUp, SCI_PAGEUPEXTEND},
    {kAlt | kShift | Qt::Key_PageUp, SCI_PAGEUPRECTEXTEND},
    {Qt::Key_PageDown, SCI_PAGEDOWN}, {kShift | Qt::Key_PageDown, SCI_PAGEDOWNEXTEND},
    {kAlt | kShift | Qt::Key_PageDown, SCI_PAGEDOWNRECTEXTEND},
    {Qt::Key_Delete, SCI_CLEAR}, {Qt::Key_Backspace, SCI_DELETEBACK}, {kShift | Qt::Key_Backspace, SCI_DELETEBACK},
    {kCtrl | Qt::Key_Backspace, SCI_DELWORDLEFT}, {kCtrl | Qt::Key_Delete, SCI_DELWORDRIGHT},
    {kCtrl | kShift | Qt::Key_Backspace, SCI_DELLINELEFT}, {kCtrl | kShift | Qt::Key_Delete, SCI_DELLINERIGHT},
    {kCtrl | kShift | Qt::Key_L, SCI_LINEDELETE}, {kCtrl | Qt::Key_L, SCI_LINECUT},
    {kCtrl | kShift | Qt::Key_T, SCI_LINECOPY}, {kCtrl | Qt::Key_T, SCI_LINETRANSPOSE},
    {kCtrl | Qt::Key_A, SCI_SELECTALL}, {kCtrl | Qt::Key_D, SCI_SELECTIONDUPLICATE},
    {kCtrl | Qt::Key_U, SCI_LOWERCASE}, {kCtrl | kShift | Qt::Key_U, SCI_UPPERCASE},
    {kCtrl | Qt::Key_X, SCI_CUT}, {kShift | Qt::Key_Delete, SCI_CUT},
    {kCtrl | Qt::Key_C, SCI_COPY}, {kCtrl | Qt::Key_Insert, SCI_COPY},
    {kCtrl | Qt::Key_V, SCI_PASTE}, {kShift | Qt::Key_Insert, SCI_PASTE},
    {Qt::Key_Insert, SCI_EDITTOGGLEOVERTYPE},
    {Qt::Key_Return, SCI_NEWLINE}, {kShift | Qt::Key_Return, SCI_NEWLINE},
    {Qt::Key_Tab, SCI_TAB}, {kShift | Qt::Key_Tab, SCI_BACKTAB}, {Qt::Key_Escape, SCI_CANCEL},
    {kCtrl | Qt::Key_Z, SCI_UNDO}, {kAlt | Qt::Key_Backspace, SCI_UNDO}, {kCtrl | Qt::Key_Y, SCI_REDO},
    {kCtrl | Qt::Key_Plus, SCI_ZOOMIN}, {kCtrl | Qt::Key_Minus, SCI_ZOOMOUT},
};

// A Qt key with modifiers as Scintilla names it (key code, modifiers in the high word), or -1.
long sciKeyOf(int combined)
{
    // Clears the modifier bits and keeps the bare key: Ctrl+Shift+Down gives Qt::Key_Down.
    const int key = combined & ~Qt::KeyboardModifierMask;
    long code = 0;
    switch (key) {
    case Qt::Key_Down: code = SCK_DOWN; break;
    case Qt::Key_Up: code = SCK_UP; break;
    case Qt::Key_Left: code = SCK_LEFT; break;
    case Qt::Key_Right: code = SCK_RIGHT; break;
    case Qt::Key_Home: code = SCK_HOME; break;
    case Qt::Key_End: code = SCK_END; break;
    case Qt::Key_PageUp: code = SCK_PRIOR; break;
    case Qt::Key_PageDown: code = SCK_NEXT; break;
    case Qt::Key_Delete: code = SCK_DELETE; break;
    case Qt::Key_Insert: code = SCK_INSERT; break;
    case Qt::Key_Escape: code = SCK_ESCAPE; break;
    case Qt::Key_Backspace: code = SCK_BACK; break;
    case Qt::Key_Plus: code = SCK_ADD; break;
    case Qt::Key_Minus: code = SCK_SUBTRACT; break;
    // Qt reports Shift+Tab as Key_Backtab, so it must map to SCK_TAB too; the Shift flag is added
    // to mods below.
    case Qt::Key_Backtab:
    case Qt::Key_Tab: code = SCK_TAB; break;
    case Qt::Key_Enter:
    case Qt::Key_Return: code = SCK_RETURN; break;
    default:
        // Keys not listed pass through only in the range 1 to 0x7F, where Qt's code equals the
        // ASCII character (Qt::Key_A is 0x41, 'A'). Anything else has no Scintilla key code and
        // gives -1.
        if (key <= 0 || key > 0x7F)
            return -1;
        code = key;
    }
    long mods = 0;
    if (combined & Qt::SHIFT)
        mods |= SCMOD_SHIFT;
    if (combined & Qt::CTRL)
        mods |= SCMOD_CTRL;
    if (combined & Qt::ALT)
        mods |= SCMOD_ALT;
    // Scintilla packs modifiers into the high word. Ctrl+Shift+Left becomes SCK_LEFT |
    // ((SCMOD_SHIFT | SCMOD_CTRL) << 16).
    return code | (mods << 16);
}

} // namespace

EditorKeys::EditorKeys(ScintillaEditBase *sci) : sci_(sci)
{
    // Clearing first means only the table's keys run commands; a default binding that is not
    // listed does nothing.
    sci_->send(SCI_CLEARALLCMDKEYS);
    for (const KeyBinding &b : kKeyBindings) {
        sci_->send(SCI_ASSIGNCMDKEY, static_cast<unsigned long>(sciKeyOf(b.key)), b.command);
        keys_.emplace_back(b.key, b.command);
    }
}

bool EditorKeys::claims(const QKeyEvent *key, bool readOnly) const
{
    // A key of 0 is a press Qt could not name. A read-only editor claims nothing, so the window's
    // shortcuts always win there.
    if (key->key() == 0 || readOnly)
        return false;
    const Qt::KeyboardModifiers mods = key->modifiers();
    // Qt's printable keys have codes below Key_Escape, so a plain or shifted character is typing
    // and stays with the editor. The keypad flag counts as no modifier, so keypad digits type too.
    if ((mods == Qt::NoModifier || mods == Qt::ShiftModifier || mods == Qt::KeypadModifier) && key->key() < Qt::Key_Escape)
        return true;
    // The keypad flag is dropped so keypad Ctrl+Plus matches the table's Ctrl+Plus entry.
    const int combined = key->key() | static_cast<int>(mods & ~Qt::KeypadModifier);
    return std::any_of(keys_.begin(), keys_.end(), [&](const auto &k) { return k.first == combined; });
}

void EditorKeys::release(const QKeySequence &key)
{
    if (key.isEmpty())
        return;
    // Only the sequence's first chord is compared; later chords are ignored.
    const int combined = key[0].toCombined();
    const auto bound = std::find_if(keys_.begin(), keys_.end(), [&](const auto &k) { return k.first == combined; });
    if (bound == keys_.end())
        return;
    // The entry leaves the list even if sciKeyOf has no code for the key, so claims stops taking
    // it in either case.
    keys_.erase(bound);
    const long code = sciKeyOf(combined);
    if (code >= 0)
        sci_->send(SCI_CLEARCMDKEY, static_cast<unsigned long>(code));
}

} // namespace tavro
