#pragma once
// The render layer's part of the game's state, and the game as render sees it.
#include <cstdint>

#include "model/model_state.h"
#include "render/picture.h"
#include "render/shown_window.h"
#include "render/surface.h"
#include "toolkit.h"

namespace vesk {

// The styles cards are painted in: a row of the fronts' sheet and one of the backs' sheet.
struct CardStyles {
    int16_t FrontStyle = 0;
    int16_t BackStyle = 0;
};

struct RenderState {
    // The board's size in board pixels: the window's client area, taken at start-up. The
    // surfaces of the board's size and every full repaint use it.
    int BoardWidth = 0;
    int BoardHeight = 0;
    Picture PipsPicture, FrontsPicture, BacksPicture, IndexPicture, CourtPicture, GoalPicture;
    Picture BackgroundPicture;
    Picture BackgroundSurface, BoardSurface, DragSurface;
    // The styles the board's cards are painted in, chosen by the player (the settings), and how
    // many of each the sheets hold.
    CardStyles Styles;
    int16_t FrontStyleCount = 0;
    int16_t BackStyleCount = 0;
    // Device pixels per board pixel, across and down, of every surface: the whole scale the
    // window's device pixel ratio rounds up to (the window resamples them where its ratio is
    // another, render/window_grid.h).
    int DeviceScale = MinDeviceScale;
    // Where the window shows the top-left of DragSurface over the board: the held cards, where
    // they were last drawn, on the board under them. Empty when it shows the board alone.
    BoardRect OverBoard;
    // The keyboard's focus ring, shown on the window under the held cards (render/focus_ring.h):
    // its pixels, made at the first showing, and where the window shows it; empty when hidden.
    Picture RingSurface;
    BoardRect FocusRing;
};

// The game as the render layer sees it: the toolkit, the position and render's own state. Each
// layer above adds its own part (play/play_state.h, shell/shell_state.h, and game.h for the whole
// game); a layer's procedures take its part, so they reach no state of a higher layer.
struct RenderGame {
    explicit RenderGame(Toolkit& toolkit) : tk(toolkit) {}
    RenderGame(const RenderGame&) = delete;
    RenderGame& operator=(const RenderGame&) = delete;

    Toolkit& tk;
    ModelState model;
    RenderState render;

  protected:
    ~RenderGame() = default;
};

}  // namespace vesk
