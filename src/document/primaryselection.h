#pragma once
// The clipboard and X11's primary selection as ranges of the plain editor, read only when pasted or kept just before the text changes.
#include <QPointer>

class ScintillaEditBase;

namespace tavro {

class SelectionMime;

class LazySelections {
public:
    explicit LazySelections(ScintillaEditBase *sci);

    // Puts the plain editor's single selection on the clipboard (a no-op if it is there already).
    void copy(long start, long end, bool utf8);
    // Offers the selection as the primary selection; a growing one moves the range already offered.
    void publishPrimary(bool utf8);
    // Copies out the ranges still offered, before their bytes change.
    void keep();

private:
    ScintillaEditBase *sci_;
    QPointer<SelectionMime> copy_;    // owned by the clipboard
    QPointer<SelectionMime> primary_; // owned by the clipboard
};

} // namespace tavro
