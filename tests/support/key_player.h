#pragma once
// Playing with the keys alone, for tests and the random player: walking the focus to a pile or
// card with the arrow keys, and a move the rules allow made with Return and Home. Keys go through
// `press`, a callable taking a virtual-key code, so a caller can check the game after each.
// Free of GoogleTest.
#include <vector>

#include "game.h"
#include "model/piles.h"
#include "model/rules.h"
#include "play/keyboard_play.h"
#include "shell/keyboard.h"

namespace vesk::test {

// A move found on the board: the card at `slot` of pile `from` (0: the pile's top card) and the
// cards on it go to pile `to`; `to` 0 is a press of `from` alone (a draw, or a turn-over).
struct KeyMove {
    int From = 0;
    int Slot = 0;
    int To = 0;
};

inline bool IsTopRow(int pile) {
    return !IsColumn(pile);
}

// True when the focus is on `pile` and, in a column, on card `slot` (0: its top card).
inline bool FocusIsOn(const Game& g, int pile, int slot) {
    if (g.play.Focus.Pile != pile) return false;
    if (!IsColumn(pile)) return true;
    const int want = slot == 0 ? g.model.Piles[pile].Count : slot;
    return FocusedSlot(g) == want;
}

// Walks the focus there with the arrow keys; false when it did not get there.
template <class Press>
bool WalkFocusTo(const Game& g, int pile, int slot, Press press) {
    constexpr int kMostKeys = 64;
    for (int keys = 0; keys < kMostKeys && !FocusIsOn(g, pile, slot); ++keys) {
        const int at = g.play.Focus.Pile;
        if (IsTopRow(pile)) {
            if (!IsTopRow(at)) {
                press(KeyArrowUp);
            } else {
                press(TopRowIndex(at) < TopRowIndex(pile) ? KeyArrowRight : KeyArrowLeft);
            }
        } else if (IsTopRow(at)) {
            press(KeyArrowDown);
        } else if (at != pile) {
            press(at < pile ? KeyArrowRight : KeyArrowLeft);
        } else {
            const int want = slot == 0 ? g.model.Piles[pile].Count : slot;
            press(FocusedSlot(g) > want ? KeyArrowUp : KeyArrowDown);
        }
    }
    return FocusIsOn(g, pile, slot);
}

// Makes the move with the keys: the focus to the card, then Return to lift, the focus to the
// target and Return to drop; or, with `sendHome`, Home for a top card going to its foundation.
template <class Press>
bool PlayMoveByKeys(const Game& g, const KeyMove& move, bool sendHome, Press press) {
    if (!WalkFocusTo(g, move.From, move.Slot, press)) return false;
    if (move.To == 0) {
        press(KeyReturn);
        return true;
    }
    if (sendHome && IsFoundation(move.To) && move.Slot == 0) {
        press(KeyHome);
        return true;
    }
    press(KeyReturn);
    if (!WalkFocusTo(g, move.To, 0, press)) return false;
    press(KeyReturn);
    return true;
}

// A sensible next move, greedily: a card to its foundation (only when no card of the other colour
// one rank lower could still want to lie on it, unless `anyToFoundation`), a face-down card
// turned, a run moved to uncover a face-down card, the waste's card to a column; else a press of
// the stock (a draw or a turn-over). `From` 0 when the board offers nothing at all.
inline KeyMove FindKeyMove(const Game& g, bool anyToFoundation = false) {
    const PileArray& piles = g.model.Piles;
    const CardSet& cards = g.model;
    auto topCard = [&](int pile) -> const Card& { return cards.Deck[piles[pile].Top()]; };
    auto fitsFoundation = [&](const Card& card) {
        const int f = FoundationFor(card);
        if (!FoundationTakes(f, piles[f], cards, card)) return false;
        if (anyToFoundation || card.Rank <= 2) return true;
        for (int other = FirstFoundation; other <= LastFoundation; ++other) {
            const int suit = other - FirstFoundation;
            if (ColourOfSuit(suit) != ColourOf(card) && piles[other].Count < card.Rank - 1) {
                return false;
            }
        }
        return true;
    };
    // To a foundation, from a column's top or the waste.
    for (int c = FirstColumn; c <= LastColumn; ++c) {
        const Pile& p = piles[c];
        if (p.Count > 0 && topCard(c).Face == FaceUp && fitsFoundation(topCard(c))) {
            return {c, 0, FoundationFor(topCard(c))};
        }
    }
    if (piles[WastePile].Count > 0 && fitsFoundation(topCard(WastePile))) {
        return {WastePile, 0, FoundationFor(topCard(WastePile))};
    }
    // A face-down top card.
    for (int c = FirstColumn; c <= LastColumn; ++c) {
        if (piles[c].Count > 0 && topCard(c).Face != FaceUp) return {c, 0, 0};
    }
    // A column's face-up run onto another column, when it uncovers a card (a king's run only
    // when something lies under it).
    for (int c = FirstColumn; c <= LastColumn; ++c) {
        const Pile& p = piles[c];
        if (p.Count == 0) continue;
        const int slot = FirstFaceUpSlot(g, p);
        if (slot == 1) continue;
        const Card& lowest = cards.Deck[p.Cards[slot]];
        for (int to = FirstColumn; to <= LastColumn; ++to) {
            if (to != c && ColumnTakes(piles[to], cards, lowest)) return {c, slot, to};
        }
    }
    // The waste's card onto a column.
    if (piles[WastePile].Count > 0) {
        for (int to = FirstColumn; to <= LastColumn; ++to) {
            if (ColumnTakes(piles[to], cards, topCard(WastePile))) return {WastePile, 0, to};
        }
    }
    if (piles[StockPile].Count + piles[WastePile].Count > 0) return {StockPile, 0, 0};
    return {};
}

}  // namespace vesk::test
