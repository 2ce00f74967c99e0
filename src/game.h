#pragma once
// The whole game: the record of all its state, each layer's part defined by that layer
// (model/model_state.h, render/render_state.h, play/play_state.h, shell/shell_state.h), and the
// services a layer asks of the layers above it, each defined here, at the top, by calling down
// into the layer that does it. Procedures take the part of the game their layer sees; nothing is
// global, so tests can run as many games as they like. The program, the tests and the tools make
// a Game; no layer includes this header.
#include "shell/shell_state.h"
#include "toolkit.h"

namespace vesk {

struct Game final : ShellGame {
    explicit Game(Toolkit& toolkit) : ShellGame(toolkit) {}

    // The shell's CleanUpAndEnd (shell/startup.h).
    [[noreturn]] void CleanUpAndEnd() override;
    // The layout dialog's OpenLayoutDialog (dialogs/layout_dialog.h).
    void OpenLayoutDialog() override;
};

}  // namespace vesk
