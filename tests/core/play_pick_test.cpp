// Lifting cards from the tableau and the foundations, and turning a face-down top card over.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "support/play_fixture.h"

namespace vesk::test {
namespace {

constexpr int kColumn = 2;
constexpr int kX = ColumnLeft + ColumnSpacing;  // column 2
constexpr int kY = ColumnTop;

// Column 2: one face-down king, then the face-up queen, jack and ten.
struct PickTable : PlayTable {
    const uint8_t down = CardOf(13, 0);
    const uint8_t queen = CardOf(12, 2), jack = CardOf(11, 0), ten = CardOf(10, 2);

    PickTable() {
        ClearPiles();
        SetColumn(kColumn, {down}, {queen, jack, ten});
        Repaint();
    }
};

struct PickTest : ::testing::Test, PickTable {};

// Where a press inside and around column 2 lands. Each covered card owns a strip of FanStep rows,
// the top card its whole face; the 15 rows below the top card and the columns' gaps drag the
// window.
TEST_F(PickTest, PressHitsTheCardWhoseStripOrFaceIsUnderThePointer) {
    struct Case {
        int dx, dy;
        int lifted;  // cards lifted; 0 for nothing
        bool windowDrag;
        int grabDY;
    } cases[] = {
        {0, 0, 0, false, 0},            // covered face-down card: press used up
        {0, FanStep - 1, 0, false, 0},  // its last strip row
        {0, FanStep, 3, false, 0},      // first row of the queen's strip
        {CardWidth - 1, 2 * FanStep - 1, 3, false,
         FanStep - 1},                   // last row and column of the queen's strip
        {0, 2 * FanStep, 2, false, 0},   // the jack
        {10, 3 * FanStep, 1, false, 0},  // the top card's first row
        {10, 3 * FanStep + CardHeight - 1, 1, false, CardHeight - 1},  // its last row
        {10, 3 * FanStep + CardHeight, 0, true, 0},                    // just below the top card
        {10, FanStep * 4 + CardHeight, 0, true, 0},  // last row of the column's area
        {CardWidth, 50, 0, true, 0},                 // right of the column
        {-1, 50, 0, true, 0},                        // left of it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "dx " << c.dx << " dy " << c.dy);
        PickTable fresh;
        fresh.Press(kX + c.dx, kY + c.dy);
        PlayState& play = fresh.g.play;
        EXPECT_EQ(play.DragCount, c.lifted);
        EXPECT_EQ(play.PressedButton == PressedWindowDrag, c.windowDrag);
        EXPECT_EQ(Dragging(play), c.lifted > 0 || c.windowDrag);
        EXPECT_EQ(fresh.pile(kColumn).Count, 4 - c.lifted);
        if (c.lifted > 0) {
            EXPECT_EQ(play.GrabDX, c.dx);
            EXPECT_EQ(play.GrabDY, c.grabDY);
            EXPECT_EQ(play.DragKind, DragKindTableau);
            EXPECT_EQ(play.DragSource, kColumn);
        }
    }
}

TEST_F(PickTest, LiftTakesTheRunBottomFirstAndDrawsItInPlaceOverTheRepaintedColumn) {
    Press(kX + 5, kY + 20);
    ASSERT_EQ(g.play.DragCount, 3);
    EXPECT_EQ(g.play.DragCards[0], queen);
    EXPECT_EQ(g.play.DragCards[1], jack);
    EXPECT_EQ(g.play.DragCards[2], ten);
    EXPECT_EQ(CardsOf(kColumn), std::vector<uint8_t>{down});
    // The board no longer holds the run; the window shows it at its own place.
    EXPECT_TRUE(ShowsBackground(board(), kX, kY + FanStep + CardHeight - 1));
    EXPECT_TRUE(ShowsBack(board(), kX, kY));
    EXPECT_TRUE(ShowsFace(window(), kX, kY + FanStep, queen));
    EXPECT_TRUE(ShowsFace(window(), kX, kY + 3 * FanStep, ten));
    EXPECT_EQ(g.play.DragX, kX);
    EXPECT_EQ(g.play.DragY, kY + FanStep);
}

TEST_F(PickTest, FaceDownTopCardTurnsOverAndEndsTheUndoableMove) {
    SetColumn(kColumn, {down}, {});
    Repaint();
    g.play.UndoAvailable = true;
    Press(kX + 5, kY + 100);
    EXPECT_EQ(g.model.Deck[down].Face, FaceUp);
    EXPECT_FALSE(g.play.UndoAvailable);
    EXPECT_FALSE(Dragging(g.play));
    EXPECT_EQ(g.play.DragCount, 0);
    EXPECT_EQ(pile(kColumn).Count, 1);
    EXPECT_TRUE(ShowsFace(window(), kX, kY, down));
    EXPECT_TRUE(tk.sounds.empty());
}

TEST_F(PickTest, CoveredFaceDownCardIgnoresPressAndTheFollowingMove) {
    const std::vector<uint32_t> before = window().Pixels;
    g.play.UndoAvailable = true;
    Press(kX + 5, kY + 5);
    Move(kX + 200, kY + 200);
    Release(kX + 200, kY + 200);
    EXPECT_EQ(window().Pixels, before);
    EXPECT_EQ(g.model.Deck[down].Face, FaceDown);
    EXPECT_TRUE(g.play.UndoAvailable);
    EXPECT_EQ(tk.windowLeft, 0);
    EXPECT_EQ(pile(kColumn).Count, 4);
}

TEST_F(PickTest, FoundationLiftsItsTopCardDownToTheBottomRow) {
    constexpr int kFoundation = FirstFoundation;  // foundation 1, suit 0
    SetPile(kFoundation, {CardOf(1, 0), CardOf(2, 0)});
    Repaint();
    const Pile& f = pile(kFoundation);
    Press(f.X + 10, f.Y + CardHeight);
    EXPECT_EQ(g.play.DragCount, 1);
    EXPECT_EQ(g.play.DragCards[0], CardOf(2, 0));
    EXPECT_EQ(g.play.GrabDX, 10);
    EXPECT_EQ(g.play.GrabDY, CardHeight);
    EXPECT_EQ(g.play.DragKind, DragKindFoundation);
    EXPECT_EQ(g.play.DragSource, kFoundation);
    EXPECT_TRUE(ShowsFace(board(), f.X, f.Y, CardOf(1, 0)));
}

TEST_F(PickTest, LiftingTheOnlyFoundationCardShowsItsPlaceholder) {
    constexpr int kFoundation = FirstFoundation + 2;  // foundation 3
    SetPile(kFoundation, {CardOf(1, 2)});
    Repaint();
    const Pile& f = pile(kFoundation);
    Press(f.X, f.Y);
    EXPECT_EQ(g.play.DragCount, 1);
    EXPECT_EQ(board().At(f.X, f.Y), GoalColour(3));
}

TEST_F(PickTest, EmptyFoundationOrRowBelowItStartsAWindowDrag) {
    const int x1 = FoundationLeft, x2 = FoundationLeft + ColumnSpacing;
    for (auto [x, y] : {std::pair{x1 + 5, TopRowY + CardHeight + 1}, std::pair{x2 + 5, TopRowY}}) {
        PickTable fresh;
        fresh.SetPile(FirstFoundation, {CardOf(1, 0)});
        fresh.Press(x, y);
        EXPECT_EQ(fresh.g.play.DragCount, 0);
        EXPECT_EQ(fresh.g.play.PressedButton, PressedWindowDrag);
    }
}

}  // namespace
}  // namespace vesk::test
