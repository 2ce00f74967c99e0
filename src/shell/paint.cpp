#include "shell/paint.h"

#include "play/keyboard_play.h"
#include "render/board_painter.h"
#include "shell/pause.h"
#include "shell/shell_state.h"

namespace vesk {

void Paint(ShellGame& g) {
    if (g.shell.Paused) {
        HandlePause(g, PausePaint, 0, 0);
    } else {
        PresentBoard(g);
        FollowBoardWithFocus(g);  // cards the keys hold are shown again
    }
}

}  // namespace vesk
