#include "render/focus_ring.h"

#include <algorithm>

#include "render/picture.h"
#include "render/render_state.h"

namespace vesk {
namespace {

// The ring's outer edge around `area`, no larger than RingSurface.
BoardRect RingAround(const BoardRect& area) {
    return {area.X - FocusRingMargin, area.Y - FocusRingMargin,
            std::min(area.Width + 2 * FocusRingMargin, FocusRingMaxWidth),
            std::min(area.Height + 2 * FocusRingMargin, FocusRingMaxHeight)};
}

// Draws a ring of w x h into the surface's top-left; its inside is never shown.
void PaintRing(Surface& ring, int w, int h) {
    const int d = FocusRingDarkLine;
    const int inner = d + FocusRingBrightBand;
    FillRect(ring, 0, 0, w, h, FocusRingDark);
    FillRect(ring, d, d, w - 2 * d, h - 2 * d, FocusRingBright);
    FillRect(ring, inner, inner, w - 2 * inner, h - 2 * inner, FocusRingDark);
}

void MarkRing(RenderGame& g, const BoardRect& ring) {
    if (ring.IsEmpty()) return;
    RingSide sides[4];
    FocusRingSides(ring, sides);
    for (const RingSide& side : sides) {
        MarkBoardRect(g, side.Rect.X, side.Rect.Y, side.Rect.Width, side.Rect.Height);
    }
}

}  // namespace

void FocusRingSides(const BoardRect& ring, RingSide (&sides)[4]) {
    const int t = std::min({FocusRingWidth, ring.Width / 2, ring.Height / 2});
    const int innerHeight = ring.Height - 2 * t;
    sides[0] = {{ring.X, ring.Y, ring.Width, t}, 0, 0};
    sides[1] = {{ring.X, ring.Y + ring.Height - t, ring.Width, t}, 0, ring.Height - t};
    sides[2] = {{ring.X, ring.Y + t, t, innerHeight}, 0, t};
    sides[3] = {{ring.X + ring.Width - t, ring.Y + t, t, innerHeight}, ring.Width - t, t};
}

void ShowFocusRing(RenderGame& g, const BoardRect& area) {
    RenderState& r = g.render;
    const BoardRect ring = area.IsEmpty() ? BoardRect{} : RingAround(area);
    // Made at the first showing and again at a new device scale; one that could not be made is
    // not tried again at the same scale (the failure was reported), and the ring stays unseen.
    const Surface& made = r.RingSurface.DC;
    const bool remake = !ring.IsEmpty() && (made.Width == 0 || made.Scale != r.DeviceScale);
    if (!remake && ring == r.FocusRing) return;
    MarkRing(g, r.FocusRing);
    if (remake) {
        r.RingSurface = CreateSurface(g, FocusRingMaxWidth, FocusRingMaxHeight);
        r.RingSurface.DC.Scale = r.DeviceScale;
    }
    if (!ring.IsEmpty()) PaintRing(r.RingSurface.DC, ring.Width, ring.Height);
    r.FocusRing = ring;
    MarkRing(g, ring);
}

}  // namespace vesk
