#pragma once
// Play: presses and releases on the board, lifting, stock and waste, dragging, dropping,
// auto-move, undo, winning.
#include <cstdint>
#include <string>

#include "play/play_state.h"
#include "play/undo.h"
#include "toolkit.h"

namespace vesk {

struct PlayGame;

// Mouse buttons as the pointer events report them.
inline constexpr uint8_t ButtonLeft = 1;
inline constexpr uint8_t ButtonRight = 2;
inline constexpr uint8_t ButtonMiddle = 4;
// PressedButton while the window is dragged: a value no single button has, so a left move moves
// the window and a right press during it is told apart.
inline constexpr uint8_t PressedWindowDrag = ButtonLeft | ButtonRight;
// True while the window is dragged and the press that began the drag is the last one.
inline bool PressBeganWindowDrag(const PlayState& play) {
    return play.WindowDrag && play.PressedButton == PressedWindowDrag;
}
// PressedButton while the keys hold the cards they lifted (play/keyboard_play.h): no button's, so
// no pointer event moves or drops them.
inline constexpr uint8_t PressedByKeys = 8;

// Kinds of pile held cards come from.
inline constexpr uint8_t DragKindTableau = 1;
inline constexpr uint8_t DragKindFoundation = 2;
inline constexpr uint8_t DragKindWaste = 3;

inline constexpr int GlideSteps = 30;
inline constexpr uint32_t GlideStepMs = 3;

// A move that Undo can take back: Count cards onto pile To, either the held cards (lifted from
// pile From earlier, which the lift repainted) or the top Count cards of pile From.
struct Move {
    int From = 0;
    int To = 0;
    int Count = 0;
    bool Held = false;
};
// The piles whose cards a committed move changed, by number, for the caller to repaint; 0 where
// none (the pile held cards came from changed at the lift).
struct TouchedPiles {
    int From = 0;
    int To = 0;
};
// The one path of a move: moves the cards, records the move for Undo and, for held cards, ends
// the drag. Screen updates and sounds stay with the caller, in its own order.
TouchedPiles CommitMove(PlayGame& g, const Move& move);
// Puts `count` cards back on top of pile `pile`, the lowest first, where they were taken from: on
// the waste each is one card fewer taken from its draw-three fan (a glide back, an undo).
void PutBackOnPile(PlayGame& g, int pile, const uint8_t* cards, int count);
// Lifts the top `count` cards of pile `pile` into the hand, pressed at (x, y) on cards whose bottom
// card lies at (left, top), and starts the drag. The caller repaints the pile, then draws the
// cards (DragTo).
void LiftIntoHand(PlayGame& g, int pile, int count, uint8_t kind, int x, int y, int left, int top);

// A point given as a floating-point number, in whole board pixels: rounded to the nearest. The
// toolkit reports the pointer so, and the celebration's card flies so, far off the board while its
// speed grows (painting it there draws nothing); a point is kept within a million pixels of the
// board first, so that the result is a valid int.
int ToPixel(float v);

// What the window's pointer events (shell/window_events.h) hand to play once they have checked
// the pause. Points are whole client pixels.
// A new press of the button, paused or not: its release counts again (PlayState::StaleButtons).
void ClearStaleButton(PlayGame& g, int button);
// Offers a left press at (x, y) to the stock and waste, the tableau and the foundations in turn,
// as a press of the window does; true when one of them took it.
bool OfferLeftPress(PlayGame& g, int x, int y);
// A right press keeps its point for the auto-move of its release. A left press ends a running
// animation, or else draws from the stock, lifts cards or, with nothing to take, drags the window.
void PressAt(PlayGame& g, int button, int x, int y);
// A window drag in progress: the window moves so that the press point follows the pointer.
void MoveWindowBy(PlayGame& g, float x, float y);
// The left release: held cards drop on the pile under them or glide back; a window drag ends.
void ReleaseAt(PlayGame& g, int x, int y);

// Each returns true when it took the press.
bool PickFromTableau(PlayGame& g, int x, int y);
bool PickFromFoundation(PlayGame& g, int x, int y);
bool ClickStockOrWaste(PlayGame& g, int x, int y);
// Fan slot (0..WasteFanSize - 1, or -1 for an empty draw-three waste) where the waste's top card
// is shown.
int WasteTopSlot(const PlayGame& g);
// After a drop: when the dropped card was the last one of the draw-three fan, the waste's next
// cards become a fresh fan, repainted into BoardSurface. True when that happened.
bool ShowNextFanIfUsedUp(PlayGame& g);

void DragTo(PlayGame& g, int x, int y);
// Where the held cards' bottom card lay in their pile, which the glide back returns them to.
struct BoardPoint {
    int X = 0, Y = 0;
};
BoardPoint HeldCardsHome(const PlayGame& g);
void ReturnDraggedCards(PlayGame& g);
// Ends whatever gesture is in progress at once: held cards go straight back to their pile (no
// glide), a window drag stops, and the releases of the buttons held now will do nothing.
void EndGesture(PlayGame& g);
// Asks a question in a modal box. The box takes the pointer, so the release of a gesture in
// progress would never arrive: the gesture is ended first.
MsgResult AskQuestion(PlayGame& g, const std::string& text, const std::string& title,
                      MsgButtons buttons, const YesNoCaptions& captions = {});

bool DropOnTableau(PlayGame& g, int x, int y);
bool DropOnFoundation(PlayGame& g, int x, int y);

bool AutoMoveToFoundation(PlayGame& g, int x, int y);

void CheckForWin(PlayGame& g);
void PlayWinAnimation(PlayGame& g);
// The debug command "Win Game": every foundation claims 13 cards, then the win check runs.
void DebugWinGame(PlayGame& g);

}  // namespace vesk
