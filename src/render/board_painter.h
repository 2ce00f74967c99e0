#pragma once
// Painters that turn the piles into pixels. Each repaints its piles completely: erase from the
// background surface, then paint the cards.
#include <cstdint>

#include "render/surface.h"
#include "render/waste_fan.h"

namespace vesk {

struct RenderGame;

void PaintColumn(RenderGame& g, int column, Surface& target);  // column 1..7
void PaintTableau(RenderGame& g, Surface& target);
void PaintFoundation(RenderGame& g, int foundation, Surface& target);  // foundation pile 8..11
void PaintFoundations(RenderGame& g, Surface& target);
void PaintStockAndWaste(RenderGame& g, Surface& target);
// Repaints pile `pile` (1..13) with the painter above that paints it; the stock and the waste are
// painted together. Any other number paints nothing.
void PaintPile(RenderGame& g, int pile, Surface& target);
// Rebuilds BoardSurface from the background and the piles.
void PaintBoard(RenderGame& g);
// Rebuilds BoardSurface (PaintBoard), lays out the status bar and presents the board.
void RedrawBoard(RenderGame& g);
// Shows BoardSurface in the whole window, with nothing over it.
void PresentBoard(RenderGame& g);

}  // namespace vesk
