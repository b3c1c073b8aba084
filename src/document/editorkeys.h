#pragma once
// The plain editor's own key bindings: the fixed table, the keys it claims from the window, the ones it gives up.
#include <utility>
#include <vector>

class QKeyEvent;
class QKeySequence;
class ScintillaEditBase;

namespace tavro {

class EditorKeys {
public:
    // Replaces the component's default bindings by the table.
    explicit EditorKeys(ScintillaEditBase *sci);

    // Typing and the editor's own bindings win over the window's shortcuts, unless released.
    bool claims(const QKeyEvent *key, bool readOnly) const;
    // The window's shortcut on this key wins from now on.
    void release(const QKeySequence &key);

private:
    ScintillaEditBase *sci_;
    std::vector<std::pair<int, unsigned int>> keys_; // Qt key with modifiers, Scintilla command
};

} // namespace tavro
