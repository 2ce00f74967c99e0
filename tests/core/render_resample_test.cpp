// The window's device pixels at any ratio: the filter's weights, what resampling keeps (plain
// colours, symmetry, shape under a shift), that rectangles join without seams, which device
// pixels a change reaches, and which board pixel the pointer is on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "game.h"
#include "render/resample.h"
#include "render/window_grid.h"

using namespace vesk;

namespace {

// The ratios a desktop offers, and the whole scales the board is painted at for them.
const double kRatios[] = {1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0};

// A picture of width x height board pixels at `scale` with a different colour at every device
// pixel, hashed from its place.
Surface Noise(int width, int height, int scale, uint32_t seed = 1) {
    Surface s = MakeSurface(width, height, scale);
    for (int y = 0; y < s.DeviceHeight(); ++y) {
        for (int x = 0; x < s.DeviceWidth(); ++x) {
            uint32_t h = (static_cast<uint32_t>(x) * 73856093u) ^
                         (static_cast<uint32_t>(y) * 19349663u) ^ (seed * 83492791u);
            h ^= h >> 13;
            h *= 0x5bd1e995u;
            s.At(x, y) = kOpaque | (h & kColourBits);
        }
    }
    return s;
}

// The device pixels of the whole picture on `grid`.
std::vector<uint32_t> ComposeAll(WindowComposer& composer, const Surface& picture,
                                 const WindowGrid& grid, DeviceRect* extent = nullptr) {
    const DeviceRect all = DevicePixelsOf(grid, {0, 0, picture.Width, picture.Height});
    std::vector<uint32_t> out(static_cast<size_t>(all.Width) * all.Height);
    composer.Compose(picture, grid, all, out.data(), all.Width);
    if (extent) *extent = all;
    return out;
}

int ChannelOf(uint32_t pixel, int c) {
    return static_cast<int>(pixel >> (8 * c) & 0xFF);
}

}  // namespace

TEST(ResampleTest, TheKernelIsOneAtItsPixelNoneAtTheOthersAndItsWeightsAddUpToOne) {
    EXPECT_EQ(ResampleKernel(0.0), 1.0);
    for (double x : {1.0, -1.0, 2.0, -2.0, 2.5, -7.0}) EXPECT_EQ(ResampleKernel(x), 0.0) << x;
    for (double f = 0.0; f < 1.0; f += 0.0625) {
        double sum = 0.0;
        for (int j = -3; j <= 3; ++j) sum += ResampleKernel(j + f);
        EXPECT_NEAR(sum, 1.0, 1e-12) << f;
    }
}

TEST(ResampleTest, EachPixelsWeightsAddUpToOneOnPixelsInsideThePicture) {
    struct Case {
        int pixels;
        double sourceDensity, outputDensity, origin;
    };
    for (const Case& c : {Case{1292, 2, 1.5, 0.0}, Case{1292, 2, 1.25, 23.75},
                          Case{1938, 3, 2.5, 47.5}, Case{646, 1, 1.5, 0.5}, Case{1938, 3, 1.0, 0.0},
                          Case{5, 2, 1.5, 0.0}, Case{1, 1, 3.0, 0.0}}) {
        SCOPED_TRACE(::testing::Message() << c.pixels << " at " << c.sourceDensity << " to "
                                          << c.outputDensity << " from " << c.origin);
        const int count = static_cast<int>(
            std::ceil(c.pixels / c.sourceDensity * c.outputDensity + c.origin) + 2);
        const ResampleAxis axis =
            MakeResampleAxis(c.pixels, c.sourceDensity, c.outputDensity, c.origin, -2, count);
        ASSERT_GT(axis.Taps, 0);
        EXPECT_TRUE(axis.Taps % 2 == 0 || axis.Taps == c.pixels);
        for (int i = axis.OutputStart; i < axis.OutputEnd(); ++i) {
            EXPECT_GE(axis.FirstOf(i), 0);
            EXPECT_LE(axis.FirstOf(i) + axis.Taps, c.pixels);
            int sum = 0;
            for (int t = 0; t < axis.Taps; ++t) sum += axis.WeightsOf(i)[t];
            EXPECT_EQ(sum, kResampleOne) << i;
        }
    }
}

