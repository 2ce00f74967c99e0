#include "render/picture.h"

#include <algorithm>
#include <cstdint>
#include <new>

#include "game.h"

namespace vesk {
namespace {

constexpr int MaxBackgroundCount = 254;
// What BackgroundSurface shows when there is no background picture to tile: plain green felt.
constexpr uint32_t FeltColour = 0xFF1E5A32u;

}  // namespace

Picture CreateSurface(Game& g, int width, int height) {
    Picture surface;
    const bool sizeFits =
        width > 0 && height > 0 && width <= MaxPictureSide && height <= MaxPictureSide;
    if (sizeFits) {
        try {
            surface.DC = MakeSurface(width, height);
            return surface;
        } catch (const std::bad_alloc&) {
        }
    }
    // No pixels, but the size that was asked for, as far as a picture's size goes.
    surface.DC.Width = std::clamp(width, 0, MaxPictureSide);
    surface.DC.Height = std::clamp(height, 0, MaxPictureSide);
    g.tk.MessageBox("Failed to create memory bitmap!", kApplicationTitle, MsgButtons::Ok,
                    MsgIcon::None);
    return surface;
}

void FreeImage(Picture& picture) {
    picture.DC = Surface{};
}

void TileBackground(Game& g) {
    Picture& tile = g.render.BackgroundPicture;
    Surface& target = g.render.BackgroundSurface.DC;
    const int w = tile.Width();
    const int h = tile.Height();
    if (w <= 0 || h <= 0 || tile.DC.IsNull()) {
        target.Fill(FeltColour);
    } else {
        TileSurface(target, tile.DC, 0, 0, TilesToCover(g.shell.BoardWidth, w),
                    TilesToCover(g.shell.BoardHeight, h));
    }
    FreeImage(tile);
}

int TilesToCover(int extent, int tile) {
    return (extent + tile - 1) / tile;
}

void TileSurface(Surface& target, const Surface& tile, int left, int top, int columns, int rows) {
    const int w = tile.Width;
    const int h = tile.Height;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            BitBlt(target, left + c * w, top + r * h, w, h, tile, 0, 0, SRCCOPY);
        }
    }
}

std::string BackgroundFile(int number) {
    return "BG/BG" + std::to_string(number) + ".JPG";
}

std::string BackgroundFileName(const Game& g, int number) {
    return g.shell.DataPath + BackgroundFile(number);
}

int CountBackgroundFiles(Game& g) {
    int count = 0;
    while (count < MaxBackgroundCount && g.tk.FileExists(BackgroundFileName(g, count + 1))) {
        ++count;
    }
    return count;
}

}  // namespace vesk
