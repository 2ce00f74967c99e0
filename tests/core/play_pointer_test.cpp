// The pointer events: dispatch order, pause and animation gating, window drags, button sets,
// right and double clicks.
#include <gtest/gtest.h>

#include <vector>

#include "support/play_fixture.h"

namespace vesk::test {
namespace {

constexpr int kStockX = StockLeft + 5, kStockY = TopRowY + 5;
constexpr int kEmptyX = 400, kEmptyY = 470;  // below every column: bare board

struct PointerTable : PlayTable {
    PointerTable() {
        ClearPiles();
        SetPile(StockPile, {1, 2, 3, 4});
        SetColumn(1, {CardOf(13, 1)}, {CardOf(9, 2)});
        Repaint();
    }
    // A point on column 1's face-up top card.
    static constexpr int kCardX = ColumnLeft + 5, kCardY = ColumnTop + FanStep + 5;
};

struct PointerTest : ::testing::Test, PointerTable {};

TEST_F(PointerTest, WhilePausedPressMoveAndReleaseDoNothing) {
    g.shell.Paused = true;
    const std::vector<uint32_t> before = window().Pixels;
    g.play.RightDownX = -1;
    MouseDown(g, ButtonRight, kCardX, kCardY);
    Press(kCardX, kCardY);
    Move(kCardX + 50, kCardY + 50);
    Release(kCardX + 50, kCardY + 50);
    Press(kStockX, kStockY);
    EXPECT_EQ(g.play.PressedButton, 0);
    EXPECT_EQ(g.play.RightDownX, -1);
    EXPECT_FALSE(Dragging(g.play));
    EXPECT_EQ(pile(1).Count, 2);
    EXPECT_EQ(pile(StockPile).Count, 4);
    EXPECT_EQ(window().Pixels, before);
}

TEST_F(PointerTest, PressDuringAnAnimationOnlyEndsIt) {
    g.play.AnimationDone = false;
    Press(kCardX, kCardY);
    EXPECT_TRUE(g.play.AnimationDone);
    EXPECT_FALSE(Dragging(g.play));
    EXPECT_EQ(pile(1).Count, 2);
    Press(kCardX, kCardY);
    EXPECT_EQ(g.play.DragCount, 1);
}

TEST_F(PointerTest, PressPointIsRoundedToTheNearestPixel) {
    const struct {
        float x, y;
        bool lifts;
    } cases[] = {
        {ColumnLeft - 0.5f, ColumnTop + 20.f, true},  // rounds to the column's first pixel
        {ColumnLeft - 0.51f, ColumnTop + 20.f, false},
        {ColumnLeft + 63.49f, ColumnTop + 20.f, true},
        {ColumnLeft + 63.5f, ColumnTop + 20.f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.x);
        PointerTable t;
        MouseDown(t.g, ButtonLeft, c.x, c.y);
        EXPECT_EQ(t.g.play.DragCount, c.lifts ? 1 : 0);
        if (c.lifts) {
            EXPECT_EQ(t.g.play.GrabDX, c.x < ColumnLeft ? 0 : 63);
        }
    }
}

TEST_F(PointerTest, PressOnBareBoardDragsTheWindowAndReleaseLeavesTheBoard) {
    tk.windowLeft = 100;
    tk.windowTop = 50;
    const std::vector<uint32_t> board0 = board().Pixels, window0 = window().Pixels;
    Press(kEmptyX, kEmptyY);
    EXPECT_TRUE(Dragging(g.play));
    EXPECT_EQ(g.play.PressedButton, PressedWindowDrag);
    MouseMove(g, ButtonLeft, kEmptyX + 10.4f, kEmptyY - 5.f);
    EXPECT_EQ(tk.windowLeft, 110);
    EXPECT_EQ(tk.windowTop, 45);
    // A second left press during the drag is ignored.
    Press(kCardX, kCardY);
    EXPECT_EQ(g.play.DragCount, 0);
    const uint32_t t0 = tk.tick;
    Release(kEmptyX, kEmptyY);
    EXPECT_FALSE(Dragging(g.play));
    EXPECT_EQ(tk.windowLeft, 110);
    EXPECT_GE(tk.tick - t0, GlideSteps * GlideStepMs);  // the empty glide still paces
    EXPECT_TRUE(board().Pixels == board0);
    EXPECT_TRUE(window().Pixels == window0);
}

// After a card was taken from a draw-three fan, a window drag's release must not repaint the
// fan differently from where the press test looks for its top card.
TEST_F(PointerTest, WindowDragAfterAFanTakeLeavesTheFanAsShown) {
    g.model.DrawCount = 3;
    SetPile(WastePile, {CardOf(1, 1), CardOf(2, 1), CardOf(10, 1), CardOf(8, 1)});
    Repaint();
    Press(WasteLeft + 30 + 5, kStockY);  // the top card: a black eight onto the red nine
    Move(ColumnLeft + 5, ColumnTop + 2 * FanStep + 5);
    Release(ColumnLeft + 5, ColumnTop + 2 * FanStep + 5);
    ASSERT_EQ(pile(1).Top(), CardOf(8, 1));
    ASSERT_EQ(WasteTopSlot(g), 1);
    const std::vector<uint32_t> board0 = board().Pixels;
    EXPECT_TRUE(ShowsFace(board(), WasteLeft + 15, TopRowY, CardOf(10, 1)));
    Press(kEmptyX, kEmptyY);
    Release(kEmptyX, kEmptyY);
    EXPECT_TRUE(board().Pixels == board0);
}

TEST_F(PointerTest, OnlyLeftOrLeftAndRightHeldMoveTheCards) {
    const struct {
        int buttons;
        bool moves;
    } cases[] = {{1, true}, {3, true}, {2, false}, {4, false}, {5, false}, {6, false}, {7, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.buttons);
        PointerTable t;
        t.Press(kCardX, kCardY);
        const int x0 = t.g.play.DragX;
        MouseMove(t.g, c.buttons, kCardX + 20, kCardY);
        EXPECT_EQ(t.g.play.DragX, c.moves ? x0 + 20 : x0);
    }
}

TEST_F(PointerTest, RightPressDuringADragTurnsLeftMovesIntoWindowMoves) {
    g.play.RightDownX = -1;
    g.play.RightDownY = -1;
    Press(kCardX, kCardY);
    ASSERT_EQ(g.play.DragCount, 1);
    MouseDown(g, ButtonRight, 500, 300);
    EXPECT_EQ(g.play.RightDownX, -1);
    EXPECT_EQ(g.play.PressedButton, ButtonRight);
    const int dragX = g.play.DragX;
    MouseMove(g, ButtonLeft | ButtonRight, kCardX + 30, kCardY);
    EXPECT_EQ(g.play.DragX, dragX);
    EXPECT_EQ(tk.windowLeft, kCardX + 30 - g.play.GrabDX);
    // The left release drops nothing: the card glides home.
    Release(kCardX + 30, kCardY);
    EXPECT_FALSE(Dragging(g.play));
    EXPECT_EQ(pile(1).Top(), CardOf(9, 2));
    // The right release auto-moves nothing at the old point and acts as opening Options.
    g.play.AnimationDone = false;
    MouseUp(g, ButtonRight, 500, 300);
    EXPECT_TRUE(g.play.AnimationDone);
}

TEST_F(PointerTest, DoubleClickOnTheStockDrawsTwiceAndRightClickOnce) {
    Press(kStockX, kStockY);
    Release(kStockX, kStockY);
    DblClick(g);
    Release(kStockX, kStockY);
    EXPECT_EQ(pile(WastePile).Count, 2);
    MouseDown(g, ButtonRight, kStockX, kStockY);
    MouseUp(g, ButtonRight, kStockX, kStockY);
    EXPECT_EQ(pile(WastePile).Count, 3);
}

TEST_F(PointerTest, DoubleClickAfterAWindowDragDoesNothing) {
    SetPile(1, {CardOf(1, 0)});  // an ace that could go up
    Repaint();
    Press(kEmptyX, kEmptyY);
    Release(kEmptyX, kEmptyY);
    g.play.DoubleClickX = ColumnLeft;  // even with the double-click's point on the ace
    g.play.DoubleClickY = ColumnTop;
    DblClick(g);
    EXPECT_EQ(pile(1).Count, 1);
}

// The first click leaves the double-click's point at the card's own left edge, so a double-click on
// the right part of the fan's top card still finds the waste.
TEST_F(PointerTest, DoubleClickOnTheFanTopCardSendsItUp) {
    g.model.DrawCount = 3;
    SetPile(WastePile, {CardOf(5, 1), CardOf(6, 1), CardOf(1, 0)});
    Repaint();
    const int x = WasteLeft + 30 + 60;
    Press(x, kStockY);
    Release(x, kStockY);
    EXPECT_EQ(g.play.DoubleClickX, WasteLeft + 2 * WasteFanStep);
    DblClick(g);
    Release(x, kStockY);
    EXPECT_EQ(pile(FirstFoundation).Top(), CardOf(1, 0));
    EXPECT_EQ(pile(WastePile).Count, 2);
}

}  // namespace
}  // namespace vesk::test
