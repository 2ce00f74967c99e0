#pragma once
// Help > About: the logo scrolls as a wallpaper over the whole board until a press on the board,
// a key or the opening of a menu ends it; then the board comes back as it was.
#include <cstdint>

namespace vesk {

struct ShellGame;

inline constexpr const char* kLogoFileName = "LOGO.BMP";
// The wallpaper moves this far right and up per frame.
inline constexpr int AboutStepX = 2;
inline constexpr int AboutStepY = 1;
// Where an offset starts again once it has run a whole tile width or height.
inline constexpr int AboutRestartX = 1;
inline constexpr int AboutRestartY = -1;
// At least this long between frames, with events processed meanwhile.
inline constexpr uint32_t AboutFrameMs = 5;

// Tile positions beyond the first that a frame covers across `extent` pixels with tiles of
// `tile` pixels: the grid starts one tile before the board's edge and reaches past its far edge.
int AboutTileSpan(int extent, int tile);
// The tiles one frame copies: (columns + 1) x (rows + 1).
int AboutTilesPerFrame(int boardWidth, int boardHeight, int w, int h);
// The scroll offsets of the frame after one at offX, offY, for a logo of w x h.
int NextAboutOffsetX(int offX, int w);
int NextAboutOffsetY(int offY, int h);

// The Click event of mnuHelpAbout. Returns when the animation has ended; a missing logo shows
// nothing at all.
void ShowAbout(ShellGame& g);

}  // namespace vesk
