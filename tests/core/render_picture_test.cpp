// Loading picture files, making and freeing surfaces, tiling the background and the start-up
// load that counts styles and backgrounds.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "game.h"
#include "render/board_painter.h"
#include "render/picture.h"
#include "shell/picture_loading.h"
#include "shell/startup.h"
#include "support/fake_toolkit.h"
#include "support/fixture_sheets.h"

namespace vesk {
namespace {

using test::FakeToolkit;
using test::ProgramEnded;
using test::Sheet;
using test::SheetPixel;

constexpr uint32_t kFelt = 0xFF1E5A32u;

struct RenderPictureTest : ::testing::Test {
    FakeToolkit tk;
    Game g{tk};

    RenderPictureTest() {
        g.shell.DataPath = "/data/";
        g.render.BoardWidth = 640;
        g.render.BoardHeight = 480;
    }

    Picture Load(const std::string& path) {
        Picture p;
        p.Path = path;
        LoadImageFile(g, p);
        return p;
    }

    // The board as it was shown before the background became a tile: a surface of the board's
    // size with whole copies of the picture side by side from the top-left.
    Surface TiledBoard(const Surface& tile) const {
        Surface board =
            MakeSurface(g.render.BoardWidth, g.render.BoardHeight, g.render.DeviceScale);
        TileSurface(board, tile, 0, 0, TilesToCover(board.Width, tile.Width),
                    TilesToCover(board.Height, tile.Height));
        return board;
    }

    // Repaints the board with every pile empty, at the places a deal lays them out: what shows is
    // the background alone, copied whole and then erased pile by pile.
    void PaintEmptyBoard() {
        DealCards(g.model, g.model.Piles);
        for (int p = 1; p <= PileCount; ++p) g.model.Piles[p].Count = 0;
        g.render.BoardSurface.DC.Fill(kStale);
        PaintBoard(g);
    }

