#pragma once
// The move rules: which card each pile takes. Dropping, the auto-move and the tests' random player
// all ask these, so a rule is changed here and nowhere else.
#include "model/card.h"
#include "model/piles.h"

namespace vesk {

inline constexpr int Ace = 1;
inline constexpr int King = RankCount;

// The foundation pile a card belongs on: foundation k (pile 7 + k) holds suit k - 1.
int FoundationFor(const Card& card);

// Whether tableau column `column` takes `card` as the bottom card of the cards put on it: an
// empty column takes a king; otherwise a face-up card of the other colour one rank lower than the
// top card, whether or not that top card is face up.
bool ColumnTakes(const Pile& column, const CardSet& cards, const Card& card);

// Whether foundation pile `foundation` (8..11) takes `card`: its own suit only, an ace on an empty
// one, then each next rank up, face up. A foundation that claims its full 13 (the debug win fills
// the counts, not the card lists) takes nothing more.
bool FoundationTakes(int foundation, const Pile& pile, const CardSet& cards, const Card& card);

// Whether pile `pile` (a column or a foundation) of `piles` takes `card`; the stock and the waste
// take nothing by a move.
bool PileTakes(const PileArray& piles, int pile, const CardSet& cards, const Card& card);

}  // namespace vesk
