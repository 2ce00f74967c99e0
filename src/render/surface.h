#pragma once
// Off-screen raster surfaces and the three raster operations all drawing uses.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace vesk {

class Toolkit;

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

// A width, a height and 32-bit pixels. A surface without pixels is "null": drawing to or from it
// does nothing. A surface may have a presenter: the window's surface tells the toolkit about every
// rectangle drawn into it, so the toolkit shows it at once.
struct Surface {
    int Width = 0;
    int Height = 0;
    std::vector<uint32_t> Pixels;
    Toolkit* Presenter = nullptr;

    bool IsNull() const { return Pixels.empty(); }
    uint32_t At(int x, int y) const { return Pixels[static_cast<size_t>(y) * Width + x]; }
    uint32_t& At(int x, int y) { return Pixels[static_cast<size_t>(y) * Width + x]; }
    void Fill(uint32_t colour);
};

// Makes a surface of the given size, filled with opaque black. Throws std::bad_alloc on failure.
Surface MakeSurface(int width, int height);

// Combines the w x h rectangle of src at (sx, sy) into dst at (x, y). Parts that fall outside
// either surface are skipped; negative coordinates are allowed; null surfaces draw nothing.
// Returns false when nothing could be drawn at all.
bool BitBlt(Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy,
            RasterOp op);

}  // namespace vesk
