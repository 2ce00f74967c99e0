#pragma once
// The shell's part of the game's state, and the game as the shell sees it.
#include <string>

#include "play/play_state.h"
#include "shell/menus.h"
#include "shell/settings.h"
#include "shell/strings.h"

namespace vesk {

struct ShellState {
    std::string DataPath;  // ends in '/'
    std::string SettingsSection;
    bool Paused = false;
    // The About screen and the layout dialog running now: they paint at the device scale they
    // started at (shell/device_scale.h).
    int DeviceScaleHolds = 0;
    std::string TypedKeys;
    Strings Text;
    MenuTree Menus;
};

// The game as the shell sees it: play's part, the settings and the shell's own state.
struct ShellGame : PlayGame {
    using PlayGame::PlayGame;

    Settings settings;
    ShellState shell;

    // The Layout command of the Options menu: the layout dialog, a layer above the shell, shown
    // modally (dialogs/layout_dialog.h). The whole game defines it (game.h).
    virtual void OpenLayoutDialog() = 0;

  protected:
    ~ShellGame() = default;
};

}  // namespace vesk
