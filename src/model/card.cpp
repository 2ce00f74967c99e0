/*
 * Builds the card records that the deal and the painting work from. A constant table lists each
 * rank's pips; BuildDeck turns it into one template per rank, then copies each template once per
 * suit, so a deck card is its rank's template plus a suit and a rank.
 */
#include "model/card.h"

#include <initializer_list>

namespace vesk {
namespace {

struct PipSpec {
    int x, y;
    uint8_t orientation;
};

constexpr uint8_t U = PipUpright;
constexpr uint8_t D = PipInverted;

// Pip layouts per rank, in painting order. The three court cards share two corner marks.
const std::initializer_list<PipSpec> kPipLayouts[RankCount + 1] = {
    {},
    {{24, 44, U}},
    {{24, 24, U}, {24, 64, D}},
    {{24, 18, U}, {24, 44, U}, {24, 70, D}},
    {{14, 20, U}, {35, 20, U}, {14, 69, D}, {35, 69, D}},
    {{14, 20, U}, {35, 20, U}, {14, 69, D}, {35, 69, D}, {24, 44, U}},
    {{14, 18, U}, {35, 18, U}, {14, 44, U}, {35, 44, U}, {14, 70, D}, {35, 70, D}},
    {{14, 18, U}, {35, 18, U}, {14, 48, U}, {35, 48, U}, {14, 70, D}, {35, 70, D}, {24, 34, U}},
    {{14, 14, U},
     {35, 14, U},
     {14, 34, U},
     {35, 34, U},
     {14, 54, D},
     {35, 54, D},
     {14, 74, D},
     {35, 74, D}},
    {{10, 14, U},
     {39, 14, U},
     {10, 34, U},
     {39, 34, U},
     {10, 54, D},
     {39, 54, D},
     {10, 74, D},
     {39, 74, D},
     {24, 44, U}},
    {{10, 14, U},
     {39, 14, U},
     {10, 34, U},
     {39, 34, U},
     {10, 54, D},
     {39, 54, D},
     {10, 74, D},
     {39, 74, D},
     {24, 24, U},
     {24, 64, D}},
    {{14, 19, U}, {35, 70, D}},
    {{14, 19, U}, {35, 70, D}},
    {{14, 19, U}, {35, 70, D}},
};

}  // namespace

// Both arrays are cleared first: a rank with fewer than ten pips leaves its later slots at
// orientation 0, which ends the pip list.
void BuildDeck(CardSet& cards) {
    cards.RankTemplates = {};
    cards.Deck = {};
    for (int rank = 1; rank <= RankCount; ++rank) {
        int slot = 0;
        // No layout may hold more than PipSlotCount pips; the ten fills every slot.
        for (const PipSpec& pip : kPipLayouts[rank]) {
            cards.RankTemplates[rank].Pips[slot++] = {pip.x, pip.y, pip.orientation};
        }
    }
    for (int suit = 0; suit < SuitCount; ++suit) {
        for (int rank = 1; rank <= RankCount; ++rank) {
            // Suit 2, rank 5 lands at 2 * 13 + 5 = 31.
            Card& card = cards.Deck[suit * RankCount + rank];
            // This copies the whole record, so suit and rank are set after it.
            card = cards.RankTemplates[rank];
            card.Suit = static_cast<uint8_t>(suit);
            card.Rank = static_cast<uint8_t>(rank);
        }
    }
    cards.BackCard = Card{};
    cards.BackCard.Face = FaceBack;
    cards.EmptyStockCard = Card{};
    cards.EmptyStockCard.Face = FaceEmptyStock;
}

}  // namespace vesk
