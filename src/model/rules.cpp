/*
 * Decides whether a card may go on a pile, from the pile's count and top card alone; nothing is
 * changed.
 */
#include "model/rules.h"

namespace vesk {

int FoundationFor(const Card& card) {
    return FirstFoundation + card.Suit;
}

bool ColumnTakes(const Pile& column, const CardSet& cards, const Card& card) {
    // The count comes first, because an empty pile's Top() is 0, which is no card.
    if (column.Count == 0) return card.Rank == King;
    const Card& top = cards.Deck[column.Top()];
    // A rank 6 of suit 0 goes on a rank 7 of suit 2 or 3.
    return card.Face == FaceUp && ColourOf(card) != ColourOf(top) && card.Rank + 1 == top.Rank;
}

bool FoundationTakes(int foundation, const Pile& pile, const CardSet& cards, const Card& card) {
    if (FoundationFor(card) != foundation || pile.Count >= FoundationCapacity) return false;
    if (pile.Count == 0) return card.Rank == Ace;
    return card.Face == FaceUp && card.Rank == cards.Deck[pile.Top()].Rank + 1;
}

bool PileTakes(const PileArray& piles, int pile, const CardSet& cards, const Card& card) {
    if (IsColumn(pile)) return ColumnTakes(piles[pile], cards, card);
    if (IsFoundation(pile)) return FoundationTakes(pile, piles[pile], cards, card);
    return false;
}

}  // namespace vesk
