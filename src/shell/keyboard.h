#pragma once
// Keys of the main window: Escape minimizes, P pauses, typed phrases show or hide the debug menu.
#include <cstdint>

namespace vesk {

struct Game;

inline constexpr int KeyEscape = 27;
inline constexpr int KeyP = 80;

// Pause actions.
inline constexpr uint8_t PauseResume = 0;  // P while paused
inline constexpr uint8_t PauseStart = 1;   // P while playing
inline constexpr uint8_t PausePaint = 2;   // a paint while paused
inline constexpr uint8_t PauseMouse = 3;   // a mouse press while paused

// The window's KeyDown event with a virtual-key code (capital letters, space 32). Shift is ignored.
void KeyDown(Game& g, int keyCode, int shift);
// The only place that changes Paused. x and y are the press point of action 3, otherwise 0.
void HandlePause(Game& g, uint8_t action, int x, int y);

}  // namespace vesk
