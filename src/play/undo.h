#pragma once
// Undo: one move can be taken back, the last one. The record of that move and its flag
// (PlayState::UndoMove, UndoAvailable) change here and nowhere else: the one path of a move
// (CommitMove) remembers it, every other change of the piles forgets it, and taking it back
// forgets it too.
#include <cstdint>

namespace vesk {

struct PlayGame;
struct PlayState;

// The move that Undo takes back: Count cards from pile FromPile onto pile ToPile.
struct UndoRecord {
    uint8_t Count = 0;
    uint8_t FromPile = 0;
    uint8_t ToPile = 0;
};

// Count cards went from pile `from` onto pile `to`: that move is the one Undo takes back now.
void RememberMove(PlayState& play, int from, int to, int count);
// The piles changed in a way Undo cannot take back (a card turned over, a draw, a new deal, a
// won game claimed by the debug menu): neither can the move before it be taken back any more.
void ForgetLastMove(PlayState& play);
// Takes the remembered move back, unless there is none or cards or the window are being
// dragged: the cards go back onto the pile they came from, as held cards put back do.
void UndoLastMove(PlayGame& g);

}  // namespace vesk
