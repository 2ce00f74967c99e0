/*
 * Draws a chalk outline of a card with a suit symbol for each foundation and lays the results out
 * as image and mask strips. goal() paints at a larger scale, reduces the art and turns it into a
 * sprite, then adds dither dots straight into that sprite; makeGoalSheet copies the finished
 * sprites into place, one column per suit.
 */
#include "goals.h"

#include <QPainter>

#include "art.h"
#include "model/piles.h"
#include "raster.h"
#include "render/picture.h"
#include "suit_shapes.h"

namespace datagen {
namespace {

using vesk::CardHeight;
using vesk::CardWidth;
using vesk::GoalImageTop;
using vesk::GoalMaskTop;
using vesk::GoalSheet;

const QColor kChalk(206, 212, 204);
constexpr double kGoalMaskThreshold = 0.4;
constexpr double kSymbolSize = 30.0;

Sprite goal(int suit) {
    const QImage hi = paintSupersampled(QSize(CardWidth, CardHeight), kSuper, [suit](QPainter& p) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(kChalk, 1.0));
        // Inset by half the pen width, so the 1-wide line covers whole pixels from 0 to 1 and
        // stays inside the cell.
        p.drawRoundedRect(QRectF(0.5, 0.5, CardWidth - 1.0, CardHeight - 1.0), 2.0, 2.0);
        const QPainterPath symbol =
            suitPathAt(suit, QPointF(CardWidth / 2.0, CardHeight / 2.0), kSymbolSize);
        p.setPen(QPen(kChalk, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(symbol);
    });
    // The placeholder sits directly on the table: its fringe is blended towards the table and
    // only fairly solid pixels are kept.
    Sprite s = spriteFromArt(reduce(hi, kSuper), tableMid(), kGoalMaskThreshold);
    // A sparse dither inside the symbol reads as a faint tint of chalk.
    const QImage inside = reduce(
        paintSupersampled(QSize(CardWidth, CardHeight), kSuper,
                          [suit](QPainter& p) {
                              // Smaller by 4 than the outlined symbol, so the dots keep clear of
                              // its stroke.
                              p.fillPath(
                                  suitPathAt(suit, QPointF(CardWidth / 2.0, CardHeight / 2.0),
                                             kSymbolSize - 4.0),
                                  Qt::white);
                          }),
        kSuper);
    for (int y = 0; y < CardHeight; ++y) {
        for (int x = 0; x < CardWidth; ++x) {
            if ((x + y) % 2 == 0 && qAlpha(inside.pixel(x, y)) > 200) {
                // Image and mask change together: under a white mask the sprite check rejects any
                // colour but black.
                s.image.setPixel(x, y, kChalk.rgb());
                s.mask.setPixel(x, y, qRgb(0, 0, 0));
            }
        }
    }
    return s;
}

}  // namespace

QImage makeGoalSheet() {
    QImage sheet(GoalSheet.Width, GoalSheet.Height, QImage::Format_RGB32);
    sheet.fill(Qt::black);
    // Foundation k (0-based) holds suit k.
    for (int k = 0; k < vesk::FoundationCount; ++k) {
        const Sprite s = goal(k);
        blit(sheet, s.image, QPoint(k * CardWidth, GoalImageTop));
        blit(sheet, s.mask, QPoint(k * CardWidth, GoalMaskTop));
    }
    return sheet;
}

}  // namespace datagen
