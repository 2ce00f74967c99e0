/*
 * Paints the sheet of card backs, one style per row, with the matching empty-stock cell in the
 * same row. styles() pairs a colour with a function that paints the patterned field. back() lays
 * down the margin, clips to the field and calls that function, while emptyStockCell() needs just
 * the colour. Both paint in card pixels on a supersampled canvas, reduce it, and add the outline
 * last on the final pixels, so that the border stays exactly one pixel wide.
 */
#include "backs.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>

#include "art.h"
#include "card_frame.h"
#include "model/piles.h"
#include "raster.h"
#include "render/board_painter.h"
#include "render/picture.h"

namespace datagen {
namespace {

using vesk::CardHeight;
using vesk::CardWidth;
using vesk::StackEdgeWidth;

const QColor kOutline(40, 40, 48);
const QColor kMargin(255, 255, 255);

// The patterned area inside the white margin. The margin is as wide as the strip of the back that
// the board painter repeats as the stock's stack edge, so the edges show plain margin.
const QRectF kField(StackEdgeWidth, StackEdgeWidth, CardWidth - 2 * StackEdgeWidth,
                    CardHeight - 2 * StackEdgeWidth);

using FieldPainter = std::function<void(QPainter&)>;

// The colour is not read from the painter, so a change to a pattern's colours has to be repeated
// here for the empty-stock cell to keep matching.
struct BackStyle {
    QColor field;  // dominant colour, also used for the empty-stock cell
    FieldPainter paint;
};

// Two families of slanted lines cross to form diamonds 8 wide and 12 high, with a dot in the
// middle of each.
void lattice(QPainter& p, QColor field, QColor line, QColor dot) {
    p.fillRect(kField, field);
    const QRectF inner = kField.adjusted(3, 3, -3, -3);
    p.save();
    // The clip lets the lines overshoot freely. It has to end before the frame is drawn, since the
    // frame lies outside `inner`.
    p.setClipRect(inner);
    constexpr double kW = 8.0;
    constexpr double kH = 12.0;
    p.setPen(QPen(line, 0.9));
    const double cx = CardWidth / 2.0;
    const double cy = CardHeight / 2.0;
    // Both lines of a step pass through (x, cy) and run ten cells up and down from there.
    for (int i = -12; i <= 12; ++i) {
        const double x = cx + i * kW;
        p.drawLine(QPointF(x - 10 * kW, cy - 10 * kH), QPointF(x + 10 * kW, cy + 10 * kH));
        p.drawLine(QPointF(x + 10 * kW, cy - 10 * kH), QPointF(x - 10 * kW, cy + 10 * kH));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(dot);
    for (int j = -6; j <= 6; ++j) {
        for (int i = -6; i <= 6; ++i) {
            // Lines cross at whole multiples of kH from the centre in these columns, so the extra
            // kH / 2 puts the dot between two crossings, in the middle of a diamond.
            p.drawEllipse(QPointF(cx + i * kW, cy + j * kH + kH / 2), 0.9, 0.9);
        }
    }
    p.restore();
    // restore() also brought back the pen and brush from before save(), so both are set again for
    // the frame.
    p.setPen(QPen(line, 1.0));
    p.setBrush(Qt::NoBrush);
    // `inner` starts 3 pixels inside the field, so this frame runs 1.5 inside it. With its
    // one-pixel pen it covers 1.0 to 2.0, leaving a pixel of plain field on either side.
    p.drawRect(inner.adjusted(-1.5, -1.5, 1.5, 1.5));
}

void circles(QPainter& p, QColor field, QColor line) {
    p.fillRect(kField, field);
    const QRectF inner = kField.adjusted(3, 3, -3, -3);
    p.save();
    p.setClipRect(inner);
    p.setPen(QPen(line, 0.8));
    p.setBrush(Qt::NoBrush);
    constexpr double kStep = 9.0;
    // Half the diagonal of a grid square, 9 / 1.414 = 6.36. With this radius the four circles
    // around a square all pass through its middle, which gives the interlaced petals; another
    // radius would break that meeting point.
    constexpr double kR = kStep / std::sqrt(2.0);
    const double cx = CardWidth / 2.0;
    const double cy = CardHeight / 2.0;
    for (int j = -7; j <= 7; ++j) {
        for (int i = -5; i <= 5; ++i) {
            p.drawEllipse(QPointF(cx + i * kStep, cy + j * kStep), kR, kR);
        }
    }
    p.restore();
    p.setPen(QPen(line, 1.0));
    p.drawRect(inner.adjusted(-1.5, -1.5, 1.5, 1.5));
}

// Walks round the centre through 2 * points corners, switching between the outer and the inner
// radius. With 4 points the corners are 45 degrees apart, and the even ones are the tips.
QPainterPath star(QPointF c, double outer, double inner, int points) {
    QPainterPath path;
    for (int i = 0; i < 2 * points; ++i) {
        const double r = i % 2 == 0 ? outer : inner;
        // Starting at minus a quarter turn puts the first tip straight up, because y grows
        // downwards.
        const double a = -std::numbers::pi / 2 + i * std::numbers::pi / points;
        const QPointF pt(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
        if (i == 0) {
            path.moveTo(pt);
        } else {
            path.lineTo(pt);
        }
    }
    path.closeSubpath();
    return path;
}

// Works from back to front: gradient, frame, two rings, the large star, the small one and the
// centre dot. The large star's tips reach 10.5, just inside the inner ring at 11.5.
void emblem(QPainter& p) {
    QLinearGradient g(kField.topLeft(), kField.bottomLeft());
    g.setColorAt(0.0, QColor(38, 92, 120));
    g.setColorAt(1.0, QColor(18, 40, 72));
    p.fillRect(kField, g);
    const QColor gold(214, 178, 92);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(gold, 1.0));
    p.drawRect(kField.adjusted(2.5, 2.5, -2.5, -2.5));
    const QPointF c(CardWidth / 2.0, CardHeight / 2.0);
    p.setPen(QPen(gold, 1.0));
    p.drawEllipse(c, 14.0, 14.0);
    p.setPen(QPen(gold.darker(130), 0.8));
    p.drawEllipse(c, 11.5, 11.5);
    p.setPen(Qt::NoPen);
    p.setBrush(gold);
    p.drawPath(star(c, 10.5, 3.2, 4));
    p.setBrush(gold.darker(125));
    // Qt applies the transform added last first, so a point moves to the origin, turns and moves
    // back. That rotates the star about `c` and not about the card's corner. Its tips, at radius
    // 7.0, then show in the notches of the large star, which are 3.2 from the centre.
    QTransform rot;
    rot.translate(c.x(), c.y());
    rot.rotate(45);
    rot.translate(-c.x(), -c.y());
    p.drawPath(rot.map(star(c, 7.0, 2.4, 4)));
    p.setBrush(QColor(240, 220, 160));
    p.drawEllipse(c, 1.6, 1.6);
    // Small corner stars echo the emblem.
    for (QPointF corner : {QPointF(11, 11), QPointF(53, 11), QPointF(11, 93), QPointF(53, 93)}) {
        p.setBrush(gold);
        p.drawPath(star(corner, 3.2, 1.0, 4));
    }
}

// A fine diagonal hatching under a frame and a small central diamond. The lines run at 45 degrees,
// 5 pixels apart along x, and their ends at y = -8 and y = 112 are fixed numbers that do not
// follow CardHeight.
void dark(QPainter& p) {
    p.fillRect(kField, QColor(30, 31, 38));
    p.save();
    p.setClipRect(kField.adjusted(3, 3, -3, -3));
    p.setPen(QPen(QColor(50, 52, 62), 0.7));
    for (int i = -20; i <= 20; ++i) {
        const double x = CardWidth / 2.0 + i * 5.0;
        p.drawLine(QPointF(x - 60, -8), QPointF(x + 60, 112));
        p.drawLine(QPointF(x + 60, -8), QPointF(x - 60, 112));
    }
    p.restore();
    const QColor gold(176, 146, 84);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(gold, 1.0));
    p.drawRect(kField.adjusted(2.5, 2.5, -2.5, -2.5));
    const QPointF c(CardWidth / 2.0, CardHeight / 2.0);
    QPainterPath diamond;
    diamond.moveTo(c.x(), c.y() - 11);
    diamond.lineTo(c.x() + 7, c.y());
    diamond.lineTo(c.x(), c.y() + 11);
    diamond.lineTo(c.x() - 7, c.y());
    diamond.closeSubpath();
    // The diamond is filled with the field colour so that it hides the hatching behind it.
    p.setBrush(QColor(30, 31, 38));
    p.drawPath(diamond);
    p.setPen(Qt::NoPen);
    p.setBrush(gold);
    p.drawEllipse(c, 2.0, 2.0);
}

// A twill tartan drawn pixel by pixel: warp and weft alternate in diagonal
// steps of two, as in a woven cloth.
QImage tartan() {
    struct Band {
        int width;
        QColor colour;
    };
    // The widths add up to 24 pixels. The first seven bands read the same in both directions
    // around the red line at offset 11, and the last one separates the repeats.
    const std::array<Band, 8> sett = {{{6, QColor(28, 74, 54)},
                                       {1, QColor(20, 30, 40)},
                                       {4, QColor(30, 44, 92)},
                                       {1, QColor(196, 60, 52)},
                                       {4, QColor(30, 44, 92)},
                                       {1, QColor(20, 30, 40)},
                                       {6, QColor(28, 74, 54)},
                                       {1, QColor(214, 190, 96)}}};
    int period = 0;
    for (const Band& b : sett) period += b.width;
    const auto colourAt = [&](int i) {
        // Adding the period keeps the index in range left of and above the origin, where i is
        // negative: -1 becomes 23, which falls in the last band.
        int k = ((i % period) + period) % period;
        for (const Band& b : sett) {
            if (k < b.width) return b.colour;
            k -= b.width;
        }
        // Not reached, since k is below the sum of the widths; it gives the lambda a value on its
        // last path.
        return sett[0].colour;
    };
    QImage img(CardWidth, CardHeight, QImage::Format_RGB32);
    // Puts offset 12 of the pattern at CardWidth / 2, so the red line at offset 11 falls one pixel
    // to its left. The rows are treated alike, so two red lines cross at the middle of the card.
    const int ox = CardWidth / 2 - period / 2;
    const int oy = CardHeight / 2 - period / 2;
    for (int y = 0; y < CardHeight; ++y) {
        for (int x = 0; x < CardWidth; ++x) {
            const QColor warp = colourAt(x - ox);
            const QColor weft = colourAt(y - oy);
            // Along a row the warp is on top for two pixels and below for two, and each row shifts
            // this by one pixel. Row 0 starts warp, warp, weft, weft, and row 1 starts warp, weft,
            // weft, warp.
            const bool warpOnTop = ((x + y) / 2) % 2 == 0;
            img.setPixel(x, y, mix(warpOnTop ? warp : weft, warpOnTop ? weft : warp, 0.3).rgb());
        }
    }
    return img;
}

void tartanField(QPainter& p) {
    p.save();
    p.setClipRect(kField);
    // The image covers the whole card, so the clip is what keeps it out of the margin.
    p.drawImage(0, 0, tartan());
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(20, 30, 40), 1.0));
    // Half a pixel inwards puts the whole width of the pen inside the field; on the edge itself,
    // the outer half would be cut by the clip set in back().
    p.drawRect(kField.adjusted(0.5, 0.5, -0.5, -0.5));
}

