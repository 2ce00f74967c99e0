#include "play/keyboard_play.h"

#include <algorithm>
#include <cstdlib>

#include "model/piles.h"
#include "model/rules.h"
#include "play/board_news.h"
#include "play/play.h"
#include "play/play_state.h"
#include "render/focus_ring.h"

namespace vesk {

int TopRowIndex(int pile) {
    for (int i = 0; i < static_cast<int>(TopRowPiles.size()); ++i) {
        if (TopRowPiles[i] == pile) return i;
    }
    return 0;
}

int FirstFaceUpSlot(const PlayGame& g, const Pile& column) {
    for (int j = 1; j <= column.Count; ++j) {
        if (g.model.Deck[column.Cards[j]].Face == FaceUp) return j;
    }
    return column.Count;
}

namespace {

// The pile of the other row whose left edge is nearest to `pile`'s (the leftmost of two).
int NearestInRow(const PlayGame& g, int pile, bool columns) {
    const int x = g.model.Piles[pile].X;
    int best = 0, bestDistance = 0;
    auto consider = [&](int candidate) {
        const int distance = std::abs(g.model.Piles[candidate].X - x);
        if (best == 0 || distance < bestDistance) {
            best = candidate;
            bestDistance = distance;
        }
    };
    if (columns) {
        for (int c = FirstColumn; c <= LastColumn; ++c) consider(c);
    } else {
        for (int p : TopRowPiles) consider(p);
    }
    return best;
}

void FocusPile(PlayGame& g, int pile) {
    g.play.Focus.Pile = static_cast<uint8_t>(pile);
    g.play.Focus.Card = 0;
}

// Where a press on the focus lands: on the focused card's visible part, the stock, or the waste's
// top card. False where there is nothing to press (an empty column or foundation), since a press
// there would drag the window.
bool PressPoint(const PlayGame& g, BoardPoint& at) {
    const BoardFocus& f = g.play.Focus;
    const Pile& p = g.model.Piles[f.Pile];
    at = {p.X, p.Y};
    if (IsColumn(f.Pile)) {
        const int slot = FocusedSlot(g);
        if (slot > 0) at.Y += FanStep * (slot - 1);
        return slot > 0;
    }
    if (IsFoundation(f.Pile)) return p.Count > 0;
    if (f.Pile == WastePile) at.X += WasteFanStep * std::max(0, WasteTopSlot(g));
    return true;
}

// Where held cards dropped on `pile` would lie: a column's next card place, another pile's card.
BoardPoint DropCorner(const PlayGame& g, int pile) {
    const Pile& p = g.model.Piles[pile];
    if (IsColumn(pile)) return {p.X, p.Y + FanStep * p.Count};
    return {p.X, p.Y};
}

// The cards just lifted at `at` are the keys' now: shown raised over their pile, and moved or
// dropped by no pointer event. The releases of buttons held now do nothing.
void TakeIntoKeys(PlayGame& g, const BoardPoint& at) {
    PlayState& play = g.play;
    const int left = at.X - play.GrabDX;
    const int top = at.Y - play.GrabDY;
    play.GrabDX = 0;
    play.GrabDY = 0;
    play.PressedButton = PressedByKeys;
    play.StaleButtons = ButtonLeft | ButtonRight | ButtonMiddle;
    // Drawn twice: the second shows the cards alone over the board, not the board around them
    // as well, so that nothing of the ring under them is hidden.
    DragTo(g, left + KeyLiftX, top + KeyLiftY);
    DragTo(g, left + KeyLiftX, top + KeyLiftY);
    TellNews(g, {NewsKind::Lifted, play.DragCards[0], play.DragSource, 0, play.DragCount});
}

// The held cards go onto `pile` as a release there would put them, or glide back; on the pile
// they came from they go back.
void DropHeldOn(PlayGame& g, int pile) {
    PlayState& play = g.play;
    if (pile == play.DragSource) {
        // The focus stays on the card it lifted.
        const int lowest = g.model.Piles[pile].Count + 1;
        ReturnDraggedCards(g);
        play.Focus.Card = static_cast<uint8_t>(IsColumn(pile) ? lowest : 0);
    } else {
        const BoardPoint corner = DropCorner(g, pile);
        DragTo(g, corner.X, corner.Y);  // carried there first: a refused drop glides back from it
        ReleaseAt(g, corner.X, corner.Y);
        play.Focus.Card = 0;  // on the pile's new top card
    }
    if (play.PressedButton == PressedByKeys && !Dragging(play)) play.PressedButton = 0;
}

}  // namespace

int FocusedSlot(const PlayGame& g) {
    const BoardFocus& f = g.play.Focus;
    if (!IsColumn(f.Pile)) return 0;
    const Pile& column = g.model.Piles[f.Pile];
    const int first = FirstFaceUpSlot(g, column);
    if (f.Card == 0 || f.Card > column.Count) return column.Count;
    return f.Card < first ? first : f.Card;
}

BoardRect FocusArea(const PlayGame& g) {
    const PlayState& play = g.play;
    const int pile = play.Focus.Pile;
    const Pile& p = g.model.Piles[pile];
    if (KeysHoldCards(g)) {
        const BoardPoint at = pile == play.DragSource ? HeldCardsHome(g) : DropCorner(g, pile);
        const int height = IsColumn(pile) ? StackHeight(play.DragCount) : CardHeight;
        return {at.X, at.Y, CardWidth, height};
    }
    if (IsColumn(pile)) {
        const int slot = FocusedSlot(g);
        if (slot == 0) return {p.X, p.Y, CardWidth, CardHeight};
        return {p.X, p.Y + FanStep * (slot - 1), CardWidth, StackHeight(p.Count - slot + 1)};
    }
    // The waste's top card where the fan shows it (none while its last card is held).
    const int slot = pile == WastePile ? std::max(0, WasteTopSlot(g)) : 0;
    return {p.X + WasteFanStep * slot, p.Y, CardWidth, CardHeight};
}

bool KeysHoldCards(const PlayGame& g) {
    const PlayState& play = g.play;
    return play.PressedButton == PressedByKeys && play.DragCount > 0;
}

void MoveFocus(PlayGame& g, FocusStep step) {
    BoardFocus& f = g.play.Focus;
    f.Shown = true;
    const bool inColumns = IsColumn(f.Pile);
    switch (step) {
        case FocusStep::Left:
        case FocusStep::Right: {
            const int by = step == FocusStep::Left ? -1 : 1;
            f.ColumnBelow = 0;
            if (inColumns) {
                const int next = f.Pile + by;
                if (next >= FirstColumn && next <= LastColumn) FocusPile(g, next);
            } else {
                const int next = TopRowIndex(f.Pile) + by;
                if (next >= 0 && next < static_cast<int>(TopRowPiles.size())) {
                    FocusPile(g, TopRowPiles[next]);
                }
            }
            break;
        }
        case FocusStep::Up:
            if (!inColumns) break;
            if (const int slot = FocusedSlot(g); slot > FirstFaceUpSlot(g, g.model.Piles[f.Pile])) {
                f.Card = static_cast<uint8_t>(slot - 1);
            } else {
                const int column = f.Pile;
                FocusPile(g, NearestInRow(g, column, false));
                f.ColumnBelow = static_cast<uint8_t>(column);
            }
            break;
        case FocusStep::Down:
            if (!inColumns) {
                FocusPile(g, f.ColumnBelow != 0 ? f.ColumnBelow : NearestInRow(g, f.Pile, true));
                f.ColumnBelow = 0;
            } else if (const int slot = FocusedSlot(g);
                       slot > 0 && slot < g.model.Piles[f.Pile].Count) {
                f.Card = static_cast<uint8_t>(slot + 1);
            }
            break;
    }
}

void PressFocus(PlayGame& g) {
    PlayState& play = g.play;
    play.Focus.Shown = true;
    if (KeysHoldCards(g)) {
        DropHeldOn(g, play.Focus.Pile);
        return;
    }
    if (Dragging(play)) return;  // the mouse's gesture
    BoardPoint at;
    if (!PressPoint(g, at)) return;
    if (OfferLeftPress(g, at.X, at.Y) && play.DragCount > 0) TakeIntoKeys(g, at);
}

void SendFocusHome(PlayGame& g) {
    PlayState& play = g.play;
    play.Focus.Shown = true;
    if (KeysHoldCards(g)) {
        DropHeldOn(g, FoundationFor(g.model.Deck[play.DragCards[0]]));
        return;
    }
    BoardPoint at;
    PressPoint(g, at);  // an empty pile's place: the auto-move finds nothing to send there
    AutoMoveToFoundation(g, at.X, at.Y);
}

void LeaveKeyboardPlay(PlayGame& g) {
    g.play.Focus.Shown = false;
    if (KeysHoldCards(g)) EndGesture(g);
}

void FollowBoardWithFocus(PlayGame& g) {
    PlayState& play = g.play;
    BoardFocus& f = play.Focus;
    if (f.Pile < 1 || f.Pile > PileCount) f = {};
    const int slot = FocusedSlot(g);
    f.Card = slot == g.model.Piles[f.Pile].Count ? 0 : static_cast<uint8_t>(slot);
    // A repaint of the whole board shows nothing over it; the keys' cards are still held. While
    // an animation runs, it owns the window.
    if (KeysHoldCards(g) && g.render.OverBoard.IsEmpty() && !AnimationRuns(play)) {
        DragTo(g, play.DragX, play.DragY);
    }
    const bool ringShown = f.Shown && play.FocusRingHiders == 0;
    ShowFocusRing(g, ringShown ? FocusArea(g) : BoardRect{});
}

HiddenFocusRing::HiddenFocusRing(PlayGame& g) : g_(g) {
    ++g_.play.FocusRingHiders;
    ShowFocusRing(g_, {});
}

HiddenFocusRing::~HiddenFocusRing() {
    // The last animation has ended: the ring is back before whatever comes after it (the win
    // question, the rest of the handler).
    if (--g_.play.FocusRingHiders == 0 && g_.play.Focus.Shown) ShowFocusRing(g_, FocusArea(g_));
}

}  // namespace vesk
