#pragma once
// All state of one running game, gathered by subsystem, and the toolkit it runs on. Procedures take
// the Game they act on; nothing is global, so tests can run as many games as they like. This record
// belongs to the whole program: it is the one header every layer may include (model, render,
// play, shell and the adapters), see scripts/check-layers.sh. It offers one service, the
// program's end, at the bottom of this file.
#include <array>
#include <cstdint>
#include <string>

#include "model/card.h"
#include "model/piles.h"
#include "model/random.h"
#include "render/picture.h"
#include "shell/menus.h"
#include "shell/settings.h"
#include "shell/strings.h"
#include "sound/clips.h"
#include "toolkit.h"

namespace vesk {

struct ModelState : CardSet {
    PileArray Piles{};
    uint32_t GameStartTick = 0;
    Random Rng;
};

struct RenderState {
    Picture PipsPicture, FrontsPicture, BacksPicture, IndexPicture, CourtPicture, GoalPicture;
    Picture BackgroundPicture;
    Picture BackgroundSurface, BoardSurface, DragSurface;
    int16_t FrontStyleCount = 0;
    int16_t BackStyleCount = 0;
    int16_t BackgroundCount = 0;
    // The window's own surface: what is drawn here is shown at once and is not kept by the
    // window (a paint event restores it from BoardSurface).
    Surface Window;
};

struct UndoRecord {
    uint8_t Count = 0;
    uint8_t FromPile = 0;
    uint8_t ToPile = 0;
};

struct PlayState {
    // Drag state.
    std::array<uint8_t, 13> DragCards{};  // bottom card first
    uint8_t DragCount = 0;
    uint8_t DragSource = 0;
    uint8_t DragKind = 0;
    bool Dragging = false;
    int32_t DragX = 0, DragY = 0;
    int32_t GrabDX = 0, GrabDY = 0;
    uint8_t PressedButton = 0;
    int32_t RightDownX = 0, RightDownY = 0;
    // Buttons (as bits) pressed before the gesture they belonged to was ended: their releases
    // do nothing. A new press of a button clears its bit.
    uint8_t StaleButtons = 0;
    bool AnimationDone = true;
    // Draw-three fan bookkeeping: cards taken from the waste's current fan.
    uint8_t WasteTaken = 0;
    // The one undoable move.
    UndoRecord UndoMove;
    bool UndoAvailable = false;
    bool InWinCheck = false;
};

struct ShellState {
    std::string DataPath;  // ends in '/'
    std::string SettingsSection;
    int BoardWidth = 0;
    int BoardHeight = 0;
    bool Paused = false;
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
