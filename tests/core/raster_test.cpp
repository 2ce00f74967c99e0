// The raster operations: the three combinations, clipping at every edge of both surfaces, null
// surfaces, copies inside one surface, tiling, and what the window surface reports to the
// toolkit; all of it at every device scale, and the copies between scales.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "render/surface.h"

namespace vesk {
namespace {

constexpr int kScales[] = {1, 2, 3};

// Every device pixel distinct: colour bits from its place, tagged by `tag` in the top colour byte.
Surface Numbered(int w, int h, uint32_t tag, int scale = 1) {
    Surface s = MakeSurface(w, h, scale);
    for (int y = 0; y < s.DeviceHeight(); ++y)
        for (int x = 0; x < s.DeviceWidth(); ++x) s.At(x, y) = kOpaque | tag << 16 | (y << 8) | x;
    return s;
}

// What one raster operation makes of a destination and a source pixel.
uint32_t Combined(RasterOp op, uint32_t d, uint32_t s) {
    switch (op) {
        case SRCAND:
            return d & (s | kOpaque);
        case SRCINVERT:
            return d ^ (s & kColourBits);
        default:
            return s;
    }
}

TEST(RasterTest, DeviceScaleIsTheRatioRoundedUpToAWholeScale) {
    const std::pair<double, int> cases[] = {
        {1.0, 1},
        {1.0000000001, 1},
        {1.25, 2},
        {1.5, 2},
        {1.75, 2},
        {2.0, 2},
        {2.25, 3},
        {2.5, 3},
        {3.0, 3},
        {4.0, 3},
        {0.5, 1},
        {0.0, 1},
        {-2.0, 1},
        {std::numeric_limits<double>::quiet_NaN(), 1},
        {std::numeric_limits<double>::infinity(), 3},
    };
    for (const auto& [ratio, scale] : cases) EXPECT_EQ(DeviceScaleOf(ratio), scale) << ratio;
}

TEST(RasterTest, EachOperationCombinesColourBitsAndStaysOpaque) {
    struct Case {
        RasterOp op;
        uint32_t expected;
    };
    const uint32_t dstPixel = 0xFF00F0F0u;
    const uint32_t srcPixel = 0xFF0FF00Fu;  // XOR of the opaque top bytes must not clear it
    for (const Case& c :
         {Case{SRCCOPY, 0xFF0FF00Fu}, Case{SRCAND, 0xFF00F000u}, Case{SRCINVERT, 0xFF0F00FFu}}) {
        Surface dst = MakeSurface(2, 1);
        dst.Fill(dstPixel);
        Surface src = MakeSurface(1, 1);
        src.Fill(srcPixel);
        EXPECT_TRUE(BitBlt(dst, 1, 0, 1, 1, src, 0, 0, c.op));
        EXPECT_EQ(dst.At(1, 0), c.expected) << static_cast<uint32_t>(c.op);
        EXPECT_EQ(dst.At(0, 0), dstPixel);
    }
}

TEST(RasterTest, MaskThenImageDrawsAShapeOverAnyColour) {
    Surface mask = MakeSurface(2, 1);
    mask.At(0, 0) = kOpaque;                // shape
    mask.At(1, 0) = kOpaque | kColourBits;  // outside the shape
    Surface image = MakeSurface(2, 1);
    image.At(0, 0) = kOpaque | 0x123456;
    image.At(1, 0) = kOpaque;
    for (uint32_t under : {0xFF000000u, 0xFFFFFFFFu, 0xFF9A4C21u}) {
        Surface dst = MakeSurface(2, 1);
        dst.Fill(under);
        BitBlt(dst, 0, 0, 2, 1, mask, 0, 0, SRCAND);
        BitBlt(dst, 0, 0, 2, 1, image, 0, 0, SRCINVERT);
        EXPECT_EQ(dst.At(0, 0), 0xFF123456u);
        EXPECT_EQ(dst.At(1, 0), under);
    }
}

// Every edge of both surfaces, negative coordinates included: each destination pixel must hold
// the source pixel it maps to when that lies inside the copied rectangle and the source, and be
// untouched otherwise; the rectangle it draws is the clipped one.
TEST(RasterTest, ClipsAtEveryEdgeOfSourceAndDestination) {
    struct Case {
        const char* name;
        int x, y, w, h, sx, sy;
        std::array<int, 4> drawn;  // x, y, w, h; w 0 when nothing is drawn
    };
    const Case cases[] = {
        {"inside", 2, 3, 4, 5, 1, 1, {2, 3, 4, 5}},
        {"off dst left", -2, 1, 5, 3, 0, 0, {0, 1, 3, 3}},
        {"off dst top", 1, -3, 4, 5, 0, 0, {1, 0, 4, 2}},
        {"off dst right", 8, 0, 5, 2, 0, 0, {8, 0, 2, 2}},
        {"off dst bottom", 0, 7, 3, 5, 0, 0, {0, 7, 3, 1}},
        {"off src left", 3, 3, 4, 2, -2, 0, {5, 3, 2, 2}},
        {"off src top", 3, 3, 2, 4, 0, -1, {3, 4, 2, 3}},
        {"off src right", 0, 0, 6, 2, 4, 0, {0, 0, 3, 2}},
        {"off src bottom", 0, 0, 2, 9, 0, 3, {0, 0, 2, 3}},
        {"off both corners", -1, -1, 20, 20, -1, -1, {0, 0, 7, 6}},
        {"all outside dst", 10, 0, 3, 3, 0, 0, {0, 0, 0, 0}},
        {"all outside src", 0, 0, 3, 3, 7, 0, {0, 0, 0, 0}},
        {"empty size", 0, 0, 0, 3, 0, 0, {0, 0, 0, 0}},
    };
    // Both surfaces at one scale, and a scale-1 source shown in blocks on a finer destination:
    // clipping is in board pixels at every scale, and so is the rectangle shown.
    for (const int scale : kScales) {
        for (const int sourceScale : {1, scale}) {
            const Surface src = Numbered(7, 6, 1, sourceScale);
            for (const Case& c : cases) {
                Surface dst = Numbered(10, 8, 2, scale);
                const Surface before = dst;
                const bool drew = BitBlt(dst, c.x, c.y, c.w, c.h, src, c.sx, c.sy, SRCCOPY);
                const std::string name = std::string(c.name) + " at scale " +
                                         std::to_string(scale) + " from scale " +
                                         std::to_string(sourceScale);
                EXPECT_EQ(drew, c.drawn[2] > 0) << name;
                for (int y = 0; y < dst.DeviceHeight(); ++y) {
                    for (int x = 0; x < dst.DeviceWidth(); ++x) {
                        // The board pixel this device pixel shows, and the one it maps to.
                        const int bx = x / scale, by = y / scale;
                        const int fromX = c.sx + bx - c.x, fromY = c.sy + by - c.y;
                        const bool copied = bx >= c.x && bx < c.x + c.w && by >= c.y &&
                                            by < c.y + c.h && fromX >= 0 && fromX < src.Width &&
                                            fromY >= 0 && fromY < src.Height;
                        // The same place within the board pixel, in a source at the same scale.
                        const int inX = sourceScale == 1 ? 0 : x % scale;
                        const int inY = sourceScale == 1 ? 0 : y % scale;
                        const uint32_t expected =
                            copied ? src.At(fromX * sourceScale + inX, fromY * sourceScale + inY)
                                   : before.At(x, y);
                        ASSERT_EQ(dst.At(x, y), expected) << name << " at " << x << "," << y;
                    }
                }
            }
        }
    }
}

// AND and XOR act on each device pixel with the source pixel above it, at every scale, from a
// source of the same scale or from a scale-1 source shown in blocks.
TEST(RasterTest, EveryOperationActsOnEachDevicePixel) {
    for (const int scale : kScales) {
        for (const int sourceScale : {1, scale}) {
            for (const RasterOp op : {SRCCOPY, SRCAND, SRCINVERT}) {
                Surface dst = Numbered(4, 3, 0x5A, scale);
                const Surface before = dst;
                const Surface src = Numbered(3, 2, 0xC3, sourceScale);
                ASSERT_TRUE(BitBlt(dst, 1, 1, 3, 2, src, 0, 0, op));
                for (int y = 0; y < dst.DeviceHeight(); ++y) {
                    for (int x = 0; x < dst.DeviceWidth(); ++x) {
                        const int bx = x / scale, by = y / scale;
                        const bool inside = bx >= 1 && by >= 1;
                        const int fromX = sourceScale == 1 ? bx - 1 : x - scale;
                        const int fromY = sourceScale == 1 ? by - 1 : y - scale;
                        const uint32_t expected =
                            inside ? Combined(op, before.At(x, y), src.At(fromX, fromY))
                                   : before.At(x, y);
                        ASSERT_EQ(dst.At(x, y), expected)
                            << "scale " << scale << " from " << sourceScale << " op "
                            << static_cast<uint32_t>(op) << " at " << x << "," << y;
                    }
                }
            }
        }
    }
}

// Every surface of a game shares its scale; a source finer than its destination, or of another
// scale than a finer destination, shows a fault in the program and must not pass unnoticed.
TEST(RasterTest, CopiesBetweenOtherScalesAreAProgrammingError) {
    const std::pair<int, int> pairs[] = {{2, 1}, {3, 1}, {2, 3}, {3, 2}};  // source, destination
    for (const auto& [sourceScale, scale] : pairs) {
        Surface dst = Numbered(4, 4, 1, scale);
        const Surface before = dst;
        const Surface src = Numbered(4, 4, 2, sourceScale);
        EXPECT_THROW(BitBlt(dst, 0, 0, 4, 4, src, 0, 0, SRCCOPY), std::logic_error)
            << sourceScale << " into " << scale;
        EXPECT_THROW(BitBlt(dst, 10, 10, 4, 4, src, 0, 0, SRCCOPY), std::logic_error)
            << "even when clipped away";
        // A picture that was never loaded draws nothing, whatever scale its record says.
        Surface missing;
        missing.Scale = sourceScale;
        EXPECT_FALSE(BitBlt(dst, 0, 0, 4, 4, missing, 0, 0, SRCCOPY));
        EXPECT_EQ(dst.Pixels, before.Pixels);
    }
}

TEST(RasterTest, FillRectClipsInBoardPixels) {
    for (const int scale : kScales) {
        Surface s = Numbered(5, 4, 1, scale);
        const Surface before = s;
        FillRect(s, -2, 2, 4, 9, kOpaque);  // board pixels x 0..1, y 2..3
        for (int y = 0; y < s.DeviceHeight(); ++y) {
            for (int x = 0; x < s.DeviceWidth(); ++x) {
                const bool filled = x / scale < 2 && y / scale >= 2;
                ASSERT_EQ(s.At(x, y), filled ? kOpaque : before.At(x, y)) << scale;
            }
        }
        FillRect(s, 5, 0, 3, 3, 0xFFFFFFFFu);  // all outside
        Surface null;
        FillRect(null, 0, 0, 2, 2, kOpaque);
        EXPECT_TRUE(null.IsNull());
    }
}

TEST(RasterTest, NullSurfacesDrawNothing) {
    Surface null;
    Surface real = Numbered(3, 3, 1);
    const Surface before = real;
    for (RasterOp op : {SRCCOPY, SRCAND, SRCINVERT}) {
        EXPECT_FALSE(BitBlt(real, 0, 0, 3, 3, null, 0, 0, op));
        EXPECT_FALSE(BitBlt(null, 0, 0, 3, 3, real, 0, 0, op));
    }
    EXPECT_EQ(real.Pixels, before.Pixels);
}

// The board-sized surface a background used to be tiled into: whole copies of the tile side by
// side from the top-left.
Surface TiledWithWholeCopies(int w, int h, int scale, const Surface& tile) {
    Surface board = MakeSurface(w, h, scale);
    for (int y = 0; y < h; y += tile.Height)
        for (int x = 0; x < w; x += tile.Width)
            BitBlt(board, x, y, tile.Width, tile.Height, tile, 0, 0, SRCCOPY);
    return board;
}

// Any rectangle tiled from the top-left shows what whole copies side by side showed there, at the
// tile's own scale or from a scale-1 tile in blocks, whatever the tile's size; nothing else moves.
TEST(RasterTest, TileBltShowsWhatWholeCopiesSideBySideShow) {
    constexpr int kW = 60, kH = 40;
    const std::array<int, 2> tiles[] = {
        {20, 10}, {7, 9}, {1, 1}, {kW, kH}, {70, 50}, {80, 3}, {2, 45},
    };
    struct Rect {
        int x, y, w, h;
        std::array<int, 4> shown;  // clipped to the board
    };
    const Rect rects[] = {
        {0, 0, kW, kH, {0, 0, kW, kH}},
        {-5, -3, 20, 10, {0, 0, 15, 7}},
        {55, 37, 10, 10, {55, 37, 5, 3}},
        {13, 7, 1, 1, {13, 7, 1, 1}},
        {17, 11, 31, 19, {17, 11, 31, 19}},
        {3, 2, std::numeric_limits<int>::max(), std::numeric_limits<int>::max(), {3, 2, 57, 38}},
    };
    for (const int scale : kScales) {
        for (const int tileScale : {scale, 1}) {
            for (const auto& [tw, th] : tiles) {
                const Surface tile = Numbered(tw, th, 2, tileScale);
                const Surface expected = TiledWithWholeCopies(kW, kH, scale, tile);
                for (const Rect& r : rects) {
                    SCOPED_TRACE(::testing::Message()
                                 << "scale " << scale << ", tile " << tw << " x " << th
                                 << " at scale " << tileScale << ", rect " << r.x << "," << r.y);
                    Surface dst = Numbered(kW, kH, 1, scale);
                    const Surface before = dst;
                    TileBlt(dst, r.x, r.y, r.w, r.h, tile);
                    const auto [cx, cy, cw, ch] = r.shown;
                    for (int y = 0; y < dst.DeviceHeight(); ++y) {
                        for (int x = 0; x < dst.DeviceWidth(); ++x) {
                            const int bx = x / scale, by = y / scale;
                            const bool inside =
                                bx >= cx && bx < cx + cw && by >= cy && by < cy + ch;
                            ASSERT_EQ(dst.At(x, y), inside ? expected.At(x, y) : before.At(x, y))
                                << "device pixel " << x << "," << y;
                        }
                    }
                }
            }
        }
    }
}

TEST(RasterTest, TileBltWithNothingToDrawOrBetweenOtherScalesDrawsNothing) {
    Surface dst = Numbered(6, 5, 1);
    const Surface before = dst;
    const Surface tile = Numbered(2, 2, 2);
    Surface null;
    TileBlt(dst, 0, 0, 6, 5, null);
    TileBlt(null, 0, 0, 6, 5, tile);
    for (const std::array<int, 4>& r : {std::array<int, 4>{0, 0, 0, 5},
                                        {0, 0, 6, -1},
                                        {6, 0, 3, 3},
                                        {-4, 0, 4, 5},
                                        {0, 5, 6, 2}}) {
        TileBlt(dst, r[0], r[1], r[2], r[3], tile);
    }
    EXPECT_EQ(dst.Pixels, before.Pixels);

    // As with BitBlt, a tile finer than its destination, or of another finer scale, is a fault.
    const std::pair<int, int> pairs[] = {{2, 1}, {3, 1}, {2, 3}, {3, 2}};  // tile, destination
    for (const auto& [tileScale, scale] : pairs) {
        Surface target = Numbered(4, 4, 1, scale);
        EXPECT_THROW(TileBlt(target, 0, 0, 4, 4, Numbered(2, 2, 2, tileScale)), std::logic_error)
            << tileScale << " into " << scale;
    }
}

// Copies inside one surface must read every pixel before it is overwritten, in any direction.
TEST(RasterTest, OverlappingCopyInsideOneSurfaceMatchesACopyFromASnapshot) {
    const std::array<std::array<int, 2>, 4> shifts = {{{0, 2}, {0, -2}, {3, 1}, {-1, -3}}};
    for (const int scale : kScales) {
        for (const auto& [dx, dy] : shifts) {
            Surface s = Numbered(8, 8, 3, scale);
            const Surface snapshot = s;
            Surface expected = s;
            BitBlt(expected, 1 + dx, 2 + dy, 5, 4, snapshot, 1, 2, SRCCOPY);
            BitBlt(s, 1 + dx, 2 + dy, 5, 4, s, 1, 2, SRCCOPY);
            EXPECT_EQ(s.Pixels, expected.Pixels) << dx << "," << dy << " at scale " << scale;
        }
    }
}

}  // namespace
}  // namespace vesk
