#pragma once
// Off-screen raster surfaces, the three raster operations all drawing uses, and tiling.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace vesk {

// Raster operation codes, with the classic values so they read like the constants they replace.
enum class RasterOp : uint32_t {
    SRCCOPY = 0x00CC0020,    // destination := source
    SRCAND = 0x008800C6,     // destination := destination AND source
    SRCINVERT = 0x00660046,  // destination := destination XOR source
};
inline constexpr RasterOp SRCCOPY = RasterOp::SRCCOPY;
inline constexpr RasterOp SRCAND = RasterOp::SRCAND;
inline constexpr RasterOp SRCINVERT = RasterOp::SRCINVERT;

// Pixels are 0xFFRRGGBB. The raster operations never touch the top byte, so a surface can be
// handed to the screen as-is.
inline constexpr uint32_t kOpaque = 0xFF000000u;
inline constexpr uint32_t kColourBits = 0x00FFFFFFu;

// The device scale: how many device pixels, across and down, show one board pixel. The game's
// geometry is in board pixels at every scale; only the pixels that show it get finer.
inline constexpr int MinDeviceScale = 1;
inline constexpr int MaxDeviceScale = 3;

// The device scale the board is painted at for a window's device pixel ratio: the smallest whole
// number not below it, kept within MinDeviceScale..MaxDeviceScale (a ratio that is no number
// gives the smallest). The window shows the board's pixels one for one at a whole ratio, and
// resampled to its own device pixels at any other (render/window_grid.h), never from coarser
// pixels than the ratio's.
int DeviceScaleOf(double devicePixelRatio);

// A width and a height in board pixels, a device scale, and 32-bit pixels at that scale: Scale x
// Scale device pixels for each board pixel. A surface without pixels is "null": drawing to or
// from it does nothing.
struct Surface {
    int Width = 0;
    int Height = 0;
    int Scale = 1;
    std::vector<uint32_t> Pixels;  // DeviceWidth() x DeviceHeight(), row by row

    int DeviceWidth() const { return Width * Scale; }
    int DeviceHeight() const { return Height * Scale; }
    bool IsNull() const { return Pixels.empty(); }
    // The device pixel at (x, y), counted in device pixels; at scale 1, the board pixel.
    uint32_t At(int x, int y) const { return Pixels[static_cast<size_t>(y) * DeviceWidth() + x]; }
    uint32_t& At(int x, int y) { return Pixels[static_cast<size_t>(y) * DeviceWidth() + x]; }
    void Fill(uint32_t colour);
};

// Makes a surface of width x height board pixels at the given device scale, filled with opaque
// black. Throws std::bad_alloc on failure.
Surface MakeSurface(int width, int height, int scale = MinDeviceScale);

// Fills the rectangle of w x h board pixels at (x, y) with a colour, clipped at the surface's
// edges.
void FillRect(Surface& dst, int x, int y, int w, int h, uint32_t colour);

// Combines the w x h rectangle of src at (sx, sy) into dst at (x, y), all in board pixels. Parts
// that fall outside either surface are skipped; negative coordinates are allowed; null surfaces
// draw nothing. Returns false when nothing could be drawn at all.
// Scales: between surfaces of one scale, every device pixel is combined with its own. A source at
// scale 1 into a finer destination shows each of its pixels as a block of Scale x Scale device
// pixels: that is how a picture with no finer partner is shown, exactly doubled or tripled. Any
// other pair of scales (a finer source into a coarser or different destination) is a programming
// error: std::logic_error, since every surface of a game shares the game's scale.
bool BitBlt(Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy,
            RasterOp op);

// Fills the w x h rectangle of board pixels at (x, y) of dst, clipped at its edges, with `tile`
// repeated from the board's top-left: board pixel (px, py) shows the tile's (px mod Width,
// py mod Height). A tile at dst's scale is read device pixel for device pixel, with wrap-around
// at its device size; a tile at scale 1 in a finer dst shows each of its pixels as a block of
// Scale x Scale device pixels, as BitBlt does. Any other pair of scales is std::logic_error. A
// null tile or dst draws nothing. Rows are filled with runs of whole copies, however small or
// large the tile.
void TileBlt(Surface& dst, int x, int y, int w, int h, const Surface& tile);

}  // namespace vesk
