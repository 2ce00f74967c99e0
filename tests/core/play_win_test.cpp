// The win check, the celebration and the question after it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "play/new_game.h"
#include "shell/strings.h"
#include "support/play_fixture.h"

namespace vesk::test {
namespace {

constexpr int kLastColumnX = ColumnLeft + ColumnSpacing * 6;
constexpr uint32_t kPastTheLimit = 40000;  // one clock read later the 30 s have passed

using Rect = std::array<int, 4>;

struct WinTest : ::testing::Test, PlayTable {
    WinTest() {
        g.sound.WinSound = {'w', 'i', 'n'};
        g.sound.WinLoopSound = {'l', 'o', 'o', 'p'};
        // Every card but the king of suit 3 is on its foundation; the king tops column 7.
        ClearPiles();
        for (int suit = 0; suit < SuitCount; ++suit) {
            Pile& f = pile(FirstFoundation + suit);
            const int ranks = suit == 3 ? RankCount - 1 : RankCount;
            for (int rank = 1; rank <= ranks; ++rank) f.Cards[++f.Count] = CardOf(rank, suit);
        }
        SetPile(LastColumn, {CardOf(13, 3)});
        Repaint();
    }

    void SendLastCardUp() { ASSERT_TRUE(AutoMoveToFoundation(g, kLastColumnX + 5, ColumnTop + 5)); }
};

TEST_F(WinTest, LastCardUpCelebratesThenYesDealsAFreshShuffledGame) {
    tk.tickStep = 1000;          // the 30 s pass in about thirty frames
    g.settings.Language = "DE";  // the question and its buttons stay English all the same
    LoadLanguageStrings(g);
    SendLastCardUp();

    // Fanfare first, waited for; then the loop, stopped at the end.
    ASSERT_GE(tk.sounds.size(), 3u);
    const auto fanfare = std::find_if(tk.sounds.begin(), tk.sounds.end(),
                                      [](const SoundCall& s) { return s.Mode == SoundMode::Sync; });
    ASSERT_NE(fanfare, tk.sounds.end());
    EXPECT_EQ(fanfare->Clip, g.sound.WinSound);
    ASSERT_NE(fanfare + 1, tk.sounds.end());
    EXPECT_EQ(fanfare[1].Clip, g.sound.WinLoopSound);
    EXPECT_EQ(fanfare[1].Mode, SoundMode::AsyncLoop);
    EXPECT_EQ(tk.stopSoundCount, 1);

    ASSERT_EQ(tk.messageBoxes.size(), 1u);
    EXPECT_EQ(tk.messageBoxes[0].Text, "Do you want to start a new game?");
    EXPECT_EQ(tk.messageBoxes[0].Title, "New Game?");
    EXPECT_EQ(tk.messageBoxes[0].Buttons, MsgButtons::YesNoOnly);
    EXPECT_EQ(tk.messageBoxes[0].Icon, MsgIcon::Question);
    EXPECT_EQ(tk.messageBoxes[0].Captions.Yes, "");  // the toolkit's own, in English
    EXPECT_EQ(tk.messageBoxes[0].Captions.No, "");

    // A fresh deal of a shuffled deck, shown.
    for (int c = FirstColumn; c <= LastColumn; ++c) EXPECT_EQ(pile(c).Count, c);
    EXPECT_EQ(pile(StockPile).Count, 24);
    for (int f = FirstFoundation; f <= LastFoundation; ++f) EXPECT_EQ(pile(f).Count, 0);
    int inPlace = 0;
    for (int i = 1; i <= DeckSize; ++i) {
        inPlace += g.model.Deck[i].Rank == (i - 1) % RankCount + 1 &&
                   g.model.Deck[i].Suit == (i - 1) / RankCount;
    }
    EXPECT_LT(inPlace, 10);
    EXPECT_FALSE(g.play.InWinCheck);
    EXPECT_FALSE(g.play.UndoAvailable);
    EXPECT_TRUE(g.play.AnimationDone);
    EXPECT_EQ(window().Pixels, board().Pixels);
}

TEST_F(WinTest, NoEndsTheProgramAfterSavingTheSettings) {
    tk.tickStep = kPastTheLimit;
    tk.answers = {MsgResult::No};
    EXPECT_THROW(SendLastCardUp(), ProgramEnded);
    EXPECT_EQ(tk.endCount, 1);
    EXPECT_GT(tk.settingsWrites, 0);
}

TEST_F(WinTest, WithSoundsOffNothingIsPlayedOrStopped) {
    g.sound.PlaySounds = false;
    tk.tickStep = kPastTheLimit;
    SendLastCardUp();
    EXPECT_TRUE(tk.sounds.empty());
    EXPECT_EQ(tk.stopSoundCount, 0);
    EXPECT_EQ(tk.messageBoxes.size(), 1u);
}

TEST_F(WinTest, FirstFramesPaintDeckRecordOneAtTheFirstFoundationAndMoveOn) {
    // Each frame is shown by itself: a copy of the window after each update.
    std::vector<Surface> frames;
    tk.onWindowUpdate = [&] {
        if (frames.size() < 4) frames.push_back(tk.Screen());
    };
    g.model.Deck[1].Face = FaceDown;  // the celebration paints a face-up copy
    tk.answers = {MsgResult::Yes};
    g.play.AnimationDone = false;
    tk.tickStep = 100;

    PlayWinAnimation(g);

    const std::vector<Rect>& rects = tk.markedRects;
    ASSERT_GE(rects.size(), 3u);
    ASSERT_GE(frames.size(), 3u);
    EXPECT_EQ(rects[0], (Rect{FoundationLeft, TopRowY, CardWidth, CardHeight}));
    EXPECT_TRUE(ShowsFace(frames[0], FoundationLeft, TopRowY, g.model.Deck[1]));
    EXPECT_EQ(g.model.Deck[1].Face, FaceDown);
    // Then one step of (4, 3), with the second deck record.
    EXPECT_EQ(rects[1], (Rect{FoundationLeft + 4, TopRowY + 3, CardWidth, CardHeight}));
    EXPECT_TRUE(ShowsFace(frames[1], FoundationLeft + 4, TopRowY + 3, CardOf(2, 0)));
    // One update per frame, each showing that frame's card alone.
    EXPECT_FALSE(ShowsFace(frames[0], FoundationLeft + 4, TopRowY + 3, CardOf(2, 0)));
    // The trail is gone afterwards: the board shows the piles again.
    const std::vector<uint32_t> shown = board().Pixels;
    Repaint();
    EXPECT_TRUE(board().Pixels == shown);
}

// The clock is read once at the start and once per frame, so the reads count the frames; the
// frame during which more than 30000 ms have passed is the last one. The difference is taken
// across the counter's wrap.
TEST_F(WinTest, EndsByItselfAfterThirtySeconds) {
    constexpr uint32_t kStep = 100;
    for (uint32_t start : {1000u, 0xFFFFFFFFu - 5000u}) {
        tk.tick = start;
        tk.tickStep = kStep;
        tk.processEventsCount = 0;
        PlayWinAnimation(g);
        const uint32_t frames = (tk.tick - start) / kStep - 1;
        EXPECT_EQ(frames, 301u) << start;
        EXPECT_EQ(tk.processEventsCount, 301 / DeckSize);
        EXPECT_TRUE(g.play.AnimationDone);
    }
}

TEST_F(WinTest, LeftPressDuringTheCelebrationEndsItAndLiftsNothing) {
    tk.tickStep = 0;             // the clock stands still: only input can end it
    SetPile(1, {CardOf(5, 1)});  // would be lifted by a press outside the celebration
    int passes = 0;
    int heldAfterPress = -1, column1AfterPress = -1;
    tk.onProcessEvents = [&] {
        if (++passes < 2) return;
        Press(ColumnLeft + 5, ColumnTop + 5);
        heldAfterPress = g.play.DragCount;
        column1AfterPress = pile(1).Count;
        EXPECT_TRUE(tk.messageBoxes.empty());  // the question comes after the celebration
    };
    SendLastCardUp();
    EXPECT_EQ(passes, 2);
    EXPECT_EQ(heldAfterPress, 0);
    EXPECT_EQ(column1AfterPress, 1);
    EXPECT_FALSE(Dragging(g.play));
    EXPECT_EQ(tk.messageBoxes.size(), 1u);
}

TEST_F(WinTest, WinCheckFromInsideTheCelebrationReturnsAtOnce) {
    tk.tickStep = 0;
    bool nestedReturned = false;
    bool inHandler = false;
    tk.onProcessEvents = [&] {
        if (inHandler) return;  // the Options handler lets events through as well
        inHandler = true;
        // A right release runs the auto-move, which runs the win check again.
        MouseDown(g, ButtonRight, 10, 470);
        MouseUp(g, ButtonRight, 10, 470);
        CheckForWin(g);
        nestedReturned = tk.messageBoxes.empty();
        g.play.AnimationDone = true;
    };
    SendLastCardUp();
    EXPECT_TRUE(nestedReturned);
    EXPECT_EQ(tk.messageBoxes.size(), 1u);
    EXPECT_FALSE(g.play.InWinCheck);
}

TEST_F(WinTest, IncompleteFoundationsAreNoWin) {
    pile(FirstFoundation + 1).Count = RankCount - 1;
    pile(LastColumn).Count = 0;
    pile(FirstFoundation + 3).Count = RankCount;
    CheckForWin(g);
    EXPECT_TRUE(tk.messageBoxes.empty());
    EXPECT_TRUE(tk.sounds.empty());
    EXPECT_FALSE(g.play.InWinCheck);
}

// The debug command wins any game: the foundations claim 13 cards each over their real lists.
// The move recorded before can no longer be taken back, and the celebration, the repaints and
// an undo during it cope with the claimed cards.
TEST_F(WinTest, DebugWinWinsAFreshDeal) {
    NoShuffleGameCommand(g);
    SetPile(WastePile, {});
    g.play.UndoMove = {1, WastePile, FirstFoundation};
    g.play.UndoAvailable = true;
    tk.tickStep = 100;  // a few event passes
    int eventPasses = 0;
    tk.onProcessEvents = [&] {
        ++eventPasses;
        UndoLastMove(g);  // Ctrl+Z during the celebration
        RedrawBoard(g);   // a paint request
        EXPECT_EQ(pile(WastePile).Count, 0);
        EXPECT_EQ(pile(FirstFoundation).Count, RankCount);
    };
    tk.answers = {MsgResult::Yes};

    DebugWinGame(g);

    EXPECT_GT(eventPasses, 0);
    EXPECT_EQ(tk.messageBoxes.size(), 1u);
    for (int f = FirstFoundation; f <= LastFoundation; ++f) EXPECT_EQ(pile(f).Count, 0);
    EXPECT_EQ(pile(StockPile).Count, 24);
}

}  // namespace
}  // namespace vesk::test
