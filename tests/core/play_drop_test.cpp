// Releasing held cards over a column or a foundation: drop zones, move rules, the undo record,
// sounds and repaints.
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "support/play_fixture.h"

namespace vesk::test {
namespace {

// Checks what happens when held cards are released at a point. Hold puts cards in the hand without
// a simulated press; the cards then go either straight to DropOnTableau or DropOnFoundation, which
// report whether the drop was accepted, or through Release, which also covers the undo record,
// sounds, repaint and the way back after a refusal. The tables build a new PlayTable for each
// case, so no case inherits piles or drag state from another, while the single scenarios use the
// fixture's own table.
constexpr int kFoundation1 = FirstFoundation;  // suit 0
// An empty clip stands for silence in the sound table below, as opposed to a null pointer, which
// stands for the usual sound.
const Clip kNoSound;

// The constructor clears the fixture's own table. A test that builds a separate PlayTable has to
// call ClearPiles on it itself.
struct DropTest : ::testing::Test, PlayTable {
    DropTest() { ClearPiles(); }
};

TEST_F(DropTest, ColumnZoneSpansEachSideAndFromAboveTheColumnToBelowItsNextCard) {
    constexpr int x3 = ColumnLeft + 2 * ColumnSpacing, x4 = ColumnLeft + 3 * ColumnSpacing;
    // The zone's lower limit is measured from where the next card would lie: one fan step down for
    // column 3 with its single card, and ColumnTop itself for the empty column 4.
    constexpr int y = ColumnTop, next = ColumnTop + FanStep;  // column 3 holds one card
    // Each edge is tested with its last accepted and first refused pixel. Sideways the zone is
    // half-open, from x - ZoneHalfWidth to x + ZoneHalfWidth - 1, while the upper and lower limits
    // both belong to it.
    struct Case {
        int column, px, py;
        bool drops;
    } cases[] = {
        {3, x3 - ZoneHalfWidth, y, true},
        {3, x3 - ZoneHalfWidth - 1, y, false},
        {3, x3 + ZoneHalfWidth - 1, y, true},
        {3, x3 + ZoneHalfWidth, y, false},
        {3, x3, y - ColumnZoneAbove, true},
        {3, x3, y - ColumnZoneAbove - 1, false},
        {3, x3, next + ColumnZoneBelow, true},
        {3, x3, next + ColumnZoneBelow + 1, false},
        // Empty column 4.
        {4, x4, y + ColumnZoneBelow, true},
        {4, x4, y + ColumnZoneBelow + 1, false},
        {4, x4, y - ColumnZoneAbove, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "column " << c.column << " at " << c.px << "," << c.py);
        PlayTable t;
        t.ClearPiles();
        t.SetPile(3, {CardOf(13, 0)});
        // The held card fits by the rules in either case, a queen on the king of column 3 or a
        // king on the empty column 4, so the point alone decides the outcome.
        const uint8_t held = c.column == 3 ? CardOf(12, 2) : CardOf(13, 3);
        t.Hold({held}, DragKindTableau, 6);
        EXPECT_EQ(DropOnTableau(t.g, c.px, c.py), c.drops);
        EXPECT_EQ(t.pile(c.column).Top() == held, c.drops);
        // A refused drop leaves the card in the hand and the drag running, so that the caller can
        // still try another target or send the card back.
        EXPECT_EQ(Dragging(t.g.play), !c.drops);
        EXPECT_EQ(t.g.play.DragCount, c.drops ? 0 : 1);
    }
}

TEST_F(DropTest, FoundationZoneReachesAsFarAboveAsBelow) {
    const int x = FoundationLeft, y = TopRowY;
    constexpr int w = ZoneHalfWidth, r = FoundationZoneReach;
    // As with columns, the right edge is the first column outside, while the rows at exactly
    // FoundationZoneReach above and below are still inside.
    const struct {
        int px, py;
        bool drops;
    } cases[] = {
        {x - w, y, true}, {x - w - 1, y, false}, {x + w - 1, y, true}, {x + w, y, false},
        {x, y - r, true}, {x, y - r - 1, false}, {x, y + r, true},     {x, y + r + 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.px << "," << c.py);
        PlayTable t;
        t.ClearPiles();
        t.Hold({CardOf(1, 0)}, DragKindWaste, WastePile);
        EXPECT_EQ(DropOnFoundation(t.g, c.px, c.py), c.drops);
        EXPECT_EQ(t.pile(kFoundation1).Count, c.drops ? 1 : 0);
    }
}

// The rules themselves are tabled in model_rules_test.cpp; a drop asks them about the bottom
// held card and moves the whole stack, or nothing.
TEST_F(DropTest, DropAsksTheRulesAboutTheBottomHeldCard) {
    const struct {
        const char* name;
        int target;
        // The bottom card comes first. In the last case that card, rank 2, would fit on the ace by
        // itself, so it is the number of held cards that makes the foundation refuse.
        std::initializer_list<uint8_t> held;
        bool drops;
    } cases[] = {
        {"a run onto a column", 2, {CardOf(12, 2), CardOf(11, 0)}, true},
        {"a run whose bottom card does not fit", 2, {CardOf(11, 2), CardOf(10, 0)}, false},
        {"a single card onto its foundation", kFoundation1, {CardOf(2, 0)}, true},
        {"a single card that does not fit", kFoundation1, {CardOf(3, 0)}, false},
        {"a run onto a foundation", kFoundation1, {CardOf(2, 0), CardOf(1, 2)}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlayTable t;
        t.ClearPiles();
        t.SetPile(2, {CardOf(13, 0)});
        t.SetPile(kFoundation1, {CardOf(1, 0)});
        t.Hold(c.held, DragKindWaste, WastePile);
        const Pile& p = t.pile(c.target);
        // The point is the exact place where the next card would lie, so the zone accepts it and
        // the rules decide. For column 2 with its one king that is one fan step below the top.
        const int y = IsColumn(c.target) ? p.Y + FanStep * p.Count : p.Y;
        // Since p refers to the live pile, its count has to be saved before the drop changes it.
        const int before = p.Count;
        const bool dropped =
            IsColumn(c.target) ? DropOnTableau(t.g, p.X, y) : DropOnFoundation(t.g, p.X, y);
        EXPECT_EQ(dropped, c.drops);
        EXPECT_EQ(p.Count, before + (c.drops ? int(c.held.size()) : 0));
    }
}

// Every accepted drop is the move Undo takes back; cards put back where they came from make no
// sound, all others the move or goal sound.
TEST_F(DropTest, DropRecordsTheMoveAndPlaysTheRightSound) {
    const struct {
        const char* name;
        uint8_t kind, source;
        bool toFoundation;
        // The fields are count, source pile and target pile: {2, 5, 2} means two cards from column
        // 5 to column 2.
        UndoRecord undo;
        // Null means the usual sound for the target, the goal sound on a foundation and the move
        // sound on a column.
        const Clip* sound;
    } cases[] = {
        {"column to column", DragKindTableau, 5, false, {2, 5, 2}, nullptr},
        {"back on its own column", DragKindTableau, 2, false, {2, 2, 2}, &kNoSound},
        {"waste to column", DragKindWaste, WastePile, false, {2, WastePile, 2}, nullptr},
        {"foundation to column", DragKindFoundation, 9, false, {2, 9, 2}, nullptr},
        {"column to foundation", DragKindTableau, 5, true, {1, 5, 8}, nullptr},
        {"waste to foundation", DragKindWaste, WastePile, true, {1, WastePile, 8}, nullptr},
        {"back on its own foundation", DragKindFoundation, 8, true, {1, 8, 8}, &kNoSound},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlayTable t;
        t.ClearPiles();
        t.SetPile(2, {CardOf(13, 0)});
        t.SetPile(kFoundation1, {CardOf(1, 0)});
        // Board and window must show the target pile before the release, because both pictures are
        // compared at the end.
        t.Repaint();
        if (c.toFoundation)
            t.Hold({CardOf(2, 0)}, c.kind, c.source);
        else
            t.Hold({CardOf(12, 2), CardOf(11, 0)}, c.kind, c.source);
        const int target = c.toFoundation ? kFoundation1 : 2;
        const int x = t.pile(target).X, y = t.pile(target).Y + (c.toFoundation ? 0 : FanStep);
        t.Release(x, y);
        EXPECT_EQ(t.g.play.UndoMove.Count, c.undo.Count);
        EXPECT_EQ(t.g.play.UndoMove.FromPile, c.undo.FromPile);
        EXPECT_EQ(t.g.play.UndoMove.ToPile, c.undo.ToPile);
        EXPECT_TRUE(t.g.play.UndoAvailable);
        EXPECT_FALSE(Dragging(t.g.play));
        const Clip& expected = c.sound          ? *c.sound
                               : c.toFoundation ? t.g.sound.GoalSound
                                                : t.g.sound.MoveSound;
        if (expected.empty()) {
            EXPECT_TRUE(t.tk.sounds.empty());
        } else {
            ASSERT_EQ(t.tk.sounds.size(), 1u);
            EXPECT_EQ(t.tk.sounds[0].Clip, expected);
        }
        // The target is repainted and the board shown.
        const uint8_t top = t.pile(target).Top();
        // Two cards were dropped on a column, the first at y, so the top one lies a fan step
        // further down. On a foundation the card lies at y itself.
        EXPECT_TRUE(t.ShowsFace(t.window(), x, y + (c.toFoundation ? 0 : FanStep), top));
        EXPECT_TRUE(t.window().Pixels == t.board().Pixels);
    }
}

TEST_F(DropTest, ClickOnAFittingFaceUpCardRecordsAMoveOntoItsOwnColumn) {
    SetColumn(2, {}, {CardOf(13, 0), CardOf(12, 2)});
    Repaint();
    // The click lifts the queen and releases it over the king it came from. Because it fits there,
    // this counts as an accepted drop, with an undo record from column 2 to column 2 although the
    // pile ends up unchanged.
    Click(ColumnLeft + ColumnSpacing + 5, ColumnTop + 20);
    EXPECT_EQ(CardsOf(2), (std::vector<uint8_t>{CardOf(13, 0), CardOf(12, 2)}));
    EXPECT_TRUE(g.play.UndoAvailable);
    EXPECT_EQ(g.play.UndoMove.ToPile, 2);
    EXPECT_EQ(g.play.UndoMove.FromPile, 2);
    EXPECT_TRUE(tk.sounds.empty());
}

TEST_F(DropTest, RunReleasedOverAFoundationGlidesBack) {
    SetPile(kFoundation1, {CardOf(1, 0)});
    SetPile(5, {CardOf(3, 1)});
    Repaint();
    Hold({CardOf(2, 0), CardOf(1, 2)}, DragKindTableau, 5, FoundationLeft, TopRowY);
    Release(FoundationLeft, TopRowY);
    EXPECT_FALSE(Dragging(g.play));
    // Both cards return on top of the three in their old order, and going back leaves no undo
    // record.
    EXPECT_EQ(CardsOf(5), (std::vector<uint8_t>{CardOf(3, 1), CardOf(2, 0), CardOf(1, 2)}));
    EXPECT_EQ(pile(kFoundation1).Count, 1);
    EXPECT_FALSE(g.play.UndoAvailable);
}

TEST_F(DropTest, LastFanCardOnAFoundationShowsTheNextCardsAtOnce) {
    g.model.DrawCount = 3;
    const uint8_t a = CardOf(5, 1), b = CardOf(6, 1), c = CardOf(7, 1);
    SetPile(WastePile, {a, b, c});
    // This is the state with the last card of a fan in the hand: all three count as taken. The
    // accepted drop sets the count to 0, so the next three cards appear as a full fan with c in
    // slot 2, without a new draw.
    g.model.WasteTaken = 3;
    Hold({CardOf(1, 0)}, DragKindWaste, WastePile);
    Release(FoundationLeft, TopRowY);
    EXPECT_EQ(pile(kFoundation1).Count, 1);
    EXPECT_EQ(g.model.WasteTaken, 0);
    EXPECT_EQ(WasteTopSlot(g), 2);
    EXPECT_TRUE(ShowsFace(window(), WasteLeft, TopRowY, a));
    EXPECT_TRUE(ShowsFace(window(), WasteLeft + 30, TopRowY, c));
}

}  // namespace
}  // namespace vesk::test
