#pragma once
// The thirteen piles and the deal; their places on the board are in model/board_layout.h.
#include <array>
#include <cstdint>

#include "model/board_layout.h"
#include "model/card.h"

namespace vesk {

// Pile numbers.
inline constexpr int FirstColumn = 1;
inline constexpr int LastColumn = 7;
inline constexpr int FirstFoundation = 8;  // foundation k (1..4) is pile 7 + k, suit k - 1
inline constexpr int LastFoundation = 11;
inline constexpr int StockPile = 12;
inline constexpr int WastePile = 13;
inline constexpr int PileCount = 13;

inline constexpr int ColumnCapacity = 20;
inline constexpr int FoundationCapacity = 13;
inline constexpr int StockCapacity = 52;
inline constexpr int FoundationCount = 4;

struct Pile {
    int32_t X = 0;
    int32_t Y = 0;
    // Slot 0 always holds 0; slots 1..Count hold deck indices from bottom to top.
    std::array<uint8_t, StockCapacity + 1> Cards{};
    uint8_t Count = 0;
    uint8_t Capacity = 0;

    uint8_t Top() const { return Cards[Count]; }
};

using PileArray = std::array<Pile, PileCount + 1>;  // index 1..13; index 0 unused

inline bool IsColumn(int pile) {
    return pile >= FirstColumn && pile <= LastColumn;
}
inline bool IsFoundation(int pile) {
    return pile >= FirstFoundation && pile <= LastFoundation;
}

// Puts `count` cards on top of the pile, cards[0] lowest.
void PushCards(Pile& pile, const uint8_t* cards, int count);
// Takes the top `count` cards off the pile into out[0..count-1], the lowest first.
void TakeCards(Pile& pile, int count, uint8_t* out);
// Moves the top `count` cards of `from` onto `to`, keeping their order.
void MoveCards(Pile& from, Pile& to, int count);

// Lays out all thirteen piles afresh and deals the current order of the deck: 28 cards to the
// columns (column i gets i cards, only its top face up), 24 to the stock.
void DealCards(CardSet& cards, PileArray& piles);

}  // namespace vesk
