#pragma once
// The board's measures, in board pixels: the card, the fans, the piles' places, the stack edges,
// the drop zones and the press areas, and every size that follows from them. Each is written
// once, here; a derived size is computed, and the static_asserts at the end pin the numbers the
// game is defined with, so changing a measure shows at once what else moved.
#include "model/card.h"
#include "model/draw_rule.h"

namespace vesk {

// One card.
inline constexpr int CardWidth = 64;
inline constexpr int CardHeight = 104;

// Fans: a tableau column steps down by FanStep per card; the draw-three waste fan shows up to
// WasteFanSize cards, the cards of the last draw, stepping right by WasteFanStep.
inline constexpr int FanStep = 14;
inline constexpr int WasteFanSize = DrawThreeCount;
inline constexpr int WasteFanStep = 15;

// The longest run the hand can hold: a king down to an ace.
inline constexpr int MaxDragCards = RankCount;

// Places of the piles' first cards.
inline constexpr int ColumnLeft = 100;
inline constexpr int ColumnSpacing = 75;  // also between the foundations
inline constexpr int ColumnTop = 164;
inline constexpr int FoundationLeft = 325;
inline constexpr int TopRowY = 30;
inline constexpr int StockLeft = 25;
inline constexpr int WasteLeft = 100;

// Stack edges: a strip per full ten cards beside the stock and the draw-one waste.
inline constexpr int StackEdgeWidth = 3;
inline constexpr int CardsPerStackEdge = 10;
inline constexpr int WasteGap = 11;  // erased gap left of the waste, where its edges lie

// Derived sizes.
// The waste's area: room for a full fan.
inline constexpr int WasteAreaWidth = CardWidth + (WasteFanSize - 1) * WasteFanStep;
// Strips of the window refreshed after a draw, from the stock's left edge: up to the right edge of
// a full fan, or of the single waste card.
inline constexpr int DrawThreeStripWidth = WasteLeft + WasteAreaWidth - StockLeft;
inline constexpr int DrawOneStripWidth = WasteLeft + CardWidth - StockLeft;
// The height of a held stack of `count` cards.
constexpr int StackHeight(int count) {
    return FanStep * (count - 1) + CardHeight;
}
// The drag surface holds the union of a held stack's old and new places for any move shorter than
// a card in both directions (a longer one is drawn apart): less than two cards across, and less
// than a card more than the tallest stack down.
inline constexpr int DragSurfaceWidth = 2 * CardWidth;
inline constexpr int DragSurfaceHeight = StackHeight(MaxDragCards) + CardHeight;

// Cards lifted with the keys are shown over their pile, raised by this much (up and to the right).
inline constexpr int KeyLiftX = 4;
inline constexpr int KeyLiftY = -8;

// Drop zones, for the held stack's top-left corner: around a column's next card place, and
// around a foundation's card.
inline constexpr int ZoneHalfWidth = 37;
inline constexpr int ColumnZoneAbove = 25;  // above the column's top edge
inline constexpr int ColumnZoneBelow = 95;  // below the place of a card added to the column
inline constexpr int FoundationZoneReach = 57;

constexpr bool InColumnZone(int left, int top, int count, int px, int py) {
    return px >= left - ZoneHalfWidth && px < left + ZoneHalfWidth && py >= top - ColumnZoneAbove &&
           py <= top + FanStep * count + ColumnZoneBelow;
}
constexpr bool InFoundationZone(int left, int top, int px, int py) {
    return px >= left - ZoneHalfWidth && px < left + ZoneHalfWidth &&
           py >= top - FoundationZoneReach && py <= top + FoundationZoneReach;
}

// Press areas. A card's press area takes in its bottom row (top + CardHeight) but not the column
// right of it; the auto-move's test of the stock and the waste takes in both.
constexpr bool InCardArea(int left, int top, int x, int y) {
    return x >= left && x < left + CardWidth && y >= top && y <= top + CardHeight;
}
constexpr bool InCardAreaWithRightEdge(int left, int top, int x, int y) {
    return x >= left && x <= left + CardWidth && y >= top && y <= top + CardHeight;
}
// A column of `count` cards: its fan and a card's height below it.
constexpr bool InColumnArea(int left, int top, int count, int x, int y) {
    return x >= left && x < left + CardWidth && y >= top && y <= top + CardHeight + FanStep * count;
}
// Which card (1..count) of a column a point `ry` rows below its top edge hits: a covered card by
// its visible strip, the top card by its whole face; 0 for the rows just below the top card and
// for an empty column.
constexpr int ColumnCardAt(int ry, int count) {
    for (int j = 1; j < count; ++j) {
        if (ry >= FanStep * (j - 1) && ry < FanStep * j) return j;
    }
    if (count >= 1 && ry >= FanStep * (count - 1) && ry < FanStep * (count - 1) + CardHeight) {
        return count;
    }
    return 0;
}

// The numbers the board is defined with.
static_assert(WasteAreaWidth == 94);
static_assert(DrawThreeStripWidth == 169 && DrawOneStripWidth == 139);
static_assert(DragSurfaceWidth == 128 && DragSurfaceHeight == 376);
static_assert(StackHeight(MaxDragCards) == 272);

}  // namespace vesk
