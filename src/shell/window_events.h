#pragma once
// The main window's pointer events, the shell's entry points for the mouse. While the game is
// paused a press goes to the pause handler and nothing else happens; otherwise each event runs
// the play procedure it stands for. Coordinates are client pixels, as the toolkit reports them.

namespace vesk {

struct ShellGame;

void MouseDown(ShellGame& g, int button, float x, float y);
void MouseMove(ShellGame& g, int buttons, float x, float y);
void MouseUp(ShellGame& g, int button, float x, float y);
void DblClick(ShellGame& g);
// Runs the left-press logic at (x, y), as a left press of the window there would.
void TriggerClick(ShellGame& g, int x, int y);

}  // namespace vesk
