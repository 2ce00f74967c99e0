// Helpers for turning supersampled vector art into the image/mask pairs the
// game's sprite painter uses (target AND mask, then target XOR image).
#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <functional>

namespace datagen {

// A sprite as stored in the sheets: the mask is pure black where the shape
// is and pure white elsewhere; the image is the shape's colours inside the
// mask and exactly black outside it.
struct Sprite {
    QImage image;
    QImage mask;
};

// A transparent ARGB32 canvas of size * factor with a painter already scaled
// so that callers draw in units of `size`. Reduced by kSuper, a canvas made
// with factor kSuper * scale gives the art at device scale `scale`.
using PaintFn = std::function<void(class QPainter&)>;
QImage paintSupersampled(QSize size, int factor, const PaintFn& paint);

// Box-filters a premultiplied ARGB32 image down by an integer factor.
QImage reduce(const QImage& hiRes, int factor);

// Makes a sprite from reduced art: every pixel whose coverage exceeds
// maskThreshold (0..1) joins the mask, and its colour is the art composited
// over paper, so the anti-aliased fringe matches the surface it will sit on.
Sprite spriteFromArt(const QImage& art, QColor paper, double maskThreshold);

// Rotates both halves of a sprite by 180 degrees.
Sprite rotated180(const Sprite& s);

// Copies src into dst with its top-left at `at`.
void blit(QImage& dst, const QImage& src, QPoint at);

// Composites a premultiplied ARGB32 image over an opaque one.
void drawOver(QImage& dst, const QImage& src, QPoint at);

// Checks one image/mask pair laid out in a sheet. Returns an empty string
// when the pair follows the sprite rules, else a description of the fault.
QString checkSpritePair(const QImage& sheet, QRect imageRect, QRect maskRect);

// Writes a 24-bit BMP; returns false on failure.
bool saveBmp(const QImage& img, const QString& path);

// Writes a BMP of 32-bit pixels stored top-down (the game reads this form without decoding it);
// returns false on failure.
bool saveRawBmp(const QImage& img, const QString& path);

// Linear mix of two colours; t = 0 gives a, t = 1 gives b.
QColor mix(QColor a, QColor b, double t);

}  // namespace datagen
