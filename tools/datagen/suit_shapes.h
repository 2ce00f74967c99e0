// Vector outlines of the four suit symbols.
#pragma once

#include <QPainterPath>

namespace datagen {

// The symbol for `suit`, designed on a 15 x 15 grid with its axis of
// symmetry at x = 7.5, so it lands centred on the pip cell.
QPainterPath suitPath(int suit);

// The same symbol scaled to fit a box of `size` pixels centred on `centre`.
QPainterPath suitPathAt(int suit, QPointF centre, double size);

}  // namespace datagen
