#pragma once
// The main window's pointer events, the shell's entry points for the mouse. While the game is
// paused a press goes to the pause handler and nothing else happens; otherwise each event runs
// the play procedure it stands for. Coordinates are client pixels, as the toolkit reports them.

namespace vesk {

struct Game;

void MouseDown(Game& g, int button, float x, float y);
void MouseMove(Game& g, int buttons, float x, float y);
void MouseUp(Game& g, int button, float x, float y);
void DblClick(Game& g);
// Runs the left-press logic at (x, y), as a left press of the window there would.
void TriggerClick(Game& g, int x, int y);

}  // namespace vesk
