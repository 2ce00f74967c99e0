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

Sprite makePip(int suit, int scale) {
    const QImage hi =
        paintSupersampled(QSize(PipSize, PipSize), kSuper * scale,
                          [suit](QPainter& p) { p.fillPath(suitPath(suit), suitInk(suit)); });
    return spriteFromArt(reduce(hi, kSuper), paperWhite(), kPipMaskThreshold);
}

QImage makePipSheet(int scale) {
    QImage sheet(PipsSheet.Width * scale, PipsSheet.Height * scale, QImage::Format_RGB32);
    sheet.fill(Qt::black);
    for (int suit = 0; suit < vesk::SuitCount; ++suit) {
        const Sprite up = makePip(suit, scale);
        const Sprite down = rotated180(up);
        const int x = suit * PipSize * scale;
        blit(sheet, up.image, QPoint(x, PipImageRow * scale));
        blit(sheet, down.image, QPoint(x, PipInvertedImageRow * scale));
        blit(sheet, up.mask, QPoint(x, PipMaskRow * scale));
        blit(sheet, down.mask, QPoint(x, PipInvertedMaskRow * scale));
    }
    return sheet;
}

}  // namespace datagen
