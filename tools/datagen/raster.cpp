/*
 * Carries art from vector painting to sheet pixels: paint large, reduce, split into image and
 * mask, then copy into a sheet. Colours stay premultiplied by alpha until spriteFromArt blends
 * them with the paper, and both the averaging and the blending rely on that. The remaining
 * functions check a finished pair, write BMP files and mix colours.
 */
#include "raster.h"

#include <QFile>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/raw_bmp.h"

namespace datagen {

QImage paintSupersampled(QSize size, int factor, const PaintFn& paint) {
    QImage hi(size * factor, QImage::Format_ARGB32_Premultiplied);
    hi.fill(Qt::transparent);
    QPainter p(&hi);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.scale(factor, factor);
    paint(p);
    // Painting ends before the image is handed back, so no active painter still holds it.
    p.end();
    return hi;
}

// Averages each factor x factor block; rows or columns beyond a whole multiple of factor are
// dropped. Premultiplied transparent samples add nothing to the colour sums, so edges don't
// darken.
QImage reduce(const QImage& hiRes, int factor) {
    const QImage src = hiRes.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int w = src.width() / factor;
    const int h = src.height() / factor;
    QImage out(w, h, QImage::Format_ARGB32_Premultiplied);
    const int n = factor * factor;
    for (int y = 0; y < h; ++y) {
        auto* dst = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < w; ++x) {
            int a = 0, r = 0, g = 0, b = 0;
            for (int sy = 0; sy < factor; ++sy) {
                const auto* line =
                    reinterpret_cast<const QRgb*>(src.constScanLine(y * factor + sy));
                for (int sx = 0; sx < factor; ++sx) {
                    const QRgb c = line[x * factor + sx];
                    a += qAlpha(c);
                    r += qRed(c);
                    g += qGreen(c);
                    b += qBlue(c);
                }
            }
            // Adding n / 2 rounds to nearest. With factor 2 and one opaque pure red sample in
            // four, alpha and red both become (255 + 2) / 4 = 64, still a valid premultiplied
            // pixel.
            dst[x] = qRgba((r + n / 2) / n, (g + n / 2) / n, (b + n / 2) / n, (a + n / 2) / n);
        }
    }
    return out;
}

Sprite spriteFromArt(const QImage& art, QColor paper, double maskThreshold) {
    const QImage src = art.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    Sprite s{QImage(src.size(), QImage::Format_RGB32), QImage(src.size(), QImage::Format_RGB32)};
    // A threshold of 0.12 gives 30.6, rounded to 31: alpha 31 is dropped and 32 is kept.
    const int limit = static_cast<int>(std::lround(maskThreshold * 255.0));
    for (int y = 0; y < src.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        auto* img = reinterpret_cast<QRgb*>(s.image.scanLine(y));
        auto* msk = reinterpret_cast<QRgb*>(s.mask.scanLine(y));
        for (int x = 0; x < src.width(); ++x) {
            const QRgb c = in[x];
            const int a = qAlpha(c);
            if (a <= limit) {
                // White in the AND and black in the XOR both leave the target pixel unchanged.
                img[x] = qRgb(0, 0, 0);
                msk[x] = qRgb(255, 255, 255);
                continue;
            }
            const int inv = 255 - a;
            // The art's channel already contains its alpha, so only the paper is weighted. Black
            // ink at alpha 128 over white gives (0 + 255 * 127 + 127) / 255 = 127.
            const auto over = [&](int premul, int back) {
                return std::clamp((premul * 255 + back * inv + 127) / 255, 0, 255);
            };
            img[x] = qRgb(over(qRed(c), paper.red()), over(qGreen(c), paper.green()),
                          over(qBlue(c), paper.blue()));
            // Even a faint fringe pixel gets a fully black mask: the AND clears the target, so the
            // XOR yields exactly the blended colour.
            msk[x] = qRgb(0, 0, 0);
        }
    }
    return s;
}

Sprite rotated180(const Sprite& s) {
    return {s.image.mirrored(true, true), s.mask.mirrored(true, true)};
}

void blit(QImage& dst, const QImage& src, QPoint at) {
    QPainter p(&dst);
    // Source mode replaces the target pixels instead of blending with them.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(at, src);
}

void drawOver(QImage& dst, const QImage& src, QPoint at) {
    QPainter p(&dst);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.drawImage(at, src);
}

// Stops at the first fault in row order. The size comes from imageRect alone; maskRect supplies
// just its corner.
QString checkSpritePair(const QImage& sheet, QRect imageRect, QRect maskRect) {
    for (int y = 0; y < imageRect.height(); ++y) {
        for (int x = 0; x < imageRect.width(); ++x) {
            // The alpha byte is cut off so that the comparisons see colour only.
            const QRgb m = sheet.pixel(maskRect.x() + x, maskRect.y() + y) & 0xFFFFFF;
            const QRgb i = sheet.pixel(imageRect.x() + x, imageRect.y() + y) & 0xFFFFFF;
            if (m != 0x000000 && m != 0xFFFFFF) {
                return QStringLiteral("mask pixel (%1,%2) is grey (%3)")
                    .arg(maskRect.x() + x)
                    .arg(maskRect.y() + y)
                    .arg(m, 6, 16, QLatin1Char('0'));
            }
            // A non-black pixel here would be XORed into the target outside the shape.
            if (m == 0xFFFFFF && i != 0) {
                return QStringLiteral("image pixel (%1,%2) is not black outside its mask")
                    .arg(imageRect.x() + x)
                    .arg(imageRect.y() + y);
            }
        }
    }
    return {};
}

bool saveBmp(const QImage& img, const QString& path) {
    return img.convertToFormat(QImage::Format_RGB888).save(path, "BMP");
}

bool saveRawBmp(const QImage& img, const QString& path) {
    const QImage rgb = img.convertToFormat(QImage::Format_RGB32);
    // A null image fails here, before any file is opened or truncated.
    if (rgb.isNull()) return false;
    std::vector<uint32_t> pixels(static_cast<size_t>(rgb.width()) * rgb.height());
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(rgb.constScanLine(y));
        // Copying by row packs the pixels to exactly the image width, whatever the stride of the
        // QImage.
        std::copy(row, row + rgb.width(), pixels.begin() + static_cast<ptrdiff_t>(y) * rgb.width());
    }
    const std::vector<uint8_t> bytes = vesk::RawBmpBytes(pixels.data(), rgb.width(), rgb.height());
    QFile file(path);
    // A short write counts as failure, just like a failed open.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(reinterpret_cast<const char*>(bytes.data()),
                      static_cast<qint64>(bytes.size())) == static_cast<qint64>(bytes.size());
}

// Rounds each channel and clamps it, so t outside 0..1 can't leave the byte range. Red 226 mixed
// with 255 at 0.3 is 234.7, stored as 235.
QColor mix(QColor a, QColor b, double t) {
    const auto lerp = [t](int u, int v) {
        return std::clamp(static_cast<int>(std::lround(u + (v - u) * t)), 0, 255);
    };
    return QColor(lerp(a.red(), b.red()), lerp(a.green(), b.green()), lerp(a.blue(), b.blue()));
}

}  // namespace datagen
