// The draw-three fan's arithmetic, which the painter, the press test and the glide back share:
// the slot of the waste's top card, and how WasteTaken steps.
#include <gtest/gtest.h>

#include "render/waste_fan.h"

namespace vesk {
namespace {

TEST(WasteFanTest, TopSlotFollowsTheWasteCountAndTheCardsTaken) {
    struct Case {
        const char* name;
        int count, taken, slot;
    };
    const Case cases[] = {
        {"empty waste", 0, 0, -1},
        {"a fan dealt from a one-card stock", 1, 0, 0},
        {"a fan dealt from a two-card stock", 2, 0, 1},
        {"a full fan", 3, 0, 2},
        {"a full fan over older cards", 9, 0, 2},
        {"one card taken", 8, 1, 1},
        {"two cards taken", 7, 2, 0},
        {"the fan's last card held", 6, 3, -1},
        {"the last card of a three-card waste held", 0, 3, -1},
        {"one taken from a two-card fan", 1, 1, 0},
        {"one taken from a three-card waste", 2, 1, 1},
        // The glide back's target: the slot before the lift, with the card back on the waste and
        // not yet counted as taken (also when WasteTaken was never raised, as after a lift under
        // the draw-one rule).
        {"lifted from a full fan", 6 + 1, 1 - 1, 2},
        {"lifted with nothing counted", 5 + 1, 0 - 1, 3},
        {"lifted from a one-card fan", 0 + 1, 1 - 1, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(WasteFanTopSlot(c.count, c.taken), c.slot) << c.name;
}

TEST(WasteFanTest, WasteTakenStepsBackAndOnAroundTheFan) {
    const uint8_t back[] = {2, 0, 1, 2};  // from 0, 1, 2 and 3 (the fan's last card held)
    const uint8_t on[] = {1, 2, 0};
    for (uint8_t taken = 0; taken <= WasteFanSize; ++taken) {
        EXPECT_EQ(StepWasteTakenBack(taken), back[taken]) << int(taken);
    }
    for (uint8_t taken = 0; taken < WasteFanSize; ++taken) {
        EXPECT_EQ(StepWasteTakenOn(taken), on[taken]) << int(taken);
        EXPECT_EQ(StepWasteTakenBack(StepWasteTakenOn(taken)), taken) << int(taken);
    }
}

}  // namespace
}  // namespace vesk
