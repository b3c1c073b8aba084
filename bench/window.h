#pragma once
// Main windows for the cases that measure inside this process.
#include <QEvent>
#include <QObject>
#include <QString>

#include <memory>
#include <string>

namespace tavro {
class TForm1;
}

namespace bench {

struct WindowCloser {
    // Deleted rather than closed, so no save question comes up.
    void operator()(tavro::TForm1 *window) const;
};
using Window = std::unique_ptr<tavro::TForm1, WindowCloser>;

// A main window on screen with its first paint done and nothing loaded.
Window showEmptyWindow();
// The same window after opening `document` through its own open path.
Window showWindowWith(const QString &document);

std::string localPath(const QString &path);

// Counts the paint events of the widget it filters.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};

} // namespace bench
