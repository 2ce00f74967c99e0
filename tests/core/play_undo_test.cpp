// Taking the last move back.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/play_fixture.h"

namespace vesk::test {
namespace {

using Cards = std::vector<uint8_t>;

int ColumnX(int column) {
    return ColumnLeft + ColumnSpacing * (column - 1);
}
int CardTopY(int slot) {
    return ColumnTop + FanStep * (slot - 1);
}

struct UndoTest : ::testing::Test, PlayTable {
    UndoTest() {
        ClearPiles();
        tk.tickStep = 50;  // glides do not wait long on the fake clock
    }

    void Record(int count, int from, int to) {
        g.play.UndoMove = {uint8_t(count), uint8_t(from), uint8_t(to)};
        g.play.UndoAvailable = true;
    }

    // Drags the card at (x, y) and the cards above it so that the stack's top-left corner lands
    // on (toX, toY).
    void Drag(int x, int y, int toX, int toY) {
        Press(x, y);
        const int releaseX = toX + g.play.GrabDX, releaseY = toY + g.play.GrabDY;
        Move(releaseX, releaseY);
        Release(releaseX, releaseY);
    }

    // BoardSurface equals a fresh repaint of the piles, and the window shows it.
    void ExpectBoardShowsPiles() {
        const std::vector<uint32_t> shown = board().Pixels;
        EXPECT_EQ(window().Pixels, shown);
        Repaint();
        EXPECT_TRUE(board().Pixels == shown) << "the board differs from a repaint of the piles";
    }
};

// Each recorded kind of move, set up as the move left the piles, taken back.
TEST_F(UndoTest, TakesBackEveryKindOfRecordedMove) {
    struct Case {
        std::string name;
        std::function<void(UndoTest&)> after;  // the piles as the move left them
        int count, from, to;
        std::function<void(UndoTest&)> expect;
    };
    const std::vector<Case> cases = {
        {"run of three, column to column",
         [](UndoTest& t) {
             t.SetColumn(2, {CardOf(5, 0)}, {CardOf(12, 1)});
             t.SetPile(5, {CardOf(10, 0), CardOf(9, 2), CardOf(8, 0), CardOf(7, 2)});
         },
         3, 2, 5,
         [](UndoTest& t) {
             EXPECT_EQ(t.CardsOf(2), (Cards{CardOf(5, 0), CardOf(12, 1), CardOf(9, 2), CardOf(8, 0),
                                            CardOf(7, 2)}));
             EXPECT_EQ(t.CardsOf(5), (Cards{CardOf(10, 0)}));
             EXPECT_EQ(t.g.model.Deck[CardOf(5, 0)].Face, FaceDown);
         }},
        {"run onto a face-down card it uncovered",
         [](UndoTest& t) {
             t.SetColumn(1, {CardOf(4, 3)}, {});
             t.SetPile(6, {CardOf(9, 0), CardOf(8, 2)});
         },
         1, 1, 6,
         [](UndoTest& t) {
             EXPECT_EQ(t.CardsOf(1), (Cards{CardOf(4, 3), CardOf(8, 2)}));
             EXPECT_EQ(t.g.model.Deck[CardOf(4, 3)].Face, FaceDown);
             EXPECT_EQ(t.CardsOf(6), (Cards{CardOf(9, 0)}));
         }},
        {"foundation to column",
         [](UndoTest& t) {
             t.SetPile(FirstFoundation, {CardOf(1, 0)});
             t.SetPile(3, {CardOf(3, 2), CardOf(2, 0)});
         },
         1, FirstFoundation, 3,
         [](UndoTest& t) {
             EXPECT_EQ(t.CardsOf(FirstFoundation), (Cards{CardOf(1, 0), CardOf(2, 0)}));
             EXPECT_EQ(t.CardsOf(3), (Cards{CardOf(3, 2)}));
         }},
        {"waste to foundation",
         [](UndoTest& t) {
             t.SetPile(WastePile, {CardOf(7, 1)});
             t.SetPile(FirstFoundation + 3, {CardOf(1, 3)});
         },
         1, WastePile, FirstFoundation + 3,
         [](UndoTest& t) {
             EXPECT_EQ(t.CardsOf(WastePile), (Cards{CardOf(7, 1), CardOf(1, 3)}));
             EXPECT_TRUE(t.CardsOf(FirstFoundation + 3).empty());
         }},
        {"waste to column",
         [](UndoTest& t) {
             t.SetPile(WastePile, {CardOf(7, 1), CardOf(2, 2)});
             t.SetPile(4, {CardOf(13, 3), CardOf(12, 0)});
         },
         1, WastePile, 4,
         [](UndoTest& t) {
             EXPECT_EQ(t.CardsOf(WastePile), (Cards{CardOf(7, 1), CardOf(2, 2), CardOf(12, 0)}));
             EXPECT_EQ(t.CardsOf(4), (Cards{CardOf(13, 3)}));
         }},
        {"column to foundation",
         [](UndoTest& t) {
             t.SetColumn(7, {CardOf(6, 0), CardOf(7, 0)}, {});
             t.SetPile(FirstFoundation + 1, {CardOf(1, 1), CardOf(2, 1)});
         },
         1, 7, FirstFoundation + 1,
         [](UndoTest& t) {
             EXPECT_EQ(t.CardsOf(7), (Cards{CardOf(6, 0), CardOf(7, 0), CardOf(2, 1)}));
             EXPECT_EQ(t.CardsOf(FirstFoundation + 1), (Cards{CardOf(1, 1)}));
         }},
        {"a run put back on its own column",
         [](UndoTest& t) {
             t.SetPile(3, {CardOf(6, 2), CardOf(5, 0), CardOf(4, 2)});
         },
         2, 3, 3,
         [](UndoTest& t) {
             EXPECT_EQ(t.CardsOf(3), (Cards{CardOf(6, 2), CardOf(5, 0), CardOf(4, 2)}));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearPiles();
        c.after(*this);
        Repaint();
        Record(c.count, c.from, c.to);
        tk.sounds.clear();

        UndoLastMove(g);

        c.expect(*this);
        EXPECT_FALSE(g.play.UndoAvailable);
        EXPECT_EQ(g.play.UndoMove.Count, c.count);  // the record keeps its values
        EXPECT_EQ(g.play.UndoMove.FromPile, c.from);
        EXPECT_EQ(g.play.UndoMove.ToPile, c.to);
        EXPECT_TRUE(tk.sounds.empty());
        EXPECT_TRUE(tk.messageBoxes.empty());
        ExpectBoardShowsPiles();
    }
}

TEST_F(UndoTest, DraggedRunReturnsAndASecondUndoDoesNothing) {
    SetColumn(2, {CardOf(5, 0)}, {CardOf(9, 2), CardOf(8, 0), CardOf(7, 2)});
    SetPile(5, {CardOf(10, 0)});
    Repaint();
    Drag(ColumnX(2) + 5, CardTopY(2) + 5, ColumnX(5), CardTopY(2));
    ASSERT_EQ(pile(5).Count, 4);
    ASSERT_TRUE(g.play.UndoAvailable);

    UndoLastMove(g);
    EXPECT_EQ(CardsOf(2), (Cards{CardOf(5, 0), CardOf(9, 2), CardOf(8, 0), CardOf(7, 2)}));
    EXPECT_EQ(CardsOf(5), (Cards{CardOf(10, 0)}));
    ExpectBoardShowsPiles();

    tk.markedRects.clear();
    UndoLastMove(g);
    EXPECT_EQ(pile(2).Count, 4);
    EXPECT_EQ(pile(5).Count, 1);
    EXPECT_TRUE(tk.markedRects.empty());
}

// One level: after two moves only the second comes back, and the first stays made.
TEST_F(UndoTest, OnlyTheLastOfTwoMovesIsTakenBack) {
    SetColumn(2, {CardOf(5, 0)}, {CardOf(9, 2)});
    SetPile(5, {CardOf(10, 0)});
    SetPile(6, {CardOf(8, 1)});
    Repaint();
    Drag(ColumnX(2) + 5, CardTopY(2) + 5, ColumnX(5), CardTopY(2));  // the nine onto the ten
    Drag(ColumnX(6) + 5, CardTopY(1) + 5, ColumnX(5), CardTopY(3));  // the eight onto the nine
    ASSERT_EQ(CardsOf(5), (Cards{CardOf(10, 0), CardOf(9, 2), CardOf(8, 1)}));

    UndoLastMove(g);
    UndoLastMove(g);
    EXPECT_EQ(CardsOf(6), (Cards{CardOf(8, 1)}));
    EXPECT_EQ(CardsOf(5), (Cards{CardOf(10, 0), CardOf(9, 2)}));
    EXPECT_EQ(CardsOf(2), (Cards{CardOf(5, 0)}));
    EXPECT_FALSE(g.play.UndoAvailable);
}

TEST_F(UndoTest, NothingRecordedOrNothingToUndoAfterAStockPress) {
    SetPile(StockPile, {CardOf(3, 3)});
    SetPile(4, {CardOf(13, 3), CardOf(12, 0)});
    Repaint();
    UndoLastMove(g);  // nothing recorded yet
    EXPECT_EQ(pile(4).Count, 2);
    EXPECT_TRUE(tk.markedRects.empty());

    Record(1, WastePile, 4);
    Click(StockLeft + 5, TopRowY + 5);  // a draw makes the move before it final
    UndoLastMove(g);
    EXPECT_EQ(pile(4).Count, 2);
    EXPECT_EQ(CardsOf(WastePile), (Cards{CardOf(3, 3)}));
}

TEST_F(UndoTest, RefusedWhileCardsOrTheWindowAreHeld) {
    SetPile(4, {CardOf(13, 3), CardOf(12, 0)});
    SetPile(WastePile, {CardOf(2, 2)});
    Repaint();
    Record(1, WastePile, 4);

    Hold({CardOf(8, 1)}, DragKindTableau, 6);
    UndoLastMove(g);
    EXPECT_EQ(pile(4).Count, 2);
    EXPECT_TRUE(g.play.UndoAvailable);

    g.play.DragCount = 0;  // a window drag: nothing held, but the button is still down
    g.play.WindowDrag = true;
    g.play.PressedButton = PressedWindowDrag;
    UndoLastMove(g);
    EXPECT_EQ(pile(4).Count, 2);
    EXPECT_TRUE(g.play.UndoAvailable);

    g.play.WindowDrag = false;
    UndoLastMove(g);
    EXPECT_EQ(CardsOf(WastePile), (Cards{CardOf(2, 2), CardOf(12, 0)}));
}

TEST_F(UndoTest, RecordThatNoLongerFitsThePilesIsIgnored) {
    SetPile(4, {CardOf(12, 0)});
    Repaint();
    Record(3, 2, 4);  // claims more cards than the destination holds
    UndoLastMove(g);
    EXPECT_EQ(CardsOf(4), (Cards{CardOf(12, 0)}));
    EXPECT_EQ(pile(2).Count, 0);
}

// Draw three: two cards of a fan went to columns, the second comes back. The fan is then shown
// whole, and a press on its shown top card lifts it.
TEST_F(UndoTest, CardBackOnTheWastePressesWhereItIsShown) {
    g.model.DrawCount = 3;
    const Cards waste = {CardOf(4, 3),  CardOf(9, 3),  CardOf(10, 3),
                         CardOf(11, 3), CardOf(12, 1), CardOf(13, 1)};
    SetPile(WastePile, {CardOf(4, 3), CardOf(9, 3), CardOf(10, 3), CardOf(11, 3), CardOf(12, 1),
                        CardOf(13, 1)});
    SetPile(3, {CardOf(13, 2)});
    Repaint();
    const int fanTopX = WasteLeft + 2 * WasteFanStep;
    Drag(fanTopX + 10, TopRowY + 10, ColumnX(6), ColumnTop);  // the king to the empty column
    ASSERT_EQ(CardsOf(6), (Cards{CardOf(13, 1)}));
    Drag(WasteLeft + WasteFanStep + 10, TopRowY + 10, ColumnX(3), CardTopY(2));  // the queen
    ASSERT_EQ(CardsOf(3), (Cards{CardOf(13, 2), CardOf(12, 1)}));
    ASSERT_EQ(g.model.WasteTaken, 2);

    UndoLastMove(g);
    ASSERT_EQ(CardsOf(WastePile), Cards(waste.begin(), waste.end() - 1));
    // The fan is shown as before the queen was taken: the jack and the returned queen, in the
    // first two slots, and no card from under the fan moved up.
    EXPECT_EQ(g.model.WasteTaken, 1);
    EXPECT_TRUE(ShowsFace(window(), WasteLeft, TopRowY, CardOf(11, 3)));
    EXPECT_TRUE(ShowsFace(window(), WasteLeft + WasteFanStep, TopRowY, CardOf(12, 1)));

    // Right of the shown top card nothing is lifted from the waste.
    const int rightOfTop = WasteLeft + WasteFanStep + CardWidth + 2;
    Press(rightOfTop, TopRowY + 10);
    EXPECT_EQ(g.play.DragCount, 0);
    Release(rightOfTop, TopRowY + 10);

    Press(WasteLeft + WasteFanStep + 5, TopRowY + 10);
    ASSERT_EQ(g.play.DragCount, 1);
    EXPECT_EQ(g.play.DragCards[0], CardOf(12, 1));
}

}  // namespace
}  // namespace vesk::test
