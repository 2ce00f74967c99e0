// Double-click and right-click moves of a single card to its foundation.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "support/play_fixture.h"

namespace vesk::test {
namespace {

// Drives single-card moves to a foundation through simulated mouse events on a fake toolkit, or by
// calling AutoMoveToFoundation at a point, and then compares piles, undo record, sounds and
// painted pixels. The fixture starts each test with cleared piles; a test fills the piles it needs
// and, where pictures matter, calls Repaint before the input so that board and window match the
// model. In the pile lists the last card is the top one. One table-driven test covers points where
// nothing may move; the others follow moves that succeed, or draws from the stock.
constexpr int kSuit0Foundation = FirstFoundation;
constexpr int kWasteY = TopRowY + 10;

// Columns count from 1, so column 1 sits at ColumnLeft and column 3 two spacings to its right.
int ColumnX(int column) {
    return ColumnLeft + ColumnSpacing * (column - 1);
}
// Slots count from 1 at the bottom card, and face-down and face-up cards are taken to be fanned by
// the same step: slot 3 lies at ColumnTop + 2 * FanStep.
int CardTopY(int slot) {
    return ColumnTop + FanStep * (slot - 1);
}

struct AutoMoveTest : ::testing::Test, PlayTable {
    AutoMoveTest() {
        ClearPiles();
        tk.tickStep = 50;  // glides and the celebration do not wait long on the fake clock
    }

    void RightClick(int x, int y) {
        MouseDown(g, ButtonRight, float(x), float(y));
        MouseUp(g, ButtonRight, float(x), float(y));
    }
    // The toolkit reports a double-click as press, release, double-click, release.
    void DoubleClick(int x, int y) {
        // DblClick is passed no point, so the press and release have to come first and at the same
        // place. That first pair is also a complete click of its own.
        Press(x, y);
        Release(x, y);
        DblClick(g);
        Release(x, y);
    }

