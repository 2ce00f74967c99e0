/*
 * Paints the application icon at a requested pixel size from shapes laid out on a fixed design
 * square. makeIcon sets up scaling and position, then drawBack and drawFront draw their cards
 * around the origin, both starting with drawCard for paper and outline. The helpers share one
 * painter, so they set the pen and brush they need, and placement comes solely from the transform
 * active at the call.
 */
#include "icon.h"

#include <QPainter>
#include <QPainterPath>
#include <QTransform>

#include "art.h"
#include "model/piles.h"
#include "raster.h"
#include "render/board_painter.h"
#include "suit_shapes.h"

namespace datagen {
namespace {

// Below this size only the front card is drawn: two cards would be a blur.
constexpr int kSingleCardBelow = 32;
// The icon is designed on a 256-unit square.
constexpr double kDesign = 256.0;
constexpr double kCardHeight = 208.0;
constexpr double kCardWidth = kCardHeight * vesk::CardWidth / vesk::CardHeight;
constexpr double kFanAngle = 11.0;        // degrees each card leans from upright
// 208 * 1.2 = 249.6 of the 256 units.
constexpr double kSingleCardScale = 1.2;  // the lone small card fills the height
const QColor kBackField(36, 74, 142);
const QColor kBackLine(120, 156, 214);
const QColor kOutline(40, 40, 48);

// Centred on the origin, so that rotate() turns a card about its own middle.
QRectF cardRect() {
    return QRectF(-kCardWidth / 2, -kCardHeight / 2, kCardWidth, kCardHeight);
}

void drawCard(QPainter& p, double penWidth, double radius) {
    p.setPen(QPen(kOutline, penWidth));
    p.setBrush(paperWhite());
    p.drawRoundedRect(cardRect(), radius, radius);
}

void drawBack(QPainter& p, double penWidth, double radius) {
    drawCard(p, penWidth, radius);
    // Converts a width in sheet pixels to design units and doubles it; the factor kCardWidth /
    // vesk::CardWidth is the scale.
    const double margin = kCardWidth * vesk::StackEdgeWidth * 2.0 / vesk::CardWidth;
    const QRectF field = cardRect().adjusted(margin, margin, -margin, -margin);
    p.setPen(Qt::NoPen);
    p.setBrush(kBackField);
    p.drawRect(field);
    // The diamond lattice of the classic back.
    p.save();
    // The clip trims the overlong lattice lines to the field; restore() keeps it from outliving
    // this function.
    p.setClipRect(field);
    p.setPen(QPen(kBackLine, penWidth * 0.8));
    const double step = field.width() / 4;
    // Lines cross the middle at x = i * step; 8 steps are twice the field's width on either side,
    // enough for slanted lines to reach the corners.
    for (int i = -8; i <= 8; ++i) {
        const double x = i * step;
        p.drawLine(QPointF(x - kCardHeight, -kCardHeight), QPointF(x + kCardHeight, kCardHeight));
        p.drawLine(QPointF(x + kCardHeight, -kCardHeight), QPointF(x - kCardHeight, kCardHeight));
    }
    p.restore();
}

void drawFront(QPainter& p, double penWidth, double radius, bool corners) {
    drawCard(p, penWidth, radius);
    p.setPen(Qt::NoPen);
    p.setBrush(suitInk(kSpades));
    p.drawPath(suitPathAt(kSpades, QPointF(0, kCardHeight * 0.04), kCardWidth * 0.72));
    if (!corners) return;
    const double pip = kCardWidth * 0.2;
    const QPointF corner(-kCardWidth / 2 + pip * 0.8, -kCardHeight / 2 + pip * 0.8);
    p.drawPath(suitPathAt(kSpades, corner, pip));
    p.drawPath(suitPathAt(kSpades, -corner, pip));
}

}  // namespace

QImage makeIcon(int size) {
    const bool single = size < kSingleCardBelow;
    // Lines stay about one final pixel wide at every size.
    const double pixel = kDesign / size;
    // At 16 pixels one pixel is 16 units, so the pen is 16 wide; at 256 the minimum of 2 units
    // applies.
    const double penWidth = std::max(2.0, pixel);
    const double radius = std::max(6.0, 1.5 * pixel);
    return reduce(paintSupersampled(QSize(size, size), kSuper,
                                    [&](QPainter& p) {
                                        p.setRenderHint(QPainter::Antialiasing);
                                        p.scale(size / kDesign, size / kDesign);
                                        p.translate(kDesign / 2, kDesign / 2 + 4);
                                        if (single) {
                                            p.scale(kSingleCardScale, kSingleCardScale);
                                            drawFront(p, penWidth, radius, false);
                                            return;
                                        }
                                        // The restore below drops this card's shift and tilt, so
                                        // the front card starts again from the centre. The back is
                                        // drawn first to lie underneath.
                                        p.save();
                                        p.translate(-30, 0);
                                        p.rotate(-kFanAngle);
                                        drawBack(p, penWidth, radius);
                                        p.restore();
                                        p.translate(30, 0);
                                        p.rotate(kFanAngle);
                                        drawFront(p, penWidth, radius, true);
                                    }),
                  kSuper);
}

}  // namespace datagen
