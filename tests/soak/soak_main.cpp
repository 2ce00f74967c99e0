// The soak: the random player over many seeds, a million events by default, meant for a build
// with AddressSanitizer and UndefinedBehaviorSanitizer. Prints events per second; on a broken
// invariant or a sanitizer error, the failing seed and its last events.
//
//   vesk_soak [events] [--seed N]    (--seed replays one seed alone)
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "support/random_player.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

constexpr long kDefaultEvents = 1000000;
constexpr long kEventsPerSeed = 5000;
constexpr uint32_t kFirstSeed = 1;
constexpr long kReportEvery = 100000;

const vesk::test::RandomPlayer* current = nullptr;

void PrintTrail(const vesk::test::RandomPlayer& player) {
    std::fprintf(stderr,
                 "failing seed: %u (replay: scripts/soak.sh %ld --seed %u)\nlast events:\n%s",
                 player.Seed(), kEventsPerSeed, player.Seed(), player.Trail().c_str());
}

#if defined(__SANITIZE_ADDRESS__)
// Runs when a sanitizer has found an error, before the process dies.
void OnSanitizerError() {
    if (current) PrintTrail(*current);
}
#endif

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
    long events = kDefaultEvents;
    long replaySeed = -1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--seed") == 0 && i + 1 < argc) {
            replaySeed = std::atol(argv[++i]);
        } else {
            events = std::atol(argv[i]);
        }
    }
    if (events <= 0) {
        std::fprintf(stderr, "usage: vesk_soak [events] [--seed N]\n");
        return 2;
    }
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback(OnSanitizerError);
#endif

    const auto start = std::chrono::steady_clock::now();
    long total = 0;
    long nextReport = kReportEvery;
    const uint32_t firstSeed = replaySeed >= 0 ? static_cast<uint32_t>(replaySeed) : kFirstSeed;
    uint32_t seed = firstSeed;
    for (;; ++seed) {
        vesk::test::RandomPlayer player(seed);
        current = &player;
        const bool ok = player.Play(std::min(kEventsPerSeed, events - total));
        total += player.Events();
        if (!ok) {
            std::fprintf(stderr, "BROKEN %s\n", player.Failure().c_str());
            PrintTrail(player);
            return 1;
        }
        if (total >= nextReport) {
            std::printf("%ld events, %.0f events/s\n", total, total / SecondsSince(start));
            std::fflush(stdout);
            nextReport += kReportEvery;
        }
        current = nullptr;
        if (replaySeed >= 0 || total >= events) break;
    }
    const double seconds = SecondsSince(start);
    std::printf("%ld events in %.1f s: %.0f events/s, seeds %u..%u, every invariant held\n", total,
                seconds, total / seconds, firstSeed, seed);
    return 0;
}
