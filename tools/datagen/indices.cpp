#include "indices.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <array>
#include <cstring>

#include "art.h"
#include "raster.h"
#include "render/picture.h"

namespace datagen {
namespace {

using vesk::IndexBandHeight;
using vesk::IndexInvertedImageOffset;
using vesk::IndexInvertedMaskOffset;
using vesk::IndexMaskOffset;
using vesk::IndexSheet;
using vesk::IndexSize;
using vesk::RankCount;

// Hand-made 10-row glyphs. '#' is full ink; '+' and ':' are fringe pixels
// blended with the card face (about 55% and 25% ink) to round the strokes.
using Glyph = std::array<const char*, IndexSize>;

// clang-format off
const std::array<Glyph, RankCount> kGlyphs = {{
    {"...##...",
     "..+##+..",
     "..####..",
     ".+#++#+.",
     ".##..##.",
     ".##..##.",
     "+######+",
     "########",
     "##....##",
     "##....##"},
    {".+###+.",
     "+#+:+#+",
     "##...##",
     ".....##",
     "....+#+",
     "...+#+.",
     "..+#+..",
     ".+#+...",
     "#######",
     "#######"},
    {".+###+.",
     "+#+:+#+",
     ".....##",
     "....+#+",
     "..###+.",
     "....+#+",
     ".....##",
     "##...##",
     "+#+:+#+",
     ".+###+."},
    {"....##.",
     "...###.",
     "..+###.",
     ".+#+##.",
     "+#+.##.",
     "##..##.",
     "#######",
     "#######",
     "....##.",
     "....##."},
    {"#######",
     "##.....",
     "##.....",
     "##+##+.",
     "###++##",
     ".....##",
     ".....##",
     "##...##",
     "+#+:+#+",
     ".+###+."},
    {"..+###.",
     ".+#+:..",
     "+#+....",
     "##+##+.",
     "###++##",
     "##...##",
     "##...##",
     "##...##",
     "+#+:+#+",
     ".+###+."},
    {"#######",
     "#######",
     "....+#+",
     "....##:",
     "...+#+.",
     "...##:.",
     "..+#+..",
     "..##:..",
     "..##...",
     "..##..."},
    {".+###+.",
     "+#+:+#+",
     "##...##",
     "+#+:+#+",
     ".+###+.",
     "+#+:+#+",
     "##...##",
     "##...##",
     "+#+:+#+",
     ".+###+."},
    {".+###+.",
     "+#+:+#+",
     "##...##",
     "##...##",
     "##...##",
     "##++###",
     ".+##+##",
     "....+#+",
     "..:+#+.",
     ".###+.."},
    {"+##.+###+.",
     "###+#+:+#+",
     ".##.##..##",
     ".##.##..##",
     ".##.##..##",
     ".##.##..##",
     ".##.##..##",
     ".##.##..##",
     ".##.+#+:#+",
     ".##..+##+."},
    {"..####",
     "....##",
     "....##",
     "....##",
     "....##",
     "....##",
     "....##",
     "##..##",
     "+#++#+",
     ".+##+."},
    {".+####+.",
     "+#+::+#+",
     "##....##",
     "##....##",
     "##....##",
     "##....##",
     "##.+#+##",
     "+#+.+##+",
     ".+#####.",
     "......##"},
    {"##...##",
     "##..+#+",
     "##.+#+.",
     "##+#+..",
     "####...",
     "#####..",
     "##+##+.",
     "##.+##.",
     "##..+##",
     "##...##"},
}};
// clang-format on

// The ranks as text, for the outlines drawn at a finer scale.
const std::array<const char*, RankCount> kRankTexts = {"A", "2", "3",  "4", "5", "6", "7",
                                                       "8", "9", "10", "J", "Q", "K"};
// Coverage above which a fringe device pixel of an outline is drawn (and masked).
constexpr double kGlyphMaskThreshold = 0.12;

double inkAmount(char c) {
    switch (c) {
        case '#':
            return 1.0;
        case '+':
            return 0.55;
        case ':':
            return 0.25;
        default:
            return 0.0;
    }
}

Sprite glyphSprite(const Glyph& glyph, QColor ink) {
    Sprite s{QImage(IndexSize, IndexSize, QImage::Format_RGB32),
             QImage(IndexSize, IndexSize, QImage::Format_RGB32)};
    s.image.fill(Qt::black);
    s.mask.fill(Qt::white);
    const int width = static_cast<int>(std::strlen(glyph[0]));
    const int left = (IndexSize - width) / 2;
    for (int y = 0; y < IndexSize; ++y) {
        for (int x = 0; x < width; ++x) {
            const double amount = inkAmount(glyph[y][x]);
            if (amount <= 0.0) continue;
            s.image.setPixel(left + x, y, mix(paperWhite(), ink, amount).rgb());
            s.mask.setPixel(left + x, y, qRgb(0, 0, 0));
        }
    }
    return s;
}

// The rank in a bold sans outline, stretched to fill the box of board pixels its hand-made glyph
// fills, drawn at a device scale.
Sprite outlineSprite(int rank, QColor ink, int scale) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(100);  // large, for exact outlines; the box decides the size
    font.setHintingPreference(QFont::PreferNoHinting);
    QPainterPath text;
    text.addText(QPointF(0, 0), font, QString::fromLatin1(kRankTexts[rank - 1]));
    const int width = static_cast<int>(std::strlen(kGlyphs[rank - 1][0]));
    const QRectF box((IndexSize - width) / 2, 0, width, IndexSize);
    const QRectF bounds = text.boundingRect();
    QTransform fit;
    fit.translate(box.left(), box.top());
    fit.scale(box.width() / bounds.width(), box.height() / bounds.height());
    fit.translate(-bounds.left(), -bounds.top());
    const QPainterPath outline = fit.map(text);
    const QImage hi = paintSupersampled(QSize(IndexSize, IndexSize), kSuper * scale,
                                        [&](QPainter& p) { p.fillPath(outline, ink); });
    return spriteFromArt(reduce(hi, kSuper), paperWhite(), kGlyphMaskThreshold);
}

}  // namespace

QImage makeIndexSheet(int scale) {
    QImage sheet(IndexSheet.Width * scale, IndexSheet.Height * scale, QImage::Format_RGB32);
    sheet.fill(Qt::black);
    for (int group = 0; group < IndexSheet.Height / IndexBandHeight; ++group) {
        const QColor ink = groupInk(group);
        const int y = group * IndexBandHeight * scale;
        for (int rank = 1; rank <= RankCount; ++rank) {
            const Sprite up =
                scale == 1 ? glyphSprite(kGlyphs[rank - 1], ink) : outlineSprite(rank, ink, scale);
            const Sprite down = rotated180(up);
            const int x = (rank - 1) * IndexSize * scale;
            blit(sheet, up.image, QPoint(x, y));
            blit(sheet, down.image, QPoint(x, y + IndexInvertedImageOffset * scale));
            blit(sheet, up.mask, QPoint(x, y + IndexMaskOffset * scale));
            blit(sheet, down.mask, QPoint(x, y + IndexInvertedMaskOffset * scale));
        }
    }
    return sheet;
}

}  // namespace datagen
