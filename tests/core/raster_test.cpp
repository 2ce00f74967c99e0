// The raster operations: the three combinations, clipping at every edge of both surfaces, null
// surfaces, copies inside one surface, and what the window surface reports to the toolkit.
#include <gtest/gtest.h>

#include <array>

#include "render/surface.h"
#include "support/fake_toolkit.h"

namespace vesk {
namespace {

// Every pixel distinct: colour bits from its place, tagged by `tag` in the top colour byte.
Surface Numbered(int w, int h, uint32_t tag) {
    Surface s = MakeSurface(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) s.At(x, y) = kOpaque | tag << 16 | (y << 8) | x;
    return s;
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
// untouched otherwise; the window surface reports exactly the rectangle drawn.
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
    const Surface src = Numbered(7, 6, 1);
    for (const Case& c : cases) {
        test::FakeToolkit tk;
        Surface dst = Numbered(10, 8, 2);
        const Surface before = dst;
        dst.Presenter = &tk;
        const bool drew = BitBlt(dst, c.x, c.y, c.w, c.h, src, c.sx, c.sy, SRCCOPY);
        EXPECT_EQ(drew, c.drawn[2] > 0) << c.name;
        for (int y = 0; y < dst.Height; ++y) {
            for (int x = 0; x < dst.Width; ++x) {
                const int fromX = c.sx + x - c.x, fromY = c.sy + y - c.y;
                const bool copied = x >= c.x && x < c.x + c.w && y >= c.y && y < c.y + c.h &&
                                    fromX >= 0 && fromX < src.Width && fromY >= 0 &&
                                    fromY < src.Height;
                ASSERT_EQ(dst.At(x, y), copied ? src.At(fromX, fromY) : before.At(x, y))
                    << c.name << " at " << x << "," << y;
            }
        }
        if (drew) {
            ASSERT_EQ(tk.shownRects.size(), 1u) << c.name;
            EXPECT_EQ(tk.shownRects[0], c.drawn) << c.name;
        } else {
            EXPECT_TRUE(tk.shownRects.empty()) << c.name;
        }
    }
}

TEST(RasterTest, NullSurfacesDrawNothing) {
    test::FakeToolkit tk;
    Surface null;
    Surface real = Numbered(3, 3, 1);
    const Surface before = real;
    real.Presenter = &tk;
    for (RasterOp op : {SRCCOPY, SRCAND, SRCINVERT}) {
        EXPECT_FALSE(BitBlt(real, 0, 0, 3, 3, null, 0, 0, op));
        EXPECT_FALSE(BitBlt(null, 0, 0, 3, 3, real, 0, 0, op));
    }
    EXPECT_EQ(real.Pixels, before.Pixels);
    EXPECT_TRUE(tk.shownRects.empty());
}

// Copies inside one surface must read every pixel before it is overwritten, in any direction.
TEST(RasterTest, OverlappingCopyInsideOneSurfaceMatchesACopyFromASnapshot) {
    const std::array<std::array<int, 2>, 4> shifts = {{{0, 2}, {0, -2}, {3, 1}, {-1, -3}}};
    for (const auto& [dx, dy] : shifts) {
        Surface s = Numbered(8, 8, 3);
        const Surface snapshot = s;
        Surface expected = s;
        BitBlt(expected, 1 + dx, 2 + dy, 5, 4, snapshot, 1, 2, SRCCOPY);
        BitBlt(s, 1 + dx, 2 + dy, 5, 4, s, 1, 2, SRCCOPY);
        EXPECT_EQ(s.Pixels, expected.Pixels) << dx << "," << dy;
    }
}

}  // namespace
}  // namespace vesk
