// Painting at a finer device scale: pictures paired with their partners drawn for the scale, or
// shown exactly doubled without one; cards and the board painted from the partners at the same
// board places as at scale 1.
#include <gtest/gtest.h>

#include <string>

#include "game.h"
#include "render/board_painter.h"
#include "render/card_painter.h"
#include "render/picture.h"
#include "shell/picture_loading.h"
#include "shell/startup.h"
#include "support/fake_toolkit.h"
#include "support/fixture_sheets.h"

namespace vesk {
namespace {

using test::FakeToolkit;
using test::OpaqueSheet;
using test::Sheet;
using test::SheetPixel;

constexpr const char* kPicture = "/data/P.BMP";
constexpr int kW = 6, kH = 4;  // the picture's size in board pixels

TEST(PartnerFileNameTest, InsertsTheScaleBeforeTheExtension) {
    EXPECT_EQ(PartnerFileName("/data/FRONT.BMP", 2), "/data/FRONT@2x.BMP");
    EXPECT_EQ(PartnerFileName("/data/BG/BG12.JPG", 3), "/data/BG/BG12@3x.JPG");
    EXPECT_EQ(PartnerFileName("/my.games/LOGO", 2), "/my.games/LOGO@2x");
    EXPECT_EQ(PartnerFileName("/data/LOGO.BMP", 1), "/data/LOGO.BMP");
}

// Start-up decodes the sheets ahead in the order it reads them: each sheet's partner right after
// it, and only at a finer scale.
TEST(PartnerFileNameTest, StartUpReadsEachSheetThenItsPartner) {
    const std::vector<std::string> one = StartupSheetFiles("/d/", 1);
    ASSERT_EQ(one.size(), StartupSheets.size());
    EXPECT_EQ(one.front(), "/d/SORT.BMP");
    const std::vector<std::string> two = StartupSheetFiles("/d/", 2);
    ASSERT_EQ(two.size(), 2 * StartupSheets.size());
    for (size_t i = 0; i < one.size(); ++i) {
        EXPECT_EQ(two[2 * i], one[i]);
        EXPECT_EQ(two[2 * i + 1], PartnerFileName(one[i], 2));
    }
}

TEST(PartnerFileNameTest, PartnersAreNeverCountedAsNumberedBackgrounds) {
    FakeToolkit tk;
    Game g(tk);
    g.shell.DataPath = "/data/";
    for (const char* file : {"BG/BG1.JPG", "BG/BG1@2x.JPG", "BG/BG2@2x.JPG", "BG/BG3.JPG"})
        tk.pictures[g.shell.DataPath + file] = OpaqueSheet(Sheet::Background, 4, 4);
    EXPECT_EQ(CountBackgroundFiles(g), 1);
}

struct PairingTest : ::testing::Test {
    FakeToolkit tk;
    Game g{tk};

    PairingTest() { g.shell.DataPath = "/data/"; }

