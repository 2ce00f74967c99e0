#include "qt/device_pixels.h"

#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QTransform>
#include <algorithm>

namespace vesk {
namespace {

// The device pixels composed at once: a large rectangle is drawn in strips of rows, so that the
// buffer stays small.
constexpr int kPixelsAtOnce = 1 << 16;

}  // namespace

WindowGrid GridOfPainter(const QPainter& painter, QPoint at) {
    const QPointF origin = painter.deviceTransform().map(QPointF(at));
    return {painter.device()->devicePixelRatioF(), origin.x(), origin.y()};
}

void DrawDevicePixels(QPainter& painter, const WindowGrid& grid, const QRegion& region,
                      std::vector<uint32_t>& buffer, const DevicePixelComposer& compose) {
    painter.save();
    // With the painter's world scaled down by the ratio, a point of the world is a device pixel,
    // counted from where the widget's own top-left lies among them.
    painter.resetTransform();
    const QPointF widget = painter.deviceTransform().map(QPointF(0, 0));
    painter.setWorldTransform(QTransform::fromScale(1.0 / grid.Ratio, 1.0 / grid.Ratio));
    for (const QRect& part : region) {
        const DeviceRect all =
            DevicePixelsOf(grid, {part.x(), part.y(), part.width(), part.height()});
        if (all.IsEmpty()) continue;
        const int rows = std::max(1, kPixelsAtOnce / all.Width);
        for (int top = all.Y; top < all.Y + all.Height; top += rows) {
            const DeviceRect d{all.X, top, all.Width, std::min(rows, all.Y + all.Height - top)};
            buffer.resize(static_cast<size_t>(d.Width) * d.Height);
            compose(d, buffer.data(), d.Width);
            const QImage image(reinterpret_cast<const uchar*>(buffer.data()), d.Width, d.Height,
                               d.Width * static_cast<int>(sizeof(uint32_t)), QImage::Format_RGB32);
            // At a whole device pixel: only a translation is left, which is drawn unscaled.
            painter.drawImage(QPointF(d.X - widget.x(), d.Y - widget.y()), image);
        }
    }
    painter.restore();
}

}  // namespace vesk
