#include "ui/close_on_signal.h"

#include <QSocketNotifier>

#if !defined(_WIN32)
#include <sys/socket.h>
#include <unistd.h>
#include <csignal>
#endif

namespace vetrana {

#if !defined(_WIN32)

namespace {

constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};
int g_pipe[2] = {-1, -1};
volatile std::sig_atomic_t g_received = 0;

// Only async-signal-safe calls here: the byte wakes the event loop, which does the rest.
extern "C" void OnSignal(int number) {
    if (g_received) {
        // The second signal: the user insists, or the first close hangs.
        std::signal(number, SIG_DFL);
        std::raise(number);
        return;
    }
    g_received = 1;
    const char byte = static_cast<char>(number);
    [[maybe_unused]] const ssize_t written = ::write(g_pipe[1], &byte, 1);
}

}  // namespace

CloseOnSignal::CloseOnSignal(std::function<void()> close, QObject* parent)
    : QObject(parent), close_(std::move(close)) {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_pipe) != 0) return;
    notifier_ = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &CloseOnSignal::Arrived);
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int number : kSignals) ::sigaction(number, &action, nullptr);
}

CloseOnSignal::~CloseOnSignal() {
    for (int number : kSignals) std::signal(number, SIG_DFL);
    for (int& end : g_pipe) {
        if (end >= 0) ::close(end);
        end = -1;
    }
}

void CloseOnSignal::Arrived() {
    char byte = 0;
    if (::read(g_pipe[0], &byte, 1) != 1) return;
    notifier_->setEnabled(false);
    if (close_) close_();
}

#else

CloseOnSignal::CloseOnSignal(std::function<void()> close, QObject* parent)
    : QObject(parent), close_(std::move(close)) {}
CloseOnSignal::~CloseOnSignal() = default;
void CloseOnSignal::Arrived() {}

#endif

}  // namespace vetrana
