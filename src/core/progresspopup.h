#pragma once
// A borderless, centred popup that says what a long step is doing.
#include <QWidget>

class QLabel;

namespace tavro {

class ProgressPopup {
public:
    // bold: white bold text on the silver frame; otherwise plain text straight on it.
    ProgressPopup(int width, int height, bool bold);
    ProgressPopup(const ProgressPopup &) = delete;
    ProgressPopup &operator=(const ProgressPopup &) = delete;

    // Shown at once, without waiting for the event loop.
    void say(const char *text);
    // Leaves the last text up for ms while events other than input are handled.
    void holdFor(int ms);

private:
    QWidget box_;
    QLabel *label_ = nullptr;
};

} // namespace tavro
