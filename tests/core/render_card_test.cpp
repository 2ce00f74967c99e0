// Painting one card: which sheet cell lands where, masked shapes over the face, and the pip list.
#include <gtest/gtest.h>

#include "render/card_painter.h"
#include "support/fixture_sheets.h"

namespace vesk {
namespace {

using test::CardIndex;
using test::Sheet;
using test::SheetPixel;

constexpr uint32_t kUnder = kOpaque | 0x00102030u;
constexpr int kX = 20, kY = 10;  // where the card goes on the target

struct RenderCardTest : ::testing::Test {
    test::RenderRig rig;
    Surface target = MakeSurface(120, 140);

    RenderCardTest() { target.Fill(kUnder); }

    const Card& DeckCard(int suit, int rank) {
        Card& card = rig.g.model.Deck[CardIndex(suit, rank)];
        card.Face = FaceUp;
        return card;
    }
    uint32_t At(int dx, int dy) const { return target.At(kX + dx, kY + dy); }
    uint32_t Face(int dx, int dy) const {
        return SheetPixel(Sheet::Fronts, dx, rig.g.render.Styles.FrontStyle * CardHeight + dy);
    }
    // Every pixel of the target outside the card is untouched.
    void ExpectOnlyCardAreaDrawn() const {
        for (int y = 0; y < target.Height; ++y) {
            for (int x = 0; x < target.Width; ++x) {
                const bool inCard = x >= kX && x < kX + CardWidth && y >= kY && y < kY + CardHeight;
                if (!inCard) {
                    ASSERT_EQ(target.At(x, y), kUnder) << x << "," << y;
                }
            }
        }
    }
};

TEST_F(RenderCardTest, BackAndEmptyStockCellComeFromTheBackStyleRow) {
    struct Case {
        uint8_t face;
        int cellX;
    };
    rig.g.render.Styles.BackStyle = 2;
    for (const Case& c : {Case{FaceBack, 0}, Case{FaceEmptyStock, 64}}) {
        target.Fill(kUnder);
        Card card;
        card.Face = c.face;
        PaintCard(rig.g, rig.g.render.Styles, target, kX, kY, card);
        for (int dy = 0; dy < CardHeight; ++dy)
            for (int dx = 0; dx < CardWidth; ++dx)
                ASSERT_EQ(At(dx, dy), SheetPixel(Sheet::Backs, c.cellX + dx, 208 + dy))
                    << dx << "," << dy;
        ExpectOnlyCardAreaDrawn();
    }
}

TEST_F(RenderCardTest, OtherFaceValuesDrawNothing) {
    for (uint8_t face : {uint8_t{3}, uint8_t{255}}) {
        Card card = DeckCard(3, 13);
        card.Face = face;
        PaintCard(rig.g, rig.g.render.Styles, target, kX, kY, card);
        EXPECT_EQ(At(0, 0), kUnder);
        EXPECT_EQ(At(32, 52), kUnder);
    }
}

TEST_F(RenderCardTest, KingOfSuitThreeTakesItsCourtPictureAndIndicesFromTheirCells) {
    rig.g.render.Styles.FrontStyle = 1;
    PaintCard(rig.g, rig.g.render.Styles, target, kX, kY, DeckCard(3, 13));
    // Face background in the corners, opaque court picture from x 80 at (12, 17).
    EXPECT_EQ(At(0, 0), Face(0, 0));
    EXPECT_EQ(At(63, 103), Face(63, 103));
    EXPECT_EQ(At(12, 17), SheetPixel(Sheet::Court, 80, 0));
    EXPECT_EQ(At(32, 67), SheetPixel(Sheet::Court, 100, 50));
    EXPECT_EQ(At(51, 86), SheetPixel(Sheet::Court, 119, 69));
    EXPECT_EQ(At(52, 17), Face(52, 17));
    // The king's upright pip at (14, 19) and inverted pip at (35, 70): the shape shows the pip
    // image of suit 3, its border the court picture under it.
    EXPECT_EQ(At(16, 21), SheetPixel(Sheet::Pips, 47, 2));
    EXPECT_EQ(At(15, 20), SheetPixel(Sheet::Court, 83, 3));
    EXPECT_EQ(At(38, 73), SheetPixel(Sheet::Pips, 48, 18));
    EXPECT_EQ(At(37, 72), SheetPixel(Sheet::Court, 105, 55));
    // Indices from x 120 of the second colour band (rows 40..79): upright at (4, 4), inverted at
    // (50, 88), each over the face.
    EXPECT_EQ(At(6, 6), SheetPixel(Sheet::Index, 122, 42));
    EXPECT_EQ(At(11, 11), SheetPixel(Sheet::Index, 127, 47));
    EXPECT_EQ(At(5, 5), Face(5, 5));
    EXPECT_EQ(At(53, 91), SheetPixel(Sheet::Index, 123, 53));
    EXPECT_EQ(At(52, 90), Face(52, 90));
    ExpectOnlyCardAreaDrawn();
}

TEST_F(RenderCardTest, LowCardsHaveNoCourtPictureAndTheAceIndexComesFromXZero) {
    PaintCard(rig.g, rig.g.render.Styles, target, kX, kY, DeckCard(2, 1));
    EXPECT_EQ(At(12, 17), Face(12, 17));
    EXPECT_EQ(At(51, 86), Face(51, 86));
    EXPECT_EQ(At(6, 6), SheetPixel(Sheet::Index, 2, 42));
    EXPECT_EQ(At(53, 91), SheetPixel(Sheet::Index, 3, 53));
    // The ace's one upright pip at (24, 44), suit 2.
    EXPECT_EQ(At(26, 46), SheetPixel(Sheet::Pips, 32, 2));
    EXPECT_EQ(At(25, 45), Face(25, 45));
}

TEST_F(RenderCardTest, PipsEndAtTheFirstSlotWithoutAnOrientation) {
    Card card;
    card.Face = FaceUp;
    card.Rank = 5;
    card.Suit = 1;
    card.Pips[0] = {10, 20, PipUpright};
    card.Pips[1] = {35, 20, PipInverted};
    card.Pips[2] = {10, 40, 0};
    card.Pips[3] = {10, 60, PipUpright};
    PaintCard(rig.g, rig.g.render.Styles, target, kX, kY, card);
    EXPECT_EQ(At(12, 22), SheetPixel(Sheet::Pips, 17, 2));
    EXPECT_EQ(At(11, 21), Face(11, 21));
    EXPECT_EQ(At(38, 23), SheetPixel(Sheet::Pips, 18, 18));
    EXPECT_EQ(At(37, 22), Face(37, 22));  // the inverted pip's wider border
    EXPECT_EQ(At(12, 42), Face(12, 42));
    EXPECT_EQ(At(12, 62), Face(12, 62));

    card.Pips[0].Orientation = 0;
    target.Fill(kUnder);
    PaintCard(rig.g, rig.g.render.Styles, target, kX, kY, card);
    EXPECT_EQ(At(12, 22), Face(12, 22));
    EXPECT_EQ(At(38, 23), Face(38, 23));
}

TEST_F(RenderCardTest, CardsPartlyOutsideTheTargetAreClipped) {
    rig.g.render.Styles.BackStyle = 1;
    Card back;
    back.Face = FaceBack;
    PaintCard(rig.g, rig.g.render.Styles, target, -10, -20, back);
    EXPECT_EQ(target.At(0, 0), SheetPixel(Sheet::Backs, 10, 104 + 20));
    EXPECT_EQ(target.At(53, 83), SheetPixel(Sheet::Backs, 63, 104 + 103));
    EXPECT_EQ(target.At(54, 0), kUnder);

    PaintCard(rig.g, rig.g.render.Styles, target, 100, 120, DeckCard(0, 12));
    EXPECT_EQ(target.At(119, 139), SheetPixel(Sheet::Court, 47, 2));  // the queen's court picture
}

}  // namespace
}  // namespace vesk
