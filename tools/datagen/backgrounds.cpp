/*
 * Paints the five table textures as small opaque images, one painter per material. Felt, wood and
 * slate are computed pixel by pixel: TileFbm fields give the broad variation and an Rng adds one
 * draw of grain per pixel. Damask is vector art instead, painted at four times its size, reduced
 * and then given its weave in a pixel loop. The seeds are fixed numbers, and the grain is drawn in
 * row order, so changing a seed or the order of a loop changes the texture.
 */
#include "backgrounds.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "art.h"
#include "raster.h"
#include "rng.h"

namespace datagen {
namespace {

constexpr double kPi = std::numbers::pi;

// Scales all three channels by one factor, so the brightness varies while the hue stays close.
// Rounding comes before the clamp to 0..255: (36, 102, 58) at 1.1 gives (40, 112, 64).
QRgb shade(QColor base, double k) {
    const auto c = [k](int v) { return std::clamp(static_cast<int>(std::lround(v * k)), 0, 255); };
    return qRgb(c(base.red()), c(base.green()), c(base.blue()));
}

// Felt: soft cloudy variation plus a fine fibre grain.
QImage felt(QColor base, uint64_t seed) {
    constexpr int kSize = 128;
    QImage img(kSize, kSize, QImage::Format_RGB32);
    // Felt uses three seeds in a row: this one, seed + 1 and seed + 2. Callers have to space
    // theirs by at least three, or two felts would share a noise field.
    const TileFbm cloud(kSize, kSize, 2, 2, 4, seed);
    const TileFbm fibre(kSize, kSize, 32, 32, 2, seed + 1);
    Rng grain(seed + 2);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // The 1.0 is the unchanged base colour, and each term moves the brightness up or down
            // around it.
            const double k =
                1.0 + 0.07 * cloud.at(x, y) + 0.04 * fibre.at(x, y) + 0.025 * grain.signedUniform();
            img.setPixel(x, y, shade(base, k));
        }
    }
    return img;
}

// Dark wood: four horizontal planks with wavy grain and staggered joints.
QImage wood() {
    constexpr int kW = 256;
    constexpr int kH = 128;
    constexpr int kPlank = 32;
    const QColor dark(50, 32, 22);
    const QColor light(84, 56, 36);
    QImage img(kW, kH, QImage::Format_RGB32);
    const TileFbm warp(kW, kH, 2, 4, 3, 41);
    const TileFbm figure(kW, kH, 8, 16, 3, 42);
    Rng grain(43);
    // One joint column per plank, indexed by y / kPlank. The size follows from kH and kPlank, here
    // 128 / 32 = 4, so a change to either needs a matching list.
    const int joints[kH / kPlank] = {40, 170, 100, 230};
    for (int y = 0; y < kH; ++y) {
        const int plank = y / kPlank;
        const int local = y % kPlank;
        for (int x = 0; x < kW; ++x) {
            // The noise shifts the phase of the sine below, which is what bends the straight grain
            // lines: a value of 0.5 moves them by 3 pixels. Rings repeat every 5.5 rows, and the
            // 7.3 per plank keeps neighbouring planks from lining up.
            const double w = warp.at(x, y) * 6.0;
            const double rings = 0.5 + 0.5 * std::sin((local + w + plank * 7.3) * 2 * kPi / 5.5);
            double t = 0.35 + 0.3 * rings + 0.2 * figure.at(x, y) + 0.06 * grain.signedUniform();
            // The shift is 0 for plank 0, about +0.07 for plank 1, -0.07 for plank 2 and almost 0
            // for plank 3.
            t += 0.08 * std::sin(plank * 2.1);  // each plank a slightly different tone
            QColor c = mix(dark, light, std::clamp(t, 0.0, 1.0));
            // The first row of a plank and its joint column are darkened as gaps. The row below
            // the gap is then lightened as a lit edge, also where the joint crosses it.
            const bool seam = local == 0 || x == joints[plank];
            if (seam) c = c.darker(150);
            if (local == 1) c = c.lighter(108);
            img.setPixel(x, y, c.rgb());
        }
    }
    return img;
}

// Slate: layered cloudy stone in blue-grey with faint streaks.
QImage slate() {
    constexpr int kSize = 192;
    const QColor base(64, 70, 78);
    QImage img(kSize, kSize, QImage::Format_RGB32);
    const TileFbm stone(kSize, kSize, 3, 3, 5, 71);
    const TileFbm streak(kSize, kSize, 2, 12, 3, 72);
    Rng grain(73);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const double k =
                1.0 + 0.09 * stone.at(x, y) + 0.04 * streak.at(x, y) + 0.02 * grain.signedUniform();
            img.setPixel(x, y, shade(base, k));
        }
    }
    return img;
}