// The order here is the order of the rows on the sheet. The emblem's colour is the midpoint of its
// gradient: (38, 92, 120) and (18, 40, 72) give (28, 66, 96).
const std::array<BackStyle, 6>& styles() {
    static const std::array<BackStyle, 6> kStyles = {{
        {QColor(34, 70, 156),
         [](QPainter& p) {
             lattice(p, QColor(34, 70, 156), QColor(128, 164, 228), QColor(210, 224, 250));
         }},
        {QColor(164, 30, 40),
         [](QPainter& p) {
             lattice(p, QColor(164, 30, 40), QColor(230, 128, 124), QColor(252, 218, 210));
         }},
        {QColor(24, 104, 100),
         [](QPainter& p) { circles(p, QColor(24, 104, 100), QColor(150, 214, 200)); }},
        {QColor(28, 66, 96), emblem},
        {QColor(30, 60, 60), tartanField},
        {QColor(30, 31, 38), dark},
    }};
    return kStyles;
}

// Draws an open circle with an arrowhead. The arc runs from 120 degrees through 300 to 420, which
// is 60, so the gap is at the top.
void drawRecycleMark(QPainter& p, QPointF c, double r, QColor ink) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink, 2.4, Qt::SolidLine, Qt::FlatCap));
    const QRectF box(c.x() - r, c.y() - r, 2 * r, 2 * r);
    // Qt angles: sixteenths of a degree, counter-clockwise from three o'clock.
    constexpr int kStart = 120;
    constexpr int kSpan = 300;
    p.drawArc(box, kStart * 16, kSpan * 16);
    const double endAngle = (kStart + kSpan) * std::numbers::pi / 180.0;
    // The sine is subtracted because Qt's angles run counter-clockwise while y grows downwards.
    // For r = 11 the tip is 5.5 right of and about 9.5 above the centre.
    const QPointF tip(c.x() + r * std::cos(endAngle), c.y() - r * std::sin(endAngle));
    // Arrowhead pointing along the direction of travel (counter-clockwise).
    const QPointF dir(-std::sin(endAngle), -std::cos(endAngle));
    const QPointF normal(std::cos(endAngle), -std::sin(endAngle));
    QPainterPath head;
    head.moveTo(tip + dir * 5.0);
    // The base of the head lies one pixel behind the end of the arc, so the two overlap and no gap
    // shows.
    head.lineTo(tip + normal * 4.2 - dir * 1.0);
    head.lineTo(tip - normal * 4.2 - dir * 1.0);
    head.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawPath(head);
}

