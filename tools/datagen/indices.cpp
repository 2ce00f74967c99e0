#include "indices.h"

#include <array>
#include <cstring>

#include "raster.h"
#include "sheet_layout.h"

namespace datagen {
namespace {

// Hand-made 10-row glyphs. '#' is full ink; '+' and ':' are fringe pixels
// blended with the card face (about 55% and 25% ink) to round the strokes.
using Glyph = std::array<const char*, kIndexSize>;

// clang-format off
const std::array<Glyph, kRankCount> kGlyphs = {{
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
    Sprite s{QImage(kIndexSize, kIndexSize, QImage::Format_RGB32),
             QImage(kIndexSize, kIndexSize, QImage::Format_RGB32)};
    s.image.fill(Qt::black);
    s.mask.fill(Qt::white);
    const int width = static_cast<int>(std::strlen(glyph[0]));
    const int left = (kIndexSize - width) / 2;
    for (int y = 0; y < kIndexSize; ++y) {
        for (int x = 0; x < width; ++x) {
            const double amount = inkAmount(glyph[y][x]);
            if (amount <= 0.0) continue;
            s.image.setPixel(left + x, y, mix(paperWhite(), ink, amount).rgb());
            s.mask.setPixel(left + x, y, qRgb(0, 0, 0));
        }
    }
    return s;
}

}  // namespace

QImage makeIndexSheet() {
    QImage sheet(kRankCount * kIndexSize, 2 * kIndexBandH, QImage::Format_RGB32);
    sheet.fill(Qt::black);
    for (int group = 0; group < 2; ++group) {
        const QColor ink = group == 0 ? inkRed() : inkBlack();
        const int y = group * kIndexBandH;
        for (int rank = 1; rank <= kRankCount; ++rank) {
            const Sprite up = glyphSprite(kGlyphs[rank - 1], ink);
            const Sprite down = rotated180(up);
            const int x = (rank - 1) * kIndexSize;
            blit(sheet, up.image, QPoint(x, y));
            blit(sheet, down.image, QPoint(x, y + kIndexSize));
            blit(sheet, up.mask, QPoint(x, y + 2 * kIndexSize));
            blit(sheet, down.mask, QPoint(x, y + 3 * kIndexSize));
        }
    }
    return sheet;
}

}  // namespace datagen
