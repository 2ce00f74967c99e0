#include "render/surface.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string>

namespace vesk {
namespace {

// Combines n device pixels of one row. Inside one surface the rows may overlap.
void CombineRow(uint32_t* d, const uint32_t* s, int n, RasterOp op, bool mayOverlap) {
    switch (op) {
        case RasterOp::SRCCOPY:
            if (mayOverlap) {
                std::memmove(d, s, static_cast<size_t>(n) * sizeof(uint32_t));
            } else {
                std::memcpy(d, s, static_cast<size_t>(n) * sizeof(uint32_t));
            }
            break;
        case RasterOp::SRCAND:
            for (int i = 0; i < n; ++i) d[i] &= s[i] | ~kColourBits;
            break;
        case RasterOp::SRCINVERT:
            for (int i = 0; i < n; ++i) d[i] ^= s[i] & kColourBits;
            break;
    }
}

// Combines n source pixels into one device row, each source pixel shown `scale` times across.
template <class Combine>
void CombineRowReplicated(uint32_t* d, const uint32_t* s, int n, int scale, Combine combine) {
    for (int i = 0; i < n; ++i, d += scale) {
        for (int k = 0; k < scale; ++k) combine(d[k], s[i]);
    }
}

// Where the device pixel (x, y) of a surface is held.
const uint32_t* DevicePixel(const Surface& s, int x, int y) {
    return s.Pixels.data() + static_cast<size_t>(y) * s.DeviceWidth() + x;
}

// The clipped rectangle, in board pixels, of both surfaces.
struct Span {
    int x, y, w, h, sx, sy;
};

// Clips one axis of a copy: `pos` in the destination, `start` in the source and `length`, first
// against the source's size, then against the destination's. False when nothing is left.
bool ClipAxis(int& pos, int& start, int& length, int sourceSize, int destinationSize) {
    if (start < 0) {  // shift the destination by what is cut off the source
        pos -= start;
        length += start;
        start = 0;
    }
    length = std::min(length, sourceSize - start);
    if (pos < 0) {
        start -= pos;
        length += pos;
        pos = 0;
    }
    length = std::min(length, destinationSize - pos);
    return length > 0;
}

// Clips both axes before any pixel moves. False when nothing is left.
bool Clip(const Surface& dst, const Surface& src, Span& c) {
    return ClipAxis(c.x, c.sx, c.w, src.Width, dst.Width) &&
           ClipAxis(c.y, c.sy, c.h, src.Height, dst.Height);
}

// Both surfaces at one scale: every device pixel meets its own.
void CombineSameScale(Surface& dst, const Surface& src, const Span& c, RasterOp op) {
    const int s = dst.Scale;
    const int rows = c.h * s;
    const int columns = c.w * s;
    const bool sameSurface = &dst == &src;
    // Walk rows bottom-up when copying down inside one surface, so nothing is read after it was
    // overwritten.
    const bool bottomUp = sameSurface && c.y > c.sy;
    for (int row = 0; row < rows; ++row) {
        const int r = bottomUp ? rows - 1 - row : row;
        uint32_t* d = &dst.At(c.x * s, c.y * s + r);
        const uint32_t* from = DevicePixel(src, c.sx * s, c.sy * s + r);
        CombineRow(d, from, columns, op, sameSurface);
    }
}

// A scale-1 source into a finer destination: each source pixel becomes a block of device pixels.
void CombineReplicated(Surface& dst, const Surface& src, const Span& c, RasterOp op) {
    const int s = dst.Scale;
    const size_t rowBytes = static_cast<size_t>(c.w) * s * sizeof(uint32_t);
    for (int r = 0; r < c.h; ++r) {
        const uint32_t* from = DevicePixel(src, c.sx, c.sy + r);
        uint32_t* first = &dst.At(c.x * s, (c.y + r) * s);
        for (int k = 0; k < s; ++k) {
            uint32_t* d = &dst.At(c.x * s, (c.y + r) * s + k);
            switch (op) {
                case RasterOp::SRCCOPY:
                    // The first device row of the block is the source row widened; the others
                    // are copies of it.
                    if (k == 0) {
                        CombineRowReplicated(d, from, c.w, s,
                                             [](uint32_t& o, uint32_t p) { o = p; });
                    } else {
                        std::memcpy(d, first, rowBytes);
                    }
                    break;
                case RasterOp::SRCAND:
                    CombineRowReplicated(d, from, c.w, s,
                                         [](uint32_t& o, uint32_t p) { o &= p | ~kColourBits; });
                    break;
                case RasterOp::SRCINVERT:
                    CombineRowReplicated(d, from, c.w, s,
                                         [](uint32_t& o, uint32_t p) { o ^= p & kColourBits; });
                    break;
            }
        }
    }
}

// d[0, period) holds one period of a row that repeats every `period` pixels: fills the rest of
// d[0, n) by copying what is done onto what follows it, twice as much each time, so that even a
// one-pixel tile takes a handful of copies per row.
void RepeatPeriod(uint32_t* d, int n, int period) {
    for (int done = period; done < n;) {
        const int chunk = std::min(done, n - done);
        std::memcpy(d + done, d, static_cast<size_t>(chunk) * sizeof(uint32_t));
        done += chunk;
    }
}

// n device pixels of a row tiled from one device row of a tile at the row's own scale, the first
// pixel reading the tile at `phase` (of `period`, the tile's device width).
void TileRow(uint32_t* d, int n, const uint32_t* tileRow, int period, int phase) {
    const int head = std::min(period - phase, n);  // from the phase to the tile's right edge
    std::memcpy(d, tileRow + phase, static_cast<size_t>(head) * sizeof(uint32_t));
    if (head == n) return;
    const int rest = std::min(phase, n - head);  // from the tile's left edge, up to one period
    std::memcpy(d + head, tileRow, static_cast<size_t>(rest) * sizeof(uint32_t));
    RepeatPeriod(d, n, period);
}

// n device pixels of a row tiled from a row of `tileWidth` scale-1 pixels, each shown `scale`
// times across, the first being the tile's pixel `column`.
void TileRowReplicated(uint32_t* d, int n, const uint32_t* tileRow, int tileWidth, int column,
                       int scale) {
    const int period = tileWidth * scale;
    const int first = std::min(period, n);  // n and period are whole blocks of `scale`
    for (int i = 0; i < first; i += scale) {
        std::fill_n(d + i, scale, tileRow[column]);
        if (++column == tileWidth) column = 0;
    }
    RepeatPeriod(d, n, period);
}

}  // namespace

int DeviceScaleOf(double devicePixelRatio) {
    if (!(devicePixelRatio >= MinDeviceScale)) return MinDeviceScale;  // also no number at all
    if (devicePixelRatio >= MaxDeviceScale) return MaxDeviceScale;
    // A ratio a hair above a whole number (a product that should be whole) is that number.
    constexpr double kSlack = 1e-6;
    return static_cast<int>(std::ceil(devicePixelRatio - kSlack));
}

void Surface::Fill(uint32_t colour) {
    std::fill(Pixels.begin(), Pixels.end(), colour);
}

Surface MakeSurface(int width, int height, int scale) {
    Surface s;
    s.Width = width;
    s.Height = height;
    s.Scale = scale;
    s.Pixels.assign(static_cast<size_t>(s.DeviceWidth()) * static_cast<size_t>(s.DeviceHeight()),
                    kOpaque);
    return s;
}

void FillRect(Surface& dst, int x, int y, int w, int h, uint32_t colour) {
    const int left = std::max(x, 0);
    const int top = std::max(y, 0);
    const int right = std::min(x + w, dst.Width);
    const int bottom = std::min(y + h, dst.Height);
    if (dst.IsNull() || left >= right || top >= bottom) return;
    const int s = dst.Scale;
    for (int row = top * s; row < bottom * s; ++row) {
        std::fill_n(&dst.At(left * s, row), (right - left) * s, colour);
    }
}

bool BitBlt(Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy,
            RasterOp op) {
    if (dst.IsNull() || src.IsNull() || w <= 0 || h <= 0) return false;
    const bool replicate = src.Scale == MinDeviceScale && dst.Scale > MinDeviceScale;
    if (src.Scale != dst.Scale && !replicate) {
        throw std::logic_error("BitBlt from a surface at scale " + std::to_string(src.Scale) +
                               " into one at scale " + std::to_string(dst.Scale));
    }
    Span c{x, y, w, h, sx, sy};
    if (!Clip(dst, src, c)) return false;
    if (replicate) {
        CombineReplicated(dst, src, c, op);
    } else {
        CombineSameScale(dst, src, c, op);
    }
    return true;
}

void TileBlt(Surface& dst, int x, int y, int w, int h, const Surface& tile) {
    if (dst.IsNull() || tile.IsNull() || tile.Width <= 0 || tile.Height <= 0) return;
    const bool replicate = tile.Scale == MinDeviceScale && dst.Scale > MinDeviceScale;
    if (tile.Scale != dst.Scale && !replicate) {
        throw std::logic_error("TileBlt from a tile at scale " + std::to_string(tile.Scale) +
                               " into a surface at scale " + std::to_string(dst.Scale));
    }
    // Clipped in 64 bits, so that no width or height overflows.
    const int left = static_cast<int>(std::max<int64_t>(x, 0));
    const int top = static_cast<int>(std::max<int64_t>(y, 0));
    const int right = static_cast<int>(std::min<int64_t>(int64_t{x} + w, dst.Width));
    const int bottom = static_cast<int>(std::min<int64_t>(int64_t{y} + h, dst.Height));
    if (left >= right || top >= bottom) return;
    const int s = dst.Scale;
    const int n = (right - left) * s;
    if (replicate) {
        // Every device row of a board row's block is the same: made once, then copied.
        for (int py = top; py < bottom; ++py) {
            uint32_t* first = &dst.At(left * s, py * s);
            TileRowReplicated(first, n, DevicePixel(tile, 0, py % tile.Height), tile.Width,
                              left % tile.Width, s);
            for (int k = 1; k < s; ++k) {
                std::memcpy(&dst.At(left * s, py * s + k), first,
                            static_cast<size_t>(n) * sizeof(uint32_t));
            }
        }
    } else {
        const int period = tile.DeviceWidth();
        const int phase = left * s % period;
        for (int row = top * s; row < bottom * s; ++row) {
            TileRow(&dst.At(left * s, row), n, DevicePixel(tile, 0, row % tile.DeviceHeight()),
                    period, phase);
        }
    }
}

}  // namespace vesk
