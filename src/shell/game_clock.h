#pragma once
// The game clock in the status bar's clock panel (render/status_bar.h lays the panels out).
#include <cstdint>
#include <string>

namespace vesk {

struct ShellGame;

inline constexpr uint32_t ClockIntervalMs = 1000;

// "  1 h  2 m  3 s " style text of an elapsed time.
std::string FormatElapsed(uint32_t elapsedMs);
// The one-second timer.
void TimerTick(ShellGame& g);

}  // namespace vesk
