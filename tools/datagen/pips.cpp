/*
 * Builds the pip sheet one suit per column: each pip is painted large, reduced, split into image
 * and mask, and stored upright and turned.
 */
#include "pips.h"

#include <QPainter>

#include "art.h"
#include "raster.h"
#include "render/picture.h"
#include "suit_shapes.h"

namespace datagen {
namespace {

using vesk::PipImageRow;
using vesk::PipInvertedImageRow;
using vesk::PipInvertedMaskRow;
using vesk::PipMaskRow;
using vesk::PipSize;
using vesk::PipsSheet;

// Coverage above which a fringe pixel is drawn (and masked).
constexpr double kPipMaskThreshold = 0.12;

}  // namespace

// At factor kSuper, 8, each final pixel averages 64 samples; the fringe is blended with white, the
// paper it is meant to lie on.
Sprite makePip(int suit) {
    const QImage hi = paintSupersampled(QSize(PipSize, PipSize), kSuper, [suit](QPainter& p) {
        p.fillPath(suitPath(suit), suitInk(suit));
    });
    return spriteFromArt(reduce(hi, kSuper), paperWhite(), kPipMaskThreshold);
}

QImage makePipSheet() {
    QImage sheet(PipsSheet.Width, PipsSheet.Height, QImage::Format_RGB32);
    sheet.fill(Qt::black);
    for (int suit = 0; suit < vesk::SuitCount; ++suit) {
        const Sprite up = makePip(suit);
        // Turning the finished sprite, rather than painting again, makes the inverted pip match
        // the upright one pixel for pixel.
        const Sprite down = rotated180(up);
        const int x = suit * PipSize;
        blit(sheet, up.image, QPoint(x, PipImageRow));
        blit(sheet, down.image, QPoint(x, PipInvertedImageRow));
        blit(sheet, up.mask, QPoint(x, PipMaskRow));
        blit(sheet, down.mask, QPoint(x, PipInvertedMaskRow));
    }
    return sheet;
}

}  // namespace datagen
