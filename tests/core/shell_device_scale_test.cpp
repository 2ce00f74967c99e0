// The device scale across the whole game: a session played at scale 2 shows exactly the scale-1
// session doubled (every gesture, animation and preview at the same board places), the scale
// chosen at start-up from the window's ratio, and a change of ratio applied only once nothing is
// in flight.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "dialogs/layout_dialog.h"
#include "render/board_painter.h"
#include "shell/about.h"
#include "shell/device_scale.h"
#include "shell/keyboard.h"
#include "shell/menus.h"
#include "shell/paint.h"
#include "shell/window_events.h"
#include "support/fixture_sheets.h"
#include "support/play_fixture.h"
#include "support/shell_fixture.h"

namespace vesk {
namespace {

using test::CardOf;
using test::PlayTable;

// A scale-1 surface with each pixel made a block of scale x scale device pixels.
Surface Doubled(const Surface& one, int scale) {
    Surface out = MakeSurface(one.Width, one.Height, scale);
    for (int y = 0; y < out.DeviceHeight(); ++y)
        for (int x = 0; x < out.DeviceWidth(); ++x) out.At(x, y) = one.At(x / scale, y / scale);
    return out;
}

// What the player could see after one step of a session.
struct Shot {
    std::string step;
    Surface window, board;
    std::vector<std::array<int, 4>> shown;  // rectangles shown on screen, in board pixels
};

// One session on an unshuffled table: drags on both paths, a glide back, a drop, a draw, the
// layout dialog's preview and OK, About and the win celebration, each seen mid-way.
std::vector<Shot> PlaySession(int scale) {
    PlayTable t(scale);
    std::vector<Shot> shots;
    const auto shoot = [&](const std::string& step) {
        shots.push_back({step, t.window(), t.board(), t.tk.markedRects});
        t.tk.markedRects.clear();
    };
    t.tk.pictures["/opt/vesk/LOGO.BMP"] = test::OpaqueSheet(test::Sheet::Court, 37, 23);
    t.tk.pictures["/opt/vesk/BG/BG1.JPG"] = test::OpaqueSheet(test::Sheet::Background, 50, 40);
    t.tk.pictures["/opt/vesk/BG/BG2.JPG"] = test::OpaqueSheet(test::Sheet::Goal, 30, 70);

    const Pile& seventh = t.pile(LastColumn);
    const int topY = seventh.Y + FanStep * (seventh.Count - 1);
    t.Press(seventh.X + 10, topY + 10);
    t.Move(seventh.X + 40, topY + 70);  // incremental
    shoot("short drag");
    t.Move(seventh.X - 200, topY + 10);  // full path
    shoot("long drag");
    t.Release(seventh.X - 200, topY + 10);
    shoot("glided back");

    t.SetPile(FirstColumn, {CardOf(6, 0)});
    t.SetPile(FirstColumn + 1, {CardOf(5, 2)});
    t.Repaint();
    const Pile& second = t.pile(FirstColumn + 1);
    const Pile& first = t.pile(FirstColumn);
    t.Press(second.X + 5, second.Y + 5);
    t.Move(first.X + 5, first.Y + FanStep + 5);
    t.Release(first.X + 5, first.Y + FanStep + 5);
    shoot("dropped");
    t.Click(t.pile(StockPile).X + 5, t.pile(StockPile).Y + 5);
    shoot("drawn");

    t.tk.onLayoutDialog = [&](LayoutDialog& d) {
        LayoutListClick(d, LayoutList::Background, 1);
        shots.push_back({"preview", d.Preview, t.board(), {}});
        LayoutOkClick(d);
    };
    MenuClick(t.g, mnuOptionsLayout);
    shoot("layout OK");

    int passes = 0;
    t.tk.onProcessEvents = [&] {
        if (++passes == 3) {
            shoot("About");
            t.g.play.AnimationDone = true;
        }
    };
    MenuClick(t.g, mnuHelpAbout);
    shoot("after About");

    passes = 0;
    t.tk.onProcessEvents = [&] {
        if (++passes == 2) {
            shoot("celebration");
            t.g.play.AnimationDone = true;
        }
    };
    t.tk.answers = {MsgResult::Yes};
    DebugWinGame(t.g);
    shoot("new game");
    return shots;
}

TEST(DeviceScaleSessionTest, AtScaleTwoEveryStepIsTheScaleOneStepDoubled) {
    const std::vector<Shot> one = PlaySession(1);
    const std::vector<Shot> two = PlaySession(2);
    ASSERT_EQ(one.size(), two.size());
    ASSERT_EQ(one.size(), 11u);
    for (size_t i = 0; i < one.size(); ++i) {
        SCOPED_TRACE(one[i].step);
        EXPECT_EQ(two[i].step, one[i].step);
        EXPECT_EQ(two[i].window.Scale, 2);
        EXPECT_TRUE(two[i].window.Pixels == Doubled(one[i].window, 2).Pixels);
        EXPECT_TRUE(two[i].board.Pixels == Doubled(one[i].board, 2).Pixels);
        EXPECT_EQ(two[i].shown, one[i].shown);
    }
}

// A game started through Main on the fixture sheets and their partners for scale 2.
class DeviceScaleTest : public test::ShellFixture {
  protected:
    DeviceScaleTest() {
        test::AddFixtureSheets(tk, test::kTestDataPath);
        test::AddFixtureSheets(tk, test::kTestDataPath, test::kFixtureFrontStyles,
                               test::kFixtureBackStyles, 2);
        tk.pictures[std::string(test::kTestDataPath) + "BG/BG1.JPG"] =
            test::OpaqueSheet(test::Sheet::Background, 50, 40);
        tk.pictures[std::string(test::kTestDataPath) + "LOGO.BMP"] =
            test::OpaqueSheet(test::Sheet::Court, 30, 20);
        AddStartupSounds();
    }

