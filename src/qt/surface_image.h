#pragma once
// A QImage view of a core surface's pixels, for drawing it in a widget.
#include <QImage>
#include <QRect>

#include "render/surface.h"

namespace vesk {

// A view, not a copy: valid while the surface keeps its pixels. Make it afresh for each paint,
// since the game may replace the surface. Its device pixel ratio is the surface's scale, so it
// is as large as the surface in the widget's (board) pixels and is drawn 1:1 on a screen of that
// ratio.
inline QImage SurfaceImage(const Surface& surface) {
    QImage image(reinterpret_cast<const uchar*>(surface.Pixels.data()), surface.DeviceWidth(),
                 surface.DeviceHeight(), surface.DeviceWidth() * static_cast<int>(sizeof(uint32_t)),
                 QImage::Format_RGB32);
    image.setDevicePixelRatio(surface.Scale);
    return image;
}

// The device pixels of a surface that show the rectangle `board` of board pixels.
inline QRect SurfaceDeviceRect(const Surface& surface, const QRect& board) {
    return QRect(board.topLeft() * surface.Scale, board.size() * surface.Scale);
}

}  // namespace vesk
