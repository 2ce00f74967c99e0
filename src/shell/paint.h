#pragma once
// The main window's Paint event: the system asks for a part of the window to be shown anew (the
// window keeps no pixels of its own).

namespace vesk {

struct ShellGame;

// Unless the game is paused, presents the board: it marks the whole board, which the window then
// shows from BoardSurface and what lies over it (render/shown_window.h), and shows the keys' cards
// and focus again. While paused the pause handler takes the paint, and the window shows blank.
void Paint(ShellGame& g);

}  // namespace vesk