QImage emptyStockCell(QColor field) {
    const QColor base = mix(field, QColor(58, 62, 64), 0.55).darker(115);
    // The ink is derived from `base`, not from `field`, so it keeps its contrast when the cell's
    // tone changes.
    const QColor ink = mix(base, QColor(236, 240, 236), 0.7);
    const QImage hi = paintSupersampled(QSize(CardWidth, CardHeight), kSuper, [&](QPainter& p) {
        p.fillRect(QRectF(0, 0, CardWidth, CardHeight), base);
        p.setPen(QPen(mix(base, ink, 0.45), 1.0));
        p.setBrush(Qt::NoBrush);
        // The half-pixel inset centres the one-pixel pen on a row of pixels, so the straight sides
        // stay sharp after the reduction.
        p.drawRoundedRect(QRectF(4.5, 4.5, CardWidth - 9.0, CardHeight - 9.0), 3.0, 3.0);
        drawRecycleMark(p, QPointF(CardWidth / 2.0, CardHeight / 2.0), 11.0, ink);
    });
    QImage cell(CardWidth, CardHeight, QImage::Format_RGB32);
    cell.fill(base);
    drawOver(cell, reduce(hi, kSuper), QPoint(0, 0));
    drawCardOutline(cell, cell.rect(), base.darker(160));
    return cell;
}

