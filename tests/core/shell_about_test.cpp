// Help > About: the scrolling logo, what ends it, and the board coming back.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "play/new_game.h"
#include "shell/about.h"
#include "shell/game_clock.h"
#include "shell/keyboard.h"
#include "shell/menus.h"
#include "shell/paint.h"
#include "shell/startup.h"
#include "support/play_fixture.h"

namespace vesk::test {
namespace {

// Every logo pixel names its place in the logo, in a colour the play table does not use.
uint32_t LogoPixel(int x, int y) {
    return kOpaque | 0x00C00000u | static_cast<uint32_t>(y) << 10 | static_cast<uint32_t>(x);
}

DecodedPicture Logo(int w, int h) {
    DecodedPicture p;
    p.Width = w;
    p.Height = h;
    p.HasImage = true;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) p.Pixels.push_back(LogoPixel(x, y));
    return p;
}

int Wrap(int v, int n) {
    return ((v % n) + n) % n;
}

// The board as a frame with the tile grid at offX, offY shows it.
bool ShowsLogoFrame(const Surface& s, int w, int h, int offX, int offY) {
    for (int y = 0; y < s.Height; ++y)
        for (int x = 0; x < s.Width; ++x)
            if (s.At(x, y) != LogoPixel(Wrap(x - offX, w), Wrap(y - offY, h))) return false;
    return true;
}

TEST(AboutGridTest, TileCountsCoverTheBoardFromOneTileBeforeItsEdge) {
    const struct {
        int boardW, boardH, w, h, cols, rows, tiles;
    } cases[] = {
        {640, 460, 100, 80, 8, 7, 72},          // 6 and 5 whole tiles, cut ones add one each
        {640, 460, 640, 460, 2, 2, 9},          // as large as the board
        {640, 460, 700, 500, 2, 2, 9},          // larger than the board
        {646, 486, 323, 243, 3, 3, 16},         // exact multiples add nothing
        {646, 486, 1, 1, 647, 487, 648 * 488},  // one-pixel logo
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        EXPECT_EQ(AboutTileSpan(c.boardW, c.w), c.cols);
        EXPECT_EQ(AboutTileSpan(c.boardH, c.h), c.rows);
        EXPECT_EQ(AboutTilesPerFrame(c.boardW, c.boardH, c.w, c.h), c.tiles);
    }
}

TEST(AboutGridTest, OffsetsStepRightAndUpAndStartAgainPastATile) {
    std::vector<int> xs{0};
    for (int i = 0; i < 12; ++i) xs.push_back(NextAboutOffsetX(xs.back(), 10));
    EXPECT_EQ(xs, (std::vector<int>{0, 2, 4, 6, 8, 10, 1, 3, 5, 7, 9, 1, 3}));
    std::vector<int> ys{0};
    for (int i = 0; i < 8; ++i) ys.push_back(NextAboutOffsetY(ys.back(), 3));
    EXPECT_EQ(ys, (std::vector<int>{0, -1, -2, -3, -1, -2, -3, -1, -2}));
}

// A dealt table with a logo in the data directory. The clock moves one frame's wait per read,
// so events are processed exactly once after each frame; `during` acts at a given frame.
struct AboutTable : PlayTable {
    std::vector<Surface> frames;  // the window after each frame
    std::function<void(size_t frame)> during;
    bool acting = false;

