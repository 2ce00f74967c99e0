#include "suit_shapes.h"

#include <QTransform>

#include "art.h"
#include "render/picture.h"

namespace datagen {
namespace {

// The symbols are designed on the grid of one pip cell, symmetric about its middle.
constexpr double kMid = vesk::PipSize / 2.0;

// Builds a left half outline from the top centre down to the bottom centre,
// then mirrors it to close the symbol symmetrically.
QPainterPath heart() {
    QPainterPath p;
    p.moveTo(kMid, 3.3);
    p.cubicTo(7.0, 1.8, 5.9, 1.0, 4.3, 1.0);
    p.cubicTo(2.3, 1.0, 1.0, 2.6, 1.0, 5.0);
    p.cubicTo(1.0, 8.6, 4.7, 10.9, kMid, 14.5);
    p.cubicTo(10.3, 10.9, 14.0, 8.6, 14.0, 5.0);
    p.cubicTo(14.0, 2.6, 12.7, 1.0, 10.7, 1.0);
    p.cubicTo(9.1, 1.0, 8.0, 1.8, kMid, 3.3);
    p.closeSubpath();
    return p;
}

QPainterPath diamond() {
    QPainterPath p;
    p.moveTo(kMid, 0.4);
    p.cubicTo(9.3, 3.1, 11.0, 5.4, 13.1, 7.5);
    p.cubicTo(11.0, 9.6, 9.3, 11.9, kMid, 14.6);
    p.cubicTo(5.7, 11.9, 4.0, 9.6, 1.9, 7.5);
    p.cubicTo(4.0, 5.4, 5.7, 3.1, kMid, 0.4);
    p.closeSubpath();
    return p;
}

// Stem with a flared foot, shared by spade and club.
QPainterPath stem(double topY) {
    QPainterPath p;
    p.moveTo(7.0, topY);
    p.cubicTo(7.0, 12.0, 6.2, 14.0, 4.5, 15.0);
    p.lineTo(10.5, 15.0);
    p.cubicTo(8.8, 14.0, 8.0, 12.0, 8.0, topY);
    p.closeSubpath();
    return p;
}

QPainterPath spade() {
    QPainterPath p;
    p.moveTo(kMid, 0.5);
    p.cubicTo(6.2, 2.6, 0.8, 5.2, 0.8, 8.6);
    p.cubicTo(0.8, 10.6, 2.2, 11.8, 3.9, 11.8);
    p.cubicTo(5.4, 11.8, 6.6, 11.0, kMid, 9.8);
    p.cubicTo(8.4, 11.0, 9.6, 11.8, 11.1, 11.8);
    p.cubicTo(12.8, 11.8, 14.2, 10.6, 14.2, 8.6);
    p.cubicTo(14.2, 5.2, 8.8, 2.6, kMid, 0.5);
    p.closeSubpath();
    return p.united(stem(9.5));
}

QPainterPath club() {
    constexpr double r = 3.35;
    const auto circle = [](QPointF c) {
        QPainterPath p;
        p.addEllipse(c, r, r);
        return p;
    };
    QPainterPath core;
    core.addRect(QRectF(5.6, 5.8, 3.8, 4.0));
    return circle(QPointF(kMid, 4.1))
        .united(circle(QPointF(3.95, 8.75)))
        .united(circle(QPointF(11.05, 8.75)))
        .united(core)
        .united(stem(8.0));
}

}  // namespace

QPainterPath suitPath(int suit) {
    switch (suit) {
        case kHearts:
            return heart();
        case kDiamonds:
            return diamond();
        case kSpades:
            return spade();
        default:
            return club();
    }
}

QPainterPath suitPathAt(int suit, QPointF centre, double size) {
    QTransform t;
    t.translate(centre.x(), centre.y());
    t.scale(size / vesk::PipSize, size / vesk::PipSize);
    t.translate(-kMid, -kMid);
    return t.map(suitPath(suit));
}

}  // namespace datagen
