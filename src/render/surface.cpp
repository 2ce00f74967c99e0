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

}  // namespace

int DeviceScaleOf(double devicePixelRatio) {
    if (!(devicePixelRatio >= MinDeviceScale)) return MinDeviceScale;  // also no number at all
    if (devicePixelRatio >= MaxDeviceScale) return MaxDeviceScale;
    return static_cast<int>(std::lround(devicePixelRatio));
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

}  // namespace vesk
