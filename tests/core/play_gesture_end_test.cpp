// A deal, the debug win and the pause end any gesture in progress: nothing stays held, and the
// moves and releases left over from that gesture do nothing.
#include <gtest/gtest.h>

#include <vector>

#include "play/new_game.h"
#include "shell/keyboard.h"
#include "shell/menus.h"
#include "support/pile_invariants.h"
#include "support/play_fixture.h"

namespace vesk::test {
namespace {

// The unshuffled deal: column 1 holds the ace of suit 0, column 2 ends in the three of suit 0,
// column 7 in the two of suit 2 on six face-down cards.
constexpr int kColumn7X = ColumnLeft + ColumnSpacing * 6;
constexpr int kColumn7TopY = ColumnTop + FanStep * 6;
constexpr int kColumn2X = ColumnLeft + ColumnSpacing;
constexpr int kColumn2DropY = ColumnTop + FanStep * 2;  // where a third card would lie
constexpr int kGrab = 10;                               // the pointer's offset inside a card
constexpr int kEmptyX = 400, kEmptyY = 470;             // below every column: bare board
constexpr uint32_t kCelebrationClock = 100;  // the celebration lets events in a few times

struct GestureTable : PlayTable {
    void ExpectWhole() {
        EXPECT_EQ(BrokenPileInvariant(g), "");
        EXPECT_EQ(BrokenIdleInvariant(g), "");
    }
    void PressColumn7Top() {
        Press(kColumn7X + kGrab, kColumn7TopY + kGrab);
        ASSERT_EQ(g.play.DragCount, 1);
    }
};

struct GestureEndTest : ::testing::Test, GestureTable {};

TEST_F(GestureEndTest, NewGameWhileACardIsHeldDealsItOnlyOnce) {
    PressColumn7Top();
    Move(kColumn7X + kGrab + 5, kColumn7TopY + kGrab + 5);
    MenuClick(g, mnuFileNewgame);  // answered Yes
    EXPECT_EQ(g.play.DragCount, 0);
    EXPECT_FALSE(Dragging(g.play));
    Move(kColumn7X, kColumn7TopY + 40);
    Release(kColumn7X, kColumn7TopY + 40);
    Click(kEmptyX, kEmptyY);
    EXPECT_EQ(pile(LastColumn).Count, 7);
    ExpectWhole();
}

TEST_F(GestureEndTest, NewGameAnsweredNoWhileACardIsHeldPutsItBackAndChangesNothingElse) {
    // The box takes the pointer: the release may never reach the board.
    const std::vector<uint8_t> column3 = CardsOf(3);
    g.play.UndoAvailable = true;
    const uint32_t started = g.model.GameStartTick;
    PressColumn7Top();
    Move(kColumn2X + kGrab, kColumn2DropY + kGrab);
    tk.answers = {MsgResult::No};
    MenuClick(g, mnuFileNewgame);
    EXPECT_EQ(pile(LastColumn).Count, 7);
    EXPECT_TRUE(ShowsFace(window(), kColumn7X, kColumn7TopY, CardOf(2, 2)));
    EXPECT_EQ(CardsOf(3), column3);
    EXPECT_TRUE(g.play.UndoAvailable);
    EXPECT_EQ(g.model.GameStartTick, started);
    Release(kColumn2X + kGrab, kColumn2DropY + kGrab);  // should it arrive after all
    EXPECT_EQ(pile(2).Count, 2);
    ExpectWhole();
}

TEST_F(GestureEndTest, NoShuffleGameWhileACardIsHeldIgnoresItsRelease) {
    PressColumn7Top();
    const int x = kColumn2X + kGrab, y = kColumn2DropY + kGrab;  // the two fits on the three
    Move(x, y);
    MenuClick(g, mnuDebugNoshuffle);
    Release(x, y);
    EXPECT_EQ(pile(2).Count, 2);
    EXPECT_EQ(pile(LastColumn).Count, 7);
    ExpectWhole();
}

TEST_F(GestureEndTest, WinGameWhileAnAceIsHeldTakesNoFourteenthCard) {
    Press(ColumnLeft + kGrab, ColumnTop + kGrab);
    ASSERT_EQ(g.play.DragCount, 1);
    EXPECT_EQ(pile(1).Count, 0);
    tk.tickStep = kCelebrationClock;
    int foundationDuringCelebration = -1;
    tk.onProcessEvents = [&] {
        if (foundationDuringCelebration >= 0) return;
        // The release arrives while the celebration lets events in, over foundation 1.
        Release(FoundationLeft + kGrab, TopRowY + kGrab);
        foundationDuringCelebration = pile(FirstFoundation).Count;
        EXPECT_EQ(pile(1).Count, 1);  // the ace went back to its column when the win began
    };
    MenuClick(g, mnuDebugWin);  // the question after it is answered Yes
    EXPECT_EQ(foundationDuringCelebration, FoundationCapacity);
    ExpectWhole();
}

TEST_F(GestureEndTest, KeyAndPressInOneCelebrationPassLiftNothingIntoTheNextDeal) {
    // A real win: every card but the king of suit 3 is up; the king tops column 7.
    ClearPiles();
    for (int suit = 0; suit < SuitCount; ++suit) {
        Pile& f = pile(FirstFoundation + suit);
        for (int rank = 1; rank <= (suit == 3 ? 12 : 13); ++rank)
            f.Cards[++f.Count] = CardOf(rank, suit);
    }
    SetPile(LastColumn, {CardOf(13, 3)});
    Repaint();
    tk.tickStep = kCelebrationClock;
    bool lifted = false;
    tk.onProcessEvents = [&] {
        if (lifted) return;
        KeyDown(g, 'A');                                 // ends the celebration...
        Press(FoundationLeft + kGrab, TopRowY + kGrab);  // ...so this press lifts a king
        lifted = g.play.DragCount == 1;
    };
    ASSERT_TRUE(AutoMoveToFoundation(g, kColumn7X + 5, ColumnTop + 5));
    EXPECT_TRUE(lifted);
    EXPECT_EQ(tk.messageBoxes.size(), 1u);  // "New Game?", answered Yes
    ExpectWhole();
    Release(kEmptyX, kEmptyY);
    ExpectWhole();
}

TEST_F(GestureEndTest, ReleasesAndMovesLeftOverFromBeforeADealDoNothing) {
    // A right press on the ace of column 1, released after a deal that puts an ace there again:
    // no auto-move, and no Options refresh either.
    MouseDown(g, ButtonRight, ColumnLeft + kGrab, ColumnTop + kGrab);
    MenuClick(g, mnuDebugNoshuffle);
    const int eventPasses = tk.processEventsCount;
    MouseUp(g, ButtonRight, ColumnLeft + kGrab, ColumnTop + kGrab);
    EXPECT_EQ(pile(FirstFoundation).Count, 0);
    EXPECT_EQ(tk.processEventsCount, eventPasses);

    // A window drag cut short by a deal moves the window no further.
    Press(kEmptyX, kEmptyY);
    ASSERT_TRUE(Dragging(g.play));
    MenuClick(g, mnuDebugNoshuffle);
    const int left = tk.windowLeft, top = tk.windowTop;
    Move(kEmptyX + 50, kEmptyY - 50);
    Release(kEmptyX + 50, kEmptyY - 50);
    EXPECT_EQ(tk.windowLeft, left);
    EXPECT_EQ(tk.windowTop, top);

    // The next gesture works as usual.
    PressColumn7Top();
    Release(kColumn7X + kGrab, kColumn7TopY + kGrab + 200);
    EXPECT_EQ(pile(LastColumn).Count, 7);
    ExpectWhole();
}

TEST(GestureEndByKeyTest, PauseAndEscapePutHeldCardsBackAndTheReleaseAfterThemDoesNothing) {
    // The pause ignores the release; a minimized window never sees it.
    for (const int key : {KeyP, KeyEscape}) {
        SCOPED_TRACE(key);
        GestureTable t;
        t.PressColumn7Top();
        t.Move(kColumn2X + kGrab, kColumn2DropY + kGrab);
        KeyDown(t.g, key);
        EXPECT_EQ(t.pile(LastColumn).Count, 7);
        EXPECT_TRUE(t.ShowsFace(t.window(), kColumn7X, kColumn7TopY, CardOf(2, 2)));
        t.Release(kColumn2X + kGrab, kColumn2DropY + kGrab);
        if (key == KeyP) KeyDown(t.g, KeyP);
        t.ExpectWhole();
        EXPECT_EQ(t.pile(2).Count, 2);
        t.PressColumn7Top();  // not swallowed by a drag that never ended
    }
}

}  // namespace
}  // namespace vesk::test
