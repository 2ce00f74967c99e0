#pragma once
// Card records and their pip layouts.
#include <array>
#include <cstdint>

namespace vesk {

// Pip orientations; any other value ends a card's pip list.
inline constexpr uint8_t PipUpright = 1;
inline constexpr uint8_t PipInverted = 2;

// Face states of a card record.
inline constexpr uint8_t FaceBack = 0;  // freshly built; painted as a card back
inline constexpr uint8_t FaceUp = 1;    // shown; also every card of stock, waste, foundation
inline constexpr uint8_t FaceDown = 2;  // a tableau card not yet turned over
// The empty-stock record's Face, which paints the empty-stock cell. It is FaceDown's value: a
// face-down tableau card is always painted as BackCard, never by its own Face, so the value
// means "the empty-stock cell" only to PaintCard.
inline constexpr uint8_t FaceEmptyStock = FaceDown;

inline constexpr int PipSlotCount = 10;
inline constexpr int RankCount = 13;
inline constexpr int SuitCount = 4;
inline constexpr int DeckSize = 52;

// One 15 x 15 suit symbol on a card face, offset from the card's top-left corner.
struct PipSlot {
    int32_t X = 0;
    int32_t Y = 0;
    uint8_t Orientation = 0;
};

// A plain value record, copied whole. Pip slot k (1..10) is Pips[k - 1].
struct Card {
    std::array<PipSlot, PipSlotCount> Pips{};
    uint8_t Rank = 0;  // 1 ace .. 13 king; 0 for records that are not cards of the game
    uint8_t Suit = 0;  // 0..3
    uint8_t Face = 0;
};

// Suits 0 and 1 are one colour, 2 and 3 the other.
inline int ColourOfSuit(int suit) {
    return suit / 2;
}
inline int ColourOf(const Card& c) {
    return ColourOfSuit(c.Suit);
}

struct CardSet {
    std::array<Card, RankCount + 1> RankTemplates{};  // index 1..13; index 0 unused
    std::array<Card, DeckSize + 1> Deck{};            // index 1..52; index 0 all zero
    Card BackCard{};
    Card EmptyStockCard{};
};

// Rebuilds the rank templates and the deck in order (suit 0 ace..king, then suit 1, ...), every
// Face 0, and the two special records.
void BuildDeck(CardSet& cards);

}  // namespace vesk
