#include "shell/window_events.h"

#include "play/keyboard_play.h"
#include "play/play.h"
#include "shell/menus.h"
#include "shell/pause.h"
#include "shell/shell_state.h"

namespace vesk {

void MouseDown(ShellGame& g, int button, float x, float y) {
    const int px = ToPixel(x);
    const int py = ToPixel(y);
    // The mouse takes over from the keys, unless the pause takes the press.
    if (!g.shell.Paused) LeaveKeyboardPlay(g);
    ClearStaleButton(g, button);
    // While paused a press only reaches the pause handler.
    if (g.shell.Paused) {
        HandlePause(g, PauseMouse, px, py);
        return;
    }
    PressAt(g, button, px, py);
    FollowBoardWithFocus(g);
}

void MouseMove(ShellGame& g, int buttons, float x, float y) {
    const bool leftHeld = buttons == ButtonLeft || buttons == (ButtonLeft | ButtonRight);
    // Cards the keys hold follow no pointer.
    if (!leftHeld || g.shell.Paused || !Dragging(g.play) || KeysHoldCards(g)) return;
    if (g.play.PressedButton == ButtonLeft) {
        DragTo(g, ToPixel(x), ToPixel(y));
    } else {
        MoveWindowBy(g, x, y);
    }
}

void MouseUp(ShellGame& g, int button, float x, float y) {
    PlayState& play = g.play;
    // The release of a press whose gesture was ended (by a deal, the pause, ...) does nothing.
    if (play.StaleButtons & button) {
        ClearStaleButton(g, button);
        return;
    }
    if (g.shell.Paused) return;
    if (button == ButtonRight) {
        // A right click auto-moves at the point of the right press; if nothing moves it acts
        // as opening the Options menu.
        if (!AutoMoveToFoundation(g, play.RightDownX, play.RightDownY)) {
            MenuClick(g, mnuTopOptions);
        }
    } else if (button == ButtonLeft) {
        ReleaseAt(g, ToPixel(x), ToPixel(y));
    }
    FollowBoardWithFocus(g);
}

void DblClick(ShellGame& g) {
    if (g.play.PressedButton == ButtonLeft && !g.shell.Paused) {
        AutoMoveToFoundation(g, g.play.DoubleClickX, g.play.DoubleClickY);
        FollowBoardWithFocus(g);
    }
}

void TriggerClick(ShellGame& g, int x, int y) {
    MouseDown(g, ButtonLeft, static_cast<float>(x), static_cast<float>(y));
}

}  // namespace vesk
