// Keyboard play: the focus and its moves, Return and Home acting as the mouse does, the ring on
// the window, the focus kept on the board through changes, and the keys among the pause, the
// phrases, a mouse drag and the celebration.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "play/keyboard_play.h"
#include "play/new_game.h"
#include "render/focus_ring.h"
#include "shell/device_scale.h"
#include "shell/keyboard.h"
#include "shell/menus.h"
#include "shell/paint.h"
#include "support/fixture_sheets.h"
#include "support/pile_invariants.h"
#include "support/play_fixture.h"

namespace vesk::test {
namespace {

constexpr int kHearts = 0, kSpades = 2, kClubs = 3;

int ColumnX(int column) {
    return ColumnLeft + ColumnSpacing * (column - 1);
}
int SlotY(int slot) {
    return ColumnTop + FanStep * (slot - 1);
}

struct KeyTable : PlayTable {
    explicit KeyTable(int scale = 1) : PlayTable(scale) {}

    void Keys(const std::vector<int>& codes) {
        for (int code : codes) KeyDown(g, code);
    }
    // Column 3: a face-down card under the nine of hearts and the eight of spades; column 5: the
    // ten of clubs, which takes them; column 6: the ten of hearts, which does not.
    void SetUpRun() {
        ClearPiles();
        SetColumn(3, {CardOf(1, kClubs)}, {CardOf(9, kHearts), CardOf(8, kSpades)});
        SetPile(5, {CardOf(10, kClubs)});
        SetPile(6, {CardOf(10, kHearts)});
        Repaint();
    }
    // The focus onto column 3's nine: down from the stock lands on column 1's top card.
    void FocusTheNine() {
        Keys({KeyArrowDown, KeyArrowRight, KeyArrowRight, KeyArrowUp});
        ASSERT_EQ(g.play.Focus.Pile, 3);
        ASSERT_EQ(FocusedSlot(g), 2);
    }
    struct Seen {
        std::vector<std::vector<uint8_t>> piles;
        UndoRecord undo;
        bool undoAvailable;
        std::vector<Clip> sounds;
    };
    Seen See() {
        Seen seen{{}, g.play.UndoMove, g.play.UndoAvailable, {}};
        for (int p = 1; p <= PileCount; ++p) seen.piles.push_back(CardsOf(p));
        for (const SoundCall& s : tk.sounds) seen.sounds.push_back(s.Clip);
        return seen;
    }
    // The ring's bright band, at two opposite corners of the ring around `area`.
    bool ShowsRingAround(const BoardRect& area) {
        const int d = FocusRingDarkLine, m = FocusRingMargin;
        const int left = area.X - m + d, top = area.Y - m + d;
        const int right = area.X + area.Width + m - 1 - d,
                  bottom = area.Y + area.Height + m - 1 - d;
        const Surface& w = window();
        const int s = w.Scale;
        return w.At(left * s, top * s) == FocusRingBright &&
               w.At(right * s, bottom * s) == FocusRingBright;
    }
};

void ExpectSameOutcome(KeyTable& keys, KeyTable& mouse) {
    const KeyTable::Seen a = keys.See(), b = mouse.See();
    EXPECT_EQ(a.piles, b.piles);
    EXPECT_EQ(a.undo.Count, b.undo.Count);
    EXPECT_EQ(a.undo.FromPile, b.undo.FromPile);
    EXPECT_EQ(a.undo.ToPile, b.undo.ToPile);
    EXPECT_EQ(a.undoAvailable, b.undoAvailable);
    EXPECT_EQ(a.sounds, b.sounds);
    EXPECT_EQ(keys.board().Pixels, mouse.board().Pixels);
}

struct KeyboardPlayTest : ::testing::Test, KeyTable {};

TEST_F(KeyboardPlayTest, ArrowsWalkTheRowsAndAColumnsFaceUpCards) {
    // Column 4 shows three face-up cards on a face-down one.
    SetColumn(4, {CardOf(7, kHearts)}, {CardOf(10, kSpades), CardOf(9, kHearts), CardOf(8, 2)});
    Repaint();
    struct Case {
        std::vector<int> keys;
        int pile, slot;  // slot 0: not a column
    } cases[] = {
        {{}, StockPile, 0},
        {{KeyArrowLeft}, StockPile, 0},
        {{KeyArrowRight}, WastePile, 0},
        {{KeyArrowRight, KeyArrowRight}, FirstFoundation, 0},
        {{KeyArrowRight, KeyArrowRight, KeyArrowRight, KeyArrowRight, KeyArrowRight, KeyArrowRight,
          KeyArrowRight},
         LastFoundation,
         0},
        {{KeyArrowDown}, 1, 1},
        {{KeyArrowDown, KeyArrowLeft}, 1, 1},
        {{KeyArrowDown, KeyArrowRight}, 2, 2},
        // Up and down the face-up run of column 4, then up to the foundation above it and back.
        {{KeyArrowRight, KeyArrowRight, KeyArrowDown}, 4, 4},
        {{KeyArrowRight, KeyArrowRight, KeyArrowDown, KeyArrowUp}, 4, 3},
        {{KeyArrowRight, KeyArrowRight, KeyArrowDown, KeyArrowUp, KeyArrowUp}, 4, 2},
        {{KeyArrowRight, KeyArrowRight, KeyArrowDown, KeyArrowUp, KeyArrowUp, KeyArrowDown}, 4, 3},
        {{KeyArrowRight, KeyArrowRight, KeyArrowDown, KeyArrowUp, KeyArrowUp, KeyArrowUp},
         FirstFoundation,
         0},
        {{KeyArrowRight, KeyArrowRight, KeyArrowDown, KeyArrowDown}, 4, 4},
        // Up from column 3 to the foundation nearest above it, and down again to column 3, not
        // to column 4 under that foundation; after a step along the top row, straight down.
        {{KeyArrowDown, KeyArrowRight, KeyArrowRight}, 3, 3},
        {{KeyArrowDown, KeyArrowRight, KeyArrowRight, KeyArrowUp}, FirstFoundation, 0},
        {{KeyArrowDown, KeyArrowRight, KeyArrowRight, KeyArrowUp, KeyArrowDown}, 3, 3},
        {{KeyArrowDown, KeyArrowRight, KeyArrowRight, KeyArrowUp, KeyArrowRight, KeyArrowDown},
         5,
         5},
        {{KeyArrowDown, KeyArrowUp}, WastePile, 0},
        {{KeyArrowRight, KeyArrowRight, KeyArrowRight, KeyArrowRight, KeyArrowRight, KeyArrowDown,
          KeyArrowRight},
         7,
         7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.keys));
        g.play.Focus = {};
        for (int key : c.keys) KeyDown(g, key);
        EXPECT_EQ(g.play.Focus.Pile, c.pile);
        EXPECT_EQ(FocusedSlot(g), c.slot);
        EXPECT_EQ(g.play.Focus.Shown, !c.keys.empty());
    }
}

TEST_F(KeyboardPlayTest, AHeldReturnOrHomeActsOnceAndStillCountsAsKeys) {
    SetUpRun();
    FocusTheNine();
    KeyDown(g, KeyReturn);
    for (int repeat = 0; repeat < 3; ++repeat) KeyDown(g, KeyReturn, true);
    EXPECT_TRUE(KeysHoldCards(g));  // lifted once, not dropped back by the repeats
    KeyDown(g, KeyReturn);
    KeyDown(g, KeyHome, true);
    EXPECT_EQ(pile(3).Count, 3);
    EXPECT_EQ(g.shell.TypedKeys.substr(g.shell.TypedKeys.size() - 6), "\r\r\r\r\r$");
    // The arrows go on moving.
    KeyDown(g, KeyArrowRight, true);
    EXPECT_EQ(g.play.Focus.Pile, 4);
}

TEST_F(KeyboardPlayTest, TheRingShowsOnTheWindowFromTheFirstKeyUntilTheNextMousePress) {
    const std::vector<uint32_t> board = this->board().Pixels;
    const std::vector<uint32_t> shown = window().Pixels;
    KeyDown(g, 'A');
    EXPECT_TRUE(g.render.FocusRing.IsEmpty());
    EXPECT_EQ(window().Pixels, shown);

    KeyDown(g, KeyArrowRight);
    const Pile& waste = pile(WastePile);
    EXPECT_TRUE(ShowsRingAround({waste.X, waste.Y, CardWidth, CardHeight}));
    EXPECT_EQ(this->board().Pixels, board);  // never painted into the board

    // Down to column 1, whose ace has a ring of its own; the waste's is gone.
    KeyDown(g, KeyArrowDown);
    EXPECT_TRUE(ShowsRingAround({ColumnX(1), ColumnTop, CardWidth, CardHeight}));
    Press(0, 0);  // a press on the bare board: a window drag
    Release(0, 0);
    EXPECT_TRUE(g.render.FocusRing.IsEmpty());
    EXPECT_EQ(window().Pixels, shown);
    EXPECT_EQ(g.play.Focus.Pile, 1);  // where the next key acts
}

TEST_F(KeyboardPlayTest, TheRingIsSharpAtTwiceTheDensity) {
    KeyTable dense(2);
    dense.Keys({KeyArrowDown});
    const Surface& w = dense.window();
    const int ringLeft = 2 * (ColumnX(1) - FocusRingMargin);
    const int row = 2 * (ColumnTop + 20);
    // Dark, bright, bright, dark board pixels: two device pixels each.
    const uint32_t expected[] = {FocusRingDark, FocusRingBright, FocusRingBright, FocusRingDark};
    for (int i = 0; i < 2 * FocusRingWidth; ++i) {
        EXPECT_EQ(w.At(ringLeft + i, row), expected[i / 2]) << "device column " << i;
    }
}

TEST_F(KeyboardPlayTest, TheRingIsClearAtRatiosBetweenTheScales) {
    // The window resamples the layers to its device pixels: across the ring's side there is a
    // device pixel of its bright band (within the filter's overshoot), between dark ones.
    const auto channelsNear = [](uint32_t a, uint32_t b, int tolerance) {
        for (int shift : {0, 8, 16}) {
            const int d = int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF);
            if (d > tolerance || d < -tolerance) return false;
        }
        return true;
    };
    const auto luma = [](uint32_t p) {
        return ((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF);
    };
    for (double ratio : {1.25, 1.5, 1.75, 2.5}) {
        SCOPED_TRACE(ratio);
        KeyTable t(DeviceScaleOf(ratio));
        t.tk.devicePixelRatio = ratio;
        t.Repaint();
        t.Keys({KeyArrowDown});
        const Surface& w = t.window();
        const int row = static_cast<int>((ColumnTop + CardHeight / 2) * ratio);
        const int from = static_cast<int>((ColumnX(1) - FocusRingMargin) * ratio) - 1;
        const int to = static_cast<int>((ColumnX(1) - FocusRingGap) * ratio) + 1;
        int bright = -1;
        for (int x = from; x <= to; ++x) {
            if (channelsNear(w.At(x, row), FocusRingBright, 24)) bright = x;
        }
        ASSERT_GE(bright, 0);
        // The device pixels under the middles of the outer and the inner dark line.
        const double outer = ColumnX(1) - FocusRingMargin + 0.5;
        const double inner = outer + FocusRingWidth - FocusRingDarkLine;
        EXPECT_LT(luma(w.At(static_cast<int>(outer * ratio), row)), luma(FocusRingBright) / 2);
        EXPECT_LT(luma(w.At(static_cast<int>(inner * ratio), row)), luma(FocusRingBright) / 2);
    }
}

TEST_F(KeyboardPlayTest, ReturnOnTheStockDrawsAndTurnsTheWasteOverAsAClickDoes) {
    KeyTable mouse;
    const Pile& stock = pile(StockPile);
    for (int press = 0; press < 26; ++press) {  // 24 draws, a turn-over, a draw
        KeyDown(g, KeyReturn);
        mouse.Click(stock.X + 5, stock.Y + 5);
        ExpectSameOutcome(*this, mouse);
    }
    EXPECT_EQ(pile(WastePile).Count, 1);
}

TEST_F(KeyboardPlayTest, ASecondReturnDropsTheLiftedRunAsAMouseDropDoes) {
    SetUpRun();
    FocusTheNine();
    KeyDown(g, KeyReturn);
    ASSERT_TRUE(KeysHoldCards(g));
    EXPECT_EQ(pile(3).Count, 1);
    // Shown raised over the column, which the board shows without them.
    EXPECT_TRUE(
        ShowsFace(window(), ColumnX(3) + KeyLiftX, SlotY(2) + KeyLiftY, CardOf(9, kHearts)));
    EXPECT_TRUE(ShowsBack(board(), ColumnX(3), SlotY(1)));
    EXPECT_FALSE(ShowsFace(board(), ColumnX(3), SlotY(2), CardOf(9, kHearts)));
    // While held, the ring marks where they would go: their own place.
    EXPECT_TRUE(ShowsRingAround({ColumnX(3), SlotY(2), CardWidth, StackHeight(2)}));

    Keys({KeyArrowRight, KeyArrowRight});
    EXPECT_TRUE(ShowsRingAround({ColumnX(5), SlotY(2), CardWidth, StackHeight(2)}));
    KeyDown(g, KeyReturn);
    EXPECT_FALSE(KeysHoldCards(g));
    EXPECT_TRUE(g.render.OverBoard.IsEmpty());

    KeyTable mouse;
    mouse.SetUpRun();
    mouse.Press(ColumnX(3) + 3, SlotY(2) + 3);
    mouse.Move(ColumnX(5) + 3, SlotY(2) + 3);
    mouse.Release(ColumnX(5) + 3, SlotY(2) + 3);
    ExpectSameOutcome(*this, mouse);
    EXPECT_EQ(g.play.UndoMove.Count, 2);
    EXPECT_EQ(g.play.UndoMove.ToPile, 5);
    ASSERT_EQ(tk.sounds.size(), 1u);
    EXPECT_EQ(tk.sounds[0].Clip, g.sound.MoveSound);
    // The focus is on the column's new top card.
    EXPECT_EQ(FocusedSlot(g), 3);
}

TEST_F(KeyboardPlayTest, ARefusedDropGlidesBackAndReturnOnTheirOwnColumnPutsThemBack) {
    SetUpRun();
    FocusTheNine();
    const Seen before = See();
    for (const std::vector<int>& to :
         {std::vector<int>{KeyArrowRight, KeyArrowRight, KeyArrowRight}, std::vector<int>{}}) {
        SCOPED_TRACE(to.empty() ? "own column" : "column 6");
        KeyDown(g, KeyReturn);
        ASSERT_TRUE(KeysHoldCards(g));
        tk.sleeps.clear();
        for (int key : to) KeyDown(g, key);
        KeyDown(g, KeyReturn);
        EXPECT_FALSE(Dragging(g.play));
        EXPECT_EQ(tk.sleeps.size(), static_cast<size_t>(GlideSteps));
        const Seen after = See();
        EXPECT_EQ(after.piles, before.piles);
        EXPECT_EQ(after.undoAvailable, before.undoAvailable);
        EXPECT_TRUE(after.sounds.empty());
        EXPECT_EQ(BrokenIdleInvariant(g), "");
        for (int k = 0; k < 3; ++k) KeyDown(g, KeyArrowLeft);  // back to column 3's top
        KeyDown(g, KeyArrowUp);
    }
}

TEST_F(KeyboardPlayTest, HomeSendsTheFocusedCardHomeAsARightClickDoes) {
    struct Case {
        const char* what;
        std::vector<int> keys;  // to the focus, from the stock
        int x, y;               // the right click's point on the other table
    } cases[] = {
        {"column 1's ace", {KeyArrowDown}, ColumnX(1) + 5, SlotY(1) + 5},
        {"the stock, which draws once", {}, StockLeft + 5, TopRowY + 5},
        {"column 5's covered face-up card",
         {KeyArrowRight, KeyArrowRight, KeyArrowDown, KeyArrowRight, KeyArrowUp},
         ColumnX(5) + 5,
         SlotY(1) + 5},
        {"an empty foundation", {KeyArrowRight, KeyArrowRight}, FoundationLeft + 5, TopRowY + 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KeyTable keys, mouse;
        for (KeyTable* t : {&keys, &mouse}) {
            t->SetColumn(5, {}, {CardOf(2, kHearts), CardOf(1, kSpades)});
            t->Repaint();
        }
        keys.Keys(c.keys);
        keys.Keys({KeyHome});
        MouseDown(mouse.g, ButtonRight, float(c.x), float(c.y));
        MouseUp(mouse.g, ButtonRight, float(c.x), float(c.y));
        ExpectSameOutcome(keys, mouse);
    }
}

TEST_F(KeyboardPlayTest, HomeDropsHeldCardsOnTheirFoundation) {
    ClearPiles();
    SetPile(FirstFoundation, {CardOf(1, kHearts)});
    SetPile(2, {CardOf(2, kHearts)});
    Repaint();
    Keys({KeyArrowDown, KeyArrowRight, KeyReturn});
    ASSERT_TRUE(KeysHoldCards(g));
    KeyDown(g, KeyHome);
    EXPECT_EQ(pile(FirstFoundation).Count, 2);
    EXPECT_EQ(g.play.UndoMove.ToPile, FirstFoundation);
    ASSERT_EQ(tk.sounds.size(), 1u);
    EXPECT_EQ(tk.sounds[0].Clip, g.sound.GoalSound);
}

TEST_F(KeyboardPlayTest, ReturnTurnsAFaceDownTopCardAndOnAnEmptyPileDoesNothing) {
    ClearPiles();
    SetColumn(1, {CardOf(5, kHearts)}, {});
    Repaint();
    g.play.UndoAvailable = true;
    Keys({KeyArrowDown, KeyReturn});
    EXPECT_EQ(g.model.Deck[CardOf(5, kHearts)].Face, FaceUp);
    EXPECT_FALSE(g.play.UndoAvailable);
    EXPECT_FALSE(Dragging(g.play));
    // An empty column, an empty foundation: no press, so no window drag either.
    for (const std::vector<int>& to :
         {std::vector<int>{KeyArrowRight},
          std::vector<int>{KeyArrowUp, KeyArrowRight, KeyArrowRight}}) {
        Keys(to);
        KeyDown(g, KeyReturn);
        EXPECT_FALSE(Dragging(g.play));
        EXPECT_EQ(g.play.DragCount, 0);
    }
}

// ---- The focus kept on the board ----

TEST_F(KeyboardPlayTest, TheFocusKeepsToACardItsPileStillHas) {
    struct Case {
        const char* what;
        void (*change)(KeyTable&);
        int slot;  // where the focus is then
        bool ringShown = true;
    } cases[] = {
        {"the mouse moves the focused cards away",
         [](KeyTable& t) {
             t.Press(ColumnX(3) + 3, SlotY(2) + 3);
             t.Move(ColumnX(5) + 3, SlotY(2) + 3);
             t.Release(ColumnX(5) + 3, SlotY(2) + 3);
         },
         1, false},
        {"undo of the move that brought them", [](KeyTable& t) { MenuClick(t.g, mnuFileUndo); }, 1},
        // Column 3 of a new deal: two face-down cards, then its top card.
        {"a new game", [](KeyTable& t) { MenuClick(t.g, mnuFileNewgame); }, 3},
        {"a screen change",
         [](KeyTable& t) {
             t.tk.devicePixelRatio = 2.0;
             ASSERT_TRUE(ApplyWindowScale(t.g));
         },
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KeyTable t;
        t.SetUpRun();
        // The run came to column 3 by a move, so that Undo takes it away again.
        t.g.play.UndoMove = {2, 5, 3};
        t.g.play.UndoAvailable = true;
        t.FocusTheNine();
        c.change(t);
        EXPECT_EQ(t.g.play.Focus.Pile, 3);
        EXPECT_EQ(FocusedSlot(t.g), c.slot);
        if (c.ringShown) {
            EXPECT_TRUE(t.ShowsRingAround(FocusArea(t.g)));
            EXPECT_EQ(t.g.render.RingSurface.DC.Scale, t.g.render.DeviceScale);
        } else {
            EXPECT_TRUE(t.g.render.FocusRing.IsEmpty());
        }
    }
}

TEST_F(KeyboardPlayTest, TheKeysCardsStayShownThroughARepaintAndAScreenChange) {
    for (int scale : {1, 2}) AddFixtureSheets(tk, g.shell.DataPath, 1, 1, scale);
    SetUpRun();
    FocusTheNine();
    KeyDown(g, KeyReturn);
    Paint(g);  // the system restores the window: the whole board shown
    EXPECT_TRUE(
        ShowsFace(window(), ColumnX(3) + KeyLiftX, SlotY(2) + KeyLiftY, CardOf(9, kHearts)));
    tk.devicePixelRatio = 2.0;
    EXPECT_TRUE(ApplyWindowScale(g));  // nothing is in flight with the pointer
    EXPECT_EQ(g.render.DeviceScale, 2);
    // The front sheet's partner shows at the raised card's corner, where the board has felt.
    const int x = 2 * (ColumnX(3) + KeyLiftX), y = 2 * (SlotY(2) + KeyLiftY);
    EXPECT_EQ(window().At(x, y), SheetPixel(Sheet::Fronts, 0, 0));
    EXPECT_NE(board().At(x, y), SheetPixel(Sheet::Fronts, 0, 0));
    EXPECT_TRUE(KeysHoldCards(g));
}

// ---- The keys among the other inputs ----

TEST_F(KeyboardPlayTest, WhilePausedKeyboardPlayDoesNothing) {
    SetUpRun();
    KeyDown(g, KeyP);
    const Seen before = See();
    Keys({KeyArrowDown, KeyArrowRight, KeyReturn, KeyHome});
    EXPECT_EQ(g.play.Focus.Pile, StockPile);
    EXPECT_FALSE(g.play.Focus.Shown);
    EXPECT_EQ(See().piles, before.piles);
    EXPECT_EQ(g.shell.TypedKeys, "P");
    KeyDown(g, KeyP);
    KeyDown(g, KeyReturn);  // playing again: the stock is empty, the press used up
    EXPECT_TRUE(g.play.Focus.Shown);
}

TEST_F(KeyboardPlayTest, EveryKeyStillCountsTowardsThePhrases) {
    auto type = [&](const std::string& text) {
        for (char c : text) KeyDown(g, c == ' ' ? ' ' : std::toupper(c));
    };
    type("reveal the");
    KeyDown(g, KeyArrowRight);
    type(" tools");
    EXPECT_FALSE(g.settings.DebugMode);
    // With cards held by the keys, the phrase is typed as ever; the cards stay held.
    SetUpRun();
    FocusTheNine();
    KeyDown(g, KeyReturn);
    type("reveal the tools");
    EXPECT_TRUE(g.settings.DebugMode);
    EXPECT_TRUE(KeysHoldCards(g));
}

TEST_F(KeyboardPlayTest, KeysDuringAMouseDragLeaveItsCardsToTheMouse) {
    SetUpRun();
    Press(ColumnX(3) + 3, SlotY(2) + 3);
    ASSERT_EQ(g.play.DragCount, 2);
    Keys({KeyArrowDown, KeyArrowRight, KeyArrowRight, KeyArrowRight, KeyArrowRight, KeyReturn,
          KeyHome});
    EXPECT_EQ(g.play.DragCount, 2);
    EXPECT_EQ(g.play.PressedButton, ButtonLeft);
    Move(ColumnX(5) + 3, SlotY(2) + 3);
    Release(ColumnX(5) + 3, SlotY(2) + 3);
    EXPECT_EQ(pile(5).Count, 3);
    EXPECT_EQ(BrokenIdleInvariant(g), "");
}

TEST_F(KeyboardPlayTest, TheMouseTakesOverFromTheKeys) {
    SetUpRun();
    // The left button goes down on the empty stock before the keys lift the run: its moves and
    // its release do nothing to the keys' cards.
    Press(StockLeft + 5, TopRowY + 5);
    FocusTheNine();
    KeyDown(g, KeyReturn);
    ASSERT_TRUE(KeysHoldCards(g));
    Move(ColumnX(5) + 3, SlotY(2) + 3);
    const int windowLeft = tk.windowLeft;
    Release(ColumnX(5) + 3, SlotY(2) + 3);
    EXPECT_TRUE(KeysHoldCards(g));
    EXPECT_EQ(tk.windowLeft, windowLeft);
    EXPECT_EQ(pile(5).Count, 1);
    // A new press puts them straight back, hides the ring, and does what it does: here a drag.
    Press(ColumnX(3) + 3, SlotY(2) + 3);
    EXPECT_EQ(g.play.PressedButton, ButtonLeft);
    EXPECT_EQ(g.play.DragCount, 2);
    EXPECT_TRUE(g.render.FocusRing.IsEmpty());
    Release(ColumnX(5) + 3, SlotY(2) + 3);
    EXPECT_EQ(pile(5).Count, 3);
    EXPECT_EQ(BrokenIdleInvariant(g), "");
}

TEST_F(KeyboardPlayTest, AKeyDuringTheCelebrationOnlyEndsIt) {
    // The keys drop the last card on its foundation, which starts the celebration; Return pressed
    // in it, with the focus on that foundation, ends it and lifts nothing; the question follows.
    ClearPiles();
    for (int suit = 0; suit < SuitCount; ++suit) {
        Pile& f = pile(FirstFoundation + suit);
        const int ranks = suit == kClubs ? RankCount - 1 : RankCount;
        for (int rank = 1; rank <= ranks; ++rank) f.Cards[++f.Count] = CardOf(rank, suit);
    }
    SetPile(1, {CardOf(13, kClubs)});
    Repaint();
    g.sound.WinSound = {'w'};
    int keysInCelebration = 0;
    bool lifted = false;
    tk.onProcessEvents = [&] {
        if (g.play.AnimationDone) return;
        ++keysInCelebration;
        KeyDown(g, KeyReturn);
        lifted = lifted || g.play.DragCount > 0;
    };
    Keys({KeyArrowDown, KeyReturn, KeyArrowUp, KeyArrowRight, KeyArrowRight, KeyArrowRight,
          KeyArrowRight});
    ASSERT_EQ(g.play.Focus.Pile, LastFoundation);
    KeyDown(g, KeyReturn);
    EXPECT_EQ(keysInCelebration, 1);
    EXPECT_FALSE(lifted);
    ASSERT_EQ(tk.messageBoxes.size(), 1u);
    EXPECT_EQ(tk.messageBoxes[0].Text, "Do you want to start a new game?");
}

TEST_F(KeyboardPlayTest, AKeyDuringAboutOnlyEndsIt) {
    tk.pictures[g.shell.DataPath + "LOGO.BMP"] = FakeToolkit::SolidPicture(20, 10, 0x123456);
    int frames = 0;
    tk.onProcessEvents = [&] {
        if (++frames == 3) KeyDown(g, KeyReturn);  // on the stock, which would draw
    };
    const std::vector<uint8_t> stock = CardsOf(StockPile);
    MenuClick(g, mnuHelpAbout);
    EXPECT_TRUE(g.play.AnimationDone);
    EXPECT_EQ(CardsOf(StockPile), stock);
    EXPECT_TRUE(g.render.OverBoard.IsEmpty());
}

// About and the celebration own the window while they run: no frame of theirs shows the ring,
// also not one drawn after a paint or the key that ends them. The ring comes back where the focus
// is as they end (before the win question), unless a mouse press ended them.
TEST_F(KeyboardPlayTest, TheRingHidesWhileAboutOrTheCelebrationRunsAndComesBackAfter) {
    tk.pictures[g.shell.DataPath + "LOGO.BMP"] = FakeToolkit::SolidPicture(20, 10, 0x123456);
    const struct {
        const char* command;
        bool endedByPress;  // on the empty board, else by Return
    } cases[] = {{mnuHelpAbout, false}, {mnuDebugWin, false}, {mnuHelpAbout, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.command) + (c.endedByPress ? ", a press" : ", a key"));
        tk.messageBoxes.clear();
        Keys({KeyArrowRight, KeyArrowLeft});  // the ring around the stock
        const BoardRect area = FocusArea(g);
        ASSERT_TRUE(ShowsRingAround(area));
        int frames = 0, framesWithRing = 0;
        bool painted = false, ringAtQuestion = false;
        tk.onWindowUpdate = [&] {
            if (g.play.AnimationDone) return;
            ++frames;
            if (ShowsRingAround(area)) ++framesWithRing;
        };
        // A paint after the first frames, then the end some frames later.
        tk.onProcessEvents = [&] {
            if (g.play.AnimationDone || frames < 2) return;
            if (!painted) {
                Paint(g);
                painted = true;
            } else if (frames >= 4) {
                if (c.endedByPress) {
                    Press(10, g.render.BoardHeight - 10);
                    Release(10, g.render.BoardHeight - 10);
                } else {
                    KeyDown(g, KeyReturn);
                }
            }
        };
        tk.onMessageBox = [&] { ringAtQuestion = ShowsRingAround(area); };
        MenuClick(g, c.command);
        tk.onWindowUpdate = nullptr;
        tk.onProcessEvents = nullptr;
        tk.onMessageBox = nullptr;
        EXPECT_TRUE(painted);
        EXPECT_GE(frames, 4);
        EXPECT_EQ(framesWithRing, 0);
        EXPECT_EQ(ShowsRingAround(FocusArea(g)), !c.endedByPress);
        EXPECT_EQ(g.play.Focus.Shown, !c.endedByPress);
        // Win Game asks whether to deal again (answered Yes) over the board and the ring.
        EXPECT_EQ(tk.messageBoxes.size(), c.command == mnuDebugWin ? 1u : 0u);
        EXPECT_EQ(ringAtQuestion, c.command == mnuDebugWin);
    }
}

}  // namespace
}  // namespace vesk::test
