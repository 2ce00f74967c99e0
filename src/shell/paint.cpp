/*
 * Routes a paint by the pause flag; a paint carries no point, so the pause handler gets 0, 0.
 */
#include "shell/paint.h"

#include "game.h"
#include "render/board_painter.h"
#include "shell/keyboard.h"

namespace vesk {

void Paint(Game& g) {
    if (g.shell.Paused) {
        HandlePause(g, PausePaint, 0, 0);
    } else {
        PresentBoard(g);
    }
}

}  // namespace vesk
