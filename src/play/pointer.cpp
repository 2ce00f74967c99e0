// What a press, a move and a release on the board do while the game runs: the window's pointer
// events (shell/window_events.cpp) check the pause and then hand each one here.
#include <algorithm>
#include <cmath>

#include "play/play.h"
#include "play/play_state.h"
#include "render/board_painter.h"

namespace vesk {
namespace {

constexpr float kFarOffBoard = 1.0e6f;

}  // namespace

int ToPixel(float v) {
    return static_cast<int>(std::lround(std::clamp(v, -kFarOffBoard, kFarOffBoard)));
}

void ClearStaleButton(PlayGame& g, int button) {
    g.play.StaleButtons &= static_cast<uint8_t>(~button);
}

void PressAt(PlayGame& g, int button, int x, int y) {
    PlayState& play = g.play;
    play.PressedButton = static_cast<uint8_t>(button);
    if (button == ButtonRight && !Dragging(play)) {
        play.RightDownX = x;
        play.RightDownY = y;
    }
    if (button != ButtonLeft || Dragging(play)) return;
    // A left press while an animation runs only ends it.
    if (AnimationRuns(play)) {
        StopAnimation(play);
        return;
    }
    if (OfferLeftPress(g, x, y)) return;
    // Nothing to take here: the press drags the window instead.
    play.PressedButton = PressedWindowDrag;
    play.WindowDrag = true;
    play.GrabDX = x;
    play.GrabDY = y;
}

bool OfferLeftPress(PlayGame& g, int x, int y) {
    PlayState& play = g.play;
    play.DoubleClickX = x;
    play.DoubleClickY = y;
    return ClickStockOrWaste(g, x, y) || PickFromTableau(g, x, y) || PickFromFoundation(g, x, y);
}

void MoveWindowBy(PlayGame& g, float x, float y) {
    const double left = g.tk.WindowLeft() + (x - g.play.GrabDX);
    const double top = g.tk.WindowTop() + (y - g.play.GrabDY);
    g.tk.SetWindowPosition(static_cast<int>(std::lround(left)), static_cast<int>(std::lround(top)));
}

void ReleaseAt(PlayGame& g, int x, int y) {
    if (DropOnTableau(g, x, y) || DropOnFoundation(g, x, y)) {
        if (ShowNextFanIfUsedUp(g)) PresentBoard(g);
    } else if (Dragging(g.play)) {
        ReturnDraggedCards(g);
    }
}

}  // namespace vesk
