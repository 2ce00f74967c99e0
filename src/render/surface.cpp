#include "render/surface.h"

#include <algorithm>
#include <cstring>

#include "toolkit.h"

namespace vesk {

void Surface::Fill(uint32_t colour) {
    std::fill(Pixels.begin(), Pixels.end(), colour);
}

Surface MakeSurface(int width, int height) {
    Surface s;
    s.Width = width;
    s.Height = height;
    s.Pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), kOpaque);
    return s;
}

bool BitBlt(Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy,
            RasterOp op) {
    if (dst.IsNull() || src.IsNull() || w <= 0 || h <= 0) return false;
    // Clip against the source: shift the destination by what is cut off the source.
    if (sx < 0) {
        x -= sx;
        w += sx;
        sx = 0;
    }
    if (sy < 0) {
        y -= sy;
        h += sy;
        sy = 0;
    }
    w = std::min(w, src.Width - sx);
    h = std::min(h, src.Height - sy);
    // Clip against the destination.
    if (x < 0) {
        sx -= x;
        w += x;
        x = 0;
    }
    if (y < 0) {
        sy -= y;
        h += y;
        y = 0;
    }
    w = std::min(w, dst.Width - x);
    h = std::min(h, dst.Height - y);
    if (w <= 0 || h <= 0) return false;

    const bool sameSurface = &dst == &src;
    for (int row = 0; row < h; ++row) {
        // Walk rows bottom-up when copying down inside one surface, so nothing is read after
        // it was overwritten.
        const int r = (sameSurface && y > sy) ? h - 1 - row : row;
        uint32_t* d = &dst.At(x, y + r);
        const uint32_t* s = src.Pixels.data() + static_cast<size_t>(sy + r) * src.Width + sx;
        switch (op) {
            case RasterOp::SRCCOPY:
                if (sameSurface) {
                    std::memmove(d, s, static_cast<size_t>(w) * sizeof(uint32_t));
                } else {
                    std::memcpy(d, s, static_cast<size_t>(w) * sizeof(uint32_t));
                }
                break;
            case RasterOp::SRCAND:
                for (int i = 0; i < w; ++i) d[i] &= s[i] | ~kColourBits;
                break;
            case RasterOp::SRCINVERT:
                for (int i = 0; i < w; ++i) d[i] ^= s[i] & kColourBits;
                break;
        }
    }
    if (dst.Presenter) dst.Presenter->ShowWindowRect(x, y, w, h);
    return true;
}

}  // namespace vesk
