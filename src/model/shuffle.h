#pragma once
// The shuffle of the deck.
#include "model/card.h"
#include "model/random.h"

namespace vesk {

inline constexpr int ShuffleSweeps = 50;
inline constexpr int ShuffleSwaps = 10000;

// Reorders Deck 1..52 in place: 50 sweeps of a swap per position, then 10000 random swaps.
// Deck(0) never takes part.
void ShuffleDeck(CardSet& cards, Random& random);

}  // namespace vesk
