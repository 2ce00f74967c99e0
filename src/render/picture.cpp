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
    const int scale = g.render.DeviceScale;
    const bool sizeFits = width > 0 && height > 0 && width <= MaxPictureSide / scale &&
                          height <= MaxPictureSide / scale;
    if (sizeFits) {
        try {
            surface.DC = MakeSurface(width, height, scale);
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

void CreateBoardSurfaces(Game& g) {
    RenderState& r = g.render;
    r.BackgroundSurface = CreateSurface(g, g.render.BoardWidth, g.render.BoardHeight);
    r.BoardSurface = CreateSurface(g, g.render.BoardWidth, g.render.BoardHeight);
    r.DragSurface = CreateSurface(g, DragSurfaceWidth, DragSurfaceHeight);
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
        TileSurface(target, tile.DC, 0, 0, TilesToCover(g.render.BoardWidth, w),
                    TilesToCover(g.render.BoardHeight, h));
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

std::string PartnerFileName(const std::string& path, int scale) {
    if (scale <= MinDeviceScale) return path;
    const size_t nameStart = path.find_last_of('/') + 1;  // 0 when there is no folder
    size_t dot = path.find_last_of('.');
    if (dot == std::string::npos || dot < nameStart) dot = path.size();
    return path.substr(0, dot) + "@" + std::to_string(scale) + "x" + path.substr(dot);
}

std::vector<std::string> StartupSheetFiles(const std::string& dataPath, int scale) {
    std::vector<std::string> files;
    for (const SheetLayout* sheet : StartupSheets) {
        files.push_back(dataPath + sheet->FileName);
        if (scale > MinDeviceScale) files.push_back(PartnerFileName(files.back(), scale));
    }
    return files;
}

int CountBackgroundFiles(Game& g) {
    int count = 0;
    while (count < MaxBackgroundCount && g.tk.FileExists(BackgroundFileName(g, count + 1))) {
        ++count;
    }
    return count;
}

}  // namespace vesk
