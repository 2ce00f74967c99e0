/*
 * Mixes the deck by swapping whole card records, so the same seed and starting order give the same
 * result.
 */
#include "model/shuffle.h"

#include <utility>

namespace vesk {

void ShuffleDeck(CardSet& cards, Random& random) {
    // Below gives 0..51; adding 1 keeps index 0 out.
    auto position = [&random] { return random.Below(DeckSize) + 1; };
    for (int sweep = 0; sweep < ShuffleSweeps; ++sweep) {
        for (int j = 1; j <= DeckSize; ++j) std::swap(cards.Deck[j], cards.Deck[position()]);
    }
    for (int swap = 0; swap < ShuffleSwaps; ++swap) {
        const int p = position();
        const int q = position();
        std::swap(cards.Deck[p], cards.Deck[q]);
    }
}

}  // namespace vesk
