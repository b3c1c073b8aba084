/*
 * Turns SIGTERM and SIGHUP into a Qt signal on the event loop. The handler only writes the signal
 * number as one byte into a socket pair. A QSocketNotifier on the other end wakes the loop, where
 * readPending emits requested once per byte.
 */
#include "platform/termination.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tavro {

namespace {

int g_pipe[2] = {-1, -1};

void onSignal(int signal)
{
    // errno is saved and restored because write may change it under the code the signal
    // interrupted.
    const int saved = errno;
    const unsigned char s = static_cast<unsigned char>(signal);
    [[maybe_unused]] const ssize_t n = ::write(g_pipe[1], &s, 1);
    errno = saved;
}

} // namespace

TerminationRequests &TerminationRequests::instance()
{
    static TerminationRequests *requests = new TerminationRequests;
    return *requests;
}

TerminationRequests::TerminationRequests()
{
    // If the pair cannot be made, no handler is installed and both signals keep their default
    // actions.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, g_pipe) != 0)
        return;
    auto *notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &TerminationRequests::readPending);
    struct sigaction sa {};
    sa.sa_handler = onSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &sa, nullptr);
    ::sigaction(SIGHUP, &sa, nullptr);
}

void TerminationRequests::readPending()
{
    unsigned char s = 0;
    // The non-blocking end lets the loop drain every pending byte and stop when none is left, so
    // signals arriving together each emit once.
    while (::read(g_pipe[0], &s, 1) == 1)
        emit requested(s);
}

} // namespace tavro
