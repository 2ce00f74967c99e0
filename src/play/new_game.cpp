#include "play/new_game.h"

#include "model/piles.h"
#include "model/shuffle.h"
#include "play/play.h"
#include "play/play_state.h"
#include "play/undo.h"
#include "render/board_painter.h"

namespace vesk {

void DealAfresh(PlayGame& g) {
    // A new deal starts with nothing held and no gesture in progress.
    EndGesture(g);
    DealCards(g.model, g.model.Piles);
    StopAnimation(g.play);
}

void NewGame(PlayGame& g, DeckOrder order) {
    if (order == DeckOrder::Shuffled) {
        g.model.Rng.Seed(g.tk.ClockSeed());
        ShuffleDeck(g.model, g.model.Rng);
    }
    ForgetLastMove(g.play);
    DealAfresh(g);
    g.model.GameStartTick = g.tk.TickCount();
    g.tk.SetTimerEnabled(true);
    TellNews(g, {NewsKind::NewDeal});
    RedrawBoard(g);
}

}  // namespace vesk
