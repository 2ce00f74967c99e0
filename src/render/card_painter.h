#pragma once
#include "model/card.h"
#include "render/shown_window.h"
#include "render/surface.h"

namespace vesk {

struct Game;

// Paints one card record as a 64 x 104 card with its top-left corner at (x, y) of target:
// Face 0 a back, 1 the face, 2 the empty-stock cell, any other value nothing.
void PaintCard(const Game& g, Surface& target, int x, int y, const Card& card);
// The same card, of which only the part inside `clip` (board pixels of target) is painted: there
// the same pixels as painting it whole. A card covered but for a strip is painted in that strip
// alone.
void PaintCard(const Game& g, Surface& target, int x, int y, const Card& card,
               const BoardRect& clip);

}  // namespace vesk
