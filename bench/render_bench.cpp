// Painting speed: a whole-board repaint of a dealt game shown in the window (over a board-sized
// background and over smaller tiles), and single face cards as a dragged run or an animation
// frame paints them; at device scale 1, and at scale 2 from sheets drawn for it (the last
// argument is the scale).
#include <benchmark/benchmark.h>

#include "model/piles.h"
#include "render/board_painter.h"
#include "render/card_painter.h"
#include "render/window_grid.h"
#include "support/fixture_sheets.h"

namespace vesk {
namespace {

// A dealt game mid-play: dealt columns, a started foundation and a draw-three waste fan.
void DealForBenchmark(test::RenderRig& rig) {
    Game& g = rig.g;
    DealCards(g.model, g.model.Piles);
    g.model.DrawCount = 3;
    Pile& stock = g.model.Piles[StockPile];
    Pile& waste = g.model.Piles[WastePile];
    for (int i = 0; i < 6; ++i) waste.Cards[++waste.Count] = stock.Cards[stock.Count--];
}

void BM_RedrawBoard(benchmark::State& state) {
    test::RenderRig rig(646, 486, static_cast<int>(state.range(0)));
    DealForBenchmark(rig);
    for (auto _ : state) {
        RedrawBoard(rig.g);
        rig.tk.UpdateWindow();  // composes the whole board into the fake's window
        rig.tk.markedRects.clear();
        benchmark::DoNotOptimize(rig.tk.Screen().Pixels.data());
    }
}
BENCHMARK(BM_RedrawBoard)->Arg(1)->Arg(2);

// The same repaint over a background tile smaller than the board: arguments are the board's
// scale, the tile's width and height, and the tile's own scale (1 on a finer board: a picture
// without a partner, shown in blocks).
void BM_RedrawBoardOnTile(benchmark::State& state) {
    const int scale = static_cast<int>(state.range(0));
    test::RenderRig rig(646, 486, scale);
    DealForBenchmark(rig);
    Surface& tile = rig.g.render.BackgroundSurface.DC;
    tile = MakeSurface(static_cast<int>(state.range(1)), static_cast<int>(state.range(2)),
                       static_cast<int>(state.range(3)));
    for (size_t i = 0; i < tile.Pixels.size(); ++i) {
        tile.Pixels[i] = kOpaque | static_cast<uint32_t>(i * 2654435761u);
    }
    for (auto _ : state) {
        RedrawBoard(rig.g);
        rig.tk.UpdateWindow();
        rig.tk.markedRects.clear();
        benchmark::DoNotOptimize(rig.tk.Screen().Pixels.data());
    }
}
BENCHMARK(BM_RedrawBoardOnTile)
    ->Args({1, 256, 128, 1})
    ->Args({2, 256, 128, 2})
    ->Args({2, 256, 128, 1})
    ->Args({1, 1, 1, 1})
    ->Args({2, 1, 1, 2});

// The whole window's device pixels composed from a dealt board, on a screen of the ratio given in
// hundredths: one for one where it is the board's scale, resampled anywhere else.
void BM_ComposeWindow(benchmark::State& state) {
    const double ratio = static_cast<double>(state.range(0)) / 100.0;
    test::RenderRig rig(646, 486, DeviceScaleOf(ratio));
    DealForBenchmark(rig);
    RedrawBoard(rig.g);
    const WindowGrid grid{ratio, 0.0, 0.0};
    const DeviceRect all = DevicePixelsOf(grid, {0, 0, 646, 486});
    std::vector<uint32_t> window(static_cast<size_t>(all.Width) * all.Height);
    WindowComposer composer;
    for (auto _ : state) {
        composer.Compose(rig.g.render, grid, all, window.data(), all.Width);
        benchmark::DoNotOptimize(window.data());
    }
}
BENCHMARK(BM_ComposeWindow)->Arg(100)->Arg(125)->Arg(150)->Arg(175)->Arg(200)->Arg(250)->Arg(300);

void BM_PaintFaceCard(benchmark::State& state) {
    const int scale = static_cast<int>(state.range(1));
    test::RenderRig rig(646, 486, scale);
    Card card = rig.g.model.Deck[test::CardIndex(2, static_cast<int>(state.range(0)))];
    card.Face = FaceUp;
    Surface target = MakeSurface(CardWidth, CardHeight, scale);
    for (auto _ : state) {
        PaintCard(rig.g, rig.g.render.Styles, target, 0, 0, card);
        benchmark::DoNotOptimize(target.Pixels.data());
    }
}
BENCHMARK(BM_PaintFaceCard)->Args({13, 1})->Args({10, 1})->Args({13, 2})->Args({10, 2});

}  // namespace
}  // namespace vesk
