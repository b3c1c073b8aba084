#pragma once
// Options > "Create/Remove Shortcut": Tavro on the desktop, in the applications menu and in the
// file manager's scripts, each a check item that shows whether its file is there.
#include "document/context.h"

#include <QObject>
#include <QString>

#include <array>

namespace tavro {

class ShortcutController : public QObject {
    Q_OBJECT
public:
    enum Place { Desktop, StartMenu, SendTo };

    explicit ShortcutController(const Context &ctx, QObject *parent = nullptr);
    void wire();

    // The shortcut's file; empty when its folder cannot be determined (no desktop folder).
    static QString shortcutPath(Place place);

    void mnuSCClick();
    void mnuDTopClick() { toggle(Desktop); }
    void mnuSMClick() { toggle(StartMenu); }
    void mnuSendToClick() { toggle(SendTo); }

private:
    void toggle(Place place);
    void show(Place place, bool there);

    Context c_;
    std::array<bool, 3> checked_{};
};

} // namespace tavro