TEST(ResampleTest, OnItsOwnGridEachPixelIsTakenUnchanged) {
    for (int density : {1, 2, 3}) {
        const ResampleAxis axis = MakeResampleAxis(100, density, density, 7.0, 7, 100);
        for (int i = 7; i < 107; ++i) {
            for (int t = 0; t < axis.Taps; ++t) {
                const int j = axis.FirstOf(i) + t;
                EXPECT_EQ(axis.WeightsOf(i)[t], j == i - 7 ? kResampleOne : 0) << i << " " << j;
            }
        }
    }
}

TEST(ResampleTest, APlainColourStaysExactlyItsColour) {
    Surface plain = MakeSurface(40, 30, 2);
    plain.Fill(0xFF1E5A32u);
    WindowComposer composer;
    for (double ratio : kRatios) {
        for (double origin : {0.0, 0.5, 0.25}) {
            const std::vector<uint32_t> out =
                ComposeAll(composer, plain, {ratio, origin, 2 * origin});
            EXPECT_EQ(std::count(out.begin(), out.end(), 0xFF1E5A32u),
                      static_cast<std::ptrdiff_t>(out.size()))
                << ratio << " from " << origin;
        }
    }
}

TEST(ResampleTest, TheVectorCodeAndThePlainCodeGiveTheSamePixels) {
    for (int scale : {1, 2, 3}) {
        const Surface picture = Noise(53, 41, scale);
        for (double ratio : {1.25, 1.5, 1.75, 2.5, 3.0, 0.75}) {
            WindowComposer vectors, plain;
            plain.UsePlainCode();
            const WindowGrid grid{ratio, 0.0, 0.5};
            EXPECT_TRUE(ComposeAll(vectors, picture, grid) == ComposeAll(plain, picture, grid))
                << "scale " << scale << " ratio " << ratio;
        }
    }
}

// Each device pixel depends on the picture and its place alone: rectangles composed apart, cut
// anywhere, are the whole composed at once.
TEST(ResampleTest, RectanglesComposedApartJoinWithoutASeam) {
    const Surface picture = Noise(61, 47, 2);
    for (double ratio : kRatios) {
        for (double origin : {0.0, 0.5}) {
            SCOPED_TRACE(::testing::Message() << ratio << " from " << origin);
            const WindowGrid grid{ratio, 0.0, origin + 19 * ratio};
            WindowComposer composer;
            DeviceRect all;
            const std::vector<uint32_t> whole = ComposeAll(composer, picture, grid, &all);
            std::vector<uint32_t> parts(whole.size(), 0);
            const int cutsX[] = {all.X, all.X + 1, all.X + 17, all.X + 18, all.X + all.Width};
            const int cutsY[] = {all.Y, all.Y + 5, all.Y + 6, all.Y + 40, all.Y + all.Height};
            for (int i = 0; i + 1 < 5; ++i) {
                for (int k = 0; k + 1 < 5; ++k) {
                    const DeviceRect part{cutsX[i], cutsY[k], cutsX[i + 1] - cutsX[i],
                                          cutsY[k + 1] - cutsY[k]};
                    const size_t at =
                        static_cast<size_t>(part.Y - all.Y) * all.Width + (part.X - all.X);
                    composer.Compose(picture, grid, part, parts.data() + at, all.Width);
                }
            }
            EXPECT_TRUE(parts == whole);
        }
    }
}

