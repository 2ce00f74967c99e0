#pragma once
// The draw-three waste fan: the waste's last cards fanned to the right, its top card rightmost.
// WasteTaken counts the cards taken from the fan since it was dealt. The cards left in the fan
// stay where they were and no card from under it moves up, so the top card's slot follows from
// the waste's count and WasteTaken alone; the painter, the press test and the glide back all
// place it here.
#include <algorithm>
#include <cstdint>

#include "model/board_layout.h"

namespace vesk {

// The slot (0 leftmost) of the waste's top card in a fan of a waste of `count` cards with `taken`
// of its cards taken; -1 when the fan shows no card (the waste is empty, or the fan's last card
// is held). A fan dealt with fewer cards than it has room for shows them all.
constexpr int WasteFanTopSlot(int count, int taken) {
    return std::min(count - 1, WasteFanSize - 1 - taken);
}

// WasteTaken after a card comes back onto the waste (a glide back, an undo): one fewer taken,
// counting around the fan: 0 (a used-up fan, the cards under it shown) steps back to
// WasteFanSize - 1, the card alone in the fan's first slot, where it was taken from.
constexpr uint8_t StepWasteTakenBack(uint8_t taken) {
    return static_cast<uint8_t>((taken + WasteFanSize - 1) % WasteFanSize);
}

// WasteTaken after the waste's top card goes straight to a foundation: one more taken, and a fan
// whose last card went starts afresh at 0.
constexpr uint8_t StepWasteTakenOn(uint8_t taken) {
    return static_cast<uint8_t>((taken + 1) % WasteFanSize);
}

}  // namespace vesk
