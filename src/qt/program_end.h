#pragma once
// Ending the program from inside an event handler. The real program leaves the process at once;
// tests install a hook instead, and the toolkit then unwinds to the event handler with
// ProgramEndRequest, where RunGameHandler swallows it so the Qt event loop is never crossed by
// an exception. A loop of the game that was processing events when the program ended (the About
// screen, the win celebration) or a modal dialog it was showing unwinds the same way as soon as
// control is back in it.
//
// Each handler ends by updating the window: what the handler changed on the board is shown once,
// when the event is handled.
#include <utility>

#include "game.h"

namespace vesk {

struct ProgramEndRequest {};

template <class Handler>
void RunGameHandler(Game& g, Handler&& handler) {
    try {
        std::forward<Handler>(handler)();
    } catch (const ProgramEndRequest&) {
        // The program ended under a test hook: nothing more runs for this event.
        return;
    }
    g.tk.UpdateWindow();
}

// Ends the program as File > Exit does, for an end that comes from outside the game (a session's
// signal, the display gone). Start-up fixes the settings section right before it reads the
// settings; before that nothing of the player's is held, and the end writes nothing, as when the
// player declines to start on a small screen.
[[noreturn]] inline void EndAsFileExit(Game& g) {
    if (g.shell.SettingsSection.empty()) g.tk.EndProgram();
    g.CleanUpAndEnd();
}

}  // namespace vesk
