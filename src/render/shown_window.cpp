#include "render/shown_window.h"

#include <algorithm>
#include <vector>

#include "render/focus_ring.h"
#include "render/render_state.h"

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
    // An empty hole from Intersect sits at (0, 0), not inside whole, so bands measured from it
    // would be wrong.
    if (hole.IsEmpty()) {
        out.push_back(whole);
        return;
    }
    const int right = whole.X + whole.Width, bottom = whole.Y + whole.Height;
    const int holeRight = hole.X + hole.Width, holeBottom = hole.Y + hole.Height;
    // The upper and lower bands take the full width and the side bands only the hole's height, so
    // none overlap. A 10 x 10 whole at (0, 0) with hole {2, 3, 4, 5} gives 30 + 20 + 10 + 20 = 80
    // pixels, the 100 less the hole's 20.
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

std::vector<ShownPiece> WindowPieces(const RenderState& r, const BoardRect& rect) {
    // The layers, top first: each shows only what no layer over it hides. The held cards lie over
    // everything, the focus ring (four layers, its sides) over the board.
    struct Layer {
        const Surface* Source = nullptr;
        BoardRect Place;  // the source's pixels from (SourceX, SourceY) on are shown there
        int SourceX = 0, SourceY = 0;
    };
    Layer layers[6];
    int count = 0;
    layers[count++] = {&r.DragSurface.DC, r.OverBoard, 0, 0};
    const Surface& ring = r.RingSurface.DC;
    // A ring of another scale than the board's (a screen change, before it is drawn anew) is
    // not shown.
    if (!r.FocusRing.IsEmpty() && ring.Scale == r.DeviceScale) {
        RingSide sides[4];
        FocusRingSides(r.FocusRing, sides);
        for (const RingSide& side : sides) {
            layers[count++] = {&ring, side.Rect, side.SourceX, side.SourceY};
        }
    }
    layers[count++] = {&r.BoardSurface.DC, {0, 0, r.BoardWidth, r.BoardHeight}, 0, 0};

    std::vector<ShownPiece> pieces;
    std::vector<BoardRect> open{rect};
    for (int i = 0; i < count; ++i) {
        const Layer& layer = layers[i];
        const Surface& source = *layer.Source;
        const BoardRect& place = layer.Place;
        if (source.IsNull() || place.IsEmpty()) continue;
        // The source's top-left as it lies on the board, and the part of the place it covers.
        const int originX = place.X - layer.SourceX;
        const int originY = place.Y - layer.SourceY;
        const BoardRect at = Intersect(place, {originX, originY, source.Width, source.Height});
        std::vector<BoardRect> still;
        for (const BoardRect& part : open) {
            const BoardRect shown = Intersect(part, at);
            if (!shown.IsEmpty()) {
                pieces.push_back({&source, shown, shown.X - originX, shown.Y - originY});
            }
            Subtract(part, shown, still);
        }
        open = std::move(still);
    }
    return pieces;
}

void ComposeWindowRect(const RenderState& r, Surface& target, const BoardRect& rect) {
    for (const ShownPiece& piece : WindowPieces(r, rect)) {
        const BoardRect& at = piece.Rect;
        BitBlt(target, at.X, at.Y, at.Width, at.Height, *piece.Source, piece.SourceX, piece.SourceY,
               SRCCOPY);
    }
}

void MarkBoardRect(RenderGame& g, int x, int y, int w, int h) {
    const BoardRect shown =
        Intersect({x, y, w, h}, {0, 0, g.render.BoardWidth, g.render.BoardHeight});
    if (!shown.IsEmpty()) g.tk.InvalidateWindowRect(shown.X, shown.Y, shown.Width, shown.Height);
}

void ShowOverBoard(RenderGame& g, int x, int y, int w, int h) {
    g.render.OverBoard = {x, y, w, h};
    MarkBoardRect(g, x, y, w, h);
}

void ClearOverBoard(RenderGame& g) {
    g.render.OverBoard = {};
}

}  // namespace vesk
