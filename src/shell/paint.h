#pragma once
// The main window's paint event.

namespace vesk {

struct Game;

// Presents the board unless the game is paused; while paused the pause handler takes the paint.
void Paint(Game& g);

}  // namespace vesk
