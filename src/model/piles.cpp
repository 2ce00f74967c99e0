/*
 * Lays out the piles and moves cards between them. Piles hold deck indices, not cards, so a move
 * copies bytes and changes two counts, while faces stay in the deck.
 */
#include "model/piles.h"

namespace vesk {
namespace {

Pile FreshPile(int x, int y, int capacity) {
    Pile pile;
    pile.X = x;
    pile.Y = y;
    pile.Capacity = static_cast<uint8_t>(capacity);
    return pile;
}

}  // namespace

void PushCards(Pile& pile, const uint8_t* cards, int count) {
    // The count rises before the write, so an empty pile fills from slot 1. Capacity is not
    // checked here.
    for (int k = 0; k < count; ++k) pile.Cards[++pile.Count] = cards[k];
}

void TakeCards(Pile& pile, int count, uint8_t* out) {
    // With 7 cards and count 3, first is 5 and slots 5, 6 and 7 are taken. The count must not
    // exceed the pile's own.
    const int first = pile.Count - count + 1;
    for (int k = 0; k < count; ++k) out[k] = pile.Cards[first + k];
    pile.Count = static_cast<uint8_t>(pile.Count - count);
}

void MoveCards(Pile& from, Pile& to, int count) {
    // Sized for the stock, the largest pile.
    std::array<uint8_t, StockCapacity> run{};
    TakeCards(from, count, run.data());
    PushCards(to, run.data(), count);
}

void DealCards(CardSet& cards, PileArray& piles) {
    int next = 1;
    for (int column = FirstColumn; column <= LastColumn; ++column) {
        Pile& pile = piles[column];
        pile = FreshPile(ColumnLeft + ColumnSpacing * (column - 1), ColumnTop, ColumnCapacity);
        pile.Count = static_cast<uint8_t>(column);
        for (int slot = 1; slot <= column; ++slot) {
            pile.Cards[slot] = static_cast<uint8_t>(next);
            cards.Deck[next].Face = FaceDown;
            ++next;
        }
        cards.Deck[pile.Top()].Face = FaceUp;
    }
    for (int k = 1; k <= FoundationCount; ++k) {
        piles[FirstFoundation + k - 1] =
            FreshPile(FoundationLeft + ColumnSpacing * (k - 1), TopRowY, FoundationCapacity);
    }
    Pile& stock = piles[StockPile];
    stock = FreshPile(StockLeft, TopRowY, StockCapacity);
    // The columns used cards 1..28, so next is 29 and the stock gets 53 - 29 = 24.
    stock.Count = static_cast<uint8_t>(DeckSize + 1 - next);
    for (int d = next; d <= DeckSize; ++d) {
        stock.Cards[d - next + 1] = static_cast<uint8_t>(d);
        cards.Deck[d].Face = FaceUp;
    }
    piles[WastePile] = FreshPile(WasteLeft, TopRowY, StockCapacity);
}

}  // namespace vesk
