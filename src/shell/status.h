#pragma once
#include <cstdint>
#include <string>

#include "shell/version.h"

namespace vesk {

struct Game;

inline constexpr int StatusTitlePanelWidth = 175;
inline constexpr const char* kStatusTitle = "Talvira Solitaire " VESK_VERSION;
inline constexpr uint32_t ClockIntervalMs = 1000;

// Sets both status panels' widths and the title panel's text.
void LayoutStatusBar(Game& g);
// "  1 h  2 m  3 s " style text of an elapsed time.
std::string FormatElapsed(uint32_t elapsedMs);
// The one-second timer.
void TimerTick(Game& g);

}  // namespace vesk
