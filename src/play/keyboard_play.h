#pragma once
// Playing with the keys. A focus (PlayState::Focus) rests on one pile and, in a column, on one of
// its face-up cards; the arrow keys move it. Pressing the focus does what a press and release of
// the mouse there would, through the same procedures: on the stock it draws or turns the waste
// over, on a face-down top card it turns it, on a card it lifts it with the cards on it, which
// the keys then hold, shown raised over their pile. A second press drops them on the focused
// pile as a release there would (the same rules, undo record, sounds and win check), or, on the
// pile they came from, puts them back. The focus is shown as a ring on the window
// (render/focus_ring.h) from the first key of keyboard play until the next mouse press.
#include <array>
#include <cstdint>

#include "model/piles.h"
#include "render/shown_window.h"

namespace vesk {

struct PlayGame;

enum class FocusStep : uint8_t { Left, Right, Up, Down };

// The top row of piles, left to right; the columns, 1 to 7, are the other row.
inline constexpr std::array<int, 6> TopRowPiles = {StockPile,           WastePile,
                                                   FirstFoundation,     FirstFoundation + 1,
                                                   FirstFoundation + 2, LastFoundation};
// The place of a pile of the top row in TopRowPiles, left to right from 0; 0 for a column.
int TopRowIndex(int pile);
// The slot of a column's lowest face-up card, or of its top card when none is face up; 0 when it
// is empty.
int FirstFaceUpSlot(const PlayGame& g, const Pile& column);

// An arrow key. Left and Right go along the row of piles the focus is in (stock, waste and the
// four foundations; the seven columns) and stop at its ends; they land on a column's top card.
// Up and Down go between a column's face-up cards, and from a column's highest face-up card (or
// its only card) to the pile above it, and back down.
void MoveFocus(PlayGame& g, FocusStep step);
// Return: presses the focused pile or card, or, while the keys hold cards, drops them there.
// Does nothing while the mouse drags cards or the window.
void PressFocus(PlayGame& g);
// The send key: the focused card goes to its foundation as a right click on it would send it
// (the stock draws); cards the keys hold are dropped on the foundation of their lowest card.
void SendFocusHome(PlayGame& g);

// True while cards the keys lifted are held.
bool KeysHoldCards(const PlayGame& g);
// A mouse press takes over from the keys: the ring hides, and cards the keys hold go straight
// back to their pile.
void LeaveKeyboardPlay(PlayGame& g);
// To be run once an event has been handled, whatever it changed: the focus keeps to a card its
// pile still has (a column's top card where its own is gone), the ring shows where the focus is,
// and cards the keys hold are shown again where a repaint of the whole board took them away.
void FollowBoardWithFocus(PlayGame& g);

// About and the celebration own the window while they run: the ring hides as one starts, shows
// nowhere while any runs (also not after a paint or the key that ends it), and comes back where
// the focus is as the last one ends. Only a mouse press hides it for longer.
class HiddenFocusRing {
  public:
    explicit HiddenFocusRing(PlayGame& g);
    ~HiddenFocusRing();
    HiddenFocusRing(const HiddenFocusRing&) = delete;
    HiddenFocusRing& operator=(const HiddenFocusRing&) = delete;

  private:
    PlayGame& g_;
};

// The slot (1..Count) of the focused card of the focused column; 0 for an empty column or when
// the focus is not on a column.
int FocusedSlot(const PlayGame& g);
// What the focus is on, in board pixels: the focused card and the cards on it, a pile's card or
// empty place, or, while the keys hold cards, where they would be dropped on the focused pile.
BoardRect FocusArea(const PlayGame& g);

}  // namespace vesk
