#pragma once
// The main window's paint event.

namespace vesk {

struct ShellGame;

// Presents the board unless the game is paused; while paused the pause handler takes the paint.
void Paint(ShellGame& g);

}  // namespace vesk