    static constexpr uint32_t kStale = kOpaque | 0x00ABCDEFu;
};

TEST_F(RenderPictureTest, LoadsPixelsAndSizeAndMakesThemOpaque) {
    DecodedPicture decoded = test::OpaqueSheet(Sheet::Court, 3, 2);
    decoded.Pixels[4] &= kColourBits;  // a decoder that leaves the alpha byte empty
    tk.pictures["/data/a.bmp"] = decoded;
    const Picture p = Load("/data/a.bmp");
    EXPECT_EQ(p.Path, "/data/a.bmp");
    EXPECT_EQ(p.Width(), 3);
    EXPECT_EQ(p.Height(), 2);
    EXPECT_EQ(p.DC.At(2, 1), SheetPixel(Sheet::Court, 2, 1));
    EXPECT_EQ(p.DC.At(1, 1), SheetPixel(Sheet::Court, 1, 1));
    EXPECT_TRUE(tk.messageBoxes.empty());
}

TEST_F(RenderPictureTest, MissingFileLeavesALoadedRecordUnchanged) {
    tk.pictures["/data/a.bmp"] = FakeToolkit::SolidPicture(4, 5, 0x123456);
    Picture p = Load("/data/a.bmp");
    p.Path = "/data/missing.bmp";
    LoadImageFile(g, p);
    EXPECT_EQ(p.Width(), 4);
    EXPECT_EQ(p.Height(), 5);
    EXPECT_EQ(p.DC.At(3, 4), 0xFF123456u);
    EXPECT_TRUE(tk.messageBoxes.empty());
}

// Files that exist but give no picture: not a picture at all, an empty decode, a zero size.
void AddUndecodable(FakeToolkit& tk, int which, const std::string& path) {
    DecodedPicture empty = FakeToolkit::SolidPicture(0, 7, 0x1);
    switch (which) {
        case 0:
            tk.files[path] = {'n', 'o', 't'};
            break;
        case 1:
            tk.pictures[path] = DecodedPicture{};
            break;
        default:
            tk.pictures[path] = empty;
            break;
    }
}

TEST_F(RenderPictureTest, UndecodableFileAnsweredYesGoesOnWithAnEmptyRecord) {
    for (int which = 0; which < 3; ++which) {
        FakeToolkit local;
        Game game(local);
        AddUndecodable(local, which, "/data/bad.bmp");
        local.pictures["/data/good.bmp"] = FakeToolkit::SolidPicture(4, 4, 0x1);
        Picture p;
        p.Path = "/data/good.bmp";
        LoadImageFile(game, p);
        p.Path = "/data/bad.bmp";
        LoadImageFile(game, p);  // the fake answers Yes
        ASSERT_EQ(local.messageBoxes.size(), 1u) << which;
        const test::MessageBoxCall& box = local.messageBoxes[0];
        EXPECT_EQ(box.Text,
                  "Error: Unable to load resource file /data/bad.bmp.\r\n"
                  "Continue anyway (not recommended)?");
        EXPECT_EQ(box.Title, "Resource Missing");
        EXPECT_EQ(box.Buttons, MsgButtons::YesNoOnly);
        EXPECT_EQ(box.Icon, MsgIcon::Question);
        EXPECT_TRUE(p.DC.IsNull()) << which;
        EXPECT_EQ(p.Width(), 0);
        EXPECT_EQ(p.Height(), 0);
        EXPECT_EQ(local.endCount, 0);
    }
}

TEST_F(RenderPictureTest, UndecodableFileAnsweredNoCleansUpAndEnds) {
    AddUndecodable(tk, 0, "/data/bad.bmp");
    tk.answers.push_back(MsgResult::No);
    g.shell.SettingsSection = "tester";
    g.render.Styles.FrontStyle = 3;
    Picture p;
    p.Path = "/data/bad.bmp";
    EXPECT_THROW(LoadImageFile(g, p), ProgramEnded);
    EXPECT_EQ(tk.endCount, 1);
    EXPECT_EQ(tk.settings["VeskSol/tester/Front"], "3");  // CleanUp saved the settings
}

TEST_F(RenderPictureTest, CreateSurfaceMakesASurfaceOfTheAskedSize) {
    const Picture s = CreateSurface(g, 128, 376);
    EXPECT_TRUE(s.Path.empty());
    EXPECT_EQ(s.Width(), 128);
    EXPECT_EQ(s.Height(), 376);
    EXPECT_EQ(s.DC.Width, 128);
    EXPECT_EQ(s.DC.Height, 376);
    EXPECT_EQ(s.DC.Pixels.size(), 128u * 376u);
    EXPECT_TRUE(tk.messageBoxes.empty());
}

TEST_F(RenderPictureTest, CreateSurfaceReportsSizesItCannotMake) {
    struct Case {
        int w, h;
        int16_t keptW, keptH;
    };
    for (const Case& c : {Case{0, 10, 0, 10}, Case{10, -5, 10, 0}, Case{40000, 2, 32767, 2}}) {
        tk.messageBoxes.clear();
        const Picture s = CreateSurface(g, c.w, c.h);
        EXPECT_TRUE(s.DC.IsNull());
        EXPECT_EQ(s.Width(), c.keptW);
        EXPECT_EQ(s.Height(), c.keptH);
        ASSERT_EQ(tk.messageBoxes.size(), 1u);
        EXPECT_EQ(tk.messageBoxes[0].Text, "Failed to create memory bitmap!");
        EXPECT_EQ(tk.messageBoxes[0].Title, kApplicationTitle);
        EXPECT_EQ(tk.messageBoxes[0].Buttons, MsgButtons::Ok);
    }
}

TEST_F(RenderPictureTest, FreeImageTwiceAndOnAnEmptyRecordIsHarmless) {
    tk.pictures["/data/a.bmp"] = FakeToolkit::SolidPicture(4, 5, 0x1);
    Picture p = Load("/data/a.bmp");
    FreeImage(p);
    EXPECT_TRUE(p.DC.IsNull());
    EXPECT_EQ(p.Width(), 0);
    EXPECT_EQ(p.Height(), 0);
    EXPECT_EQ(p.Path, "/data/a.bmp");  // a reload reads the same file
    FreeImage(p);
    EXPECT_TRUE(p.DC.IsNull());
    LoadImageFile(g, p);
    EXPECT_EQ(p.Width(), 4);
}

TEST_F(RenderPictureTest, TheBoardShowsTheBackgroundTiledFromTheTopLeftAtEveryScale) {
    struct Case {
        int w, h;
        bool partner;  // drawn for the game's scale; else the picture is shown in blocks
    };
    const Case cases[] = {
        {64, 48, true},     // divides the board
        {50, 70, true},     // divides neither side
        {1, 1, true},       // one pixel
        {700, 500, true},   // larger than the board
        {1000, 3, true},    // wider than the board, very low
        {2, 600, false},    // narrow and taller than the board
        {50, 70, false},    // a scale-1 picture on a finer board
        {700, 500, false},  // the same, larger than the board
    };
    const std::string file = BackgroundFileName(g, 1);
    for (int scale : {1, 2, 3}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message() << "scale " << scale << ", " << c.w << " x " << c.h
                                              << (c.partner ? " with partner" : ""));
            g.render.DeviceScale = scale;
            tk.pictures.clear();
            tk.pictures[file] = test::OpaqueSheet(Sheet::Background, c.w, c.h);
            if (c.partner && scale > 1) {
                tk.pictures[PartnerFileName(file, scale)] =
                    test::OpaqueSheet(Sheet::Background, c.w * scale, c.h * scale);
            }
            const Picture picture = Load(file);
            ASSERT_EQ(picture.DC.Scale, c.partner ? scale : 1);
            CreateBoardSurfaces(g);
            ReloadBackground(g);
            PaintEmptyBoard();

            EXPECT_TRUE(g.render.BoardSurface.DC.Pixels == TiledBoard(picture.DC).Pixels);
            // The tile is the picture, cut to the board where it is larger, and no more.
            const Surface& tile = g.render.BackgroundSurface.DC;
            EXPECT_EQ(tile.Scale, picture.DC.Scale);
            EXPECT_EQ(tile.Width, std::min(c.w, g.render.BoardWidth));
            EXPECT_EQ(tile.Height, std::min(c.h, g.render.BoardHeight));
            EXPECT_TRUE(g.render.BackgroundPicture.DC.IsNull());
            EXPECT_TRUE(tk.messageBoxes.empty());
        }
    }
}