// One damask motif: a flower inside an ogee frame with curled leaves,
// mirror-symmetric about its vertical axis. Returned as outline strokes and
// solid fills, centred on `c`.
struct Motif {
    QPainterPath strokes;
    QPainterPath fills;
};

// Everything is built around the origin, so that mirroring and rotating need no offsets, and is
// moved to `c` only at the end.
Motif damaskMotif(QPointF c) {
    QPainterPath frame;  // right half of the ogee, mirrored below
    frame.moveTo(0, -30);
    frame.cubicTo(2, -24, 8, -22, 12, -16);
    frame.cubicTo(18, -8, 18, 8, 12, 16);
    frame.cubicTo(8, 22, 2, 24, 0, 30);
    QPainterPath curl;
    curl.moveTo(4, 8);
    curl.cubicTo(10, 8, 12, 2, 10, -2);
    curl.cubicTo(8, -5, 5, -3, 6, 0);
    QPainterPath strokes = frame;
    strokes.addPath(curl);
    // Scaling x by -1 turns the right half into the left: (12, -16) becomes (-12, -16). The
    // mirrored copy is made from the path as it stands, so the frame and curl must both be in it
    // already.
    strokes.addPath(QTransform::fromScale(-1, 1).map(strokes));

    QPainterPath fills;
    // One petal above the centre is turned to 45, 135, 225 and 315 degrees, which leaves the
    // vertical axis free for the two buds.
    for (int i = 0; i < 4; ++i) {
        QPainterPath petal;
        petal.addEllipse(QPointF(0, -4.5), 2.6, 4.2);
        fills.addPath(QTransform().rotate(45 + 90 * i).map(petal));
    }
    QPainterPath bud;
    bud.moveTo(0, -24);
    bud.cubicTo(3, -19, 3, -15, 0, -12);
    bud.cubicTo(-3, -15, -3, -19, 0, -24);
    fills.addPath(bud);
    fills.addPath(QTransform().rotate(180).map(bud));
    const QTransform at = QTransform::fromTranslate(c.x(), c.y());
    return {at.map(strokes), at.map(fills)};
}

QImage damask() {
    constexpr int kW = 96;
    constexpr int kH = 128;
    const QColor base(90, 26, 38);
    const QColor motif(106, 34, 48);
    const QImage hi = paintSupersampled(QSize(kW, kH), 4, [&](QPainter& p) {
        p.fillRect(QRectF(0, 0, kW, kH), base);
        // The centre motif and the one on the corners, drawn with wrap-around
        // copies so the tile repeats without seams.
        for (int dy = -1; dy <= 1; ++dy) {
            // A motif reaches 30 units up and down, so the centre one stays inside the tile. The
            // corner one is cut into quarters: shifts (0, 0), (96, 0), (0, 128) and (96, 128) each
            // supply one.
            for (int dx = -1; dx <= 1; ++dx) {
                const QPointF shift(dx * kW, dy * kH);
                for (const QPointF& c : {QPointF(kW / 2.0, kH / 2.0) + shift, shift}) {
                    const Motif m = damaskMotif(c);
                    p.strokePath(m.strokes, QPen(motif, 1.6, Qt::SolidLine, Qt::RoundCap));
                    p.fillPath(m.fills, motif);
                }
            }
        }
    });
    QImage img = reduce(hi, 4).convertToFormat(QImage::Format_RGB32);
    // The weave is applied after the reduction, because grain painted at the larger size would be
    // averaged away.
    Rng grain(91);
    const TileFbm weave(kW, kH, 48, 64, 1, 92);
    for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) {
            const double k = 1.0 + 0.03 * weave.at(x, y) + 0.02 * grain.signedUniform();
            img.setPixel(x, y, shade(QColor(img.pixel(x, y)), k));
        }
    }
    return img;
}

}  // namespace

// The felt seeds 11 and 21 use up 11 to 13 and 21 to 23, so the two cloths differ in grain as well
// as in colour.
std::vector<QImage> makeBackgrounds() {
    return {felt(QColor(36, 102, 58), 11), felt(QColor(32, 64, 112), 21), wood(), slate(),
            damask()};
}

}  // namespace datagen
