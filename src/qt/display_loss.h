#pragma once
// The display going away under the running game: the X server ended (a logout without a session
// manager, the server killed) or the Wayland compositor gone. Qt 6.4's platform plugins then end
// the program where it stands, right after a warning: the xcb plugin says "The X11 connection
// broke ..." on the main thread and calls exit(1) (Xlib's I/O error path does the same); the
// Wayland plugin says "The Wayland connection broke ..." or "... experienced a fatal error" on
// whichever thread met the broken connection first, often one of its own event threads, and calls
// _exit(1), which no exit handler outlives. The watch takes that warning, once it is printed, as
// the moment to end the game as File > Exit does, with nothing drawn or asked on the lost display:
// the settings are saved, a failed save is reported on the error output, and the program ends
// with status 1. The end runs on the main thread, which owns the game: a warning on another
// thread holds that thread back while the main thread ends the program, for a few seconds at
// most, so a main thread that cannot come to it never hangs the end.

namespace vesk {

struct Game;
class QtToolkit;

class DisplayLossWatch {
  public:
    // Watches Qt's messages from now on, on behalf of `g` running on `tk`, until the watch is
    // destroyed; messages go on to the handler that was there before.
    DisplayLossWatch(Game& g, QtToolkit& tk);
    ~DisplayLossWatch();
    DisplayLossWatch(const DisplayLossWatch&) = delete;
    DisplayLossWatch& operator=(const DisplayLossWatch&) = delete;
};

}  // namespace vesk
