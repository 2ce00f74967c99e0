/*
 * Paints the jack, queen and king side by side on one sheet. makeCourt() draws a figure's upper
 * half, draws it again turned by half a turn, and covers the join with a divider. The figures are
 * given in picture pixels for the upper half alone, and drawHalf() clips them to it. They share
 * drawBody(), drawFace() and drawHand(), and nothing is sorted by depth: whatever is drawn later
 * lies on top, so the order of calls within a figure matters.
 */
#include "court.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "art.h"
#include "raster.h"
#include "render/picture.h"

namespace datagen {
namespace {

using vesk::CourtHeight;
using vesk::CourtWidth;

enum class Court { kJack, kQueen, kKing };

// A restrained palette that sits between red and black pips.
const QColor kLine(34, 30, 34);
const QColor kGold(222, 178, 62);
const QColor kGoldDark(160, 118, 34);
const QColor kRed(176, 44, 48);
const QColor kBlue(46, 74, 142);
const QColor kSkin(248, 218, 186);
const QColor kHairDark(92, 60, 36);
const QColor kHairLight(206, 150, 70);
const QColor kBeard(150, 146, 140);
const QColor kWhite(255, 255, 255);

constexpr double kHalf = CourtHeight / 2.0;
constexpr double kHeadX = 24.5;  // head sits right of centre, clear of the corner pip
constexpr double kLineW = 0.8;

// Half of the line lies outside the path, so each shape grows by 0.4 all round. The pen and brush
// stay set afterwards, so callers choose their own before drawing anything else.
void fillOutlined(QPainter& p, const QPainterPath& path, QColor fill) {
    p.setPen(QPen(kLine, kLineW, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPath(path);
}

QPainterPath ellipse(QPointF c, double rx, double ry) {
    QPainterPath p;
    p.addEllipse(c, rx, ry);
    return p;
}

// Joins the points in the order given and closes the outline itself, so the first point is not
// repeated at the end.
QPainterPath polygon(std::initializer_list<QPointF> pts) {
    QPainterPath p;
    bool first = true;
    for (const QPointF& pt : pts) {
        if (first) {
            p.moveTo(pt);
            first = false;
        } else {
            p.lineTo(pt);
        }
    }
    p.closeSubpath();
    return p;
}

// The figures fill this in by position, and the first three members have the same type, so
// reordering them would swap colours without a compile error.
struct Dress {
    QColor cape;
    QColor tunic;
    QColor trim;
    bool ermine;  // a white, black-spotted collar
};

// Shoulders, cape and the patterned tunic, shared by all three figures.
void drawBody(QPainter& p, const Dress& d) {
    QPainterPath cape;
    // The cape and tunic run one pixel past the half, so their bottom outline falls outside the
    // clip and no line shows above the divider.
    cape.moveTo(1.0, kHalf + 1);
    cape.lineTo(1.0, 28.5);
    cape.cubicTo(3.0, 25.0, 9.0, 23.0, 18.0, 21.8);
    cape.lineTo(32.0, 21.8);
    cape.cubicTo(35.0, 22.6, 38.0, 24.0, 39.0, 26.0);
    cape.lineTo(39.0, kHalf + 1);
    cape.closeSubpath();
    fillOutlined(p, cape, d.cape);

    // Tunic opening widening towards the waist, with a small pattern.
    const QPainterPath tunic =
        polygon({{20.5, 21.8}, {29.5, 21.8}, {33.5, kHalf + 1}, {15.5, kHalf + 1}});
    fillOutlined(p, tunic, d.tunic);
    p.save();
    // The pattern is laid out as a plain grid wider than the tunic, and this clip trims it to the
    // slanted sides.
    p.setClipPath(tunic);
    p.setPen(Qt::NoPen);
    p.setBrush(d.trim);
    for (int row = 0; row < 4; ++row) {
        for (int col = -2; col <= 2; ++col) {
            // Odd rows move by 1.75, half the column step of 3.5, so the small diamonds are
            // staggered like bricks.
            const QPointF c(kHeadX + col * 3.5 + (row % 2) * 1.75, 24.5 + row * 3.0);
            p.drawPath(polygon({{c.x(), c.y() - 0.9},
                                {c.x() + 0.9, c.y()},
                                {c.x(), c.y() + 0.9},
                                {c.x() - 0.9, c.y()}}));
        }
    }
    p.restore();
    // The trim follows the slanted sides and is drawn after restore(), so the tunic's clip does
    // not cut into its width.
    p.setPen(QPen(d.trim, 1.0));
    p.drawLine(QPointF(20.8, 22.3), QPointF(16.3, kHalf + 1));
    p.drawLine(QPointF(29.2, 22.3), QPointF(33.7, kHalf + 1));

    QPainterPath collar;
    // Ermine widens the collar by 2.5 on each side, from 18.5..30.5 to 16.0..33.0, and lowers its
    // curve a little, which makes room for the four spots.
    const double flare = d.ermine ? 2.5 : 0.0;
    collar.moveTo(18.5 - flare, 21.8);
    collar.cubicTo(21.0 - flare, 25.5 + flare / 2, 28.0 + flare, 25.5 + flare / 2, 30.5 + flare,
                   21.8);
    collar.lineTo(29.0, 20.0);
    collar.lineTo(20.0, 20.0);
    collar.closeSubpath();
    fillOutlined(p, collar, kWhite);
    if (d.ermine) {
        p.setPen(Qt::NoPen);
        p.setBrush(kLine);
        for (double x : {18.0, 22.0, 27.0, 31.0}) p.drawRect(QRectF(x - 0.4, 22.2, 0.8, 1.3));
    }
}

// Call this after drawing whatever is held, so that the hand closes over it.
void drawHand(QPainter& p, QPointF at) {
    fillOutlined(p, ellipse(at, 1.5, 1.4), kSkin);
}

// Has to follow the hair, whose larger ellipse then shows as a rim around the face. With `beard`
// set the mouth is left out, because the beard would cover it; drawKing() adds a mouth of its own
// later.
void drawFace(QPainter& p, bool beard) {
    fillOutlined(p, ellipse(QPointF(kHeadX, 14.5), 4.5, 5.5), kSkin);
    p.setPen(Qt::NoPen);
    p.setBrush(kLine);
    p.drawRect(QRectF(kHeadX - 2.4, 13.0, 1.0, 1.1));
    p.drawRect(QRectF(kHeadX + 1.4, 13.0, 1.0, 1.1));
    if (!beard) {
        p.setBrush(kRed);
        p.drawRect(QRectF(kHeadX - 1.0, 17.0, 2.0, 0.9));
    }
}

// Builds up from the body through sceptre, hand, hair and face to the beard and the crown, each
// covering the edge of what came before.
void drawKing(QPainter& p) {
    const Dress dress{kRed, kBlue, kGold, true};
    drawBody(p, dress);
    // Sceptre held upright on the right.
    fillOutlined(p, polygon({{34.3, 6.5}, {35.7, 6.5}, {35.7, 30.0}, {34.3, 30.0}}), kGold);
    fillOutlined(p, ellipse(QPointF(35.0, 5.0), 2.0, 2.0), kGold);
    drawHand(p, QPointF(35.0, 28.5));
    // Hair and beard frame the face.
    fillOutlined(p, ellipse(QPointF(kHeadX, 13.5), 5.6, 6.0), kBeard);
    drawFace(p, true);
    QPainterPath beard;
    // The beard starts and ends 4.5 from the head's centre, exactly the half-width of the face, so
    // it meets the cheeks.
    beard.moveTo(kHeadX - 4.5, 15.5);
    beard.cubicTo(kHeadX - 3.8, 20.0, kHeadX - 1.5, 23.0, kHeadX, 23.5);
    beard.cubicTo(kHeadX + 1.5, 23.0, kHeadX + 3.8, 20.0, kHeadX + 4.5, 15.5);
    beard.cubicTo(kHeadX + 2.0, 17.6, kHeadX - 2.0, 17.6, kHeadX - 4.5, 15.5);
    fillOutlined(p, beard, kBeard);
    // Drawn after the beard and just below its upper edge, which dips to about 17.1 in the middle,
    // so the mouth shows as a line within it.
    p.setPen(QPen(kRed.darker(130), 0.7));
    p.drawLine(QPointF(kHeadX - 1.2, 17.6), QPointF(kHeadX + 1.2, 17.6));
    // Crown: a tall band with three points and jewels.
    QPainterPath crown;
    // The lower edge at 10.0 lies below the top of the hair at 7.5 and of the face at 9.0, so the
    // crown hides both.
    crown.moveTo(kHeadX - 5.5, 10.0);
    crown.lineTo(kHeadX - 6.0, 2.5);
    crown.lineTo(kHeadX - 3.0, 5.5);
    crown.lineTo(kHeadX, 1.2);
    crown.lineTo(kHeadX + 3.0, 5.5);
    crown.lineTo(kHeadX + 6.0, 2.5);
    crown.lineTo(kHeadX + 5.5, 10.0);
    crown.closeSubpath();
    fillOutlined(p, crown, kGold);
    p.setPen(Qt::NoPen);
    p.setBrush(kRed);
    p.drawEllipse(QPointF(kHeadX, 7.8), 1.1, 1.1);
    p.setBrush(kBlue);
    p.drawEllipse(QPointF(kHeadX - 3.5, 8.0), 0.8, 0.8);
    p.drawEllipse(QPointF(kHeadX + 3.5, 8.0), 0.8, 0.8);
}

void drawQueen(QPainter& p) {
    // Long hair falls behind the shoulders.
    QPainterPath hair;
    // The hair reaches down to 24.0 while the shoulders begin at 21.8, so drawing the body next
    // tucks the ends behind it.
    hair.moveTo(kHeadX - 6.5, 24.0);
    hair.cubicTo(kHeadX - 8.0, 15.0, kHeadX - 7.5, 6.8, kHeadX, 6.8);
    hair.cubicTo(kHeadX + 7.5, 6.8, kHeadX + 8.0, 15.0, kHeadX + 6.5, 24.0);
    hair.closeSubpath();
    fillOutlined(p, hair, kHairLight);
    const Dress dress{kBlue, kRed, kGold, false};
    drawBody(p, dress);
    // Necklace.
    p.setPen(Qt::NoPen);
    p.setBrush(kGold);
    for (double x : {-3.0, -1.0, 1.0, 3.0}) {
        // The two inner beads hang 0.5 lower than the outer ones, which bends the row into a
        // shallow arc on the collar.
        p.drawEllipse(QPointF(kHeadX + x, 23.4 + (std::abs(x) < 2 ? 0.5 : 0.0)), 0.6, 0.6);
    }
    // A rose held up on the left, below the corner pip.
    p.setPen(QPen(QColor(52, 110, 60), 1.0));
    // The stem's upper end is covered by the bloom and its lower part by the hand, so both have to
    // come after it.
    p.drawLine(QPointF(11.5, 29.0), QPointF(10.0, 21.5));
    fillOutlined(p, polygon({{10.6, 24.5}, {13.2, 23.0}, {11.2, 25.8}}), QColor(70, 130, 70));
    fillOutlined(p, ellipse(QPointF(10.0, 20.5), 2.4, 2.2), kRed);
    p.setPen(QPen(kRed.darker(150), 0.6));
    // Qt counts arcs in sixteenths of a degree; this three-quarter turn suggests the curled
    // petals.
    p.drawArc(QRectF(8.8, 19.4, 2.4, 2.2), 0, 270 * 16);
    drawHand(p, QPointF(11.2, 27.5));
    drawFace(p, false);
    // Tiara: a slim band with a raised centre jewel.
    QPainterPath tiara;
    // Drawn after the face, since its lower edge crosses the forehead just under the hairline.
    tiara.moveTo(kHeadX - 4.8, 9.8);
    tiara.cubicTo(kHeadX - 3.0, 8.0, kHeadX - 1.5, 6.0, kHeadX, 3.8);
    tiara.cubicTo(kHeadX + 1.5, 6.0, kHeadX + 3.0, 8.0, kHeadX + 4.8, 9.8);
    tiara.cubicTo(kHeadX + 2.0, 8.8, kHeadX - 2.0, 8.8, kHeadX - 4.8, 9.8);
    fillOutlined(p, tiara, kGold);
    p.setPen(Qt::NoPen);
    p.setBrush(kBlue);
    p.drawEllipse(QPointF(kHeadX, 7.0), 0.9, 0.9);
}

void drawJack(QPainter& p) {
    const Dress dress{kBlue, kGold, kRed, false};
    drawBody(p, dress);
    // Halberd held on the right.
    fillOutlined(p, polygon({{33.9, 7.0}, {35.1, 7.0}, {35.1, 30.0}, {33.9, 30.0}}), kHairDark);
    QPainterPath blade;
    // The blade hangs lower on one side than on the other and is drawn over the top of the shaft,
    // hiding where the shaft ends at 7.0.
    blade.moveTo(34.5, 2.0);
    blade.lineTo(35.6, 5.0);
    blade.cubicTo(37.6, 5.2, 37.8, 8.0, 37.6, 10.0);
    blade.cubicTo(36.6, 8.8, 35.8, 8.6, 34.5, 8.6);
    blade.cubicTo(33.2, 8.6, 32.4, 8.0, 31.4, 7.0);
    blade.lineTo(33.4, 5.0);
    blade.closeSubpath();
    fillOutlined(p, blade, kBeard);
    drawHand(p, QPointF(34.5, 28.5));
    // Short hair.
    fillOutlined(p, ellipse(QPointF(kHeadX, 13.5), 5.2, 5.6), kHairDark);
    drawFace(p, false);
    // Flat cap, tilted, with a feather sweeping back.
    QPainterPath feather;
    // The feather comes before the cap and the gold button, which together cover its root at 3.0
    // right of the head's centre.
    feather.moveTo(kHeadX + 3.0, 7.5);
    feather.cubicTo(kHeadX + 5.0, 3.0, kHeadX + 7.0, 1.5, kHeadX + 8.5, 1.5);
    feather.cubicTo(kHeadX + 8.0, 4.0, kHeadX + 7.0, 6.5, kHeadX + 4.8, 9.0);
    feather.closeSubpath();
    fillOutlined(p, feather, kWhite);
    QPainterPath cap;
    cap.moveTo(kHeadX - 7.0, 10.5);
    cap.cubicTo(kHeadX - 6.5, 4.5, kHeadX + 5.0, 3.5, kHeadX + 7.0, 9.0);
    cap.lineTo(kHeadX + 6.5, 10.5);
    cap.cubicTo(kHeadX + 2.0, 9.3, kHeadX - 3.0, 9.5, kHeadX - 7.0, 10.5);
    fillOutlined(p, cap, kRed);
    fillOutlined(p, ellipse(QPointF(kHeadX + 3.3, 7.4), 0.9, 0.9), kGold);
}

void drawHalf(QPainter& p, Court court) {
    p.save();
    // Leaves the outermost pixel to the frame and ends exactly at kHalf. The clip is set in the
    // painter's current coordinates, so it also fits the turned half.
    p.setClipRect(QRectF(1.0, 1.0, CourtWidth - 2.0, kHalf - 1.0));
    switch (court) {
        case Court::kJack:
            drawJack(p);
            break;
        case Court::kQueen:
            drawQueen(p);
            break;
        case Court::kKing:
            drawKing(p);
            break;
    }
    p.restore();
}

// The two halves must be finished before the divider and frame, which cover their cut edges. The
// result is flattened onto white, as the sheet has no transparency.
QImage makeCourt(Court court) {
    const QImage hi =
        paintSupersampled(QSize(CourtWidth, CourtHeight), kSuper, [court](QPainter& p) {
            p.fillRect(QRectF(0, 0, CourtWidth, CourtHeight), kWhite);
            drawHalf(p, court);
            p.save();
            // Moving to the far corner before the half turn maps (x, y) to (CourtWidth - x,
            // CourtHeight - y). The lower head therefore lands 24.5 from the right edge.
            p.translate(CourtWidth, CourtHeight);
            p.rotate(180.0);
            drawHalf(p, court);
            p.restore();
            // Divider and frame, aligned to whole pixels.
            p.setPen(Qt::NoPen);
            p.setBrush(kGoldDark);
            // One pixel on either side of the middle, over the line where the two clipped halves
            // meet.
            p.drawRect(QRectF(1.0, kHalf - 1.0, CourtWidth - 2.0, 2.0));
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(kLine, 1.0));
            // A one-pixel pen centred at 0.5 fills exactly the outermost ring of pixels.
            p.drawRect(QRectF(0.5, 0.5, CourtWidth - 1.0, CourtHeight - 1.0));
        });
    QImage flat(CourtWidth, CourtHeight, QImage::Format_RGB32);
    flat.fill(Qt::white);
    drawOver(flat, reduce(hi, kSuper), QPoint(0, 0));
    return flat;
}

}  // namespace

// The pictures stand in the order jack, queen, king, each CourtWidth further right, so the sheet
// must be three pictures wide.
QImage makeCourtSheet() {
    QImage sheet(vesk::CourtSheet.Width, vesk::CourtSheet.Height, QImage::Format_RGB32);
    blit(sheet, makeCourt(Court::kJack), QPoint(0, 0));
    blit(sheet, makeCourt(Court::kQueen), QPoint(CourtWidth, 0));
    blit(sheet, makeCourt(Court::kKing), QPoint(2 * CourtWidth, 0));
    return sheet;
}

}  // namespace datagen
