/*
 * Checks the built deck, the shuffle, the deal and the commands that start a new game, from the
 * card records up to the whole game state. Piles hold deck positions rather than cards, so a
 * shuffle changes which card a position stands for while a deal only hands out positions; some
 * tests therefore compare positions and others suits and ranks. The deck has to be built before
 * anything is shuffled or dealt, which the fixtures do in their constructor. The fake toolkit
 * supplies the clock, the seeds and the answers to questions, so no window is needed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

#include "game.h"
#include "model/shuffle.h"
#include "play/new_game.h"
#include "support/fake_toolkit.h"

namespace vesk {
namespace {

using test::FakeToolkit;

// Recognises the blank record, which stands for "no card": no rank, suit or face, and no pip in
// any slot.
bool IsAllZero(const Card& c) {
    if (c.Rank != 0 || c.Suit != 0 || c.Face != 0) return false;
    for (const PipSlot& p : c.Pips) {
        if (p.X != 0 || p.Y != 0 || p.Orientation != 0) return false;
    }
    return true;
}

bool SameSlot(const PipSlot& a, const PipSlot& b) {
    return a.X == b.X && a.Y == b.Y && a.Orientation == b.Orientation;
}

// Compares unused slots as well, so leftovers behind a card's last pip count as a difference.
bool SamePips(const Card& a, const Card& b) {
    for (int k = 0; k < PipSlotCount; ++k) {
        if (!SameSlot(a.Pips[k], b.Pips[k])) return false;
    }
    return true;
}

// (suit, rank) of every deck position 1..52.
std::vector<std::pair<int, int>> Order(const CardSet& cards) {
    std::vector<std::pair<int, int>> order;
    for (int i = 1; i <= DeckSize; ++i) order.emplace_back(cards.Deck[i].Suit, cards.Deck[i].Rank);
    return order;
}

TEST(BuildDeckTest, DeckRunsAceToKingPerSuitWithFaceZero) {
    CardSet cards;
    BuildDeck(cards);
    for (int i = 1; i <= DeckSize; ++i) {
        // Positions start at 1, hence the i - 1: position 14 gives suit 1, rank 1, and position 52
        // gives suit 3, rank 13.
        EXPECT_EQ(cards.Deck[i].Suit, (i - 1) / 13) << i;
        EXPECT_EQ(cards.Deck[i].Rank, (i - 1) % 13 + 1) << i;
        EXPECT_EQ(cards.Deck[i].Face, FaceBack) << i;
        EXPECT_TRUE(SamePips(cards.Deck[i], cards.RankTemplates[cards.Deck[i].Rank])) << i;
    }
    EXPECT_TRUE(IsAllZero(cards.Deck[0]));
    EXPECT_TRUE(IsAllZero(cards.BackCard));
    EXPECT_EQ(cards.EmptyStockCard.Face, 2);
    // The face is the only field in which this record differs from a blank one. Clearing it in the
    // test's own copy lets the same helper check the rest.
    cards.EmptyStockCard.Face = 0;
    EXPECT_TRUE(IsAllZero(cards.EmptyStockCard));
    for (int r = 1; r <= RankCount; ++r) {
        const Card& t = cards.RankTemplates[r];
        EXPECT_EQ(t.Rank + t.Suit + t.Face, 0) << r;
    }
}

// The pip layouts checked by their properties rather than copied: the count per rank, every pip
// inside its card, the list ending at the first unused slot, number cards mirrored left to right
// about the middle column and the court cards' two marks a half turn of each other, upright pips
// above inverted ones.
TEST(BuildDeckTest, PipLayoutsOfEveryRank) {
    // Mirroring turns a pip's right edge, x + PipSize, into its new left edge, CardWidth - PipSize
    // - x. The two left edges therefore add up to this constant.
    constexpr int kMirror = CardWidth - PipSize;  // x + mirrored x
    constexpr int kMiddle = kMirror / 2;          // the middle column's pips
    CardSet cards;
    BuildDeck(cards);
    for (int r = 1; r <= RankCount; ++r) {
        SCOPED_TRACE(::testing::Message() << "rank " << r);
        const auto& pips = cards.RankTemplates[r].Pips;
        std::vector<PipSlot> used;
        for (const PipSlot& p : pips) {
            // Neither upright nor inverted marks the end of the list. The slots after it must be
            // blank, as checked below, so a pip behind a gap would be noticed.
            if (p.Orientation != PipUpright && p.Orientation != PipInverted) break;
            used.push_back(p);
        }
        const bool court = r > 10;
        EXPECT_EQ(int(used.size()), court ? 2 : r);
        for (size_t k = used.size(); k < pips.size(); ++k) EXPECT_TRUE(SameSlot(pips[k], {}));
        // The starting values let a rank without inverted pips pass the last check, since its
        // highest inverted pip then counts as lying at the card's bottom edge.
        int lowestUpright = 0, highestInverted = CardHeight;
        for (const PipSlot& p : used) {
            EXPECT_GE(p.X, 0);
            EXPECT_GE(p.Y, 0);
            EXPECT_LE(p.X + PipSize, CardWidth);
            EXPECT_LE(p.Y + PipSize, CardHeight);
            // Y grows downwards, so the lowest upright pip is the one with the greatest Y.
            if (p.Orientation == PipUpright) lowestUpright = std::max(lowestUpright, p.Y);
            if (p.Orientation == PipInverted) highestInverted = std::min(highestInverted, p.Y);
            const auto has = [&](int x, int y, uint8_t orientation) {
                return std::any_of(used.begin(), used.end(), [&](const PipSlot& q) {
                    return q.X == x && q.Y == y && q.Orientation == orientation;
                });
            };
            if (court) {
                // A half turn mirrors a mark in both directions and flips it, so an upright mark
                // at (x, y) needs an inverted one at (kMirror - x, CardHeight - PipSize - y).
                // Number cards are mirrored sideways only and keep row and orientation.
                const uint8_t turned = p.Orientation == PipUpright ? PipInverted : PipUpright;
                EXPECT_TRUE(has(kMirror - p.X, CardHeight - PipSize - p.Y, turned))
                    << p.X << "," << p.Y;
            } else if (p.X != kMiddle) {
                EXPECT_TRUE(has(kMirror - p.X, p.Y, p.Orientation)) << p.X << "," << p.Y;
            }
        }
        EXPECT_LT(lowestUpright, highestInverted);
    }
}

TEST(BuildDeckTest, RebuildingMidGameRestoresOrderAndFaces) {
    FakeToolkit tk;
    Game g{tk};
    BuildDeck(g.model);
    // A copy by value, which the shuffle and deal below cannot reach.
    CardSet fresh = g.model;
    ShuffleDeck(g.model, g.model.Rng);
    DealAfresh(g);
    BuildDeck(g.model);
    EXPECT_EQ(Order(g.model), Order(fresh));
    // Starts at 0 to include the blank record; the deal has turned cards up and down, and
    // rebuilding must undo that.
    for (int i = 0; i <= DeckSize; ++i) EXPECT_EQ(g.model.Deck[i].Face, 0) << i;
}

// Starts with a built but undealt deck. The toolkit is declared before the game because the game
// is constructed from it.
class DealTest : public ::testing::Test {
  protected:
    FakeToolkit tk;
    Game g{tk};
    DealTest() { BuildDeck(g.model); }
    std::vector<int> Cards(int pile) {
        // Skips slot 0, which holds no card of the pile, and stops at Count, since slots above it
        // may hold old numbers.
        const Pile& p = g.model.Piles[pile];
        return std::vector<int>(p.Cards.begin() + 1, p.Cards.begin() + 1 + p.Count);
    }
};

TEST_F(DealTest, UnshuffledDealFillsColumnAfterColumn) {
    // Set to the opposite of what is expected, so the check after the deal proves that the deal
    // itself sets it.
    g.play.AnimationDone = false;
    DealAfresh(g);
    EXPECT_TRUE(g.play.AnimationDone);
    const struct {
        int pile, x, y;
        std::vector<int> cards;
    } cases[] = {
        {1, 100, 164, {1}},
        {2, 175, 164, {2, 3}},
        {3, 250, 164, {4, 5, 6}},
        {4, 325, 164, {7, 8, 9, 10}},
        {5, 400, 164, {11, 12, 13, 14, 15}},
        {6, 475, 164, {16, 17, 18, 19, 20, 21}},
        {7, 550, 164, {22, 23, 24, 25, 26, 27, 28}},
        {8, 325, 30, {}},
        {9, 400, 30, {}},
        {10, 475, 30, {}},
        {11, 550, 30, {}},
        {12, 25, 30, {29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40,
                      41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52}},
        {13, 100, 30, {}},
    };
    int faceUp = 0, faceDown = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pile);
        // Column n receives n cards and begins after the n(n - 1)/2 cards of the columns before
        // it, so column 4 starts at position 7. The columns use 1 + 2 + ... + 7 = 28 cards, and
        // the stock gets the other 24.
        const Pile& p = g.model.Piles[c.pile];
        EXPECT_EQ(p.X, c.x);
        EXPECT_EQ(p.Y, c.y);
        EXPECT_EQ(Cards(c.pile), c.cards);
        EXPECT_EQ(p.Cards[0], 0);
        if (p.Count == 0) {
            // The top of an empty pile is slot 0, which holds 0 and so leads to the blank record.
            // Code may look at a top card without asking first whether there is one.
            EXPECT_TRUE(IsAllZero(g.model.Deck[p.Top()]));
        }
        for (int slot = 1; slot <= p.Count; ++slot) {
            const int face = g.model.Deck[p.Cards[slot]].Face;
            // Stock cards are recorded face up throughout; in a column only the last card is.
            const bool up = c.pile == StockPile || slot == p.Count;
            EXPECT_EQ(face, up ? FaceUp : FaceDown) << "slot " << slot;
            if (IsColumn(c.pile)) (face == FaceUp ? faceUp : faceDown)++;
        }
    }
    EXPECT_EQ(faceUp, 7);
    // Column n hides n - 1 cards: 0 + 1 + ... + 6 = 21.
    EXPECT_EQ(faceDown, 21);
    EXPECT_EQ(g.model.Piles[StockPile].Top(), 52);
}

TEST_F(DealTest, DealingTwiceWithoutShuffleGivesTheSamePiles) {
    ShuffleDeck(g.model, g.model.Rng);
    DealAfresh(g);
    std::vector<std::vector<int>> first;
    for (int p = 1; p <= PileCount; ++p) first.push_back(Cards(p));
    DealAfresh(g);
    for (int p = 1; p <= PileCount; ++p) EXPECT_EQ(Cards(p), first[p - 1]) << p;
}

TEST_F(DealTest, NoShuffleGameDealsTheKnownBoard) {
    // Proves that the command puts the deck back in built order and does not deal whatever order
    // it finds.
    ShuffleDeck(g.model, g.model.Rng);  // whatever the deck held before
    g.play.UndoAvailable = true;
    NoShuffleGameCommand(g);
    EXPECT_FALSE(g.play.UndoAvailable);
    // (suit, rank, face up) from the bottom up.
    using Column = std::vector<std::tuple<int, int, bool>>;
    // Turns deck positions into suit, rank and face, because a pile's numbers alone do not say
    // which cards the player sees.
    auto column = [&](int pile) {
        Column cards;
        for (int d : Cards(pile)) {
            const Card& c = g.model.Deck[d];
            cards.emplace_back(c.Suit, c.Rank, c.Face == FaceUp);
        }
        return cards;
    };
    EXPECT_EQ(column(1), (Column{{0, 1, true}}));
    EXPECT_EQ(column(2), (Column{{0, 2, false}, {0, 3, true}}));
    EXPECT_EQ(std::get<1>(column(3).back()), 6);
    EXPECT_EQ(std::get<1>(column(4).back()), 10);
    EXPECT_EQ(
        column(5),
        (Column{{0, 11, false}, {0, 12, false}, {0, 13, false}, {1, 1, false}, {1, 2, true}}));
    // The top of column n is position n(n + 1)/2. For column 6 that is 21, and (21 - 1) / 13 = 1
    // with remainder 7 makes it suit 1, rank 8.
    EXPECT_EQ(column(6).back(), std::make_tuple(1, 8, true));
    EXPECT_EQ(column(7), (Column{{1, 9, false},
                                 {1, 10, false},
                                 {1, 11, false},
                                 {1, 12, false},
                                 {1, 13, false},
                                 {2, 1, false},
                                 {2, 2, true}}));
    const Column stock = column(StockPile);
    // The stock begins at position 29: (29 - 1) / 13 = 2 with remainder 2 gives suit 2, rank 3.
    EXPECT_EQ(stock.front(), std::make_tuple(2, 3, true));
    EXPECT_EQ(stock.back(), std::make_tuple(3, 13, true));
}

TEST(ShuffleTest, KeepsEveryCardOnceAndLeavesDeckZeroAlone) {
    CardSet cards;
    BuildDeck(cards);
    Random rng;
    // The deck is not rebuilt between seeds, so each shuffle works on the result of the last and a
    // lost or doubled card would stay visible.
    for (uint64_t seed : {1u, 2u, 99u}) {
        rng.Seed(seed);
        ShuffleDeck(cards, rng);
        const auto order = Order(cards);
        const std::set<std::pair<int, int>> distinct(order.begin(), order.end());
        // Order returns 52 entries, so 52 distinct pairs leave no room for a missing or repeated
        // card.
        EXPECT_EQ(distinct.size(), 52u);
        EXPECT_TRUE(IsAllZero(cards.Deck[0]));
        for (int i = 1; i <= DeckSize; ++i) {
            // Pips have to travel with their card: the layout must still match the rank now at
            // this position.
            EXPECT_TRUE(SamePips(cards.Deck[i], cards.RankTemplates[cards.Deck[i].Rank]));
        }
    }
}

TEST(ShuffleTest, GamesWithDifferentClockSeedsGetDifferentOrders) {
    FakeToolkit tk;
    Game g{tk};
    BuildDeck(g.model);
    const auto built = Order(g.model);
    std::set<std::vector<std::pair<int, int>>> seen;
    for (int game = 0; game < 5; ++game) {
        NewGame(g, DeckOrder::Shuffled);  // the fake's clock seed changes on every read
        seen.insert(Order(g.model));
    }
    // Two equal orders among five shuffles of 52 cards are so unlikely that a repeat means the
    // seed was not used.
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_EQ(seen.count(built), 0u);
}

class NewGameTest : public DealTest {};

TEST_F(NewGameTest, StartsTheClockForgetsUndoAndDeals) {
    // The flags start out opposite to the expected result, so the checks below cannot pass on
    // values left over from before.
    g.play.UndoAvailable = true;
    g.play.AnimationDone = false;
    tk.tick = 7000;
    NewGame(g, DeckOrder::AsItStands);
    EXPECT_FALSE(g.play.UndoAvailable);
    EXPECT_TRUE(g.play.AnimationDone);
    EXPECT_EQ(g.model.GameStartTick, 7000u);
    EXPECT_TRUE(tk.timerEnabled);
    EXPECT_EQ(g.model.Piles[StockPile].Count, 24);
}

TEST_F(NewGameTest, AnsweringNoLeavesTheGameAsItWas) {
    NewGame(g, DeckOrder::Shuffled);
    // Plays one move by hand, the stock's top card from slot 24 to the waste, so that the position
    // differs from a fresh deal and a redeal would be noticed.
    g.model.Piles[WastePile].Cards[1] = g.model.Piles[StockPile].Cards[24];
    g.model.Piles[WastePile].Count = 1;
    g.model.Piles[StockPile].Count = 23;
    g.play.UndoAvailable = true;
    g.play.UndoMove = {1, StockPile, WastePile};
    // Piles, deck order and start time are copied before the question, since a new game overwrites
    // them in place.
    const PileArray piles = g.model.Piles;
    const auto order = Order(g.model);
    const uint32_t start = g.model.GameStartTick;

    tk.answers = {MsgResult::No};
    NewGameCommand(g);
    ASSERT_EQ(tk.messageBoxes.size(), 1u);
    EXPECT_EQ(tk.messageBoxes[0].Buttons, MsgButtons::YesNo);
    EXPECT_EQ(tk.messageBoxes[0].Icon, MsgIcon::Question);
    for (int p = 1; p <= PileCount; ++p) {
        // Compares the whole slot array and not just the cards in play, so a deal that was begun
        // and then abandoned would show as well.
        EXPECT_EQ(g.model.Piles[p].Cards, piles[p].Cards) << p;
        EXPECT_EQ(g.model.Piles[p].Count, piles[p].Count) << p;
    }
    EXPECT_EQ(Order(g.model), order);
    EXPECT_TRUE(g.play.UndoAvailable);
    EXPECT_EQ(g.model.GameStartTick, start);

    // The same command with the other answer shows that the question, and not something else in
    // the position, held the new game back.
    tk.answers = {MsgResult::Yes};
    NewGameCommand(g);
    EXPECT_FALSE(g.play.UndoAvailable);
    EXPECT_NE(Order(g.model), order);
    EXPECT_GT(g.model.GameStartTick, start);
}

}  // namespace
}  // namespace vesk
