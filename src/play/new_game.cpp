#include "play/new_game.h"

#include "game.h"
#include "model/piles.h"
#include "model/shuffle.h"
#include "play/play.h"
#include "render/board_painter.h"

namespace vesk {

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
    BuildDeck(g.model);
    NewGame(g, 0);
}

}  // namespace vesk
