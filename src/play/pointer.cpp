// The main window's pointer events: they only decide which play operation a press, move,
// release or double-click starts.
#include <cmath>

#include "game.h"
#include "play/play.h"
#include "render/board_painter.h"
#include "shell/keyboard.h"
#include "shell/menus.h"

namespace vesk {
namespace {

// The toolkit reports points as floating-point numbers; play works in whole pixels.
int ToPixel(float v) {
    return static_cast<int>(std::lround(v));
}

// One twip per pixel: our toolkit positions the window in pixels.
constexpr double kWindowUnitsPerPixel = 1.0;

void PressAt(Game& g, int button, int x, int y) {
    PlayState& play = g.play;
    play.PressedButton = static_cast<uint8_t>(button);
    if (button == ButtonRight && !play.Dragging) {
        play.RightDownX = x;
        play.RightDownY = y;
    }
    if (button != ButtonLeft || play.Dragging) return;
    // A left press while an animation runs only ends it.
    if (!play.AnimationDone) {
        play.AnimationDone = true;
        return;
    }
    play.DragX = x;
    play.DragY = y;
    if (ClickStockOrWaste(g, x, y) || PickFromTableau(g, x, y) || PickFromFoundation(g, x, y)) {
        return;
    }
    // Nothing to take here: the press drags the window instead.
    play.PressedButton = PressedWindowDrag;
    play.Dragging = true;
    play.GrabDX = x;
    play.GrabDY = y;
}

void MoveWindowBy(Game& g, float x, float y) {
    const double left = g.tk.WindowLeft() + (x - g.play.GrabDX) * kWindowUnitsPerPixel;
    const double top = g.tk.WindowTop() + (y - g.play.GrabDY) * kWindowUnitsPerPixel;
    g.tk.SetWindowPosition(static_cast<int>(std::lround(left)), static_cast<int>(std::lround(top)));
}

}  // namespace

void MouseDown(Game& g, int button, int /*shift*/, float x, float y) {
    const int px = ToPixel(x);
    const int py = ToPixel(y);
    g.play.StaleButtons &= static_cast<uint8_t>(~button);
    // While paused a press only reaches the pause handler.
    if (g.shell.Paused) {
        HandlePause(g, PauseMouse, px, py);
        return;
    }
    PressAt(g, button, px, py);
}

void MouseMove(Game& g, int buttons, int /*shift*/, float x, float y) {
    const bool leftHeld = buttons == ButtonLeft || buttons == (ButtonLeft | ButtonRight);
    if (!leftHeld || g.shell.Paused || !g.play.Dragging) return;
    if (g.play.PressedButton == ButtonLeft) {
        DragTo(g, ToPixel(x), ToPixel(y));
    } else {
        MoveWindowBy(g, x, y);
    }
}

void MouseUp(Game& g, int button, int /*shift*/, float x, float y) {
    const int px = ToPixel(x);
    const int py = ToPixel(y);
    PlayState& play = g.play;
    // The release of a press whose gesture was ended (by a deal, the pause, ...) does nothing.
    if (play.StaleButtons & button) {
        play.StaleButtons &= static_cast<uint8_t>(~button);
        return;
    }
    if (g.shell.Paused) return;
    if (button == ButtonRight) {
        // A right click auto-moves at the point of the right press; if nothing moves it acts
        // as opening the Options menu.
        if (!AutoMoveToFoundation(g, play.RightDownX, play.RightDownY)) {
            MenuClick(g, mnuTopOptions);
        }
        return;
    }
    if (button != ButtonLeft) return;
    if (DropOnTableau(g, px, py) || DropOnFoundation(g, px, py)) {
        if (ShowNextFanIfUsedUp(g)) PresentBoard(g);
    } else if (play.Dragging) {
        ReturnDraggedCards(g);
    }
}

void DblClick(Game& g) {
    if (g.play.PressedButton == ButtonLeft && !g.shell.Paused) {
        AutoMoveToFoundation(g, g.play.DragX, g.play.DragY);
    }
}

void TriggerClick(Game& g, int x, int y) {
    MouseDown(g, ButtonLeft, 0, static_cast<float>(x), static_cast<float>(y));
}

}  // namespace vesk
