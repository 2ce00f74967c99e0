#pragma once
#include <cstdint>

#include "model/card.h"
#include "model/random.h"

namespace vesk {

struct Game;

inline constexpr int ShuffleSweeps = 50;
inline constexpr int ShuffleSwaps = 10000;

// Reorders Deck 1..52 in place: 50 sweeps of a swap per position, then 10000 random swaps.
// Deck(0) never takes part.
void ShuffleDeck(CardSet& cards, Random& random);
// Deals the deck into the piles and ends any running animation.
void DealCards(Game& g);
// Starts a game: shuffles first when shuffle is 1, forgets the undoable move, deals, restarts the
// clock and the timer and repaints the board.
void NewGame(Game& g, uint8_t shuffle);
// Menu commands: File > New Game (asks first) and Debug > No Shuffle Game.
void NewGameCommand(Game& g);
void NoShuffleGameCommand(Game& g);

}  // namespace vesk
