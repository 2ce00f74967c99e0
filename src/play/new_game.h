#pragma once
// Starting a game: the deal with its end of any gesture and animation, the shuffle from the clock,
// the clock and the first repaint.
#include <cstdint>

namespace vesk {

struct PlayGame;

// The order a new game is dealt in: shuffled from the clock, or the deck's order as it stands.
enum class DeckOrder : uint8_t { AsItStands = 0, Shuffled = 1 };

// Ends any gesture, deals the deck into the piles (DealCards) and ends any running animation.
void DealAfresh(PlayGame& g);
// Starts a game: shuffles first when asked, forgets the undoable move, deals, restarts the clock
// and the timer and repaints the board.
void NewGame(PlayGame& g, DeckOrder order);

}  // namespace vesk