// A card's outline, one board pixel wide, is as thick on the right as on the left and at the
// bottom as at the top, and a picture moved by whole device pixels looks the same where it
// lands: no pip differs from its twin.
TEST(ResampleTest, OutlinesAreEvenAndAShiftedPictureKeepsItsShape) {
    // A white card with a dark outline on felt, symmetric about the picture's middle.
    constexpr int kW = 32, kH = 40;
    Surface card = MakeSurface(kW, kH, 2);
    card.Fill(0xFF1E5A32u);
    FillRect(card, 4, 4, kW - 8, kH - 8, 0xFF202020u);
    FillRect(card, 5, 5, kW - 10, kH - 10, 0xFFF8F8F0u);
    for (double ratio : {1.25, 1.5, 1.75, 2.5, 3.0}) {
        SCOPED_TRACE(ratio);
        WindowComposer composer;
        DeviceRect all;
        const std::vector<uint32_t> out = ComposeAll(composer, card, {ratio, 0.0, 0.0}, &all);
        for (int y = 0; y < all.Height; ++y) {
            for (int x = 0; x < all.Width; ++x) {
                const uint32_t p = out[static_cast<size_t>(y) * all.Width + x];
                const uint32_t mirrorX =
                    out[static_cast<size_t>(y) * all.Width + all.Width - 1 - x];
                const uint32_t mirrorY =
                    out[static_cast<size_t>(all.Height - 1 - y) * all.Width + x];
                for (int c = 0; c < 3; ++c) {
                    ASSERT_LE(std::abs(ChannelOf(p, c) - ChannelOf(mirrorX, c)), 1)
                        << x << "," << y;
                    ASSERT_LE(std::abs(ChannelOf(p, c) - ChannelOf(mirrorY, c)), 1)
                        << x << "," << y;
                }
            }
        }
    }
    // The same card again 40 board pixels to the right (a whole number of device pixels at
    // every ratio here) shows the same device pixels, moved.
    Surface two = MakeSurface(2 * kW + 8, kH, 2);
    two.Fill(0xFF1E5A32u);
    BitBlt(two, 0, 0, kW, kH, card, 0, 0, SRCCOPY);
    BitBlt(two, kW + 8, 0, kW, kH, card, 0, 0, SRCCOPY);
    for (double ratio : {1.25, 1.5, 1.75, 2.5, 3.0}) {
        SCOPED_TRACE(ratio);
        const int shift = static_cast<int>(std::lround((kW + 8) * ratio));
        WindowComposer composer;
        DeviceRect all;
        const std::vector<uint32_t> out = ComposeAll(composer, two, {ratio, 0.0, 0.0}, &all);
        for (int y = 0; y < all.Height; ++y) {
            for (int x = 0; x < static_cast<int>(kW * ratio); ++x) {
                ASSERT_EQ(out[static_cast<size_t>(y) * all.Width + x + shift],
                          out[static_cast<size_t>(y) * all.Width + x])
                    << x << "," << y;
            }
        }
    }
}

TEST(WindowGridTest, DevicePixelsCoverTheBoardRectangle) {
    struct Case {
        WindowGrid grid;
        BoardRect rect;
        DeviceRect expected;
    };
    for (const Case& c : {
             Case{{1.0, 0, 19}, {10, 20, 5, 6}, {10, 39, 5, 6}},
             Case{{2.0, 0, 38}, {10, 20, 5, 6}, {20, 78, 10, 12}},
             Case{{1.5, 0, 28.5}, {10, 20, 5, 6}, {15, 58, 8, 10}},  // rows 58.5 .. 67.5
             Case{{1.25, 0, 23.75}, {0, 0, 646, 486}, {0, 23, 808, 609}},
             Case{{1.5, 0, 0}, {1, 1, 2, 2}, {1, 1, 4, 4}},  // 1.5 .. 4.5
             Case{{3.0, 0, 57}, {0, 0, 1, 1}, {0, 57, 3, 3}},
         }) {
        const DeviceRect d = DevicePixelsOf(c.grid, c.rect);
        EXPECT_EQ(d.X, c.expected.X);
        EXPECT_EQ(d.Y, c.expected.Y);
        EXPECT_EQ(d.Width, c.expected.Width);
        EXPECT_EQ(d.Height, c.expected.Height);
    }
    EXPECT_TRUE(ShowsOneToOne({2.0, 0, 38}, 2));
    EXPECT_FALSE(ShowsOneToOne({2.0, 0, 38}, 1));
    EXPECT_FALSE(ShowsOneToOne({1.5, 0, 30}, 2));
    EXPECT_FALSE(ShowsOneToOne({2.0, 0, 38.5}, 2));
}

