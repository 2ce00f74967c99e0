#pragma once
// The draw-three rule's waste fan: how many cards one draw deals and how far apart they lie.
#include <cstdint>

namespace vesk {

inline constexpr uint8_t DrawThreeCount = 3;  // the DrawCount setting of the draw-three rule
inline constexpr int FanSize = 3;             // cards one draw-three press deals onto the waste

}  // namespace vesk