    AboutTable() {
        tk.tickStep = AboutFrameMs;
        tk.onProcessEvents = [this] {
            if (acting) return;  // handlers that process events themselves
            frames.push_back(window());
            acting = true;
            if (during) during(frames.size());
            acting = false;
        };
    }
    void AddLogo(int w, int h) { tk.pictures[g.shell.DataPath + kLogoFileName] = Logo(w, h); }
    std::vector<std::vector<uint8_t>> Piles() {
        std::vector<std::vector<uint8_t>> piles;
        for (int p = 1; p <= PileCount; ++p) piles.push_back(CardsOf(p));
        return piles;
    }
};

struct AboutTest : ::testing::Test, AboutTable {};

TEST(AboutCasesTest, FramesTileTheLogoFromOneTileAboveAndLeftAndScrollRightAndUp) {
    for (auto [w, h] : {std::pair{30, 20}, std::pair{700, 500}}) {
        AboutTable t;
        t.AddLogo(w, h);
        t.during = [&](size_t frame) {
            if (frame == 3) KeyDown(t.g, 'A');
        };
        MenuClick(t.g, mnuHelpAbout);
        ASSERT_EQ(t.frames.size(), 3u);
        EXPECT_TRUE(ShowsLogoFrame(t.frames[0], w, h, 0, 0)) << w;
        EXPECT_TRUE(ShowsLogoFrame(t.frames[1], w, h, 2, -1)) << w;
        EXPECT_TRUE(ShowsLogoFrame(t.frames[2], w, h, 4, -2)) << w;
    }
}

TEST(AboutCasesTest, PressKeyOrMenuEndsItAndTheBoardComesBackPixelForPixel) {
    const int cardX = ColumnLeft + 5;
    const int cardY = ColumnTop + 5;
    const struct {
        const char* name;
        std::function<void(Game&)> end;
    } enders[] = {
        {"press on a card", [&](Game& g) { MouseDown(g, ButtonLeft, cardX, cardY); }},
        {"a key", [](Game& g) { KeyDown(g, 'A'); }},
        {"File menu", [](Game& g) { MenuClick(g, mnuTopFile); }},
        {"Options menu", [](Game& g) { MenuClick(g, mnuTopOptions); }},
        {"Help menu", [](Game& g) { MenuClick(g, mnuTopHelp); }},
    };
    for (const auto& e : enders) {
        SCOPED_TRACE(e.name);
        AboutTable t;
        t.AddLogo(40, 30);
        const auto piles = t.Piles();
        const std::vector<uint32_t> board = t.board().Pixels;
        const std::vector<uint32_t> window = t.window().Pixels;
        t.during = [&](size_t frame) {
            if (frame == 2) e.end(t.g);
        };
        MenuClick(t.g, mnuHelpAbout);
        EXPECT_EQ(t.frames.size(), 2u);
        EXPECT_NE(t.frames[0].Pixels, window);  // the logo was shown
        EXPECT_TRUE(t.g.play.AnimationDone);
        EXPECT_EQ(t.board().Pixels, board);
        EXPECT_EQ(t.window().Pixels, window);
        EXPECT_EQ(t.Piles(), piles);
        EXPECT_EQ(t.g.play.DragCount, 0);  // the press lifted nothing
        EXPECT_FALSE(Dragging(t.g.play));
    }
}

TEST_F(AboutTest, OpeningTheDebugMenuDoesNotEndIt) {
    AddLogo(40, 30);
    during = [&](size_t frame) {
        if (frame == 2) MenuClick(g, mnuTopDebug);
        if (frame == 5) KeyDown(g, 'A');
    };
    MenuClick(g, mnuHelpAbout);
    EXPECT_EQ(frames.size(), 5u);
}

TEST_F(AboutTest, FramesArePacedFiveTicksApartAlsoAcrossTheClockWrap) {
    AddLogo(40, 30);
    tk.tickStep = 1;
    tk.tick = 0xFFFFFFF0u;  // the counter wraps during the animation
    during = [&](size_t frame) {
        if (frame == 40) KeyDown(g, 'A');
    };
    MenuClick(g, mnuHelpAbout);
    // Per frame: events while fewer than 5 ticks have passed (4 reads), then once more; each
    // recorded call is one processing of events.
    EXPECT_EQ(frames.size(), 40u);
    EXPECT_EQ(tk.processEventsCount, 40);
    // Four of each five are waits for events, never longer than what is left of the frame.
    ASSERT_EQ(tk.waits.size(), 32u);
    for (size_t i = 0; i < tk.waits.size(); ++i) EXPECT_EQ(tk.waits[i], 4 - i % 4) << i;
    int presents = 0;
    for (const auto& rect : tk.markedRects) presents += rect == std::array<int, 4>{0, 0, 646, 486};
    EXPECT_EQ(presents, 40 / 5 + 1);  // the frames, and the board at the end
}

TEST_F(AboutTest, WithoutALogoNothingShowsAndTheNextClickIsAnOrdinaryOne) {
    const std::vector<uint32_t> window = this->window().Pixels;
    const int stock = pile(StockPile).Count;
    MenuClick(g, mnuHelpAbout);
    EXPECT_TRUE(g.play.AnimationDone);
    EXPECT_EQ(tk.processEventsCount, 0);
    EXPECT_TRUE(tk.markedRects.empty());
    EXPECT_EQ(this->window().Pixels, window);
    Click(StockLeft + 5, TopRowY + 5);
    EXPECT_EQ(pile(StockPile).Count, stock - 1);
}

TEST(AboutCasesTest, AnEmptyLogoAsksWhetherToGoOn) {
    for (MsgResult answer : {MsgResult::Yes, MsgResult::No}) {
        AboutTable t;
        t.tk.pictures[t.g.shell.DataPath + kLogoFileName] = DecodedPicture{};
        t.tk.answers = {answer};
        const std::vector<uint32_t> window = t.window().Pixels;
        if (answer == MsgResult::No) {
            EXPECT_THROW(MenuClick(t.g, mnuHelpAbout), ProgramEnded);
            EXPECT_GT(t.tk.settingsWrites, 0);
        } else {
            MenuClick(t.g, mnuHelpAbout);
            EXPECT_TRUE(t.g.play.AnimationDone);
            EXPECT_EQ(t.window().Pixels, window);
        }
        ASSERT_EQ(t.tk.messageBoxes.size(), 1u);
        EXPECT_EQ(t.tk.messageBoxes[0].Title, "Resource Missing");
        EXPECT_TRUE(t.frames.empty());
    }
}

TEST_F(AboutTest, ASecondAboutStartedInsideTheFirstEndsBoth) {
    AddLogo(40, 30);
    const std::vector<uint32_t> window = this->window().Pixels;
    int depth = 0;
    int deepest = 0;
    during = [&](size_t frame) {
        if (frame == 2) {
            // The user opens Help, which ends the first, and chooses About again.
            MenuClick(g, mnuTopHelp);
            ++depth;
            acting = false;
            MenuClick(g, mnuHelpAbout);
            acting = true;
            deepest = std::max(deepest, depth);
            --depth;
        }
        if (frame == 4) KeyDown(g, 'A');
    };
    MenuClick(g, mnuHelpAbout);
    EXPECT_EQ(deepest, 1);
    // Frames 3 and 4 belong to the second; the first drew nothing after it.
    EXPECT_EQ(frames.size(), 4u);
    EXPECT_TRUE(ShowsLogoFrame(frames[2], 40, 30, 0, 0));
    EXPECT_TRUE(g.play.AnimationDone);
    EXPECT_EQ(this->window().Pixels, window);
}

TEST_F(AboutTest, ClosingTheWindowDuringItEndsTheProgramThroughCleanUp) {
    AddLogo(40, 30);
    during = [&](size_t frame) {
        if (frame == 2) Unload(g);
    };
    EXPECT_THROW(MenuClick(g, mnuHelpAbout), ProgramEnded);
    EXPECT_EQ(tk.endCount, 1);
    EXPECT_GT(tk.settingsWrites, 0);
    EXPECT_EQ(frames.size(), 2u);
}

TEST(AboutCasesTest, CommandsArrivingDuringItLeaveABoardThatMatchesTheGame) {
    const struct {
        const char* name;
        std::function<void(Game&)> command;
    } commands[] = {
        {"new game", [](Game& g) { MenuClick(g, mnuFileNewgame); }},
        {"draw three", [](Game& g) { MenuClick(g, mnuOptionsRulesDrawThree); }},
        {"reset settings", [](Game& g) { MenuClick(g, mnuDebugResetsettings); }},
        {"layout OK", [](Game& g) { MenuClick(g, mnuOptionsLayout); }},
        {"undo", [](Game& g) { MenuClick(g, mnuFileUndo); }},
        {"clock tick", [](Game& g) { TimerTick(g); }},
        {"paint", [](Game& g) { Paint(g); }},
    };
    for (const auto& c : commands) {
        SCOPED_TRACE(c.name);
        AboutTable t;
        t.AddLogo(40, 30);
        t.tk.onLayoutDialog = [](LayoutDialog& d) { LayoutOkClick(d); };
        t.Click(StockLeft + 5, TopRowY + 5);  // a move to take back
        t.during = [&](size_t frame) {
            if (frame == 2) c.command(t.g);
            if (frame == 4) KeyDown(t.g, 'A');
        };
        MenuClick(t.g, mnuHelpAbout);
        EXPECT_TRUE(t.g.play.AnimationDone);
        const std::vector<uint32_t> shown = t.window().Pixels;
        EXPECT_EQ(shown, t.board().Pixels);
        RedrawBoard(t.g);  // what the game state looks like
        EXPECT_EQ(t.board().Pixels, shown);
    }
}

}  // namespace
}  // namespace vesk::test
