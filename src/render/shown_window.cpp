#include "render/shown_window.h"

#include <algorithm>

#include "game.h"

namespace vesk {
namespace {

// The part of `rect` inside the board; empty when none is.
BoardRect ClipToBoard(const RenderState& r, const BoardRect& rect) {
    const int left = std::max(rect.X, 0);
    const int top = std::max(rect.Y, 0);
    const int right = std::min(rect.X + rect.Width, r.BoardWidth);
    const int bottom = std::min(rect.Y + rect.Height, r.BoardHeight);
    if (left >= right || top >= bottom) return {};
    return {left, top, right - left, bottom - top};
}

}  // namespace

std::array<ShownLayer, 2> WindowLayers(const RenderState& r) {
    return {ShownLayer{&r.BoardSurface.DC, {0, 0, r.BoardWidth, r.BoardHeight}},
            ShownLayer{&r.DragSurface.DC, r.OverBoard}};
}

void ComposeWindowRect(const RenderState& r, Surface& target, const BoardRect& rect) {
    for (const ShownLayer& layer : WindowLayers(r)) {
        if (layer.Source == nullptr || layer.Rect.IsEmpty()) continue;
        const BoardRect& at = layer.Rect;
        const int left = std::max(rect.X, at.X);
        const int top = std::max(rect.Y, at.Y);
        const int right = std::min(rect.X + rect.Width, at.X + at.Width);
        const int bottom = std::min(rect.Y + rect.Height, at.Y + at.Height);
        if (left >= right || top >= bottom) continue;
        BitBlt(target, left, top, right - left, bottom - top, *layer.Source, left - at.X,
               top - at.Y, SRCCOPY);
    }
}

void ShowBoardRect(Game& g, int x, int y, int w, int h) {
    const BoardRect shown = ClipToBoard(g.render, {x, y, w, h});
    if (!shown.IsEmpty()) g.tk.InvalidateWindowRect(shown.X, shown.Y, shown.Width, shown.Height);
}

void ShowOverBoard(Game& g, int x, int y, int w, int h) {
    g.render.OverBoard = {x, y, w, h};
    ShowBoardRect(g, x, y, w, h);
}

void ClearOverBoard(Game& g) {
    g.render.OverBoard = {};
}

}  // namespace vesk
