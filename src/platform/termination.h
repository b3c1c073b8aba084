#pragma once
// A polite end asked for from outside (SIGTERM at log-out or shut-down, SIGHUP when the
// terminal goes): told on the window thread through the event loop, never inside the signal.
#include <QObject>

namespace tavro {

class TerminationRequests : public QObject {
    Q_OBJECT
public:
    // The one instance; its handlers are installed on first use.
    static TerminationRequests &instance();

signals:
    void requested(int signal);

private:
    TerminationRequests();
    void readPending();
};

} // namespace tavro
