#include "pips.h"

#include <QPainter>

#include "raster.h"
#include "sheet_layout.h"
#include "suit_shapes.h"

namespace datagen {
namespace {
// Coverage above which a fringe pixel is drawn (and masked).
constexpr double kPipMaskThreshold = 0.12;
}  // namespace

Sprite makePip(int suit) {
    const QImage hi = paintSupersampled(QSize(kPipSize, kPipSize), kSuper, [suit](QPainter& p) {
        p.fillPath(suitPath(suit), suitInk(suit));
    });
    return spriteFromArt(reduce(hi, kSuper), paperWhite(), kPipMaskThreshold);
}

QImage makePipSheet() {
    QImage sheet(kSuitCount * kPipSize, 4 * kPipSize, QImage::Format_RGB32);
    sheet.fill(Qt::black);
    for (int suit = 0; suit < kSuitCount; ++suit) {
        const Sprite up = makePip(suit);
        const Sprite down = rotated180(up);
        const int x = suit * kPipSize;
        blit(sheet, up.image, QPoint(x, 0));
        blit(sheet, down.image, QPoint(x, kPipSize));
        blit(sheet, up.mask, QPoint(x, 2 * kPipSize));
        blit(sheet, down.mask, QPoint(x, 3 * kPipSize));
    }
    return sheet;
}

}  // namespace datagen
