// Painting the piles into the board surface and presenting it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "play/play.h"
#include "render/board_painter.h"
#include "render/status_bar.h"
#include "shell/paint.h"
#include "support/fixture_sheets.h"

namespace vesk {
namespace {

using test::CardIndex;
using test::RenderRig;
using test::Sheet;
using test::SheetPixel;

// Sets up piles in a fixture game, calls the pile painters on its board surface, and compares
// chosen pixels with the fixture sheets they should have come from. The rig owns the game, board
// and toolkit screen; the helpers turn a card's place, suit, rank and style into the expected
// sheet pixels. Pixels still holding the stale fill show where a painter did not draw. The last
// two tests follow the board on to the screen and check the rectangles marked for the toolkit.
struct RenderBoardTest : ::testing::Test {
    RenderRig rig;
    // A reference into rig, so it must stay declared after it: members are initialised in
    // declaration order.
    Game& g = rig.g;

    const Pile& P(int pile) const { return g.model.Piles[pile]; }
    uint32_t At(int x, int y) { return rig.Board().At(x, y); }
    // Compares with the sheet at the same coordinates, so a background drawn in the right area but
    // shifted from the board's origin fails.
    bool IsBackground(int x, int y) { return At(x, y) == SheetPixel(Sheet::Background, x, y); }
    // A whole face card of this suit and rank at (x, y): its index and two face corners.
    bool FaceAt(int x, int y, int suit, int rank) {
        const int row = g.render.Styles.FrontStyle * CardHeight;
        // The index sits 4 pixels into the card and is sampled 2 pixels inside its cell. Cells are
        // 10 wide by rank, and suit / 2 picks one of two bands 40 rows apart: suit 3, rank 6 reads
        // (52, 42).
        return At(x + 6, y + 6) ==
                   SheetPixel(Sheet::Index, (rank - 1) * 10 + 2, (suit / 2) * 40 + 2) &&
               At(x, y) == SheetPixel(Sheet::Fronts, 0, row) &&
               At(x + 63, y + 103) == SheetPixel(Sheet::Fronts, 63, row + 103);
    }
    // A cell of the back sheet, x cellX.., shown in the rows y..y+rows-1 from x to x + width - 1.
    bool BackCellAt(int x, int y, int cellX, int width, int rows = CardHeight) {
        const int row = g.render.Styles.BackStyle * CardHeight;
        // Checks two opposite corners of the strip. For a covered card, pass only the visible
        // rows, since the next card hides the rest.
        return At(x, y) == SheetPixel(Sheet::Backs, cellX, row) &&
               At(x + width - 1, y + rows - 1) ==
                   SheetPixel(Sheet::Backs, cellX + width - 1, row + rows - 1);
    }
};

TEST_F(RenderBoardTest, ColumnOfOneDownAndThreeUpShowsABackThenFannedFaces) {
    g.render.Styles.BackStyle = 1;
    rig.SetPile(3, {CardIndex(0, 9), CardIndex(1, 8), CardIndex(2, 7), CardIndex(3, 6)}, 1);
    PaintColumn(g, 3, rig.Board());
    const int x = P(3).X, y = P(3).Y;
    EXPECT_TRUE(BackCellAt(x, y, 0, CardWidth, FanStep));
    // The two partly covered faces show their indices.
    EXPECT_EQ(At(x + 6, y + FanStep + 6), SheetPixel(Sheet::Index, 72, 2));
    // Suit 2, rank 7: x is (7 - 1) * 10 + 2 = 62, y is (2 / 2) * 40 + 2 = 42.
    EXPECT_EQ(At(x + 6, y + 2 * FanStep + 6), SheetPixel(Sheet::Index, 62, 42));
    EXPECT_TRUE(FaceAt(x, y + 3 * FanStep, 3, 6));
    // Below the last card and down to the board's bottom the column shows the background.
    for (int yy : {y + 146, rig.g.render.BoardHeight - 1}) {
        EXPECT_TRUE(IsBackground(x, yy));
        EXPECT_TRUE(IsBackground(x + 63, yy));
    }
    EXPECT_EQ(At(x - 1, y), RenderRig::kStale);  // nothing outside the column is touched
    EXPECT_EQ(At(x + 64, y), RenderRig::kStale);
}

TEST_F(RenderBoardTest, EmptyColumnShowsTheBackgroundAlone) {
    PaintColumn(g, 7, rig.Board());
    EXPECT_TRUE(IsBackground(P(7).X, P(7).Y));
    EXPECT_TRUE(IsBackground(P(7).X + 63, g.render.BoardHeight - 1));
}

TEST_F(RenderBoardTest, EmptyFoundationsShowTheirOwnPlaceholderAndFullOnesTheirTopCard) {
    for (int k = 1; k <= FoundationCount; ++k) {
        const int number = FirstFoundation + k - 1;
        PaintFoundation(g, number, rig.Board());
        const Pile& f = P(number);
        // Each foundation has its own cell in the Goal sheet, one card width apart, in pile order.
        const int cellX = (k - 1) * CardWidth;
        EXPECT_EQ(At(f.X + 2, f.Y + 2), SheetPixel(Sheet::Goal, cellX + 2, 2)) << k;
        EXPECT_EQ(At(f.X + 61, f.Y + 101), SheetPixel(Sheet::Goal, cellX + 61, 101)) << k;
        EXPECT_TRUE(IsBackground(f.X + 1, f.Y + 1)) << k;  // outside the placeholder's shape
    }
    rig.SetPileRun(9, CardIndex(1, 1), 13);
    PaintFoundation(g, 9, rig.Board());
    EXPECT_TRUE(FaceAt(P(9).X, P(9).Y, 1, 13));
}

TEST_F(RenderBoardTest, StockShowsABackWithAnEdgePerTenCardsOrTheEmptyCell) {
    const Pile& s = P(StockPile);
    g.render.Styles.BackStyle = 2;
    // 24 cards give 24 / 10 = 2 edges, each 3 pixels wide and cut from the back's last columns, 61
    // to 63. They start at 64 and 67, so the background resumes at 70.
    rig.SetPileRun(StockPile, 1, 24);
    PaintStockAndWaste(g, rig.Board());
    EXPECT_TRUE(BackCellAt(s.X, s.Y, 0, CardWidth));
    EXPECT_TRUE(BackCellAt(s.X + 64, s.Y, 61, 3));
    EXPECT_TRUE(BackCellAt(s.X + 67, s.Y, 61, 3));
    EXPECT_TRUE(IsBackground(s.X + 70, s.Y));

    // The board is not refilled here, so the edges left by the 24 cards must be erased by the
    // repaint itself.
    rig.SetPile(StockPile, {});
    PaintStockAndWaste(g, rig.Board());
    EXPECT_TRUE(BackCellAt(s.X, s.Y, 64, CardWidth));
    EXPECT_TRUE(IsBackground(s.X + 64, s.Y));
    EXPECT_TRUE(IsBackground(s.X + 64 + 10, s.Y + 103));  // the whole gap is erased
}

TEST_F(RenderBoardTest, DrawOneWasteShowsItsTopCardWithAnEdgePerTenCards) {
    struct Case {
        int count;
        int strips;
    };
    const Pile& w = P(WastePile);
    g.render.Styles.FrontStyle = 2;
    // 9 and 10 lie on either side of the first edge. Going from 23 down to 9 on the same board
    // also shows that the two old edges are erased.
    for (const Case& c : {Case{23, 2}, Case{9, 0}, Case{10, 1}}) {
        rig.SetPileRun(WastePile, 1, c.count);
        PaintStockAndWaste(g, rig.Board());
        // The run starts at deck index 1, so its last card has the index equal to the count.
        const Card& top = g.model.Deck[c.count];
        EXPECT_TRUE(FaceAt(w.X, w.Y, top.Suit, top.Rank)) << c.count;
        for (int i = 1; i <= c.strips; ++i) {
            // Edges grow leftwards from the card, showing the face's first three columns; front
            // style 2 starts at sheet row 2 * 104 = 208.
            EXPECT_EQ(At(w.X - 3 * i, w.Y), SheetPixel(Sheet::Fronts, 0, 208)) << c.count;
            EXPECT_EQ(At(w.X - 3 * i + 2, w.Y + 103), SheetPixel(Sheet::Fronts, 2, 311));
        }
        EXPECT_TRUE(IsBackground(w.X - 3 * c.strips - 1, w.Y)) << c.count;
        EXPECT_TRUE(IsBackground(w.X + 64, w.Y)) << c.count;
    }
}

// The draw-three fan: the last three cards from the waste's left edge, shifted back by the cards
// taken from it (whether or not a card is held), and the rest of the waste area erased.
TEST_F(RenderBoardTest, DrawThreeWasteFansItsLastCards) {
    struct Case {
        const char* name;
        int count, taken, dragKind, dragCount;
        int first;  // the card at the waste's left edge; 0 when none shows
    };
    // While a waste card is held, first is count + taken - 2, but at least 1: 6 + 1 - 2 = 5. With
    // 4 left and 3 taken it would be 5, past the last card, so nothing shows. With no card held,
    // taken still counts: 7 + 2 - 2 = 7.
    const Case cases[] = {
        {"seven, nothing held", 7, 0, 0, 0, 5},
        {"top card held", 6, 1, DragKindWaste, 1, 5},
        {"last of a two-card draw held", 1, 1, DragKindWaste, 1, 1},
        {"third card of a fan held", 4, 3, DragKindWaste, 1, 0},
        {"one card", 1, 0, 0, 0, 1},
        {"two cards", 2, 0, 0, 0, 1},
        {"taken but a column is held", 7, 2, DragKindTableau, 1, 7},
        {"taken but nothing held", 7, 2, 0, 0, 7},
        {"one taken, nothing held", 6, 1, 0, 0, 5},
    };
    g.model.DrawCount = 3;
    const Pile& w = P(WastePile);
    for (const Case& c : cases) {
        // Starts each case from stale pixels, so a background match proves this paint erased the
        // area, not an earlier case.
        rig.Board().Fill(RenderRig::kStale);
        rig.SetPileRun(WastePile, 1, c.count);
        g.model.WasteTaken = static_cast<uint8_t>(c.taken);
        g.play.DragKind = static_cast<uint8_t>(c.dragKind);
        g.play.DragCount = static_cast<uint8_t>(c.dragCount);
        PaintStockAndWaste(g, rig.Board());
        int right = w.X;  // first pixel right of the fan
        if (c.first > 0) {
            for (int e = c.first; e <= c.count; ++e) {
                // Cards lie 15 pixels apart, so the index sample at x + 6 stays visible on the
                // covered ones.
                const int x = w.X + 15 * (e - c.first);
                EXPECT_EQ(At(x + 6, w.Y + 6), SheetPixel(Sheet::Index, (e - 1) * 10 + 2, 2))
                    << c.name << " card " << e;
            }
            // For seven cards with first 5, this is 15 * 2 + 64 = 94 pixels from the waste's left
            // edge.
            right = w.X + 15 * (c.count - c.first) + CardWidth;
            const Card& top = g.model.Deck[c.count];
            EXPECT_TRUE(FaceAt(right - CardWidth, w.Y, top.Suit, top.Rank)) << c.name;
        }
        // When no card shows, right is still the waste's left edge, so the whole area must be
        // background.
        for (int x = right; x < w.X + WasteAreaWidth; x += 5)
            EXPECT_TRUE(IsBackground(x, w.Y + 50)) << c.name << " at " << x;
        EXPECT_TRUE(IsBackground(w.X - 1, w.Y)) << c.name;
        EXPECT_TRUE(IsBackground(w.X - 11, w.Y + 103)) << c.name;
    }
}

TEST_F(RenderBoardTest, RedrawBoardRepaintsEverythingAndPresentsIt) {
    BuildDeck(g.model);
    DealCards(g.model, g.model.Piles);
    // Must follow the deal, which sets up the piles; the foundation then has a known top card,
    // rank 2 of suit 0.
    rig.SetPileRun(FirstFoundation, CardIndex(0, 1), 2);
    RedrawBoard(g);
    const Surface& board = rig.Board();
    // No stale pixel may remain anywhere, so the redraw has to cover the gaps between piles too.
    EXPECT_EQ(std::count(board.Pixels.begin(), board.Pixels.end(), RenderRig::kStale), 0);
    EXPECT_TRUE(IsBackground(0, 0));
    EXPECT_TRUE(BackCellAt(P(7).X, P(7).Y, 0, CardWidth, FanStep));
    const Card& top7 = g.model.Deck[P(7).Top()];
    // Six covered cards, each showing FanStep rows, put the seventh card's top here.
    EXPECT_TRUE(FaceAt(P(7).X, P(7).Y + 6 * FanStep, top7.Suit, top7.Rank));
    EXPECT_TRUE(FaceAt(P(FirstFoundation).X, P(FirstFoundation).Y, 0, 2));
    EXPECT_TRUE(BackCellAt(P(StockPile).X, P(StockPile).Y, 0, CardWidth));
    EXPECT_EQ(rig.tk.Screen().Pixels, board.Pixels);
    EXPECT_EQ(rig.tk.markedRects.back(), (std::array<int, 4>{0, 0, 646, 486}));
    // The title may be in any of the first three panels; panels + 3 is the end of the search and
    // means not found.
    const std::string* panels = rig.tk.panelText;
    EXPECT_TRUE(std::find(panels, panels + 3, kStatusTitle) != panels + 3);
}

TEST_F(RenderBoardTest, PaintPresentsTheBoardOnlyWhenNotPaused) {
    // A flat colour no pile painter would leave, so the screen shows whether the board was copied
    // as it stands, without repainting.
    rig.Board().Fill(kOpaque | 0x445566);
    g.shell.Paused = true;
    Paint(g);
    EXPECT_TRUE(rig.tk.markedRects.empty());
    EXPECT_NE(rig.tk.Screen().At(10, 10), kOpaque | 0x445566);

    g.shell.Paused = false;
    Paint(g);
    EXPECT_EQ(rig.tk.Screen().Pixels, rig.Board().Pixels);
    ASSERT_EQ(rig.tk.markedRects.size(), 1u);
    EXPECT_EQ(rig.tk.markedRects[0], (std::array<int, 4>{0, 0, 646, 486}));
}

}  // namespace
}  // namespace vesk
