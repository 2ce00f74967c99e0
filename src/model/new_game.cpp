/*
 * Carries a new game from the menu command to the repainted board. Both commands end in NewGame,
 * which deals whatever order the deck then has.
 */
#include "model/new_game.h"

#include <utility>

#include "play/play.h"
#include "render/board_painter.h"
#include "shell/game.h"

namespace vesk {

void ShuffleDeck(CardSet& cards, Random& random) {
    auto position = [&random] { return random.Below(DeckSize) + 1; };
    for (int sweep = 0; sweep < ShuffleSweeps; ++sweep) {
        for (int j = 1; j <= DeckSize; ++j) std::swap(cards.Deck[j], cards.Deck[position()]);
    }
    for (int swap = 0; swap < ShuffleSwaps; ++swap) {
        const int p = position();
        // Both draws may give the same position; that swap changes nothing.
        const int q = position();
        std::swap(cards.Deck[p], cards.Deck[q]);
    }
}

void DealCards(Game& g) {
    // A new deal starts with nothing held and no gesture in progress.
    EndGesture(g);
    DealCards(g.model, g.model.Piles);
    g.play.AnimationDone = true;  // a running animation stops at its next check
}

void NewGame(Game& g, uint8_t shuffle) {
    if (shuffle == 1) {
        g.model.Rng.Seed(g.tk.ClockSeed());
        ShuffleDeck(g.model, g.model.Rng);
    }
    // The undoable move refers to the piles that the deal is about to overwrite.
    g.play.UndoAvailable = false;
    DealCards(g);
    g.model.GameStartTick = g.tk.TickCount();
    g.tk.SetTimerEnabled(true);
    RedrawBoard(g);
}

void NewGameCommand(Game& g) {
    const MsgResult answer =
        AskQuestion(g, g.shell.Text.NewGameQuestion, g.shell.Text.NewGameTitle, MsgButtons::YesNo);
    if (answer == MsgResult::Yes) NewGame(g, 1);
}

void NoShuffleGameCommand(Game& g) {
    // Rebuilding restores suit and rank order, so each such game deals alike, with the suit 0 ace
    // in column 1.
    BuildDeck(g.model);
    NewGame(g, 0);
}

}  // namespace vesk
