#pragma once
// The model's part of the game's state: the position.
#include <cstdint>

#include "model/card.h"
#include "model/draw_rule.h"
#include "model/piles.h"
#include "model/random.h"

namespace vesk {

// The position: the cards, the piles, the draw rule they are played by, and how many cards of the
// draw-three fan are taken.
struct ModelState : CardSet {
    PileArray Piles{};
    uint8_t DrawCount = DrawOneCount;
    // Cards taken from the waste's current draw-three fan (render/waste_fan.h): it decides where
    // the fan's top card lies, so it belongs to the position, and Undo steps it back with the
    // card it puts back on the waste.
    uint8_t WasteTaken = 0;
    uint32_t GameStartTick = 0;
    Random Rng;
};

inline bool DrawsThree(const ModelState& model) {
    return model.DrawCount == DrawThreeCount;
}

}  // namespace vesk
