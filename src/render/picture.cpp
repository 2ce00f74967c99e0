#include "render/picture.h"

#include <algorithm>
#include <cstdint>
#include <new>
#include <utility>

#include "render/render_state.h"

namespace vesk {
namespace {

// What the board shows when there is no background picture to tile: plain green felt.
constexpr uint32_t FeltColour = 0xFF1E5A32u;

// A tile of one pixel of felt at the game's device scale; a failure is reported as for any surface.
Picture FeltTile(RenderGame& g) {
    Picture felt = CreateSurface(g, 1, 1);
    felt.DC.Fill(FeltColour);
    return felt;
}

// The part of a background picture the board can show: one larger than the board is cut to the
// board's size (tiling reads nothing beyond it), so the tile never holds more than the board.
// Should the smaller copy not be made, the whole picture tiles just the same.
Surface CutToBoard(const RenderGame& g, Surface tile) {
    const int w = std::min(tile.Width, g.render.BoardWidth);
    const int h = std::min(tile.Height, g.render.BoardHeight);
    if (w <= 0 || h <= 0 || (w == tile.Width && h == tile.Height)) return tile;
    try {
        Surface cut = MakeSurface(w, h, tile.Scale);
        BitBlt(cut, 0, 0, w, h, tile, 0, 0, SRCCOPY);
        return cut;
    } catch (const std::bad_alloc&) {
        return tile;
    }
}

}  // namespace

Picture CreateSurface(RenderGame& g, int width, int height) {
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

void CreateBoardSurfaces(RenderGame& g) {
    RenderState& r = g.render;
    // Felt until TileBackground brings the background picture: a tile at the game's scale, so the
    // board can be erased in the meantime.
    r.BackgroundSurface = FeltTile(g);
    r.BoardSurface = CreateSurface(g, g.render.BoardWidth, g.render.BoardHeight);
    r.DragSurface = Picture{};
}

void MakeDragSurface(RenderGame& g) {
    // A surface that could not be made keeps its size: it is not asked for again.
    Picture& drag = g.render.DragSurface;
    if (drag.Width() == 0) drag = CreateSurface(g, DragSurfaceWidth, DragSurfaceHeight);
}

void FreeImage(Picture& picture) {
    picture.DC = Surface{};
}

void TileBackground(RenderGame& g) {
    RenderState& r = g.render;
    Picture& picture = r.BackgroundPicture;
    if (picture.DC.IsNull() || picture.Width() <= 0 || picture.Height() <= 0) {
        r.BackgroundSurface = FeltTile(g);
    } else {
        r.BackgroundSurface = Picture{};
        r.BackgroundSurface.DC = CutToBoard(g, std::move(picture.DC));
    }
    FreeImage(picture);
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

}  // namespace vesk