    void Start(double ratio) {
        tk.devicePixelRatio = ratio;
        ASSERT_TRUE(Main(g));
        tk.UpdateWindow();  // as the toolkit does when the start-up's event ends
    }

    // Every surface and sheet at `scale`, the sheets paired with their partners where those are
    // drawn for it, and the window showing the board.
    void ExpectAtScale(int scale) {
        const RenderState& r = g.render;
        EXPECT_EQ(r.DeviceScale, scale);
        EXPECT_EQ(r.BoardSurface.DC.Scale, scale);
        // DragSurface is made at the first drag at the scale of then.
        EXPECT_TRUE(r.DragSurface.DC.IsNull() || r.DragSurface.DC.Scale == scale);
        EXPECT_EQ(tk.Screen().Scale, scale);
        // The background has no partner: its tile is the picture itself, at scale 1.
        EXPECT_EQ(r.BackgroundSurface.DC.Scale, 1);
        EXPECT_EQ(r.BackgroundSurface.Width(), 50);
        const int sheetScale = scale == 2 ? 2 : 1;  // the fixture has partners for scale 2 only
        for (const Picture* sheet : {&r.PipsPicture, &r.FrontsPicture, &r.BacksPicture,
                                     &r.IndexPicture, &r.CourtPicture, &r.GoalPicture}) {
            EXPECT_EQ(sheet->DC.Scale, sheetScale) << sheet->Path;
        }
        EXPECT_EQ(r.FrontsPicture.Width(), CardWidth);
    }
    // The board as a fresh repaint of the game makes it, and the window showing it.
    void ExpectBoardShown() {
        const Surface before = g.render.BoardSurface.DC;
        PaintBoard(g);
        EXPECT_TRUE(g.render.BoardSurface.DC.Pixels == before.Pixels);
        EXPECT_TRUE(tk.Screen().Pixels == before.Pixels);
    }
};

TEST_F(DeviceScaleTest, StartUpTakesTheWindowsRatioRoundedUpToAWholeScale) {
    const std::pair<double, int> cases[] = {{1.0, 1}, {1.25, 2}, {1.75, 2},
                                            {2.0, 2}, {2.5, 3},  {3.0, 3}};
    for (const auto& [ratio, scale] : cases) {
        SCOPED_TRACE(ratio);
        test::FakeToolkit local;
        local.files = tk.files;
        local.pictures = tk.pictures;
        local.devicePixelRatio = ratio;
        Game game(local);
        local.shows = &game.render;
        ASSERT_TRUE(Main(game));
        EXPECT_EQ(game.render.DeviceScale, scale);
        EXPECT_EQ(game.render.BoardSurface.DC.Scale, scale);
        // The partners for scale 2 are read at scale 2 alone.
        const bool readPartner = std::find(local.decoded.begin(), local.decoded.end(),
                                           "/opt/vesk/FRONT@2x.BMP") != local.decoded.end();
        EXPECT_EQ(readPartner, scale == 2);
        EXPECT_EQ(game.render.FrontsPicture.DC.Scale, scale == 2 ? 2 : 1);
        if (ratio == scale) {
            EXPECT_EQ(local.Screen().Scale, scale);
            EXPECT_TRUE(local.Screen().Pixels == game.render.BoardSurface.DC.Pixels);
        } else {  // the window's own device pixels
            const DeviceRect all = DevicePixelsOf(
                local.Grid(), {0, 0, game.render.BoardWidth, game.render.BoardHeight});
            EXPECT_EQ(local.Screen().Width, all.Width);
            EXPECT_EQ(local.Screen().Height, all.Height);
        }
    }
}

TEST_F(DeviceScaleTest, AChangeOfRatioRemakesEverySurfaceAndRepaints) {
    Start(1.0);
    const PileArray piles = g.model.Piles;
    tk.devicePixelRatio = 2.0;
    tk.markedRects.clear();
    EXPECT_TRUE(ApplyWindowScale(g));
    ExpectAtScale(2);
    ExpectBoardShown();
    EXPECT_EQ(tk.markedRects.back(), (std::array<int, 4>{0, 0, 646, 486}));
    EXPECT_EQ(g.render.BackgroundPicture.DC.IsNull(), true);  // moved into the tile
    EXPECT_TRUE(tk.messageBoxes.empty());
    for (int p = 1; p <= PileCount; ++p) EXPECT_EQ(g.model.Piles[p].Count, piles[p].Count);

    // Back to 1: the partners go, and an unchanged ratio changes nothing.
    tk.devicePixelRatio = 1.0;
    EXPECT_TRUE(ApplyWindowScale(g));
    ExpectAtScale(1);
    ExpectBoardShown();
    const size_t decodes = tk.decoded.size();
    EXPECT_TRUE(ApplyWindowScale(g));
    EXPECT_EQ(tk.decoded.size(), decodes);
}

TEST_F(DeviceScaleTest, WhilePausedTheBoardIsRepaintedButNotShown) {
    Start(1.0);
    KeyDown(g, KeyP);
    ASSERT_TRUE(g.shell.Paused);
    tk.devicePixelRatio = 2.0;
    tk.markedRects.clear();
    EXPECT_TRUE(ApplyWindowScale(g));
    ExpectAtScale(2);
    EXPECT_TRUE(tk.markedRects.empty());
    for (uint32_t pixel : tk.Screen().Pixels) ASSERT_EQ(pixel, kOpaque);
    KeyDown(g, KeyP);
    Paint(g);
    ExpectBoardShown();
}

// Each thing in flight keeps the scale it started at until it is over; the change then applies
// at the toolkit's next notice. Nothing of the game changes meanwhile.
TEST_F(DeviceScaleTest, TheChangeWaitsForWhateverIsInFlight) {
    using Run = std::function<void(Game&, test::FakeToolkit&, const std::function<void()>&)>;
    const auto columnTop = [](const Game& game) {
        const Pile& p = game.model.Piles[LastColumn];
        return std::array<float, 2>{float(p.X + 5), float(p.Y + FanStep * (p.Count - 1) + 5)};
    };
    const std::pair<const char*, Run> cases[] = {
        {"cards held",
         [&](Game& game, test::FakeToolkit&, const std::function<void()>& during) {
             const auto [x, y] = columnTop(game);
             MouseDown(game, ButtonLeft, x, y);
             MouseMove(game, ButtonLeft, x + 30, y + 40);
             during();
             MouseMove(game, ButtonLeft, x + 33, y + 44);
             during();
             MouseUp(game, ButtonLeft, x + 33, y + 44);  // over nothing: it glides back
         }},
        {"window dragged",
         [](Game& game, test::FakeToolkit&, const std::function<void()>& during) {
             MouseDown(game, ButtonLeft, 600, 470);
             MouseMove(game, ButtonLeft, 640, 480);
             during();
             MouseUp(game, ButtonLeft, 640, 480);
         }},
        {"About",
         [](Game& game, test::FakeToolkit& fake, const std::function<void()>& during) {
             int passes = 0;
             fake.onProcessEvents = [&] {
                 during();
                 if (++passes == 12) game.play.AnimationDone = true;
             };
             MenuClick(game, mnuHelpAbout);
         }},
        {"celebration and the win question",
         [](Game& game, test::FakeToolkit& fake, const std::function<void()>& during) {
             fake.onProcessEvents = [&] {
                 during();
                 game.play.AnimationDone = true;
             };
             fake.onMessageBox = during;
             fake.answers = {MsgResult::Yes};
             MenuClick(game, mnuDebugWin);
         }},
        {"layout dialog",
         [](Game& game, test::FakeToolkit& fake, const std::function<void()>& during) {
             fake.onLayoutDialog = [&](LayoutDialog& d) {
                 during();
                 LayoutListClick(d, LayoutList::Front, 1);
                 during();
                 LayoutOkClick(d);
             };
             MenuClick(game, mnuOptionsLayout);
         }},
    };
    for (const auto& [name, run] : cases) {
        SCOPED_TRACE(name);
        test::FakeToolkit local;
        local.files = tk.files;
        local.pictures = tk.pictures;
        Game game(local);
        local.shows = &game.render;
        ASSERT_TRUE(Main(game));
        local.devicePixelRatio = 2.0;
        int notices = 0;
        run(game, local, [&] {
            ++notices;
            const Surface board = game.render.BoardSurface.DC;
            EXPECT_TRUE(DeviceScaleMustWait(game));
            EXPECT_FALSE(ApplyWindowScale(game));
            EXPECT_EQ(game.render.DeviceScale, 1);
            EXPECT_EQ(local.Screen().Scale, 1);
            EXPECT_TRUE(game.render.BoardSurface.DC.Pixels == board.Pixels);
        });
        local.onProcessEvents = nullptr;
        local.onMessageBox = nullptr;
        EXPECT_GE(notices, 1);
        EXPECT_FALSE(DeviceScaleMustWait(game));
        EXPECT_TRUE(ApplyWindowScale(game));
        EXPECT_EQ(game.render.DeviceScale, 2);
        EXPECT_EQ(game.render.FrontsPicture.DC.Scale, 2);
        const Surface board = game.render.BoardSurface.DC;
        PaintBoard(game);
        EXPECT_TRUE(game.render.BoardSurface.DC.Pixels == board.Pixels);
        EXPECT_TRUE(local.Screen().Pixels == board.Pixels);
        EXPECT_TRUE(local.messageBoxes.size() <= 1u);  // the win question alone
    }
}

}  // namespace
}  // namespace vesk
