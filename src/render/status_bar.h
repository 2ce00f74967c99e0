#pragma once
// The status bar below the board: a title panel and the game clock's panel. Every full repaint of
// the board lays it out afresh.

#include "version.h"

namespace vesk {

struct RenderGame;

inline constexpr int TitlePanel = 1;
inline constexpr int ClockPanel = 2;
inline constexpr int StatusTitlePanelWidth = 175;
inline constexpr const char* kStatusTitle = VESK_TITLE;

// Sets both status panels' widths and the title panel's text.
void LayoutStatusBar(RenderGame& g);

}  // namespace vesk
