#include "qt/end_signals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <array>
#include <cerrno>

#include "game.h"
#include "qt/program_end.h"

namespace vesk {

namespace {

constexpr std::array<int, 3> kEndSignals = {SIGTERM, SIGHUP, SIGINT};

// The wake-up pipe: made once and open for the whole run, so a handler running on another
// thread at the very moment a watch ends never writes to a closed or reused descriptor.
int wakeRead = -1;
int wakeWrite = -1;

// What each signal did before the watch took it; `taken` is false where the watch left it alone.
struct Previous {
    bool taken = false;
    struct sigaction action {};
};
std::array<Previous, kEndSignals.size()> previous;

extern "C" void WakeOnEndSignal(int) {
    const int saved = errno;
    const char wake = 1;
    // A full pipe already holds a wake-up: nothing is lost when this write fails.
    [[maybe_unused]] const ssize_t written = write(wakeWrite, &wake, 1);
    errno = saved;
}

bool MakeWakePipe() {
    if (wakeRead >= 0) return true;
    int ends[2];
    if (pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) return false;
    wakeRead = ends[0];
    wakeWrite = ends[1];
    return true;
}

void DrainWakePipe() {
    char buffer[64];
    while (read(wakeRead, buffer, sizeof buffer) > 0) {
    }
}

}  // namespace

EndSignalWatch::EndSignalWatch(Game& g) : g_(g) {
    // Without the pipe the signals keep their usual effect.
    if (!MakeWakePipe()) return;
    DrainWakePipe();  // a wake-up left by an earlier watch is not this one's
    struct sigaction wake {};
    wake.sa_handler = WakeOnEndSignal;
    wake.sa_flags = SA_RESTART;
    sigemptyset(&wake.sa_mask);
    for (const int signal : kEndSignals) sigaddset(&wake.sa_mask, signal);
    for (size_t i = 0; i < kEndSignals.size(); ++i) {
        Previous& before = previous[i];
        if (sigaction(kEndSignals[i], nullptr, &before.action) != 0) continue;
        if (before.action.sa_handler == SIG_IGN) continue;
        before.taken = sigaction(kEndSignals[i], &wake, nullptr) == 0;
    }
    notifier_ = std::make_unique<QSocketNotifier>(wakeRead, QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(),
                     [this] { SignalArrived(); });
}

EndSignalWatch::~EndSignalWatch() {
    for (size_t i = 0; i < kEndSignals.size(); ++i) {
        if (!previous[i].taken) continue;
        sigaction(kEndSignals[i], &previous[i].action, nullptr);
        previous[i].taken = false;
    }
}

void EndSignalWatch::SignalArrived() {
    DrainWakePipe();
    // The program is ending already (a signal, or the end's own report of a failed save is
    // up): a further signal changes nothing.
    if (ending_) return;
    ending_ = true;
    // Any loop may be running here: the main loop, a modal box, the layout dialog, the About
    // screen or the win celebration. The end never returns to it, as with the close box.
    RunGameHandler(g_, [this] { EndAsFileExit(g_); });
}

}  // namespace vesk
