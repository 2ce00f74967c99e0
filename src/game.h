#pragma once
// All state of one running game, gathered by subsystem, and the toolkit it runs on. Procedures take
// the Game they act on; nothing is global, so tests can run as many games as they like. This record
// belongs to the whole program: it is the one header every layer may include (model, render,
// play, shell and the adapters), see scripts/check-layers.sh. It offers one service, the
// program's end, at the bottom of this file.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/card.h"
#include "model/piles.h"
#include "model/random.h"
#include "play/board_news.h"
#include "render/picture.h"
#include "render/shown_window.h"
#include "shell/menus.h"
#include "shell/settings.h"
#include "shell/strings.h"
#include "sound/clips.h"
#include "toolkit.h"

namespace vesk {

// The position: the cards, the piles, and how many cards of the draw-three fan are taken.
struct ModelState : CardSet {
    PileArray Piles{};
    // Cards taken from the waste's current draw-three fan (render/waste_fan.h): it decides where
    // the fan's top card lies, so it belongs to the position, and Undo steps it back with the
    // card it puts back on the waste.
    uint8_t WasteTaken = 0;
    uint32_t GameStartTick = 0;
    Random Rng;
};

struct RenderState {
    // The board's size in board pixels: the window's client area, taken at start-up. The
    // surfaces of the board's size and every full repaint use it.
    int BoardWidth = 0;
    int BoardHeight = 0;
    Picture PipsPicture, FrontsPicture, BacksPicture, IndexPicture, CourtPicture, GoalPicture;
    Picture BackgroundPicture;
    Picture BackgroundSurface, BoardSurface, DragSurface;
    int16_t FrontStyleCount = 0;
    int16_t BackStyleCount = 0;
    int16_t BackgroundCount = 0;
    // Device pixels per board pixel, across and down, of every surface: the whole scale the
    // window's device pixel ratio rounds up to (the window resamples them where its ratio is
    // another, render/window_grid.h).
    int DeviceScale = MinDeviceScale;
    // Where the window shows the top-left of DragSurface over the board: the held cards, where
    // they were last drawn, on the board under them. Empty when it shows the board alone.
    BoardRect OverBoard;
    // The keyboard's focus ring, shown on the window under the held cards (render/focus_ring.h):
    // its pixels, made at the first showing, and where the window shows it; empty when hidden.
    Picture RingSurface;
    BoardRect FocusRing;
};

struct UndoRecord {
    uint8_t Count = 0;
    uint8_t FromPile = 0;
    uint8_t ToPile = 0;
};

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
    bool Dragging = false;
    // The point of the last left press.
    int32_t PressX = 0, PressY = 0;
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
    bool AnimationDone = true;
    // The one undoable move.
    UndoRecord UndoMove;
    bool UndoAvailable = false;
    bool InWinCheck = false;
    BoardFocus Focus;
    int FocusRingHiders = 0;  // HiddenFocusRing scopes alive (play/keyboard_play.h)
    // What happened on the board since a screen reader was last told, oldest first.
    std::vector<BoardNews> News;
};

struct ShellState {
    std::string DataPath;  // ends in '/'
    std::string SettingsSection;
    bool Paused = false;
    // The About screen and the layout dialog running now: they paint at the device scale they
    // started at (shell/device_scale.h).
    int DeviceScaleHolds = 0;
    std::string TypedKeys;
    Strings Text;
    MenuTree Menus;
};

struct Game {
    explicit Game(Toolkit& toolkit) : tk(toolkit) {}
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    Toolkit& tk;
    ModelState model;
    RenderState render;
    PlayState play;
    Settings settings;
    ShellState shell;
    SoundState sound;
};

// The program's end, a service of the record that any layer may call, since a way out opens in
// more than one: the window's close box and File > Exit (shell), a missing data file (the
// shell's loading), No to a new game after a win (play). It releases everything the record holds
// and saves the settings (CleanUp, shell/startup.h), then ends the program at once. The shell
// defines it, with start-up and shutdown.
[[noreturn]] void CleanUpAndEnd(Game& g);

}  // namespace vesk
