#pragma once
// The session's signals end the game the way File > Exit does. SIGTERM (a logout or a shutdown),
// SIGHUP (the terminal it runs in was closed) and SIGINT (Ctrl+C) would otherwise kill the
// program where it stands and lose the player's choices. The handler only wakes the event loop
// through a pipe; the loop then runs the game's own exit path, which saves the settings.
#include <memory>

class QSocketNotifier;

namespace vesk {

struct Game;

class EndSignalWatch {
  public:
    // Watches for the signals from now on, on behalf of `g`, until the watch is destroyed.
    // A signal that is ignored when the watch starts (a game started with nohup, or in the
    // background of a shell) stays ignored.
    explicit EndSignalWatch(Game& g);
    ~EndSignalWatch();
    EndSignalWatch(const EndSignalWatch&) = delete;
    EndSignalWatch& operator=(const EndSignalWatch&) = delete;

  private:
    void SignalArrived();

    Game& g_;
    std::unique_ptr<QSocketNotifier> notifier_;
    bool ending_ = false;
};

}  // namespace vesk
