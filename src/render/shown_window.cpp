#include "render/shown_window.h"

#include <algorithm>
#include <vector>

#include "game.h"

namespace vesk {
namespace {

// The part of `rect` inside the board; empty when none is.
BoardRect Intersect(const BoardRect& a, const BoardRect& b) {
    const int left = std::max(a.X, b.X);
    const int top = std::max(a.Y, b.Y);
    const int right = std::min(a.X + a.Width, b.X + b.Width);
    const int bottom = std::min(a.Y + a.Height, b.Y + b.Height);
    if (left >= right || top >= bottom) return {};
    return {left, top, right - left, bottom - top};
}

// Adds the parts of `whole` outside `hole` (a part of it, or empty) to `out`: up to four bands.
void Subtract(const BoardRect& whole, const BoardRect& hole, std::vector<BoardRect>& out) {
    if (hole.IsEmpty()) {
        out.push_back(whole);
        return;
    }
    const int right = whole.X + whole.Width, bottom = whole.Y + whole.Height;
    const int holeRight = hole.X + hole.Width, holeBottom = hole.Y + hole.Height;
    const BoardRect bands[] = {
        {whole.X, whole.Y, whole.Width, hole.Y - whole.Y},        // above
        {whole.X, holeBottom, whole.Width, bottom - holeBottom},  // below
        {whole.X, hole.Y, hole.X - whole.X, hole.Height},         // left
        {holeRight, hole.Y, right - holeRight, hole.Height},      // right
    };
    for (const BoardRect& band : bands) {
        if (!band.IsEmpty()) out.push_back(band);
    }
}

}  // namespace

std::array<ShownLayer, 2> WindowLayers(const RenderState& r) {
    return {ShownLayer{&r.BoardSurface.DC, {0, 0, r.BoardWidth, r.BoardHeight}},
            ShownLayer{&r.DragSurface.DC, r.OverBoard}};
}

void ComposeWindowRect(const RenderState& r, Surface& target, const BoardRect& rect) {
    // Top layer first: each layer draws only what no layer over it hides.
    std::vector<BoardRect> open{rect};
    const std::array<ShownLayer, 2> layers = WindowLayers(r);
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
        const Surface* source = layer->Source;
        if (source == nullptr || source->IsNull() || layer->Rect.IsEmpty()) continue;
        const BoardRect& place = layer->Rect;
        const BoardRect at = Intersect(place, {place.X, place.Y, source->Width, source->Height});
        std::vector<BoardRect> still;
        for (const BoardRect& part : open) {
            const BoardRect drawn = Intersect(part, at);
            if (!drawn.IsEmpty()) {
                BitBlt(target, drawn.X, drawn.Y, drawn.Width, drawn.Height, *source, drawn.X - at.X,
                       drawn.Y - at.Y, SRCCOPY);
            }
            Subtract(part, drawn, still);
        }
        open = std::move(still);
    }
}

void ShowBoardRect(Game& g, int x, int y, int w, int h) {
    const BoardRect shown =
        Intersect({x, y, w, h}, {0, 0, g.render.BoardWidth, g.render.BoardHeight});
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