    // Entry p - 1 holds the cards of pile p. The lists are copies, so a snapshot taken before a
    // call can be compared with the piles after it.
    std::vector<std::vector<uint8_t>> AllPiles() {
        std::vector<std::vector<uint8_t>> piles;
        for (int p = 1; p <= PileCount; ++p) piles.push_back(CardsOf(p));
        return piles;
    }
};

TEST_F(AutoMoveTest, DoubleClickSendsTopCardUpAndRepaintsFoundationAndColumnStrip) {
    SetColumn(3, {CardOf(9, 2)}, {CardOf(1, 0)});
    SetPile(kSuit0Foundation + 1, {CardOf(1, 1)});
    Repaint();

    DoubleClick(ColumnX(3) + 10, CardTopY(2) + 30);

    EXPECT_EQ(CardsOf(kSuit0Foundation), (std::vector<uint8_t>{CardOf(1, 0)}));
    EXPECT_EQ(CardsOf(3), (std::vector<uint8_t>{CardOf(9, 2)}));
    EXPECT_EQ(g.model.Deck[CardOf(9, 2)].Face, FaceDown);  // the uncovered card stays down
    EXPECT_EQ(g.model.Deck[CardOf(1, 0)].Face, FaceUp);
    EXPECT_TRUE(g.play.UndoAvailable);
    EXPECT_EQ(g.play.UndoMove.Count, 1);
    EXPECT_EQ(g.play.UndoMove.FromPile, 3);
    EXPECT_EQ(g.play.UndoMove.ToPile, kSuit0Foundation);
    // The last sound is the one compared, so a sound from the earlier part of the double-click
    // would not fail the test.
    ASSERT_FALSE(tk.sounds.empty());
    EXPECT_EQ(tk.sounds.back().Clip, g.sound.GoalSound);
    EXPECT_EQ(tk.sounds.back().Mode, SoundMode::Async);

    // The foundation shows the ace and the column's strip shows the back with the board under.
    for (Surface* s : {&board(), &window()}) {
        EXPECT_TRUE(ShowsFace(*s, FoundationLeft, TopRowY, CardOf(1, 0)));
        EXPECT_TRUE(ShowsBack(*s, ColumnX(3), CardTopY(1)));
        EXPECT_TRUE(ShowsBackground(*s, ColumnX(3), CardTopY(1) + CardHeight + 5));
    }
    // Left, top, width and height: the strip runs from the column's top to the board's lower edge.
    // It has to be among the marked rectangles; others may be there too.
    const std::array<int, 4> strip{ColumnX(3), ColumnTop, CardWidth, kBoardHeight - ColumnTop};
    EXPECT_NE(std::find(tk.markedRects.begin(), tk.markedRects.end(), strip), tk.markedRects.end());
}

TEST_F(AutoMoveTest, RightClickMovesOneRankUpAndSkipsTheOptionsMenu) {
    SetPile(kSuit0Foundation + 2, {CardOf(1, 2), CardOf(2, 2)});
    SetPile(6, {CardOf(3, 2)});
    Repaint();
    g.play.AnimationDone = false;  // the Options handler would set it

    RightClick(ColumnX(6) + 63, ColumnTop + 103);  // last pixel column and row of the card

    EXPECT_EQ(CardsOf(kSuit0Foundation + 2),
              (std::vector<uint8_t>{CardOf(1, 2), CardOf(2, 2), CardOf(3, 2)}));
    EXPECT_TRUE(CardsOf(6).empty());
    EXPECT_FALSE(g.play.AnimationDone);
}

// Points that move nothing. Each case runs twice: on the board as set up (nothing moves, the
// result is false), and with every foundation claiming to be complete, where the cases that
// reach the win check show its question.
TEST_F(AutoMoveTest, PointsThatMoveNothing) {
    const int wasteFanRight = WasteLeft + CardWidth + 1;  // the fan's third card, past the zone
    struct Case {
        std::string name;
        std::function<void(AutoMoveTest&)> setup;
        int x, y;
        // Tells what the second pass expects: true means exactly one message box, false means
        // none.
        bool runsWinCheck;
    };
    // The two empty-column rows sit on either side of a boundary: at ColumnTop + 89 the call ends
    // before the win check, at ColumnTop + 90 it reaches it. The other points are mostly just
    // inside or just outside a card's edge.
    const std::vector<Case> cases = {
        {"covered face-up ace",
         [](AutoMoveTest& t) {
             t.SetPile(2, {CardOf(1, 0), CardOf(13, 2)});
         },
         ColumnX(2) + 5, CardTopY(1) + 13, true},
        {"face-down top card", [](AutoMoveTest& t) { t.SetColumn(2, {CardOf(1, 0)}, {}); },
         ColumnX(2) + 5, CardTopY(1) + 5, false},
        {"empty column, upper rows", [](AutoMoveTest&) {}, ColumnX(4) + 5, ColumnTop + 89, false},
        {"empty column, lower rows", [](AutoMoveTest&) {}, ColumnX(4) + 5, ColumnTop + 90, true},
        {"rows below the top card",
         [](AutoMoveTest& t) {
             t.SetPile(2, {CardOf(13, 2), CardOf(1, 0)});
         },
         ColumnX(2) + 5, CardTopY(2) + CardHeight, true},
        {"column's right edge", [](AutoMoveTest& t) { t.SetPile(2, {CardOf(1, 0)}); },
         ColumnX(2) + CardWidth, CardTopY(1) + 5, true},
        {"card that does not fit", [](AutoMoveTest& t) { t.SetPile(2, {CardOf(2, 0)}); },
         ColumnX(2) + 5, CardTopY(1) + 5, true},
        {"empty waste", [](AutoMoveTest&) {}, WasteLeft + 5, kWasteY, true},
        {"foundation", [](AutoMoveTest& t) { t.SetPile(kSuit0Foundation, {CardOf(1, 0)}); },
         FoundationLeft + 5, kWasteY, true},
        {"waste fan beyond the zone",
         [](AutoMoveTest& t) {
             // The fan's top card, the ace, is drawn at this point, but the waste zone ends with
             // column WasteLeft + CardWidth, and the point is one pixel further right.
             t.g.model.DrawCount = 3;
             t.SetPile(WastePile, {CardOf(5, 1), CardOf(6, 1), CardOf(1, 0)});
         },
         wasteFanRight, kWasteY, true},
        {"while dragging",
         [](AutoMoveTest& t) {
             t.SetPile(2, {CardOf(1, 0)});
             // The ace would fit and the point lies on it, so the drag flag alone has to stop both
             // the move and the win check.
             t.g.play.WindowDrag = true;
         },
         ColumnX(2) + 5, CardTopY(1) + 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (bool claimComplete : {false, true}) {
            // Piles, play state and draw count are reset before setup, because some cases change
            // DrawCount or WindowDrag and would otherwise affect the passes after them.
            ClearPiles();
            g.play = PlayState{};
            g.model.DrawCount = 1;
            c.setup(*this);
            if (claimComplete) {
                // This raises the counts and leaves the cards alone. It has to follow setup, so
                // that the count of 1 from the foundation case is overwritten as well.
                for (int f = FirstFoundation; f <= LastFoundation; ++f) pile(f).Count = RankCount;
            }
            Repaint();
            const auto before = AllPiles();
            tk.sounds.clear();
            tk.messageBoxes.clear();
            g.play.AnimationDone = true;

            // The result is false in both passes: asking the win question does not count as a
            // move.
            EXPECT_FALSE(AutoMoveToFoundation(g, c.x, c.y));
            if (claimComplete) {
                EXPECT_EQ(tk.messageBoxes.size(), c.runsWinCheck ? 1u : 0u);
            } else {
                EXPECT_EQ(AllPiles(), before);
                EXPECT_FALSE(g.play.UndoAvailable);
                EXPECT_TRUE(tk.sounds.empty());
            }
        }
    }
}

TEST_F(AutoMoveTest, DoubleClickOnTheDrawThreeFanSendsItsTopCardUp) {
    g.model.DrawCount = 3;
    // The last three cards form the fan: rank 9 in slot 0, rank 5 in slot 1 and the ace in slot 2.
    SetPile(WastePile, {CardOf(7, 3), CardOf(8, 3), CardOf(9, 3), CardOf(5, 1), CardOf(1, 0)});
    Repaint();
    const int topCardLeft = WasteLeft + 2 * WasteFanStep;  // 64 px of it lie past the zone's start

    DoubleClick(topCardLeft + 40, kWasteY);

    EXPECT_EQ(CardsOf(kSuit0Foundation), (std::vector<uint8_t>{CardOf(1, 0)}));
    EXPECT_EQ(pile(WastePile).Count, 4);
    // One of the fan's three cards is gone, so two stay visible in slots 0 and 1. If the count
    // stayed at 0, the fan would be filled up with an older card and the rest would shift.
    EXPECT_EQ(g.model.WasteTaken, 1);
    EXPECT_EQ(g.play.UndoMove.FromPile, WastePile);
    // The cards left in the fan stay where they were and the press test finds the top one there.
    EXPECT_TRUE(ShowsFace(window(), WasteLeft, TopRowY, CardOf(9, 3)));
    EXPECT_TRUE(ShowsFace(window(), WasteLeft + WasteFanStep, TopRowY, CardOf(5, 1)));
    EXPECT_EQ(WasteTopSlot(g), 1);
}

TEST_F(AutoMoveTest, RightClickOnTheFanPaintsItAsThePressTestSeesIt) {
    // No lift from the waste came before, so nothing marks a waste card as held.
    g.model.DrawCount = 3;
    g.play.DragKind = DragKindTableau;
    SetPile(WastePile, {CardOf(7, 3), CardOf(8, 3), CardOf(9, 3), CardOf(5, 1), CardOf(1, 0)});
    Repaint();

    RightClick(WasteLeft + 40, kWasteY);

    ASSERT_EQ(pile(WastePile).Count, 4);
    // The slot is asked for after the move, so the painted place is checked against the one a
    // press would use. If the two differed, a player would see the card in one spot and have to
    // click another.
    const int slot = WasteTopSlot(g);
    EXPECT_TRUE(ShowsFace(board(), WasteLeft + WasteFanStep * slot, TopRowY, CardOf(5, 1)));
    EXPECT_EQ(g.play.DragKind, DragKindTableau);
    EXPECT_EQ(g.play.DragCount, 0);
}

TEST_F(AutoMoveTest, WasteTakenWrapsAfterTheThirdCardOfAFan) {
    SetPile(WastePile, {CardOf(1, 0)});
    g.model.WasteTaken = 2;
    // The point is one column and one row past the card's last pixels, so it also shows that the
    // zone includes its right and lower edges. The third card taken completes a fan, and the count
    // goes from 2 to 0 instead of 3.
    EXPECT_TRUE(AutoMoveToFoundation(g, WasteLeft + CardWidth, TopRowY + CardHeight));
    EXPECT_EQ(g.model.WasteTaken, 0);
}

TEST_F(AutoMoveTest, StockDrawsOnceOnRightClickAndTwiceOnDoubleClick) {
    // The top card is the last one, rank 13. The right-click draws it, the double-click draws
    // ranks 2 and 3, and rank 4 stays in the stock.
    SetPile(StockPile, {CardOf(4, 3), CardOf(3, 3), CardOf(2, 3), CardOf(13, 3)});
    Repaint();

    RightClick(StockLeft + CardWidth, TopRowY + 5);  // the stock's zone includes its right edge
    EXPECT_EQ(CardsOf(WastePile), (std::vector<uint8_t>{CardOf(13, 3)}));

    DoubleClick(StockLeft + 5, TopRowY + 5);
    EXPECT_EQ(CardsOf(WastePile),
              (std::vector<uint8_t>{CardOf(13, 3), CardOf(2, 3), CardOf(3, 3)}));
    EXPECT_FALSE(g.play.UndoAvailable);
}

TEST_F(AutoMoveTest, UndoTakesTheAutoMovedCardBack) {
    SetColumn(5, {CardOf(4, 1)}, {CardOf(6, 2), CardOf(2, 1)});
    SetPile(FirstFoundation + 1, {CardOf(1, 1)});
    SetPile(WastePile, {CardOf(9, 0), CardOf(2, 0)});
    SetPile(kSuit0Foundation, {CardOf(1, 0)});
    Repaint();

    RightClick(ColumnX(5) + 5, CardTopY(3) + 5);
    // Without this stop a move that failed would go unnoticed, because the piles would already
    // look as they should after the undo.
    ASSERT_EQ(pile(FirstFoundation + 1).Count, 2);
    UndoLastMove(g);
    EXPECT_EQ(CardsOf(5), (std::vector<uint8_t>{CardOf(4, 1), CardOf(6, 2), CardOf(2, 1)}));
    EXPECT_EQ(CardsOf(FirstFoundation + 1), (std::vector<uint8_t>{CardOf(1, 1)}));

    RightClick(WasteLeft + 5, kWasteY);
    ASSERT_EQ(pile(kSuit0Foundation).Count, 2);
    UndoLastMove(g);
    EXPECT_EQ(CardsOf(WastePile), (std::vector<uint8_t>{CardOf(9, 0), CardOf(2, 0)}));
    EXPECT_EQ(CardsOf(kSuit0Foundation), (std::vector<uint8_t>{CardOf(1, 0)}));
}

}  // namespace
}  // namespace vesk::test
