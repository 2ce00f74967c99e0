/*
 * Turns a card record into pixels by copying cells out of the picture sheets held in the game's
 * render state. The public entry picks the layers by the card's Face, and the helpers below add
 * them from the bottom up: front, court picture, pips, corner indices. They all draw through one
 * clipped blit, so a partial repaint runs the same steps as a full one and needs no separate path.
 */
#include "render/card_painter.h"

#include <algorithm>

#include "model/piles.h"
#include "render/picture.h"
#include "render/render_state.h"

namespace vesk {
namespace {

constexpr int FirstCourtRank = 11;  // jack; queen and king follow in the court sheet

// Where a card is painted: the target, and the part of it that may change.
struct Target {
    Surface& Pixels;
    BoardRect Clip;
};

// BitBlt into the target's clip only: the same pixels there as a copy of the whole rectangle.
void Blt(Target& t, int x, int y, int w, int h, const Surface& src, int sx, int sy, RasterOp op) {
    const BoardRect& c = t.Clip;
    // The source offset and the size take up the shift before x itself moves, since both need the
    // old x. With x = 10, w = 64 and a clip starting at 30, sx grows by 20, w drops to 44 and x
    // becomes 30.
    if (x < c.X) sx += c.X - x, w -= c.X - x, x = c.X;
    if (y < c.Y) sy += c.Y - y, h -= c.Y - y, y = c.Y;
    w = std::min(w, c.X + c.Width - x);
    h = std::min(h, c.Y + c.Height - y);
    // A card wholly outside the clip ends with a size of zero or less here and paints nothing.
    if (w > 0 && h > 0) BitBlt(t.Pixels, x, y, w, h, src, sx, sy, op);
}

// Draws a shape with transparency: its mask with AND, then its image with XOR.
void PaintMasked(Target& target, int x, int y, int w, int h, const Surface& sheet, int maskX,
                 int maskY, int imageX, int imageY) {
    // The AND must come first: it blacks out the shape and keeps the surroundings, so that the XOR
    // then lays the image onto zeros.
    Blt(target, x, y, w, h, sheet, maskX, maskY, SRCAND);
    Blt(target, x, y, w, h, sheet, imageX, imageY, SRCINVERT);
}

void PaintPips(const RenderGame& g, Target& target, int x, int y, const Card& card) {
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
            // Slots must therefore be filled from the front; a gap would hide those after it.
            return;  // the first unused slot ends the list
        }
        PaintMasked(target, x + slot.X, y + slot.Y, PipSize, PipSize, pips, column, maskRow, column,
                    imageRow);
    }
}

void PaintIndices(const RenderGame& g, Target& target, int x, int y, const Card& card) {
    const Surface& index = g.render.IndexPicture.DC;
    const int sx = (card.Rank - 1) * IndexSize;
    // For colour 1 the band starts at 40: image at 40, inverted image at 50, mask at 60, inverted
    // mask at 70.
    const int band = ColourOf(card) * IndexBandHeight;
    PaintMasked(target, x + IndexLeft, y + IndexTop, IndexSize, IndexSize, index, sx,
                band + IndexMaskOffset, sx, band);
    PaintMasked(target, x + InvertedIndexLeft, y + InvertedIndexTop, IndexSize, IndexSize, index,
                sx, band + IndexInvertedMaskOffset, sx, band + IndexInvertedImageOffset);
}

void PaintFace(const RenderGame& g, int frontStyle, Target& target, int x, int y,
               const Card& card) {
    // This opaque copy overwrites whatever was there, so it has to precede the other layers.
    Blt(target, x, y, CardWidth, CardHeight, g.render.FrontsPicture.DC, 0, frontStyle * CardHeight,
        SRCCOPY);
    if (card.Rank >= FirstCourtRank) {
        // Rank 12 reads from x = 40 in the court sheet.
        Blt(target, x + CourtLeft, y + CourtTop, CourtWidth, CourtHeight, g.render.CourtPicture.DC,
            (card.Rank - FirstCourtRank) * CourtWidth, 0, SRCCOPY);
    }
    PaintPips(g, target, x, y, card);
    PaintIndices(g, target, x, y, card);
}

}  // namespace

void PaintCard(const RenderGame& g, const CardStyles& styles, Surface& target, int x, int y,
               const Card& card) {
    PaintCard(g, styles, target, x, y, card, {0, 0, target.Width, target.Height});
}

void PaintCard(const RenderGame& g, const CardStyles& styles, Surface& surface, int x, int y,
               const Card& card, const BoardRect& clip) {
    Target target{surface, clip};
    const int backRow = styles.BackStyle * CardHeight;
    switch (card.Face) {
        case FaceBack:
            Blt(target, x, y, CardWidth, CardHeight, g.render.BacksPicture.DC, 0, backRow, SRCCOPY);
            break;
        case FaceUp:
            PaintFace(g, styles.FrontStyle, target, x, y, card);
            break;
        // The empty cell shares the back's row, so it follows the chosen back style.
        case FaceEmptyStock:
            Blt(target, x, y, CardWidth, CardHeight, g.render.BacksPicture.DC, EmptyStockCellLeft,
                backRow, SRCCOPY);
            break;
        default:
            break;  // not a paintable record
    }
}

}  // namespace vesk
