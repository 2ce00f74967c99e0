#include "shell/device_scale.h"

#include "play/keyboard_play.h"
#include "render/board_painter.h"
#include "render/picture.h"
#include "shell/picture_loading.h"
#include "shell/shell_state.h"

namespace vesk {

DeviceScaleHold::DeviceScaleHold(ShellGame& g) : g_(g) {
    ++g_.shell.DeviceScaleHolds;
}

DeviceScaleHold::~DeviceScaleHold() {
    --g_.shell.DeviceScaleHolds;
}

bool DeviceScaleMustWait(const ShellGame& g) {
    const PlayState& play = g.play;
    // Cards the keys hold are drawn anew at the new scale (FollowBoardWithFocus); a drag's are
    // in flight with the pointer.
    const bool dragging = Dragging(play) && !KeysHoldCards(g);
    return dragging || AnimationRuns(play) || play.InWinCheck || g.shell.DeviceScaleHolds > 0;
}

bool ApplyWindowScale(ShellGame& g) {
    const int wanted = DeviceScaleOf(g.tk.DevicePixelRatio());
    if (wanted == g.render.DeviceScale) return true;
    if (DeviceScaleMustWait(g)) return false;
    SetDeviceScale(g, wanted);
    FollowBoardWithFocus(g);  // the ring and the keys' cards at the new scale
    return true;
}

void SetDeviceScale(ShellGame& g, int scale) {
    g.render.DeviceScale = scale;
    CreateBoardSurfaces(g);
    // The sheets are read again, as at start-up: their partners for this scale, or none.
    LoadSheets(g);
    ReloadBackground(g);
    PaintBoard(g);
    if (!g.shell.Paused) PresentBoard(g);
}

}  // namespace vesk
