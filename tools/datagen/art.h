// What the sheet painters share of the art: supersampling, the suits' symbols and inks, the
// paper and the table. Every size, cell and place of the sheets is the game's own, from
// model/card.h, model/piles.h and render/picture.h.
#pragma once

#include <QColor>

#include "model/card.h"

namespace datagen {

// Supersampling factor for vector art reduced to the final pixel grid.
constexpr int kSuper = 8;

// The symbol each suit number is drawn with. Suits of one colour group (model/card.h) share an
// ink: hearts and diamonds red, spades and clubs black.
enum Suit { kHearts = 0, kDiamonds = 1, kSpades = 2, kClubs = 3 };
constexpr int kRedGroup = 0;

inline QColor inkRed() {
    return QColor(188, 18, 36);
}
inline QColor inkBlack() {
    return QColor(24, 24, 32);
}
inline QColor groupInk(int colourGroup) {
    return colourGroup == kRedGroup ? inkRed() : inkBlack();
}
inline QColor suitInk(int suit) {
    return groupInk(vesk::ColourOfSuit(suit));
}
inline QColor paperWhite() {
    return QColor(255, 255, 255);
}

// A tone between the table backgrounds: what lies directly on the table (the foundations'
// placeholders) blends its fringe towards it.
inline QColor tableMid() {
    return QColor(62, 72, 64);
}

}  // namespace datagen
