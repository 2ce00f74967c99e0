#pragma once
// A QImage view of a core surface's pixels, for drawing it in a widget.
#include <QImage>

#include "render/surface.h"

namespace vesk {

// A view, not a copy: valid while the surface keeps its pixels. Make it afresh for each paint,
// since the game may replace the surface.
inline QImage SurfaceImage(const Surface& surface) {
    return QImage(reinterpret_cast<const uchar*>(surface.Pixels.data()), surface.Width,
                  surface.Height, surface.Width * static_cast<int>(sizeof(uint32_t)),
                  QImage::Format_RGB32);
}

}  // namespace vesk
