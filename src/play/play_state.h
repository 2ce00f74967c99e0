#pragma once
// The play layer's part of the game's state, and the game as play sees it.
#include <array>
#include <cstdint>
#include <vector>

#include "model/piles.h"
#include "play/board_news.h"
#include "play/undo.h"
#include "render/render_state.h"
#include "sound/clips.h"

namespace vesk {

// Where the keys play (play/keyboard_play.h): one pile and, in a column, one of its cards.
struct BoardFocus {
    uint8_t Pile = StockPile;
    uint8_t Card = 0;         // in a column: the slot of the focused card; 0 for its top card
    uint8_t ColumnBelow = 0;  // the column the focus last left upwards, which Down goes back to
    bool Shown = false;       // the ring is shown: from the first key of keyboard play on, until
                              // the next mouse press
};

struct PlayState {
    // Drag state.
    std::array<uint8_t, 13> DragCards{};  // bottom card first
    uint8_t DragCount = 0;
    uint8_t DragSource = 0;
    uint8_t DragKind = 0;
    // The window follows the pointer: a left press on no card, stock or waste began it.
    bool WindowDrag = false;
    // The held cards' top-left corner where they were last drawn. A lift starts it at the press
    // point, so the first draw also refreshes a card's area there.
    int32_t DragX = 0, DragY = 0;
    // Where a double-click acts: the point of its first press, or, when that click lifted cards,
    // the corner they were last drawn at (their own place after a plain click).
    int32_t DoubleClickX = 0, DoubleClickY = 0;
    int32_t GrabDX = 0, GrabDY = 0;
    uint8_t PressedButton = 0;
    int32_t RightDownX = 0, RightDownY = 0;
    // Buttons (as bits) pressed before the gesture they belonged to was ended: their releases
    // do nothing. A new press of a button clears its bit.
    uint8_t StaleButtons = 0;
    // False while an animation loop runs (the win celebration, the About screen), which ends at
    // its next check once this is true (StopAnimation).
    bool AnimationDone = true;
    // The one move Undo can take back, while UndoAvailable (changed by play/undo.h alone).
    UndoRecord UndoMove;
    bool UndoAvailable = false;
    bool InWinCheck = false;
    BoardFocus Focus;
    int FocusRingHiders = 0;  // HiddenFocusRing scopes alive (play/keyboard_play.h)
    // What happened on the board since a screen reader was last told, oldest first.
    std::vector<BoardNews> News;
};

// A drag is in progress: of held cards (DragCount above 0, lifted by the pointer or the keys) or of
// the window.
inline bool Dragging(const PlayState& play) {
    return play.DragCount > 0 || play.WindowDrag;
}

// An animation loop runs, and nothing has asked it to stop.
inline bool AnimationRuns(const PlayState& play) {
    return !play.AnimationDone;
}
// A left press on the board, a key, the opening of a menu and a deal stop a running animation: it
// ends at its next check.
inline void StopAnimation(PlayState& play) {
    play.AnimationDone = true;
}

// The game as the play layer sees it: render's part, the held sounds and play's own state.
struct PlayGame : RenderGame {
    using RenderGame::RenderGame;

    SoundState sound;
    PlayState play;

    // The program's end, which play reaches when the player declines a new game after a win:
    // everything is released and the settings are saved (the shell's CleanUp), then the program
    // ends at once. It is a layer above play that does this, so play only asks for it here; the
    // whole game defines it (game.h).
    [[noreturn]] virtual void CleanUpAndEnd() = 0;

  protected:
    ~PlayGame() = default;
};

}  // namespace vesk
