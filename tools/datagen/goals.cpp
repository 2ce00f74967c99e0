#include "goals.h"

#include <QPainter>

#include "raster.h"
#include "sheet_layout.h"
#include "suit_shapes.h"

namespace datagen {
namespace {

// The placeholder sits directly on the table, so its fringe is blended
// towards a tone between the table backgrounds and only fairly solid pixels
// are kept.
const QColor kTableMid(62, 72, 64);
const QColor kChalk(206, 212, 204);
constexpr double kGoalMaskThreshold = 0.4;
constexpr double kSymbolSize = 30.0;

Sprite goal(int suit) {
    const QImage hi = paintSupersampled(QSize(kCardW, kCardH), kSuper, [suit](QPainter& p) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(kChalk, 1.0));
        p.drawRoundedRect(QRectF(0.5, 0.5, kCardW - 1.0, kCardH - 1.0), 2.0, 2.0);
        const QPainterPath symbol =
            suitPathAt(suit, QPointF(kCardW / 2.0, kCardH / 2.0), kSymbolSize);
        p.setPen(QPen(kChalk, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(symbol);
    });
    Sprite s = spriteFromArt(reduce(hi, kSuper), kTableMid, kGoalMaskThreshold);
    // A sparse dither inside the symbol reads as a faint tint of chalk.
    const QImage inside = reduce(
        paintSupersampled(QSize(kCardW, kCardH), kSuper,
                          [suit](QPainter& p) {
                              p.fillPath(suitPathAt(suit, QPointF(kCardW / 2.0, kCardH / 2.0),
                                                    kSymbolSize - 4.0),
                                         Qt::white);
                          }),
        kSuper);
    for (int y = 0; y < kCardH; ++y) {
        for (int x = 0; x < kCardW; ++x) {
            if ((x + y) % 2 == 0 && qAlpha(inside.pixel(x, y)) > 200) {
                s.image.setPixel(x, y, kChalk.rgb());
                s.mask.setPixel(x, y, qRgb(0, 0, 0));
            }
        }
    }
    return s;
}

}  // namespace

QImage makeGoalSheet() {
    QImage sheet(kSuitCount * kCardW, 2 * kCardH, QImage::Format_RGB32);
    sheet.fill(Qt::black);
    for (int k = 0; k < kSuitCount; ++k) {
        const Sprite s = goal(k);
        blit(sheet, s.image, QPoint(k * kCardW, 0));
        blit(sheet, s.mask, QPoint(k * kCardW, kCardH));
    }
    return sheet;
}

}  // namespace datagen
