#pragma once
// Painting one card.
#include "model/card.h"
#include "render/shown_window.h"
#include "render/surface.h"

namespace vesk {

struct CardStyles;
struct RenderGame;

// Paints one card record as a 64 x 104 card with its top-left corner at (x, y) of target, from
// the game's sheets in the given styles: Face 0 a back, 1 the face, 2 the empty-stock cell, any
// other value nothing. The board's cards are painted in the board's styles (RenderState::Styles);
// the layout dialog's preview paints in the styles it previews.
void PaintCard(const RenderGame& g, const CardStyles& styles, Surface& target, int x, int y,
               const Card& card);
// The same card, of which only the part inside `clip` (board pixels of target) is painted: there
// the same pixels as painting it whole. A card covered but for a strip is painted in that strip
// alone.
void PaintCard(const RenderGame& g, const CardStyles& styles, Surface& target, int x, int y,
               const Card& card, const BoardRect& clip);

}  // namespace vesk