// A change of board pixels changes the window's device pixels inside the repaint rectangle's
// alone, at every ratio and scale: marking that rectangle leaves nothing stale.
TEST(WindowGridTest, AChangeReachesNoDevicePixelOutsideItsRepaintRectangle) {
    for (int scale : {1, 2, 3}) {
        for (double ratio : {1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0}) {
            const WindowGrid grid{ratio, 0.0, 0.5};
            SCOPED_TRACE(::testing::Message() << "scale " << scale << " ratio " << ratio);
            Surface picture = Noise(40, 36, scale);
            WindowComposer composer;
            DeviceRect all;
            const std::vector<uint32_t> before = ComposeAll(composer, picture, grid, &all);
            const BoardRect changed{13, 9, 3, 2};
            FillRect(picture, changed.X, changed.Y, changed.Width, changed.Height, 0xFFFFFFFFu);
            const std::vector<uint32_t> after = ComposeAll(composer, picture, grid);
            const DeviceRect reach = DevicePixelsOf(grid, RepaintRectOf(grid, scale, changed));
            int differing = 0;
            for (int y = all.Y; y < all.Y + all.Height; ++y) {
                for (int x = all.X; x < all.X + all.Width; ++x) {
                    const size_t at = static_cast<size_t>(y - all.Y) * all.Width + (x - all.X);
                    if (before[at] == after[at]) continue;
                    ++differing;
                    EXPECT_TRUE(x >= reach.X && x < reach.X + reach.Width && y >= reach.Y &&
                                y < reach.Y + reach.Height)
                        << x << "," << y;
                }
            }
            EXPECT_GT(differing, 0);
        }
    }
}

// The pointer is on the board pixel under the middle of the device pixel it is on. So a press
// on a card's last device row is on the card, and one on the next row is not.
TEST(WindowGridTest, ThePointerIsOnTheBoardPixelUnderTheMiddleOfItsDevicePixel) {
    for (double ratio : kRatios) {
        for (double origin : {0.0, 0.5, 0.25, 0.75}) {
            for (int d = 0; d < 400; ++d) {
                const double position = (d - origin) / ratio;  // as the toolkit reports it
                const double middle = (d + 0.5 - origin) / ratio;
                ASSERT_EQ(BoardPixelAt(position, ratio, origin),
                          static_cast<int>(std::floor(middle + 1e-9)))
                    << ratio << " from " << origin << " at device pixel " << d;
            }
        }
        // A card from board row 164 to row 267: the last device row whose middle is on it.
        const double origin = 19 * ratio;  // below a menu bar 19 board pixels high
        const int last = static_cast<int>(std::ceil(origin + ratio * (164 + 104) - 0.5)) - 1;
        EXPECT_EQ(BoardPixelAt((last - origin) / ratio, ratio, origin), 267) << ratio;
        EXPECT_EQ(BoardPixelAt((last + 1 - origin) / ratio, ratio, origin), 268) << ratio;
    }
}

// The window's layers are merged before they are resampled: the held cards over the board look
// as they would painted into it, with no seam at their edges.
TEST(WindowGridTest, TheLayersAreResampledAsOnePicture) {
    RenderState r;
    r.BoardWidth = 80;
    r.BoardHeight = 60;
    r.DeviceScale = 2;
    r.BoardSurface.DC = Noise(80, 60, 2, 1);
    r.DragSurface.DC = Noise(30, 40, 2, 2);
    r.OverBoard = {17, 9, 25, 33};
    Surface merged = MakeSurface(80, 60, 2);
    ComposeWindowRect(r, merged, {0, 0, 80, 60});
    for (double ratio : {1.25, 1.5, 2.5}) {
        const WindowGrid grid{ratio, 0.0, 0.5};
        const DeviceRect all = DevicePixelsOf(grid, {0, 0, 80, 60});
        std::vector<uint32_t> layers(static_cast<size_t>(all.Width) * all.Height);
        WindowComposer composer;
        composer.Compose(r, grid, all, layers.data(), all.Width);
        EXPECT_TRUE(layers == ComposeAll(composer, merged, grid)) << ratio;
    }
}
