// Cell sizes and colours shared by the sheet painters.
#pragma once

#include <QColor>

namespace datagen {

constexpr int kSuitCount = 4;
constexpr int kRankCount = 13;

// Card cell (faces, backs, foundation placeholders).
constexpr int kCardW = 64;
constexpr int kCardH = 104;

// SORT.BMP: one column per suit, four rows (upright image, inverted image,
// upright mask, inverted mask).
constexpr int kPipSize = 15;

// SIGN.BMP: one column per rank, one 40-row band per colour group.
constexpr int kIndexSize = 10;
constexpr int kIndexBandH = 4 * kIndexSize;

// IMGCARD.BMP: jack, queen, king side by side.
constexpr int kCourtW = 40;
constexpr int kCourtH = 70;
constexpr int kCourtX = 12;  // where the picture sits on the face
constexpr int kCourtY = 17;

// BACK.BMP: card back, then the empty-stock cell, per row.
constexpr int kBackSheetW = 2 * kCardW;

// The strip of a card that is reused to draw stack edges.
constexpr int kEdgeStrip = 3;

// Supersampling factor for vector art reduced to the final pixel grid.
constexpr int kSuper = 8;

// Colour groups: suits 0 and 1 are red (hearts, diamonds), 2 and 3 black
// (spades, clubs).
enum Suit { kHearts = 0, kDiamonds = 1, kSpades = 2, kClubs = 3 };
inline int colourGroup(int suit) {
    return suit / 2;
}

inline QColor inkRed() {
    return QColor(188, 18, 36);
}
inline QColor inkBlack() {
    return QColor(24, 24, 32);
}
inline QColor suitInk(int suit) {
    return colourGroup(suit) == 0 ? inkRed() : inkBlack();
}
inline QColor paperWhite() {
    return QColor(255, 255, 255);
}

}  // namespace datagen