TEST_F(RenderPictureTest, WithoutABackgroundPictureTheBoardIsPlainFelt) {
    for (int scale : {1, 2}) {
        g.render.DeviceScale = scale;
        CreateBoardSurfaces(g);
        TileBackground(g);
        EXPECT_EQ(g.render.BackgroundSurface.Width(), 1);
        PaintEmptyBoard();
        const std::vector<uint32_t>& board = g.render.BoardSurface.DC.Pixels;
        EXPECT_EQ(std::count(board.begin(), board.end(), kFelt),
                  static_cast<std::ptrdiff_t>(board.size()));
    }
}

// A board too large for a surface at this scale: the board surface is reported and left without
// pixels, while the background's tile is still made and painting draws nothing rather than fail.
TEST_F(RenderPictureTest, ABoardSurfaceThatCannotBeMadeIsReportedAndTheTileStillMade) {
    g.render.DeviceScale = 2;
    g.render.BoardWidth = MaxPictureSide / 2 + 1;
    CreateBoardSurfaces(g);
    ASSERT_EQ(tk.messageBoxes.size(), 1u);
    EXPECT_EQ(tk.messageBoxes[0].Text, "Failed to create memory bitmap!");
    EXPECT_TRUE(g.render.BoardSurface.DC.IsNull());
    MakeDragSurface(g);
    EXPECT_FALSE(g.render.DragSurface.DC.IsNull());
    const Surface& tile = g.render.BackgroundSurface.DC;
    ASSERT_FALSE(tile.IsNull());
    EXPECT_EQ(tile.Scale, 2);
    EXPECT_EQ(tile.At(1, 1), kFelt);
    PaintEmptyBoard();
    EXPECT_EQ(tk.messageBoxes.size(), 1u);
}

TEST_F(RenderPictureTest, BackgroundFileNamesAreNumberedInDecimal) {
    EXPECT_EQ(BackgroundFileName(g, 1), "/data/BG/BG1.JPG");
    EXPECT_EQ(BackgroundFileName(g, 10), "/data/BG/BG10.JPG");
}

// The start-up load, with every file the other subsystems need present.
struct RenderLoadResourcesTest : ::testing::Test {
    FakeToolkit tk;
    Game g{tk};

