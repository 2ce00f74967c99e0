// A whole game won with the keys alone, from the unshuffled deal.
#include <gtest/gtest.h>

#include "play/keyboard_play.h"
#include "shell/menus.h"
#include "support/key_player.h"
#include "support/pile_invariants.h"
#include "support/play_fixture.h"

namespace vesk::test {
namespace {

TEST(KeyboardGameTest, TheUnshuffledDealIsWonWithTheKeysAlone) {
    PlayTable t;
    Game& g = t.g;
    MenuClick(g, mnuDebugNoshuffle);
    int keys = 0, moves = 0;
    bool won = false;
    auto press = [&](int code) {
        ++keys;
        KeyDown(g, code);
        ASSERT_EQ(BrokenPileInvariant(g), "") << "after key " << keys;
    };
    // A key during the celebration ends it; the question after it is answered No, which ends the
    // program: the game was won.
    t.tk.onProcessEvents = [&] { KeyDown(g, KeyReturn); };
    int completeAtQuestion = 0;
    t.tk.onMessageBox = [&] {
        for (int f = FirstFoundation; f <= LastFoundation; ++f) {
            completeAtQuestion += t.pile(f).Count == RankCount ? 1 : 0;
        }
    };
    t.tk.answers.push_back(MsgResult::No);
    constexpr int kMostMoves = 2000;
    try {
        // Cards go up early only once a whole pass through the stock found nothing else to do.
        int draws = 0;
        while (moves < kMostMoves) {
            const int passLength = t.pile(StockPile).Count + t.pile(WastePile).Count + 1;
            const KeyMove move = FindKeyMove(g, draws > passLength);
            draws = move.From == StockPile ? draws + 1 : 0;
            ASSERT_NE(move.From, 0) << "stuck after " << moves << " moves";
            ++moves;
            ASSERT_TRUE(PlayMoveByKeys(g, move, moves % 2 == 0, press)) << "move " << moves;
        }
    } catch (const ProgramEnded&) {
        won = true;
    }
    ASSERT_TRUE(won) << "not won in " << moves << " moves";
    ASSERT_EQ(t.tk.messageBoxes.size(), 1u);
    EXPECT_EQ(t.tk.messageBoxes[0].Text, "Do you want to start a new game?");
    EXPECT_EQ(completeAtQuestion, FoundationCount);
    RecordProperty("moves", moves);
    RecordProperty("keys", keys);
}

}  // namespace
}  // namespace vesk::test
