/*
 * Turns character drawings of the thirteen ranks into the sheet of small card indices.
 * makeIndexSheet walks the colour groups and ranks; for each pair glyphSprite makes an image and a
 * mask from the drawing, and rotated180 gives the upside-down version. The four results go to
 * fixed offsets within the group's band, so the layout rests on the constants taken from the vesk
 * namespace.
 */
#include "indices.h"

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

double inkAmount(char c) {
    // Any other character, the dot included, is empty. Between a paper channel of 255 and an ink
    // channel of 0, '+' gives about 115 and ':' about 191.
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
    // Start fully transparent, as black image under white mask; only inked pixels are changed
    // below.
    s.image.fill(Qt::black);
    s.mask.fill(Qt::white);
    // The first row sets the width for the whole glyph, so its rows must be equally long; a
    // shorter one would be read past its end.
    const int width = static_cast<int>(std::strlen(glyph[0]));
    // Centres the glyph in its 10-pixel cell, rounding to the left: width 7 gives 1, 6 gives 2 and
    // the full-width ten gives 0.
    const int left = (IndexSize - width) / 2;
    for (int y = 0; y < IndexSize; ++y) {
        for (int x = 0; x < width; ++x) {
            const double amount = inkAmount(glyph[y][x]);
            if (amount <= 0.0) continue;
            s.image.setPixel(left + x, y, mix(paperWhite(), ink, amount).rgb());
            // Fringe pixels are as opaque as full ones, because a mask holds just black or white;
            // the softness lies in the blended image colour.
            s.mask.setPixel(left + x, y, qRgb(0, 0, 0));
        }
    }
    return s;
}

}  // namespace

QImage makeIndexSheet() {
    QImage sheet(IndexSheet.Width, IndexSheet.Height, QImage::Format_RGB32);
    sheet.fill(Qt::black);
    for (int group = 0; group < IndexSheet.Height / IndexBandHeight; ++group) {
        const QColor ink = groupInk(group);
        const int y = group * IndexBandHeight;
        for (int rank = 1; rank <= RankCount; ++rank) {
            // Ranks count from 1 but glyphs and columns from 0: rank 13 uses kGlyphs[12] and
            // starts at x = 120.
            const Sprite up = glyphSprite(kGlyphs[rank - 1], ink);
            // Image and mask are turned together, so they still line up.
            const Sprite down = rotated180(up);
            const int x = (rank - 1) * IndexSize;
            blit(sheet, up.image, QPoint(x, y));
            blit(sheet, down.image, QPoint(x, y + IndexInvertedImageOffset));
            blit(sheet, up.mask, QPoint(x, y + IndexMaskOffset));
            blit(sheet, down.mask, QPoint(x, y + IndexInvertedMaskOffset));
        }
    }
    return sheet;
}

}  // namespace datagen