    RenderLoadResourcesTest() {
        g.shell.DataPath = "/data/";
        g.render.BoardWidth = 646;
        g.render.BoardHeight = 486;
        test::AddFixtureSheets(tk, g.shell.DataPath);
        for (const char* sound : {"Snd1.wav", "Win.wav", "Win2.wav"})
            tk.files[g.shell.DataPath + sound] = {'R', 'I', 'F', 'F'};
    }
    void AddBackground(int n) {
        tk.pictures[BackgroundFileName(g, n)] = test::OpaqueSheet(Sheet::Background, 50, 40);
    }

    // A fresh game on a copy of these files, for one case of a table.
    struct Copy {
        FakeToolkit tk;
        Game g{tk};
        explicit Copy(const FakeToolkit& from) {
            g.shell.DataPath = "/data/";
            g.render.BoardWidth = 10;
            g.render.BoardHeight = 10;
            tk.files = from.files;
            tk.pictures = from.pictures;
        }
    };
};

TEST_F(RenderLoadResourcesTest, LoadsSheetsMakesSurfacesAndTilesTheChosenBackground) {
    AddBackground(1);
    AddBackground(2);
    g.settings.BackgroundIndex = 1;
    LoadResources(g);
    const RenderState& r = g.render;
    EXPECT_EQ(r.PipsPicture.Path, "/data/SORT.BMP");
    EXPECT_EQ(r.GoalPicture.Width(), 256);
    EXPECT_EQ(r.CourtPicture.Height(), 70);
    EXPECT_EQ(r.FrontStyleCount, test::kFixtureFrontStyles);
    EXPECT_EQ(r.BackStyleCount, test::kFixtureBackStyles);
    EXPECT_EQ(r.BoardSurface.DC.Width, 646);
    EXPECT_EQ(r.BoardSurface.DC.Height, 486);
    EXPECT_TRUE(r.DragSurface.DC.IsNull());  // made at the first drag
    // The chosen background is the tile.
    EXPECT_EQ(r.BackgroundSurface.DC.Width, 50);
    EXPECT_EQ(r.BackgroundSurface.DC.Height, 40);
    EXPECT_EQ(r.BackgroundSurface.DC.At(10, 5), SheetPixel(Sheet::Background, 10, 5));
    EXPECT_TRUE(r.BackgroundPicture.DC.IsNull());
    EXPECT_TRUE(tk.messageBoxes.empty());
}

// DragSurface is made at the first drag, at the game's scale, and kept until the board's surfaces
// are made anew (at another scale).
TEST_F(RenderLoadResourcesTest, TheDragSurfaceIsMadeAtTheFirstDragAndDroppedWithTheBoards) {
    g.render.DeviceScale = 2;
    LoadResources(g);
    ASSERT_TRUE(g.render.DragSurface.DC.IsNull());
    MakeDragSurface(g);
    const Surface& drag = g.render.DragSurface.DC;
    EXPECT_EQ(drag.Width, DragSurfaceWidth);
    EXPECT_EQ(drag.Height, DragSurfaceHeight);
    EXPECT_EQ(drag.Scale, 2);
    const uint32_t* pixels = drag.Pixels.data();
    MakeDragSurface(g);
    EXPECT_EQ(g.render.DragSurface.DC.Pixels.data(), pixels);
    g.render.DeviceScale = 3;
    CreateBoardSurfaces(g);
    EXPECT_TRUE(g.render.DragSurface.DC.IsNull());
    MakeDragSurface(g);
    EXPECT_EQ(g.render.DragSurface.DC.Scale, 3);
    EXPECT_TRUE(tk.messageBoxes.empty());
}

TEST_F(RenderLoadResourcesTest, StyleCountsAreWholeCardRowsOfTheSheets) {
    struct Case {
        int frontHeight, backHeight;
        int16_t fronts, backs;
    };
    for (const Case& c : {Case{520, 312, 5, 3}, Case{519, 103, 4, 0}}) {
        Copy copy(tk);
        FakeToolkit& local = copy.tk;
        Game& game = copy.g;
        local.pictures["/data/FRONT.BMP"] = test::OpaqueSheet(Sheet::Fronts, 64, c.frontHeight);
        local.pictures["/data/BACK.BMP"] = test::OpaqueSheet(Sheet::Backs, 128, c.backHeight);
        LoadResources(game);
        EXPECT_EQ(game.render.FrontStyleCount, c.fronts) << c.frontHeight;
        EXPECT_EQ(game.render.BackStyleCount, c.backs) << c.backHeight;
    }
}

