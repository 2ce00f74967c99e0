/*
 * Composes a card from the picture sheets, picking the cell by the card's face, rank and suit and
 * by the chosen front and back styles. PaintCard selects the kind of card; a face is then built in
 * layers by PaintFace: blank front, court picture, pips and corner indices. Opaque layers are
 * copied, while pips and indices go through PaintMasked so the front shows around them.
 */
#include "render/card_painter.h"

#include "game.h"
#include "model/piles.h"
#include "render/picture.h"

namespace vesk {
namespace {

constexpr int FirstCourtRank = 11;  // jack; queen and king follow in the court sheet

// Draws a shape with transparency: its mask with AND, then its image with XOR.
void PaintMasked(Surface& target, int x, int y, int w, int h, const Surface& sheet, int maskX,
                 int maskY, int imageX, int imageY) {
    // The AND keeps the target where the mask is white and blackens it where the shape goes; the
    // XOR then drops the image into that black hole. In the reverse order the mask would wipe out
    // the image.
    BitBlt(target, x, y, w, h, sheet, maskX, maskY, SRCAND);
    BitBlt(target, x, y, w, h, sheet, imageX, imageY, SRCINVERT);
}

void PaintPips(const Game& g, Surface& target, int x, int y, const Card& card) {
    const Surface& pips = g.render.PipsPicture.DC;
    const int column = card.Suit * PipSize;
    for (const PipSlot& slot : card.Pips) {
        int maskRow = 0;
        int imageRow = 0;
        if (slot.Orientation == PipUpright) {
            maskRow = PipMaskRow;
            imageRow = PipImageRow;
        } else if (slot.Orientation == PipInverted) {
            maskRow = PipInvertedMaskRow;
            imageRow = PipInvertedImageRow;
        } else {
            return;  // the first unused slot ends the list
        }
        PaintMasked(target, x + slot.X, y + slot.Y, PipSize, PipSize, pips, column, maskRow, column,
                    imageRow);
    }
}

void PaintIndices(const Game& g, Surface& target, int x, int y, const Card& card) {
    const Surface& index = g.render.IndexPicture.DC;
    // Ranks count from 1 and cells from 0, so a queen, rank 12, uses cell 11. Each colour has its
    // own band of rows holding the upright and inverted indices with their masks.
    const int sx = (card.Rank - 1) * IndexSize;
    const int band = ColourOf(card) * IndexBandHeight;
    PaintMasked(target, x + IndexLeft, y + IndexTop, IndexSize, IndexSize, index, sx,
                band + IndexMaskOffset, sx, band);
    PaintMasked(target, x + InvertedIndexLeft, y + InvertedIndexTop, IndexSize, IndexSize, index,
                sx, band + IndexInvertedMaskOffset, sx, band + IndexInvertedImageOffset);
}

void PaintFace(const Game& g, Surface& target, int x, int y, const Card& card) {
    // This opaque copy replaces everything in the cell, so it comes first; the court picture is
    // opaque as well and must precede the pips and indices.
    BitBlt(target, x, y, CardWidth, CardHeight, g.render.FrontsPicture.DC, 0,
           g.settings.FrontStyle * CardHeight, SRCCOPY);
    if (card.Rank >= FirstCourtRank) {
        BitBlt(target, x + CourtLeft, y + CourtTop, CourtWidth, CourtHeight,
               g.render.CourtPicture.DC, (card.Rank - FirstCourtRank) * CourtWidth, 0, SRCCOPY);
    }
    PaintPips(g, target, x, y, card);
    PaintIndices(g, target, x, y, card);
}

}  // namespace

void PaintCard(const Game& g, Surface& target, int x, int y, const Card& card) {
    // Styles are stacked as rows one card high: style 2 starts at y = 208. The empty-stock cell
    // sits in the same row, so it changes with the back style.
    const int backRow = g.settings.BackStyle * CardHeight;
    switch (card.Face) {
        case FaceBack:
            BitBlt(target, x, y, CardWidth, CardHeight, g.render.BacksPicture.DC, 0, backRow,
                   SRCCOPY);
            break;
        case FaceUp:
            PaintFace(g, target, x, y, card);
            break;
        case FaceEmptyStock:
            BitBlt(target, x, y, CardWidth, CardHeight, g.render.BacksPicture.DC,
                   EmptyStockCellLeft, backRow, SRCCOPY);
            break;
        default:
            break;  // not a paintable record
    }
}

}  // namespace vesk