    Picture Load(int scale) {
        g.render.DeviceScale = scale;
        Picture p;
        p.Path = kPicture;
        LoadImageFile(g, p);
        return p;
    }
};

// Which pixels a picture keeps at scale 2 for each kind of partner. Its board size, from which
// every count and rule is taken, is the picture's own in every case, and no partner asks a
// question: the picture itself was fine.
TEST_F(PairingTest, APartnerIsTakenOnlyWhenItIsExactlyTwiceTheSize) {
    DecodedPicture undecodable;
    DecodedPicture shortPixels = OpaqueSheet(Sheet::Goal, 2 * kW, 2 * kH);
    shortPixels.Pixels.pop_back();
    const struct {
        const char* name;
        bool present;
        DecodedPicture partner;
        bool taken;
    } cases[] = {
        {"exactly twice", true, OpaqueSheet(Sheet::Goal, 2 * kW, 2 * kH), true},
        {"none", false, {}, false},
        {"one row short", true, OpaqueSheet(Sheet::Goal, 2 * kW, 2 * kH - 1), false},
        {"one column more", true, OpaqueSheet(Sheet::Goal, 2 * kW + 1, 2 * kH), false},
        {"the same size", true, OpaqueSheet(Sheet::Goal, kW, kH), false},
        {"three times", true, OpaqueSheet(Sheet::Goal, 3 * kW, 3 * kH), false},
        {"undecodable", true, undecodable, false},
        {"fewer pixels than its size", true, shortPixels, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        tk.pictures.clear();
        tk.messageBoxes.clear();
        tk.pictures[kPicture] = OpaqueSheet(Sheet::Court, kW, kH);
        if (c.present) tk.pictures["/data/P@2x.BMP"] = c.partner;
        const Picture p = Load(2);
        EXPECT_EQ(p.Width(), kW);
        EXPECT_EQ(p.Height(), kH);
        EXPECT_TRUE(tk.messageBoxes.empty());
        if (c.taken) {
            EXPECT_EQ(p.DC.Scale, 2);
            EXPECT_EQ(p.DC.At(11, 7), SheetPixel(Sheet::Goal, 11, 7) | kOpaque);
        } else {
            // The picture as decoded, which the raster operations show doubled.
            EXPECT_EQ(p.DC.Scale, 1);
            EXPECT_EQ(p.DC.At(5, 3), SheetPixel(Sheet::Court, 5, 3));
        }
    }
}

TEST_F(PairingTest, EachScaleHasItsOwnPartnerAndScaleOneReadsNone) {
    tk.pictures[kPicture] = OpaqueSheet(Sheet::Court, kW, kH);
    tk.pictures["/data/P@2x.BMP"] = OpaqueSheet(Sheet::Goal, 2 * kW, 2 * kH);
    tk.pictures["/data/P@3x.BMP"] = OpaqueSheet(Sheet::Fronts, 3 * kW, 3 * kH);

    EXPECT_EQ(Load(1).DC.Scale, 1);
    EXPECT_EQ(tk.decoded, std::vector<std::string>{kPicture});

    const Picture at3 = Load(3);
    EXPECT_EQ(at3.DC.Scale, 3);
    EXPECT_EQ(at3.DC.At(17, 11), SheetPixel(Sheet::Fronts, 17, 11));
    EXPECT_EQ(tk.decoded.back(), "/data/P@3x.BMP");
}

// The picture itself decides: without it a partner is never looked at, and a damaged one asks
// its question as at scale 1.
TEST_F(PairingTest, APartnerWithoutItsPictureIsNeverUsed) {
    tk.pictures["/data/P@2x.BMP"] = OpaqueSheet(Sheet::Goal, 2 * kW, 2 * kH);
    EXPECT_TRUE(Load(2).DC.IsNull());
    EXPECT_TRUE(tk.decoded.empty());

    tk.pictures[kPicture] = DecodedPicture{};  // there, but decodes to nothing
    const Picture damaged = Load(2);
    EXPECT_TRUE(damaged.DC.IsNull());
    ASSERT_EQ(tk.messageBoxes.size(), 1u);
    EXPECT_EQ(tk.messageBoxes[0].Title, "Resource Missing");
}

TEST_F(PairingTest, StyleCountsComeFromTheSheetsThemselves) {
    for (const char* sound : {"Snd1.wav", "Win.wav", "Win2.wav"})
        tk.files[g.shell.DataPath + sound] = {'R', 'I', 'F', 'F'};
    g.render.BoardWidth = 40;
    g.render.BoardHeight = 30;
    test::AddFixtureSheets(tk, g.shell.DataPath);
    test::AddFixtureSheets(tk, g.shell.DataPath, 5, 3, 2);
    // Four fronts and a row left over; the partner has exactly twice the rows.
    tk.pictures["/data/FRONT.BMP"] = OpaqueSheet(Sheet::Fronts, CardWidth, 4 * CardHeight + 3);
    tk.pictures["/data/FRONT@2x.BMP"] =
        OpaqueSheet(Sheet::Fronts, 2 * CardWidth, 2 * (4 * CardHeight + 3));
    g.render.DeviceScale = 2;
    LoadResources(g);
    EXPECT_EQ(g.render.FrontStyleCount, 4);
    EXPECT_EQ(g.render.BackStyleCount, 3);
    EXPECT_EQ(g.render.FrontsPicture.DC.Scale, 2);
    for (const Picture* surface : {&g.render.BoardSurface, &g.render.BackgroundSurface}) {
        EXPECT_EQ(surface->DC.Scale, 2);
    }
    EXPECT_TRUE(tk.messageBoxes.empty());
}

// A card painted at scale 2. Each board pixel is a block of 2 x 2 device pixels; from the
// partners every device pixel of a block names its own place in the partner.
struct ScaledCardTest : ::testing::Test {
    static constexpr int kScale = 2;
    static constexpr int kX = 20, kY = 10;  // the card's place on the target, in board pixels
    static constexpr uint32_t kUnder = kOpaque | 0x00102030u;

    test::RenderRig rig{200, 150, kScale};
    Surface target = MakeSurface(120, 140, kScale);

    ScaledCardTest() { target.Fill(kUnder); }

    const Card& DeckCard(int suit, int rank) {
        Card& card = rig.g.model.Deck[test::CardIndex(suit, rank)];
        card.Face = FaceUp;
        return card;
    }
    void Paint(const Card& card) { PaintCard(rig.g, rig.g.render.Styles, target, kX, kY, card); }

    // Expects the block of the card's board pixel (dx, dy) to show, device pixel by device pixel,
    // the block of board pixel (sx, sy) of a partner.
    void ExpectBlock(int dx, int dy, Sheet sheet, int sx, int sy) const {
        for (int j = 0; j < kScale; ++j)
            for (int i = 0; i < kScale; ++i)
                EXPECT_EQ(target.At((kX + dx) * kScale + i, (kY + dy) * kScale + j),
                          SheetPixel(sheet, sx * kScale + i, sy * kScale + j))
                    << "card pixel " << dx << "," << dy << " device " << i << "," << j;
    }
    // The same block from a sheet that has no partner: four copies of its one pixel.
    void ExpectDoubled(int dx, int dy, Sheet sheet, int sx, int sy) const {
        for (int j = 0; j < kScale; ++j)
            for (int i = 0; i < kScale; ++i)
                EXPECT_EQ(target.At((kX + dx) * kScale + i, (kY + dy) * kScale + j),
                          SheetPixel(sheet, sx, sy))
                    << "card pixel " << dx << "," << dy << " device " << i << "," << j;
    }
    void ExpectOnlyTheCardDrawn() const {
        for (int y = 0; y < target.DeviceHeight(); ++y) {
            for (int x = 0; x < target.DeviceWidth(); ++x) {
                const int bx = x / kScale, by = y / kScale;
                if (bx < kX || bx >= kX + CardWidth || by < kY || by >= kY + CardHeight) {
                    ASSERT_EQ(target.At(x, y), kUnder) << x << "," << y;
                }
            }
        }
    }
};

TEST_F(ScaledCardTest, AKingComesFromThePartnersAtItsBoardPlaces) {
    rig.g.render.Styles.FrontStyle = 1;
    Paint(DeckCard(3, 13));
    const int face = CardHeight;  // front style 1's row
    ExpectBlock(0, 0, Sheet::Fronts, 0, face);
    ExpectBlock(63, 103, Sheet::Fronts, 63, face + 103);
    // The court picture from x 80 at (12, 17), opaque.
    ExpectBlock(12, 17, Sheet::Court, 80, 0);
    ExpectBlock(51, 86, Sheet::Court, 119, 69);
    // The upright pip at (14, 19): inside its shape the pip image of suit 3 (column 45), at its
    // edge the court picture under it. The partner's shape is inset by device pixels, so board
    // pixel (1, 1) of the pip cell is inside it and (0, 0) outside.
    ExpectBlock(16, 21, Sheet::Pips, 47, 2);
    ExpectBlock(14, 19, Sheet::Court, 82, 2);
    // The inverted pip at (35, 70) from row 15, its mask from row 45.
    ExpectBlock(38, 73, Sheet::Pips, 48, 18);
    // Indices from x 120 of the second colour band: upright at (4, 4), inverted at (50, 88).
    ExpectBlock(6, 6, Sheet::Index, 122, 42);
    ExpectBlock(53, 91, Sheet::Index, 123, 53);
    ExpectBlock(4, 4, Sheet::Fronts, 4, face + 4);
    ExpectOnlyTheCardDrawn();
}

TEST_F(ScaledCardTest, ASheetWithoutAPartnerIsShownExactlyDoubledAmongPairedOnes) {
    rig.tk.pictures.erase("/data/FRONT@2x.BMP");
    rig.tk.pictures.erase("/data/IMGCARD@2x.BMP");
    rig.g.render.FrontsPicture.Path = "/data/FRONT.BMP";
    LoadImageFile(rig.g, rig.g.render.FrontsPicture);
    rig.g.render.CourtPicture.Path = "/data/IMGCARD.BMP";
    LoadImageFile(rig.g, rig.g.render.CourtPicture);
    Paint(DeckCard(0, 12));
    ExpectDoubled(0, 0, Sheet::Fronts, 0, 0);
    ExpectDoubled(2, 60, Sheet::Fronts, 2, 60);
    ExpectDoubled(12, 17, Sheet::Court, 40, 0);
    ExpectDoubled(30, 50, Sheet::Court, 58, 33);
    // The pips and indices still come from their partners, over the doubled face.
    ExpectBlock(6, 6, Sheet::Index, 112, 2);
    ExpectOnlyTheCardDrawn();
}

// The board painter at scale 2: erasing from the background, a foundation's masked placeholder,
// the stock's edge strips from the back's right edge, all at their board places.
TEST(ScaledBoardTest, PilesArePaintedFromThePartnersAtTheirBoardPlaces) {
    constexpr int s = 2;
    test::RenderRig rig{400, 250, s};
    Game& g = rig.g;
    rig.SetPileRun(StockPile, 1, 24);
    for (int c = FirstColumn; c <= LastColumn; ++c) g.model.Piles[c].Count = 0;
    RedrawBoard(g);
    const Surface& board = rig.Board();
    const Pile& stock = g.model.Piles[StockPile];
    const Pile& foundation = g.model.Piles[FirstFoundation];  // goal cell 0
    for (int j = 0; j < s; ++j) {
        for (int i = 0; i < s; ++i) {
            // The second strip's middle column: the back's x 62.
            EXPECT_EQ(board.At((stock.X + 68) * s + i, (stock.Y + 50) * s + j),
                      SheetPixel(Sheet::Backs, 62 * s + i, 50 * s + j));
            // The goal placeholder: its image inside the shape, the background at its edge.
            EXPECT_EQ(board.At((foundation.X + 30) * s + i, (foundation.Y + 40) * s + j),
                      SheetPixel(Sheet::Goal, 30 * s + i, 40 * s + j));
            const int ex = foundation.X * s + i, ey = foundation.Y * s + j;
            EXPECT_EQ(board.At(ex, ey), SheetPixel(Sheet::Background, ex, ey));
            // Below the empty column 1: the background, where it lies.
            const int bx = (g.model.Piles[FirstColumn].X + 10) * s + i, by = 200 * s + j;
            EXPECT_EQ(board.At(bx, by), SheetPixel(Sheet::Background, bx, by));
        }
    }
    EXPECT_EQ(rig.tk.Screen().Pixels, board.Pixels);
    ASSERT_FALSE(rig.tk.markedRects.empty());
    EXPECT_EQ(rig.tk.markedRects.back(), (std::array<int, 4>{0, 0, 400, 250}));
}

}  // namespace
}  // namespace vesk
