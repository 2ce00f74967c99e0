#pragma once
// What the real window shows, in device pixels, for window tests at any device pixel ratio: the
// window's backing store, the grid the board lies on there, and what the core composes for it.
#include <QBackingStore>
#include <QImage>
#include <QWidget>
#include <cmath>
#include <cstdint>

#include "game.h"
#include "render/window_grid.h"
#include "support/qt_game.h"

namespace vesk::test {

// An image of device pixels, its device pixel ratio dropped.
inline QImage Plain(QImage image) {
    image = image.convertToFormat(QImage::Format_RGB32);
    image.setDevicePixelRatio(1);
    return image;
}

// What the window shows on the screen, in device pixels: its backing store (the offscreen
// platform's is an image).
inline QImage ShownWindow(QWidget* window) {
    const auto* image = dynamic_cast<const QImage*>(window->backingStore()->paintDevice());
    return image ? Plain(*image) : QImage();
}

// The device pixels `rect` of `image`.
inline QImage Part(const QImage& image, const DeviceRect& rect) {
    return image.copy(rect.X, rect.Y, rect.Width, rect.Height);
}

// How the window's device pixels lie over the board.
inline WindowGrid BoardGrid(const QtGame& game) {
    const double ratio = game.w()->devicePixelRatioF();
    const QPoint at = game.board()->mapTo(game.w(), QPoint(0, 0));
    return {ratio, at.x() * ratio, at.y() * ratio};
}

// The device pixels that the board alone covers (not those it shares with the menu bar, the
// status bar or the window's edge where the ratio is not whole).
inline DeviceRect InnerBoardPixels(const QtGame& game) {
    const WindowGrid grid = BoardGrid(game);
    const auto inner = [&grid](double origin, int size, int& start, int& length) {
        start = static_cast<int>(std::ceil(origin - 1e-6));
        length = static_cast<int>(std::floor(origin + grid.Ratio * size + 1e-6)) - start;
    };
    DeviceRect d;
    inner(grid.OriginX, game.g->render.BoardWidth, d.X, d.Width);
    inner(grid.OriginY, game.g->render.BoardHeight, d.Y, d.Height);
    return d;
}

// What the core composes for the device pixels of `rect` on `grid`.
inline QImage Composed(const Game& g, const WindowGrid& grid, const DeviceRect& rect) {
    QImage image(rect.Width, rect.Height, QImage::Format_RGB32);
    WindowComposer composer;
    composer.Compose(g.render, grid, rect, reinterpret_cast<uint32_t*>(image.bits()),
                     image.bytesPerLine() / 4);
    return image;
}

// True when the window shows on its board exactly what the core composes for it.
inline bool ShowsTheComposedBoard(const QtGame& game) {
    const DeviceRect board = InnerBoardPixels(game);
    const QImage shown = ShownWindow(game.w());
    return !shown.isNull() && Part(shown, board) == Composed(*game.g, BoardGrid(game), board);
}

}  // namespace vesk::test
