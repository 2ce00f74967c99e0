#pragma once
// Drawing the core's device pixels into a widget one for one, on a screen of any device pixel
// ratio: where the widget's picture lies among the device pixels its painter draws on, and
// drawing a composed rectangle of them there unscaled, also where the picture starts inside a
// device pixel.
#include <QPoint>
#include <QRegion>
#include <cstdint>
#include <functional>
#include <vector>

#include "render/window_grid.h"

class QPainter;

namespace vesk {

// The grid of the device pixels `painter` draws on, for a picture whose top-left corner is at
// `at` in the painter's widget.
WindowGrid GridOfPainter(const QPainter& painter, QPoint at);

// Fills rect.Width x rect.Height device pixels, rows `stride` pixels apart, with what shows on
// the device pixels of `rect`.
using DevicePixelComposer = std::function<void(const DeviceRect& rect, uint32_t* out, int stride)>;

// Draws, for each rectangle of `region` (in the picture's own pixels), the device pixels that
// show it, as `compose` makes them, one for one onto the painter's device. `buffer` is reused.
void DrawDevicePixels(QPainter& painter, const WindowGrid& grid, const QRegion& region,
                      std::vector<uint32_t>& buffer, const DevicePixelComposer& compose);

}  // namespace vesk
