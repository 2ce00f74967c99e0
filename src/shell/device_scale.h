#pragma once
// Following the window's device pixel ratio. The game paints at a whole device scale (1, 2 or 3
// device pixels per board pixel) chosen at start-up from the window's screen; when the window
// moves to a screen of another ratio, every surface is made anew at the new scale, the pictures
// are paired afresh with their partners for it, and the board is repainted. Until then nothing
// changes: the change waits while pixels of the old scale are in flight.

namespace vesk {

struct ShellGame;

// Keeps the device scale as it is while it lives: the About screen and the layout dialog hold one
// while they run, since they paint pictures and surfaces of the scale they started at.
class DeviceScaleHold {
  public:
    explicit DeviceScaleHold(ShellGame& g);
    ~DeviceScaleHold();
    DeviceScaleHold(const DeviceScaleHold&) = delete;
    DeviceScaleHold& operator=(const DeviceScaleHold&) = delete;

  private:
    ShellGame& g_;
};

// True while the device scale must stay as it is: cards or the window are being dragged, the win
// celebration runs or its question is open (its No ends the program, its Yes repaints the
// board), or something holds the scale (the About screen, the layout dialog).
bool DeviceScaleMustWait(const ShellGame& g);
// The toolkit's notice that the window's device pixel ratio may have changed. Brings the game to
// the window's scale unless it must wait; returns whether the game now paints at the window's
// scale. The toolkit asks again while it returns false.
bool ApplyWindowScale(ShellGame& g);
// Remakes the board's surfaces at `scale`, reloads the picture sheets and the
// background for it and repaints the board; while the game is paused the board is not shown.
void SetDeviceScale(ShellGame& g, int scale);

}  // namespace vesk
