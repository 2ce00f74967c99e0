/*
 * Pins the status bar: elapsed milliseconds turned into padded clock text, two panels that share
 * the board's width, and a timer tick that puts the running time into the second panel.
 */
#include <gtest/gtest.h>

#include "render/status_bar.h"
#include "shell/game_clock.h"
#include "support/shell_fixture.h"

namespace vesk {
namespace {

using test::ShellFixture;

TEST(FormatElapsedTest, MatchesTheClockTable) {
    // All values are 32-bit milliseconds. The largest product, 1000 * h, is 3,600,000,000 and
    // still fits; UINT32_MAX is 4,294,967 whole seconds, which is 1193 h 2 m 47 s.
    constexpr uint32_t s = 1000, m = 60 * s, h = 60 * m;
    const struct {
        uint32_t elapsed;
        const char* text;
    } cases[] = {
        {0, "            0 s "},
        {999, "            0 s "},
        {5 * s, "            5 s "},
        {59 * s + 999, "           59 s "},
        {m, "       1 m  0 s "},
        {59 * m + 59 * s, "      59 m 59 s "},
        {h - 1, "      59 m 59 s "},
        {h, "  1 h  0 m  0 s "},
        {h + 2 * m + 3 * s, "  1 h  2 m  3 s "},
        {100 * h + m + s, "100 h  1 m  1 s "},
        {999 * h, "999 h  0 m  0 s "},
        // From 1000 hours the hours piece outgrows its field and the text grows.
        {1000 * h, "1000 h  0 m  0 s "},
        {UINT32_MAX, "1193 h  2 m 47 s "},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatElapsed(c.elapsed), c.text) << c.elapsed;
}

class StatusTest : public ShellFixture {};

TEST_F(StatusTest, LayoutFillsTheBoardWidth) {
    g.render.BoardWidth = 646;
    LayoutStatusBar(g);
    EXPECT_EQ(tk.panelWidth[1], 175);
    EXPECT_EQ(tk.panelWidth[2], 646 - 175);
    EXPECT_EQ(tk.panelText[1], "Talvira Solitaire 1.01");
}

TEST_F(StatusTest, TimerShowsTimeSinceGameStartAcrossTheCounterWrap) {
    // The tick counter has wrapped, so the current tick is smaller than the start. Modulo 2^32 the
    // difference is 2000 + 1500 + 1 = 3501 ms, shown as 3 s.
    g.model.GameStartTick = UINT32_MAX - 1500;  // 1.5 s before the wrap
    tk.tick = 2000;                             // 3.5 s after the start
    TimerTick(g);
    EXPECT_EQ(tk.panelText[2], "            3 s ");
}

}  // namespace
}  // namespace vesk
