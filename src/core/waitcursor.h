#pragma once
#include <QApplication>

namespace tavro {

// Shows a busy cursor for the length of a command, even if it throws.
class WaitCursor {
public:
    explicit WaitCursor(Qt::CursorShape shape = Qt::BusyCursor) { QApplication::setOverrideCursor(shape); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

} // namespace tavro
