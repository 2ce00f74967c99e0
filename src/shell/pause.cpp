#include "shell/pause.h"

#include "play/play.h"
#include "shell/shell_state.h"

namespace vesk {

void HandlePause(ShellGame& g, uint8_t action, int /*x*/, int /*y*/) {
    switch (action) {
        case PauseResume:
            g.shell.Paused = false;
            break;
        case PauseStart:
            // The pause ignores releases, so a gesture it interrupted could never end.
            EndGesture(g);
            g.shell.Paused = true;
            break;
        default:  // a paint or a press while paused changes nothing
            break;
    }
}

}  // namespace vesk
