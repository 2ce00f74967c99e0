#pragma once
#include "model/card.h"
#include "render/surface.h"

namespace vesk {

struct Game;

// Paints one card record as a 64 x 104 card with its top-left corner at (x, y) of target:
// Face 0 a back, 1 the face, 2 the empty-stock cell, any other value nothing.
void PaintCard(const Game& g, Surface& target, int x, int y, const Card& card);

}  // namespace vesk
