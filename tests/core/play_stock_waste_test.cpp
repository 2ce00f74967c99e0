// Presses on the stock (draw one, draw three, turn the waste over) and on the waste's fan.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "support/play_fixture.h"

namespace vesk::test {
namespace {

constexpr int kStockX = StockLeft + 5, kStockY = TopRowY + 5;

struct StockWasteTest : ::testing::Test, PlayTable {
    bool WindowMatchesBoard(int x, int y, int w, int h) {
        for (int row = y; row < y + h; ++row)
            for (int col = x; col < x + w; ++col)
                if (window().At(col, row) != board().At(col, row)) return false;
        return true;
    }
};

TEST_F(StockWasteTest, DrawThreeEmptiesTwentyFourCardsInEightPressesThirdCardOnTop) {
    g.model.DrawCount = 3;
    ASSERT_EQ(pile(StockPile).Count, 24);
    const std::vector<uint8_t> stock = CardsOf(StockPile);
    for (int press = 1; press <= 8; ++press) {
        g.model.WasteTaken = 2;
        g.play.UndoAvailable = true;
        tk.markedRects.clear();
        Press(kStockX, kStockY);
        EXPECT_EQ(pile(StockPile).Count, 24 - 3 * press);
        EXPECT_EQ(pile(WastePile).Count, 3 * press);
        EXPECT_EQ(pile(WastePile).Top(), stock[24 - 3 * press]);
        EXPECT_EQ(g.model.WasteTaken, 0);
        EXPECT_FALSE(g.play.UndoAvailable);
        EXPECT_FALSE(Dragging(g.play));
        ASSERT_EQ(tk.markedRects.size(), 1u);
        EXPECT_EQ(tk.markedRects[0], (std::array<int, 4>{StockLeft, TopRowY, 169, CardHeight}));
        EXPECT_TRUE(WindowMatchesBoard(StockLeft, TopRowY, 169, CardHeight));
        Release(kStockX, kStockY);
    }
    EXPECT_EQ(CardsOf(WastePile), std::vector<uint8_t>(stock.rbegin(), stock.rend()));
}

TEST_F(StockWasteTest, DrawThreeWithTwoLeftMovesThemInStockOrder) {
    g.model.DrawCount = 3;
    SetPile(StockPile, {7, 8});
    SetPile(WastePile, {9});
    g.model.WasteTaken = 1;
    Press(kStockX, kStockY);
    EXPECT_EQ(CardsOf(WastePile), (std::vector<uint8_t>{9, 7, 8}));
    EXPECT_EQ(pile(StockPile).Count, 0);
    EXPECT_EQ(g.model.WasteTaken, 0);
    EXPECT_EQ(WasteTopSlot(g), 2);
}

TEST_F(StockWasteTest, DrawOneTurnsTheWasteOverAndDrawsInTheSameOrderAgain) {
    SetPile(StockPile, {1, 2, 3});
    SetPile(WastePile, {});
    for (int i = 0; i < 3; ++i) Click(kStockX, kStockY);
    EXPECT_EQ(CardsOf(WastePile), (std::vector<uint8_t>{3, 2, 1}));
    tk.markedRects.clear();
    Click(kStockX, kStockY);  // turn over
    EXPECT_EQ(CardsOf(StockPile), (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_EQ(pile(WastePile).Count, 0);
    ASSERT_FALSE(tk.markedRects.empty());
    EXPECT_EQ(tk.markedRects[0], (std::array<int, 4>{StockLeft, TopRowY, 139, CardHeight}));
    EXPECT_TRUE(ShowsBack(window(), StockLeft, TopRowY));
    Click(kStockX, kStockY);
    EXPECT_EQ(CardsOf(WastePile), std::vector<uint8_t>{3});
    EXPECT_TRUE(ShowsFace(window(), WasteLeft, TopRowY, 3));
}

TEST_F(StockWasteTest, PressOnEmptyStockAndWasteOnlyEndsTheUndoableMove) {
    SetPile(StockPile, {});
    SetPile(WastePile, {});
    Repaint();
    const std::vector<uint32_t> before = window().Pixels;
    g.play.UndoAvailable = true;
    Press(kStockX, kStockY);
    EXPECT_FALSE(g.play.UndoAvailable);
    EXPECT_FALSE(Dragging(g.play));
    EXPECT_TRUE(tk.markedRects.empty());
    EXPECT_EQ(window().Pixels, before);
}

// A press on an empty waste is used up; in draw-three mode its area starts 15 pixels left of
// the waste, where the stock, tested first, keeps the overlap.
TEST_F(StockWasteTest, EmptyWastePressAreaNeitherLiftsNorDragsTheWindow) {
    struct Case {
        uint8_t draw;
        int x;
        bool drawsFromStock;
    } cases[] = {
        {3, WasteLeft - 15, true},  // the overlap belongs to the stock
        {3, StockLeft + CardWidth, false}, {3, WasteLeft - 15 + 63, false}, {1, WasteLeft, false},
        {1, WasteLeft + 63, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "draw " << int(c.draw) << " x " << c.x);
        PlayTable t;
        t.g.model.DrawCount = c.draw;
        t.SetPile(StockPile, {1});
        t.SetPile(WastePile, {});
        t.Press(c.x, kStockY);
        EXPECT_FALSE(Dragging(t.g.play));
        EXPECT_EQ(t.pile(StockPile).Count, c.drawsFromStock ? 0 : 1);
    }
}

TEST_F(StockWasteTest, DrawOneLiftsTheWasteTopWithItsGrabOffset) {
    SetPile(WastePile, {4, 5});
    Repaint();
    Press(WasteLeft + 20, TopRowY + 30);
    EXPECT_EQ(g.play.DragCount, 1);
    EXPECT_EQ(g.play.DragCards[0], 5);
    EXPECT_EQ(g.play.DragKind, DragKindWaste);
    EXPECT_EQ(g.play.DragSource, WastePile);
    EXPECT_EQ(g.play.GrabDX, 20);
    EXPECT_EQ(g.play.GrabDY, 30);
    EXPECT_EQ(g.model.WasteTaken, 0);
    EXPECT_TRUE(ShowsFace(board(), WasteLeft, TopRowY, 4));
    EXPECT_TRUE(ShowsFace(window(), WasteLeft, TopRowY, 5));
}

// Takes the three cards of a fresh fan one by one onto column 1. The press area follows the
// fan 15 pixels left per take, and after the third drop returns to slot 2 over the next cards.
TEST_F(StockWasteTest, FanPressAreaFollowsTakesAndResetsAfterTheThirdDrop) {
    g.model.DrawCount = 3;
    ClearPiles();
    const uint8_t a = CardOf(1, 0), b = CardOf(2, 0), c = CardOf(3, 0);
    const uint8_t ten = CardOf(10, 3), jack = CardOf(11, 1), queen = CardOf(12, 2);
    SetPile(WastePile, {a, b, c, ten, jack, queen});
    SetPile(1, {CardOf(13, 0)});
    Repaint();

    struct Take {
        int slot;
        uint8_t card;
    } takes[] = {{2, queen}, {1, jack}, {0, ten}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const int left = WasteLeft + 15 * takes[i].slot;
        EXPECT_EQ(WasteTopSlot(g), takes[i].slot);
        // Just right of the press area: no card, the window drags.
        Press(left + CardWidth, kStockY);
        EXPECT_EQ(g.play.DragCount, 0);
        Release(left + CardWidth, kStockY);
        // Its last column lifts the top card.
        Press(left + CardWidth - 1, kStockY);
        ASSERT_EQ(g.play.DragCount, 1);
        EXPECT_EQ(g.play.DragCards[0], takes[i].card);
        EXPECT_EQ(g.model.WasteTaken, i + 1);
        // Onto column 1, whose next card place is FanStep pixels lower each time.
        const int x = ColumnLeft + g.play.GrabDX, y = ColumnTop + FanStep * (i + 1) + g.play.GrabDY;
        Move(x, y);
        Release(x, y);
        EXPECT_EQ(pile(1).Top(), takes[i].card);
    }
    EXPECT_EQ(g.model.WasteTaken, 0);
    EXPECT_EQ(WasteTopSlot(g), 2);
    EXPECT_TRUE(ShowsFace(window(), WasteLeft, TopRowY, a));
    EXPECT_TRUE(ShowsFace(window(), WasteLeft + 30, TopRowY, c));
    Press(WasteLeft + 30, kStockY);
    EXPECT_EQ(g.play.DragCards[0], c);
}

}  // namespace
}  // namespace vesk::test
