// Drawing held cards as they follow the pointer, and the glide back to their pile.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

#include "support/play_fixture.h"

namespace vesk::test {
namespace {

using Rect = std::array<int, 4>;

// The fan count only matters in draw-three mode.
constexpr int kAnyFanCount = -1;

struct DragTable : PlayTable {
    // A king-to-ace run of alternating colours.
    void HoldRun(int count, int x, int y) {
        Hold({}, DragKindTableau, 1, x, y);
        for (int k = 0; k < count; ++k) {
            const uint8_t card = CardOf(13 - k, k % 2 == 0 ? 0 : 2);
            g.play.DragCards[k] = card;
            g.model.Deck[card].Face = FaceUp;
        }
        g.play.DragCount = static_cast<uint8_t>(count);
    }

    // The window shows the board everywhere, except the held stack with its corner at (x, y).
    void ExpectStackShownAt(int x, int y) {
        const int n = g.play.DragCount;
        const int h = StackHeight(n);
        int mismatches = 0;
        for (int row = 0; row < kBoardHeight; ++row)
            for (int col = 0; col < kBoardWidth; ++col) {
                const bool inStack = col >= x && col < x + CardWidth && row >= y && row < y + h;
                if (!inStack && window().At(col, row) != board().At(col, row)) ++mismatches;
            }
        EXPECT_EQ(mismatches, 0);
        for (int k = 0; k < n; ++k) {
            if (x >= 0 && y + FanStep * k >= 0 && x + IndexLeft < kBoardWidth &&
                y + FanStep * k + IndexTop < kBoardHeight) {
                EXPECT_TRUE(ShowsFace(window(), x, y + FanStep * k, g.play.DragCards[k])) << k;
            }
        }
    }
};

struct DragTest : ::testing::Test, DragTable {};

// Moves shorter than a card across and down are drawn with one copy of the union of the old and
// the new image; longer ones erase the old image (a card row taller) and draw the new one.
TEST_F(DragTest, MoveDistanceChoosesOneUnionCopyOrEraseAndDraw) {
    constexpr int kX = 250, kY = 110, kN = MaxDragCards, kH = StackHeight(kN);
    constexpr int W = CardWidth, H = CardHeight;
    struct Case {
        int dx, dy;
        std::vector<Rect> rects;
    } cases[] = {
        // The longest union still fits the drag surface.
        {W - 1, H - 1, {{kX, kY, 2 * W - 1, kH + H - 1}}},
        {1 - W, 1 - H, {{kX - W + 1, kY - H + 1, 2 * W - 1, kH + H - 1}}},
        {0, 0, {{kX, kY, W, kH}}},
        {5, -7, {{kX, kY - 7, W + 5, kH + 7}}},
        {W, 0, {{kX, kY, W, kH + FanStep}, {kX + W, kY, W, kH}}},
        {-W, 5, {{kX, kY, W, kH + FanStep}, {kX - W, kY + 5, W, kH}}},
        {0, H, {{kX, kY, W, kH + FanStep}, {kX, kY + H, W, kH}}},
        {3, -H, {{kX, kY, W, kH + FanStep}, {kX + 3, kY - H, W, kH}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "dx " << c.dx << " dy " << c.dy);
        DragTable t;
        t.HoldRun(kN, kX, kY);
        t.g.play.GrabDX = 7;
        t.g.play.GrabDY = 9;
        DragTo(t.g, kX + c.dx + 7, kY + c.dy + 9);
        EXPECT_EQ(t.tk.markedRects, c.rects);
        EXPECT_EQ(t.g.play.DragX, kX + c.dx);
        EXPECT_EQ(t.g.play.DragY, kY + c.dy);
        t.ExpectStackShownAt(kX + c.dx, kY + c.dy);
    }
}

TEST_F(DragTest, AnyPathLeavesOnlyTheStackOverTheBoard) {
    HoldRun(3, 300, 200);
    DragTo(g, 300, 200);
    const std::pair<int, int> path[] = {{310, 205}, {250, 260}, {550, 100}, {549, 3},
                                        {620, -20}, {-30, 400}, {20, 380},  {20, 380}};
    for (auto [x, y] : path) {
        SCOPED_TRACE(::testing::Message() << x << "," << y);
        DragTo(g, x, y);
        ExpectStackShownAt(x, y);
    }
}

TEST_F(DragTest, NoHeldCardsChangesNothing) {
    g.play.DragX = 11;
    g.play.DragY = 22;
    g.play.GrabDX = 3;
    const std::vector<uint32_t> before = window().Pixels;
    DragTo(g, 300, 300);
    EXPECT_EQ(g.play.DragX, 11);
    EXPECT_EQ(g.play.DragY, 22);
    EXPECT_TRUE(tk.markedRects.empty());
    EXPECT_EQ(window().Pixels, before);
}

TEST_F(DragTest, ShortGlideStillTakesThirtyPacedStepsWithoutEvents) {
    ClearPiles();
    SetPile(3, {CardOf(5, 1)});
    Repaint();
    Press(ColumnLeft + 2 * ColumnSpacing, ColumnTop);
    Move(ColumnLeft + 2 * ColumnSpacing + 10, ColumnTop);
    tk.UpdateWindow();
    tk.markedRects.clear();
    // The clock moves only while the glide sleeps: a wait that spun on it would never end.
    tk.tickStep = 0;
    const uint32_t start = tk.tick;
    const int eventsBefore = tk.processEventsCount;
    const int updatesBefore = tk.windowUpdates;
    std::vector<Surface> steps;
    tk.onWindowUpdate = [&] { steps.push_back(tk.Screen()); };
    ReturnDraggedCards(g);
    tk.onWindowUpdate = nullptr;
    // 30 single-rectangle steps, each shown before its wait, then the board is presented.
    ASSERT_EQ(tk.markedRects.size(), 31u);
    EXPECT_EQ(tk.markedRects.back(), (Rect{0, 0, kBoardWidth, kBoardHeight}));
    EXPECT_EQ(tk.windowUpdates - updatesBefore, GlideSteps);
    EXPECT_EQ(tk.sleeps, std::vector<uint32_t>(GlideSteps, GlideStepMs));
    EXPECT_EQ(tk.tick - start, GlideSteps * GlideStepMs);
    EXPECT_EQ(tk.processEventsCount, eventsBefore);
    // Each step shows the card one step further on: its left edge moves back by 10/30 px.
    ASSERT_EQ(steps.size(), static_cast<size_t>(GlideSteps));
    const int x = ColumnLeft + 2 * ColumnSpacing;
    EXPECT_TRUE(ShowsFace(steps[0], x + 10 - 10 / GlideSteps, ColumnTop, CardOf(5, 1)));
    EXPECT_TRUE(ShowsFace(steps.back(), x, ColumnTop, CardOf(5, 1)));
}

// Lift, carry far away and release on no pile: the cards glide back to the place they came
// from, the pile and the picture are exactly as before, and the fan count is restored.
TEST_F(DragTest, GlideEndsOnTheSourcePlaceAndRestoresBoardAndPile) {
    const uint8_t queen = CardOf(12, 2), jack = CardOf(11, 0);
    const uint8_t w1 = CardOf(1, 3), w2 = CardOf(2, 3), w3 = CardOf(3, 3), w4 = CardOf(4, 3);
    struct Case {
        const char* name;
        std::function<void(PlayTable&)> setup;
        int pressX, pressY;
        int targetX, targetY;
        int wasteTaken;  // after the glide
    } cases[] = {
        {"column run",
         [&](PlayTable& t) {
             t.SetColumn(3, {CardOf(13, 0)}, {queen, jack});
             t.Repaint();
         },
         255, 180, 250, 178, 0},
        {"foundation",
         [&](PlayTable& t) {
             t.SetPile(FirstFoundation + 1, {CardOf(1, 1), CardOf(2, 1)});
             t.Repaint();
         },
         410, 40, 400, 30, 0},
        {"waste, draw one",
         [&](PlayTable& t) {
             t.SetPile(WastePile, {w1, w2});
             t.Repaint();
         },
         110, 40, 100, 30, kAnyFanCount},
        {"waste, fresh fan",
         [&](PlayTable& t) {
             t.g.model.DrawCount = 3;
             t.SetPile(WastePile, {w1, w2, w3, w4});
             t.Repaint();
         },
         140, 40, 130, 30, 0},
        {"waste, fan of two",
         [&](PlayTable& t) {
             t.g.model.DrawCount = 3;
             t.SetPile(WastePile, {w1, w2});
             t.Repaint();
         },
         120, 40, 115, 30, 0},
        {"waste, fan after one take",
         [&](PlayTable& t) {
             t.g.model.DrawCount = 3;
             t.SetPile(WastePile, {w1, w2, w3, CardOf(10, 3), CardOf(11, 1), queen});
             t.SetPile(1, {CardOf(13, 0)});
             t.Repaint();
             t.Press(135, 40);  // the queen, onto the king
             t.Move(105, 188);
             t.Release(105, 188);
         },
         120, 40, 115, 30, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayTable t;
        t.ClearPiles();
        c.setup(t);
        t.g.play.UndoAvailable = true;
        const std::vector<uint32_t> board = t.board().Pixels, window = t.window().Pixels;
        std::vector<std::vector<uint8_t>> piles;
        for (int p = 1; p <= PileCount; ++p) piles.push_back(t.CardsOf(p));

        t.Press(c.pressX, c.pressY);
        ASSERT_GT(t.g.play.DragCount, 0);
        t.Move(600, 470);
        t.tk.sounds.clear();
        t.Release(600, 470);

        EXPECT_EQ(t.g.play.DragX, c.targetX);
        EXPECT_EQ(t.g.play.DragY, c.targetY);
        EXPECT_EQ(t.g.play.DragCount, 0);
        EXPECT_FALSE(Dragging(t.g.play));
        if (c.wasteTaken != kAnyFanCount) {
            EXPECT_EQ(t.g.model.WasteTaken, c.wasteTaken);
        }
        EXPECT_TRUE(t.g.play.UndoAvailable);
        EXPECT_TRUE(t.tk.sounds.empty());
        for (int p = 1; p <= PileCount; ++p) EXPECT_EQ(t.CardsOf(p), piles[p - 1]) << p;
        EXPECT_TRUE(t.board().Pixels == board);
        EXPECT_TRUE(t.window().Pixels == window);
    }
}

}  // namespace
}  // namespace vesk::test
