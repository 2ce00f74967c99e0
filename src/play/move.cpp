// The one path by which cards change piles in a move the player makes: lifting into the hand,
// committing a move, which Undo then takes back, and putting cards back where they came from.
#include "model/piles.h"
#include "play/play.h"
#include "play/play_state.h"
#include "play/undo.h"
#include "render/waste_fan.h"

namespace vesk {

TouchedPiles CommitMove(PlayGame& g, const Move& move) {
    PlayState& play = g.play;
    Pile& to = g.model.Piles[move.To];
    TouchedPiles touched{0, move.To};
    const Pile& from = g.model.Piles[move.From];
    const uint8_t lowest = move.Held ? play.DragCards[0] : from.Cards[from.Count - move.Count + 1];
    TellNews(g, {NewsKind::Moved, lowest, static_cast<uint8_t>(move.From),
                 static_cast<uint8_t>(move.To), static_cast<uint8_t>(move.Count)});
    if (move.Held) {
        PushCards(to, play.DragCards.data(), move.Count);
        play.DragCount = 0;
    } else {
        MoveCards(g.model.Piles[move.From], to, move.Count);
        touched.From = move.From;
    }
    RememberMove(play, move.From, move.To, move.Count);
    return touched;
}

void PutBackOnPile(PlayGame& g, int pile, const uint8_t* cards, int count) {
    PushCards(g.model.Piles[pile], cards, count);
    if (pile != WastePile) return;
    // The cards left in the fan stay where they were shown, and a press finds the top card there.
    for (int k = 0; k < count; ++k) g.model.WasteTaken = StepWasteTakenBack(g.model.WasteTaken);
}

void LiftIntoHand(PlayGame& g, int pile, int count, uint8_t kind, int x, int y, int left, int top) {
    PlayState& play = g.play;
    TakeCards(g.model.Piles[pile], count, play.DragCards.data());
    play.DragCount = static_cast<uint8_t>(count);
    play.GrabDX = x - left;
    play.GrabDY = y - top;
    // The first draw takes the union of the press point's card area and the cards' place.
    play.DragX = x;
    play.DragY = y;
    play.DragSource = static_cast<uint8_t>(pile);
    play.DragKind = kind;
}

}  // namespace vesk
