#pragma once
// Keys of the main window: Escape minimizes, P pauses, typed phrases show or hide the debug menu.
#include <cstdint>

namespace vesk {

struct Game;

inline constexpr int KeyEscape = 27;
inline constexpr int KeyP = 80;
// A key with no virtual-key code (a shifted symbol, a letter of another alphabet): it matches no
// phrase and no command, but is a key all the same.
inline constexpr int KeyNone = 0;
// Modifier keys pressed alone. They end an animation like any key but are not collected, so a
// phrase typed with Shift for a capital still matches.
inline constexpr int KeyShift = 16;
inline constexpr int KeyControl = 17;
inline constexpr int KeyAlt = 18;

// Pause actions.
inline constexpr uint8_t PauseResume = 0;  // P while paused
inline constexpr uint8_t PauseStart = 1;   // P while playing
inline constexpr uint8_t PausePaint = 2;   // a paint while paused
inline constexpr uint8_t PauseMouse = 3;   // a mouse press while paused

// The window's KeyDown event with a virtual-key code (capital letters, space 32); the game reads
// no modifier state.
void KeyDown(Game& g, int keyCode);
// The only place that changes Paused. x and y are the press point of action 3, otherwise 0.
void HandlePause(Game& g, uint8_t action, int x, int y);

}  // namespace vesk