TEST_F(RenderLoadResourcesTest, SheetsSmallerThanTheirCellsAskNothingAndKeepWhatTheyHave) {
    // A player's own sheet that decodes is shown as far as it goes: the raster copies clip
    // whatever lies outside it.
    const struct {
        const char* file;
        Sheet sheet;
        int w, h;
    } cases[] = {
        {"SORT.BMP", Sheet::Pips, 59, 60},      {"FRONT.BMP", Sheet::Fronts, 63, 520},
        {"BACK.BMP", Sheet::Backs, 127, 104},   {"SIGN.BMP", Sheet::Index, 130, 79},
        {"IMGCARD.BMP", Sheet::Court, 100, 50}, {"GOAL.BMP", Sheet::Goal, 256, 150},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.file << " " << c.w << " x " << c.h);
        Copy copy(tk);
        FakeToolkit& local = copy.tk;
        Game& game = copy.g;
        local.pictures[std::string("/data/") + c.file] = test::OpaqueSheet(c.sheet, c.w, c.h);
        LoadResources(game);
        EXPECT_EQ(local.messageBoxes.size(), 0u);
        const RenderState& r = game.render;
        const Picture* const sheets[] = {&r.PipsPicture,  &r.FrontsPicture, &r.BacksPicture,
                                         &r.IndexPicture, &r.CourtPicture,  &r.GoalPicture};
        const Picture& loaded = *sheets[static_cast<int>(c.sheet) - 1];
        EXPECT_EQ(loaded.Width(), c.w);
        EXPECT_EQ(loaded.Height(), c.h);
    }
}

TEST_F(RenderPictureTest, PicturesBeyondTheDecodeLimitAreRefusedLikeUnreadableOnes) {
    // A decoder must refuse them; should one hand them over all the same, they are not taken.
    const struct {
        int w, h;
        bool taken;
    } cases[] = {{32767, 1, true}, {32768, 1, false}, {4096, 4096, true}, {4097, 4096, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(FitsDecodeLimits(c.w, c.h), c.taken) << c.w << " x " << c.h;
    }
    tk.pictures["/data/huge.jpg"] = FakeToolkit::SolidPicture(MaxPictureSide + 1, 1, 0x1);
    const Picture p = Load("/data/huge.jpg");
    EXPECT_TRUE(p.DC.IsNull());
    ASSERT_EQ(tk.messageBoxes.size(), 1u);
    EXPECT_EQ(tk.messageBoxes[0].Title, "Resource Missing");
}

TEST_F(RenderLoadResourcesTest, MissingSheetsAreSkippedSilentlyAndCountNoStyles) {
    tk.pictures.erase("/data/FRONT.BMP");
    tk.pictures.erase("/data/SORT.BMP");
    LoadResources(g);
    EXPECT_TRUE(g.render.PipsPicture.DC.IsNull());
    EXPECT_EQ(g.render.FrontStyleCount, 0);
    EXPECT_EQ(g.render.BackgroundSurface.DC.At(0, 0), kFelt);
    EXPECT_TRUE(tk.messageBoxes.empty());
}

TEST_F(RenderLoadResourcesTest, BackgroundsAreCountedUpToTheFirstGap) {
    struct Case {
        std::vector<int> present;
        int count;
    };
    std::vector<int> many;
    for (int n = 1; n <= 300; ++n) many.push_back(n);
    for (const Case& c : {Case{{1, 2, 4}, 2}, Case{{4}, 0}, Case{many, 254}}) {
        Copy copy(tk);
        FakeToolkit& local = copy.tk;
        Game& game = copy.g;
        local.pictures.erase(BackgroundFileName(game, 1));
        for (int n : c.present) local.files[BackgroundFileName(game, n)] = {};
        EXPECT_EQ(CountBackgroundFiles(game), c.count) << c.present.size();
    }
}

}  // namespace
}  // namespace vesk
