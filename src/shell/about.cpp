#include "shell/about.h"

#include "play/keyboard_play.h"
#include "render/board_painter.h"
#include "render/picture.h"
#include "shell/device_scale.h"
#include "shell/picture_loading.h"
#include "shell/shell_state.h"

namespace vesk {
namespace {

// Lets the window handle its events for at least AboutFrameMs, then once more. Between events
// the wait sleeps rather than spins.
void WaitForNextFrame(ShellGame& g) {
    const uint32_t start = g.tk.TickCount();
    for (;;) {
        const uint32_t passed = g.tk.TickCount() - start;
        if (passed >= AboutFrameMs) break;
        g.tk.WaitForEvents(AboutFrameMs - passed);
    }
    g.tk.ProcessEvents();
}

}  // namespace

int AboutTileSpan(int extent, int tile) {
    return TilesToCover(extent, tile) + 1;
}

int AboutTilesPerFrame(int boardWidth, int boardHeight, int w, int h) {
    return (AboutTileSpan(boardWidth, w) + 1) * (AboutTileSpan(boardHeight, h) + 1);
}

int NextAboutOffsetX(int offX, int w) {
    offX += AboutStepX;
    return offX > w ? AboutRestartX : offX;
}

int NextAboutOffsetY(int offY, int h) {
    offY -= AboutStepY;
    return offY < -h ? AboutRestartY : offY;
}

void ShowAbout(ShellGame& g) {
    // The logo is loaded at the device scale of the moment: that scale stays until it is freed.
    const DeviceScaleHold hold(g);
    const HiddenFocusRing hidden(g);
    g.play.AnimationDone = false;
    Picture logo;
    logo.Path = g.shell.DataPath + kLogoFileName;
    LoadImageFile(g, logo);
    const int w = logo.Width();
    const int h = logo.Height();
    if (w <= 0 || h <= 0) {
        FreeImage(logo);
        g.play.AnimationDone = true;
        return;
    }

    const int columns = AboutTileSpan(g.render.BoardWidth, w);
    const int rows = AboutTileSpan(g.render.BoardHeight, h);
    int offX = 0;
    int offY = 0;
    // Anything that sets AnimationDone while events run ends it: a press on the board, a key,
    // opening a menu (StopAnimation), a deal, or a second About started in between.
    while (!g.play.AnimationDone) {
        TileSurface(g.render.BoardSurface.DC, logo.DC, offX - w, offY - h, columns + 1, rows + 1);
        PresentBoard(g);
        g.tk.UpdateWindow();
        offX = NextAboutOffsetX(offX, w);
        offY = NextAboutOffsetY(offY, h);
        WaitForNextFrame(g);
    }
    FreeImage(logo);
    RedrawBoard(g);
}

}  // namespace vesk
