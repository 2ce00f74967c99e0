// The move rules, as tables of (pile, cards on it, card offered, takes it?). No pixel in sight:
// drop, auto-move and the random player all ask these predicates.
#include <gtest/gtest.h>

#include <initializer_list>

#include "model/card.h"
#include "model/piles.h"
#include "model/rules.h"

namespace vesk {
namespace {

// The position in a freshly built deck: ranks run from 1 to 13 within each suit, so Of(13, 0) is
// 13 and Of(1, 1) is 14. The results cover 1 to 52 and leave 0 to the blank record.
constexpr uint8_t Of(int rank, int suit) {
    return static_cast<uint8_t>(suit * RankCount + rank);
}

// A fresh deck and empty piles; `Put` lays cards on a pile with the faces given.
struct Table {
    CardSet cards;
    PileArray piles{};
    Table() {
        BuildDeck(cards);
        DealCards(cards, piles);
        // Only the counts are cleared. The dealt card numbers stay in the slots above them, so a
        // rule has to go by Count to see a pile as empty.
        for (Pile& p : piles) p.Count = 0;
    }
    void Put(int pile, std::initializer_list<uint8_t> deckIndices, uint8_t face = FaceUp) {
        for (uint8_t d : deckIndices) {
            Pile& p = piles[pile];
            // Counts up before writing, so the first card goes to slot 1 and slot 0 keeps the
            // blank card of an empty pile.
            p.Cards[++p.Count] = d;
            cards.Deck[d].Face = face;
        }
    }
    bool Takes(int pile, uint8_t card, uint8_t face = FaceUp) {
        // The face belongs to the deck's record, not to the pile, so offering a card that already
        // lies on a pile turns it there too.
        cards.Deck[card].Face = face;
        return PileTakes(piles, pile, cards, cards.Deck[card]);
    }
};

// `on` only refers to an array that lives as long as the table the row is written in, so a row
// must not outlive that table.
struct Row {
    const char* name;
    int pile;
    std::initializer_list<uint8_t> on;  // bottom first
    uint8_t onFace;
    uint8_t card;
    uint8_t cardFace;
    bool takes;
};

void Check(const Row& r) {
    SCOPED_TRACE(r.name);
    // A new table for each row, so no face or count carries over from the row before.
    Table t;
    t.Put(r.pile, r.on, r.onFace);
    EXPECT_EQ(t.Takes(r.pile, r.card, r.cardFace), r.takes);
}

TEST(RulesTest, AColumnTakesAKingWhenEmptyElseTheOtherColourOneRankLower) {
    // Only the offered card's face matters: a face-down top card still takes the next one, while a
    // face-down offered card is refused.
    const Row rows[] = {
        {"king on empty", 2, {}, FaceUp, Of(13, 2), FaceUp, true},
        {"queen on empty", 2, {}, FaceUp, Of(12, 2), FaceUp, false},
        {"ace on empty", 2, {}, FaceUp, Of(1, 0), FaceUp, false},
        {"red on black", 2, {Of(13, 0)}, FaceUp, Of(12, 2), FaceUp, true},
        {"black on red", 7, {Of(13, 3)}, FaceUp, Of(12, 1), FaceUp, true},
        {"suits 0 and 1 share a colour", 2, {Of(13, 0)}, FaceUp, Of(12, 1), FaceUp, false},
        {"suits 2 and 3 share a colour", 2, {Of(13, 2)}, FaceUp, Of(12, 3), FaceUp, false},
        {"two ranks lower", 2, {Of(13, 0)}, FaceUp, Of(11, 2), FaceUp, false},
        {"one rank higher", 2, {Of(12, 0)}, FaceUp, Of(13, 2), FaceUp, false},
        {"ace on a two", 1, {Of(2, 2)}, FaceUp, Of(1, 0), FaceUp, true},
        {"on a face-down top card", 2, {Of(13, 0)}, FaceDown, Of(12, 2), FaceUp, true},
        {"the offered card face down", 2, {Of(13, 0)}, FaceUp, Of(12, 2), FaceDown, false},
        {"only the top card counts", 3, {Of(13, 2), Of(5, 0)}, FaceUp, Of(12, 0), FaceUp, false},
    };
    for (const Row& r : rows) Check(r);
}

TEST(RulesTest, AFoundationTakesItsOwnSuitUpwardsFromTheAce) {
    // Piles 8 to 11 belong to suits 0 to 3 in that order, so suit 3 goes to pile 11.
    const Row rows[] = {
        {"ace on its own", 8, {}, FaceUp, Of(1, 0), FaceUp, true},
        {"ace of suit 3 on foundation 4", 11, {}, FaceUp, Of(1, 3), FaceUp, true},
        {"ace on another suit's", 9, {}, FaceUp, Of(1, 0), FaceUp, false},
        {"two on empty", 8, {}, FaceUp, Of(2, 0), FaceUp, false},
        {"next rank", 8, {Of(1, 0)}, FaceUp, Of(2, 0), FaceUp, true},
        {"king on the queen", 10, {Of(11, 2), Of(12, 2)}, FaceUp, Of(13, 2), FaceUp, true},
        {"skipped rank", 8, {Of(1, 0)}, FaceUp, Of(3, 0), FaceUp, false},
        {"same rank again", 8, {Of(1, 0)}, FaceUp, Of(1, 0), FaceUp, false},
        {"next rank, other suit", 8, {Of(1, 0)}, FaceUp, Of(2, 1), FaceUp, false},
        {"the offered card face down", 8, {Of(1, 0)}, FaceUp, Of(2, 0), FaceDown, false},
    };
    for (const Row& r : rows) Check(r);
}

TEST(RulesTest, AFoundationThatClaimsThirteenCardsTakesNothing) {
    // After the debug win a foundation claims 13 cards over a card list that was never filled:
    // its "top card" reads as the blank record, which an ace would otherwise fit.
    Table t;
    t.piles[FirstFoundation].Count = FoundationCapacity;
    EXPECT_FALSE(t.Takes(FirstFoundation, Of(1, 0)));
}

TEST(RulesTest, TheBlankRecordOfAnEmptyPileFitsNowhere) {
    Table t;
    for (int pile = FirstColumn; pile <= PileCount; ++pile) {
        // Calls the rule directly, because Takes would first turn the blank record face up and it
        // would no longer be blank.
        EXPECT_FALSE(PileTakes(t.piles, pile, t.cards, t.cards.Deck[0])) << pile;
    }
}

TEST(RulesTest, StockAndWasteTakeNothingByAMove) {
    Table t;
    // An empty column would take this king, so the refusal comes from the kind of pile.
    for (int pile : {StockPile, WastePile}) EXPECT_FALSE(t.Takes(pile, Of(13, 0))) << pile;
}

TEST(RulesTest, EachSuitHasItsFoundation) {
    Table t;
    for (int suit = 0; suit < SuitCount; ++suit) {
        const int f = FoundationFor(t.cards.Deck[Of(1, suit)]);
        EXPECT_TRUE(IsFoundation(f));
        for (int other = FirstFoundation; other <= LastFoundation; ++other) {
            // Exactly one foundation may take each ace, and it must be the one FoundationFor
            // names; the two functions have to agree.
            EXPECT_EQ(t.Takes(other, Of(1, suit)), other == f) << suit << " " << other;
        }
    }
}

}  // namespace
}  // namespace vesk
