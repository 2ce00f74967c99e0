#pragma once
// The draw rule: how many cards one press on the stock deals (the setting DrawCount), one or three.
// The waste fans out the cards of a draw of three (render/waste_fan.h).
#include <cstdint>

namespace vesk {

inline constexpr uint8_t DrawOneCount = 1;
inline constexpr uint8_t DrawThreeCount = 3;

// True for a DrawCount the game plays by; the settings read any other as DrawOneCount.
constexpr bool IsDrawCount(int count) {
    return count == DrawOneCount || count == DrawThreeCount;
}

}  // namespace vesk
