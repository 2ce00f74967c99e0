#pragma once
// The pause: P stops the game and P again resumes it. While paused, the board shows blank and a
// press on it reaches the pause alone (shell/window_events.h, shell/paint.h).
#include <cstdint>

namespace vesk {

struct ShellGame;

// Pause actions.
inline constexpr uint8_t PauseResume = 0;  // P while paused
inline constexpr uint8_t PauseStart = 1;   // P while playing
inline constexpr uint8_t PausePaint = 2;   // a paint while paused
inline constexpr uint8_t PauseMouse = 3;   // a mouse press while paused

// The only place that changes Paused. x and y are the press point of action 3, otherwise 0.
void HandlePause(ShellGame& g, uint8_t action, int x, int y);

}  // namespace vesk
