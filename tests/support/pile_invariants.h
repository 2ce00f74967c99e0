#pragma once
// What must hold after every event of a game: each card in exactly one place, piles within
// their capacity and keeping the rules. Free of GoogleTest, so the soak can use it too.
#include <algorithm>
#include <array>
#include <sstream>
#include <string>

#include "game.h"
#include "model/card.h"
#include "model/piles.h"
#include "play/keyboard_play.h"
#include "play/play.h"
#include "render/focus_ring.h"

namespace vesk::test {

inline int CapacityOf(int pile) {
    if (IsColumn(pile)) return ColumnCapacity;
    if (IsFoundation(pile)) return FoundationCapacity;
    return StockCapacity;
}

// Empty when the deck, the piles and the hand are consistent; otherwise what is wrong:
// - the deck holds each of the 52 cards once;
// - each deck index lies in exactly one pile or in the hand;
// - no pile holds more than its capacity;
// - no face-down card lies on a face-up one in a column;
// - each foundation holds its own suit, ace first, in rank order;
// - cards are held only during a drag.
inline std::string BrokenPileInvariant(const Game& g) {
    std::ostringstream why;
    std::array<int, DeckSize + 1> records{};
    for (int i = 1; i <= DeckSize; ++i) {
        const Card& c = g.model.Deck[i];
        if (c.Rank < 1 || c.Rank > RankCount || c.Suit >= SuitCount) {
            why << "deck record " << i << " is no card";
            return why.str();
        }
        ++records[c.Suit * RankCount + c.Rank];
    }
    for (int i = 1; i <= DeckSize; ++i) {
        if (records[i] != 1) {
            why << "card " << i << " is in the deck " << records[i] << " times";
            return why.str();
        }
    }
    std::array<int, DeckSize + 1> seen{};
    for (int p = 1; p <= PileCount; ++p) {
        const Pile& pile = g.model.Piles[p];
        if (pile.Cards[0] != 0) {
            why << "slot 0 of pile " << p << " holds " << int(pile.Cards[0]);
            return why.str();
        }
        if (pile.Count > CapacityOf(p)) {
            why << "pile " << p << " holds " << int(pile.Count) << " cards";
            return why.str();
        }
        bool faceUpSeen = false;
        for (int j = 1; j <= pile.Count; ++j) {
            const uint8_t index = pile.Cards[j];
            if (index < 1 || index > DeckSize) {
                why << "pile " << p << " slot " << j << " holds " << int(index);
                return why.str();
            }
            ++seen[index];
            const Card& card = g.model.Deck[index];
            if (IsColumn(p)) {
                if (card.Face == FaceUp) faceUpSeen = true;
                if (faceUpSeen && card.Face != FaceUp) {
                    why << "column " << p << ": face-down card over a face-up one";
                    return why.str();
                }
            }
            if (IsFoundation(p) && (card.Suit != p - FirstFoundation || card.Rank != j)) {
                why << "foundation " << p << " slot " << j << " holds rank " << int(card.Rank)
                    << " of suit " << int(card.Suit);
                return why.str();
            }
        }
    }
    const PlayState& play = g.play;
    if (play.DragCount > MaxDragCards) {
        why << "holding " << int(play.DragCount) << " cards";
        return why.str();
    }
    for (int k = 0; k < play.DragCount; ++k) {
        const uint8_t index = play.DragCards[k];
        if (index < 1 || index > DeckSize) {
            why << "holding deck index " << int(index);
            return why.str();
        }
        ++seen[index];
    }
    for (int i = 1; i <= DeckSize; ++i) {
        if (seen[i] != 1) {
            why << "deck index " << i << " is in " << seen[i] << " places";
            return why.str();
        }
    }
    return {};
}

// Empty when no gesture is left over: with every button up, nothing is held and neither cards
// nor the window are being dragged, unless the keys hold cards, which are then shown.
inline std::string BrokenIdleInvariant(const Game& g) {
    if (KeysHoldCards(g)) {
        if (g.render.OverBoard.IsEmpty() && g.play.AnimationDone) {
            return "the cards the keys hold are not shown";
        }
        return {};
    }
    if (g.play.DragCount > 0) return "cards still held after every button was released";
    if (Dragging(g.play)) return "still dragging after every button was released";
    if (!g.render.OverBoard.IsEmpty()) return "cards still shown over the board when none are held";
    return {};
}

// Empty when the keyboard's focus is on a pile and its ring, where shown, frames what the focus is
// on, at the game's device scale. Holds once an event has been handled to its end, not inside the
// event passes of a loop, where the event around them has not yet caught the focus up.
inline std::string BrokenFocusInvariant(const Game& g) {
    const BoardFocus& f = g.play.Focus;
    if (f.Pile < 1 || f.Pile > PileCount) return "the focus is on no pile";
    const BoardRect& ring = g.render.FocusRing;
    if (!f.Shown) return ring.IsEmpty() ? "" : "the focus ring is shown after a mouse press";
    const BoardRect area = FocusArea(g);
    const int m = FocusRingMargin;
    const bool frames = ring.X == area.X - m && ring.Y == area.Y - m &&
                        ring.Width == std::min(area.Width + 2 * m, FocusRingMaxWidth) &&
                        ring.Height == std::min(area.Height + 2 * m, FocusRingMaxHeight);
    if (!frames) return "the focus ring does not frame the focus";
    if (g.render.RingSurface.DC.Scale != g.render.DeviceScale) {
        return "the focus ring is not at the game's device scale";
    }
    return {};
}

// Empty when every surface of the game is at the game's device scale (DragSurface once made);
// the background's tile may also be a picture at scale 1, shown with each pixel as a block.
inline std::string BrokenScaleInvariant(const Game& g) {
    const RenderState& r = g.render;
    if (r.BoardSurface.DC.Scale != r.DeviceScale ||
        (!r.DragSurface.DC.IsNull() && r.DragSurface.DC.Scale != r.DeviceScale)) {
        return "a surface is not at the game's device scale";
    }
    const int tileScale = r.BackgroundSurface.DC.Scale;
    if (tileScale != r.DeviceScale && tileScale != MinDeviceScale) {
        return "the background's tile is at neither the game's device scale nor 1";
    }
    return {};
}

}  // namespace vesk::test
