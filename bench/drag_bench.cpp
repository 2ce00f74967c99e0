// Cost of one pointer move while the tallest stack (13 cards) is held, the window's update
// included: the incremental path (the union composed in DragSurface) and the full path (the old
// place and the new one apart); on a window of device pixel ratio 1, 1.5, 2 and 3 (the argument
// is the ratio in hundredths), the board painted at the whole scale the ratio rounds up to with
// the sheets shown in blocks, and the window resampled where the ratio is not that scale.
#include <benchmark/benchmark.h>

#include "support/play_fixture.h"

namespace {

using vesk::test::CardOf;
using vesk::test::PlayTable;

constexpr int kStartX = 250, kStartY = 100;
constexpr int kShortStepX = 20, kShortStepY = 30;  // below the full path's 64 x 104 thresholds
constexpr int kLongStepX = 300;                    // at or above them

void HoldKingToAce(PlayTable& t) {
    t.Hold({CardOf(13, 0), CardOf(12, 2), CardOf(11, 0), CardOf(10, 2), CardOf(9, 0), CardOf(8, 2),
            CardOf(7, 0), CardOf(6, 2), CardOf(5, 0), CardOf(4, 2), CardOf(3, 0), CardOf(2, 2),
            CardOf(1, 0)},
           vesk::DragKindTableau, 1, kStartX, kStartY);
}

// Moves the stack back and forth between two corners, step by step.
void RunDrag(benchmark::State& state, int dx, int dy) {
    const double ratio = static_cast<double>(state.range(0)) / 100.0;
    PlayTable t(vesk::DeviceScaleOf(ratio));
    t.tk.devicePixelRatio = ratio;
    t.Repaint();
    HoldKingToAce(t);
    bool away = false;
    for (auto _ : state) {
        away = !away;
        vesk::DragTo(t.g, kStartX + (away ? dx : 0), kStartY + (away ? dy : 0));
        t.tk.UpdateWindow();       // composes the marked parts into the fake's window
        t.tk.markedRects.clear();  // the fake toolkit's record of marked rectangles
    }
    benchmark::DoNotOptimize(t.tk.Screen().Pixels.data());
}

void BM_DragTo13Incremental(benchmark::State& state) {
    RunDrag(state, kShortStepX, kShortStepY);
}
void BM_DragTo13Full(benchmark::State& state) {
    RunDrag(state, kLongStepX, 0);
}

BENCHMARK(BM_DragTo13Incremental)->Arg(100)->Arg(150)->Arg(200)->Arg(300);
BENCHMARK(BM_DragTo13Full)->Arg(100)->Arg(150)->Arg(200)->Arg(300);

}  // namespace
