#pragma once
// The settings file in the window: gathers the window's state into the settings struct and
// applies it back; the file itself is read and written by the walks over the key table.
#include "document/context.h"

#include <QObject>

class QMainWindow;
class QToolBar;

namespace tavro {

class DocumentController;
class RecentFiles;
class ViewController;
struct Settings;

class SettingsController : public QObject {
    Q_OBJECT
public:
    SettingsController(const Context &ctx, DocumentController &document, ViewController &view, RecentFiles &recent,
                       QMainWindow &window, QToolBar &toolBar, QObject *parent = nullptr);
    void wire();

    void LoadSettings();
    void SaveSettings();
    // Keeps "Save Settings on Exit" in the desktop-wide store too.
    void storeSaveOnExit();

private:
    // The window's present state into the struct, for the keys it shows.
    void gather();
    // The struct into the window; values the window cannot show fall back to `before`.
    // Without stored bounds the window takes a size that suits the screen.
    void apply(const Settings &before, bool storedBounds);

    Context c_;
    DocumentController &document_;
    ViewController &view_;
    RecentFiles &recent_;
    QMainWindow &window_;
    QToolBar &toolBar_;
    bool toldNotWritten_ = false;
};

} // namespace tavro
