#pragma once
// The keyboard's focus ring: a frame around the pile or cards the keys act on, shown on the
// window over the board and under the held cards, as they are, and never painted into
// BoardSurface.
// It is one of the window's layers (render/shown_window.h): its four sides show RingSurface.
#include <cstdint>

#include "model/board_layout.h"
#include "render/shown_window.h"

namespace vesk {

struct RenderGame;

// The ring's sides, from the outside in: a dark line, a bright band, a dark line, so that it
// stands out on the felt and on a card alike. It keeps a gap to what it frames.
inline constexpr int FocusRingDarkLine = 1;
inline constexpr int FocusRingBrightBand = 2;
inline constexpr int FocusRingWidth = 2 * FocusRingDarkLine + FocusRingBrightBand;
inline constexpr int FocusRingGap = 1;
inline constexpr int FocusRingMargin = FocusRingWidth + FocusRingGap;
inline constexpr uint32_t FocusRingDark = 0xFF101010u;
inline constexpr uint32_t FocusRingBright = 0xFFFFD21Fu;
// The largest ring: around the tallest run the keys can lift or a column can show face up.
inline constexpr int FocusRingMaxWidth = CardWidth + 2 * FocusRingMargin;
inline constexpr int FocusRingMaxHeight = StackHeight(MaxDragCards) + 2 * FocusRingMargin;

// Shows the ring around `area` (board pixels), in place of where it was, and marks what changed;
// an empty area hides it. Showing it again where it is changes nothing, unless the device scale
// changed since it was drawn.
void ShowFocusRing(RenderGame& g, const BoardRect& area);

// The ring's four sides for a ring whose outer edge is `ring`, each with where it shows in
// RingSurface: top, bottom, left, right.
struct RingSide {
    BoardRect Rect;
    int SourceX, SourceY;
};
void FocusRingSides(const BoardRect& ring, RingSide (&sides)[4]);

}  // namespace vesk