QImage back(const BackStyle& style) {
    const QImage hi = paintSupersampled(QSize(CardWidth, CardHeight), kSuper, [&](QPainter& p) {
        p.fillRect(QRectF(0, 0, CardWidth, CardHeight), kMargin);
        p.save();
        // Strokes that run past the field are cut here, which keeps the margin plain whatever a
        // style paints.
        p.setClipRect(kField);
        style.paint(p);
        p.restore();
    });
    QImage cell(CardWidth, CardHeight, QImage::Format_RGB32);
    cell.fill(kMargin);
    drawOver(cell, reduce(hi, kSuper), QPoint(0, 0));
    drawCardOutline(cell, cell.rect(), kOutline);
    return cell;
}

}  // namespace

QImage makeBackSheet() {
    const auto& all = styles();
    // The height follows the number of styles, so a new entry adds a row. A new QImage has
    // undefined pixels, and nothing fills the sheet first, so its content comes entirely from the
    // cells.
    QImage sheet(vesk::BacksSheet.Width, CardHeight * static_cast<int>(all.size()),
                 QImage::Format_RGB32);
    for (size_t row = 0; row < all.size(); ++row) {
        const int y = static_cast<int>(row) * CardHeight;
        blit(sheet, back(all[row]), QPoint(0, y));
        blit(sheet, emptyStockCell(all[row].field), QPoint(vesk::EmptyStockCellLeft, y));
    }
    return sheet;
}

}  // namespace datagen
