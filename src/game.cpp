/*
 * Forwards Game's members to free functions of the same names.
 */
#include "game.h"

#include "dialogs/layout_dialog.h"
#include "shell/startup.h"

namespace vesk {

void Game::CleanUpAndEnd() {
    // Without vesk::, the name would find this member instead.
    vesk::CleanUpAndEnd(*this);
}

void Game::OpenLayoutDialog() {
    vesk::OpenLayoutDialog(*this);
}

}  // namespace vesk
