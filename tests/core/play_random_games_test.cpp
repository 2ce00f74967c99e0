// A short run of the random player (the soak runs the same code for much longer): seeded games
// played through the public event handlers, with commands in the middle of gestures and inside
// event passes. After every event every card is in exactly one place, the piles keep the rules,
// and nothing is held once every button is up.
#include <gtest/gtest.h>

#include "support/random_player.h"

namespace vesk::test {
namespace {

// Sized to stay well under a minute in the sanitizer build, where every board copy is slow.
constexpr uint32_t kFirstSeed = 20261215;
constexpr int kSeeds = 8;
constexpr long kEventsPerSeed = 3000;

TEST(RandomGamesTest, NoSequenceOfEventsLosesACardOrWedgesAGesture) {
    for (uint32_t seed = kFirstSeed; seed < kFirstSeed + kSeeds; ++seed) {
        RandomPlayer player(seed);
        ASSERT_TRUE(player.Play(kEventsPerSeed))
            << "seed " << seed << ", " << player.Failure() << "\nlast events:\n"
            << player.Trail();
    }
}

}  // namespace
}  // namespace vesk::test
