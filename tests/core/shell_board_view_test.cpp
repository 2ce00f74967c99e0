// The board as a screen reader reads it: the piles, their names and visible cards in the three
// languages, the focus, and what happened said as it happened.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "play/play.h"
#include "shell/board_view.h"
#include "shell/keyboard.h"
#include "shell/menus.h"
#include "shell/strings.h"
#include "support/play_fixture.h"

namespace vesk::test {
namespace {

// Deals a known table, drives it with key presses and menu commands, and checks the description
// and the spoken news against exact words. DescribeBoard gives the piles, rectangles, names and
// focus as they stand at the call, so tests call it again after a move. TakeBoardNews hands over
// what has been said since the last call and empties it, so the order of calls decides which
// messages a check sees. The tests that loop over languages build a fresh table for each one and
// leave the fixture's own table alone.
struct BoardViewTest : ::testing::Test, PlayTable {
    void Speak(const char* language) {
        g.settings.Language = language;
        LoadLanguageStrings(g);
    }
    // Looks a pile up by its pile number, not by its place in Piles. The reference points into the
    // view, so it is good only as long as the view lives.
    const PileView& PileOf(const BoardView& view, int pile) {
        for (const PileView& p : view.Piles) {
            if (p.Pile == pile) return p;
        }
        throw std::runtime_error("no pile " + std::to_string(pile));
    }
};

TEST_F(BoardViewTest, ThePilesInReadingOrderWithWhatAPlayerSees) {
    Speak("EN");
    const BoardView view = DescribeBoard(g);
    std::vector<int> order;
    for (const PileView& p : view.Piles) order.push_back(p.Pile);
    // Stock (12) and waste (13) come first, then the foundations 8 to 11, then the columns 1 to 7.
    EXPECT_EQ(order, (std::vector<int>{12, 13, 8, 9, 10, 11, 1, 2, 3, 4, 5, 6, 7}));
    // The stock shows one back; a column every card, the covered ones by their strip.
    const PileView& stock = PileOf(view, StockPile);
    ASSERT_EQ(stock.Cards.size(), 1u);
    EXPECT_EQ(stock.Cards[0].Name, "face down");
    const PileView& column = PileOf(view, 3);
    ASSERT_EQ(column.Cards.size(), 3u);
    EXPECT_EQ(column.Cards[1].Rect.Y, ColumnTop + FanStep);
    EXPECT_EQ(column.Cards[1].Rect.Height, FanStep);
    EXPECT_EQ(column.Cards[2].Rect.Height, CardHeight);
    EXPECT_TRUE(PileOf(view, WastePile).Cards.empty());

    // Draw three: the fan's cards, the top one whole.
    g.model.DrawCount = DrawThreeCount;
    // The focus starts on the stock, so Return draws without any arrow key first.
    KeyDown(g, KeyReturn);
    const BoardView fanned = DescribeBoard(g);
    const PileView& waste = PileOf(fanned, WastePile);
    ASSERT_EQ(waste.Cards.size(), 3u);
    EXPECT_EQ(waste.Cards[0].Rect.Width, WasteFanStep);
    EXPECT_EQ(waste.Cards[2].Rect.X, WasteLeft + 2 * WasteFanStep);
    EXPECT_EQ(waste.Cards[2].Name, "Jack of Clubs");  // the third card taken, on top
    // Three cards, each shifted one step from the one before: one whole card plus two steps.
    EXPECT_EQ(waste.Rect.Width, CardWidth + 2 * WasteFanStep);
}

TEST_F(BoardViewTest, NamesInTheGamesLanguage) {
    struct Case {
        const char* language;
        std::string stock, clubs, column3, six, faceDown, waste;
    } cases[] = {
        {"EN", "Stock, 24 cards", "Foundation of Clubs, empty", "Column 3, 3 cards, 2 face down",
         "Six of Hearts", "face down", "Waste, 1 card, King of Clubs on top"},
        {"DE", "Nachziehstapel, 24 Karten", "Zielstapel Kreuz, leer",
         "Spalte 3, 3 Karten, 2 verdeckt", "Herz Sechs", "verdeckt",
         "Ablagestapel, 1 Karte, oben Kreuz König"},
        {"NO", "Trekkbunke, 24 kort", "Målbunke for kløver, tom",
         "Kolonne 3, 3 kort, 2 med forsiden ned", "Hjerter seks", "med forsiden ned",
         "Kastebunke, 1 kort, Kløver konge øverst"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        PlayTable t;
        t.g.settings.Language = c.language;
        LoadLanguageStrings(t.g);
        BoardView view = DescribeBoard(t.g);
        EXPECT_EQ(PileOf(view, StockPile).Name, c.stock);
        EXPECT_EQ(PileOf(view, LastFoundation).Name, c.clubs);
        EXPECT_EQ(PileOf(view, 3).Name, c.column3);
        EXPECT_EQ(PileOf(view, 3).Cards[2].Name, c.six);
        EXPECT_EQ(PileOf(view, 3).Cards[0].Name, c.faceDown);
        KeyDown(t.g, KeyReturn);  // a draw
        // The earlier view was taken before the draw, so the board is described anew. The
        // temporary view lasts until the end of this statement, long enough to read the name.
        EXPECT_EQ(PileOf(DescribeBoard(t.g), WastePile).Name, c.waste);
    }
}

TEST_F(BoardViewTest, TheFocusIsAPileOrAColumnsCard) {
    Speak("EN");
    EXPECT_EQ(DescribeBoard(g).FocusPile, 0);  // the stock
    EXPECT_EQ(DescribeBoard(g).FocusCard, -1);
    // Down goes from the stock to column 1, and three steps right lead to column 4.
    for (int key : {KeyArrowDown, KeyArrowRight, KeyArrowRight, KeyArrowRight}) KeyDown(g, key);
    const BoardView view = DescribeBoard(g);
    // FocusPile is an index into Piles, not a pile number, so it has to go through the list to
    // give 4.
    EXPECT_EQ(view.Piles[view.FocusPile].Pile, 4);
    EXPECT_EQ(view.FocusCard, 3);  // its top card, the ten of hearts
    EXPECT_EQ(view.Piles[view.FocusPile].Cards[view.FocusCard].Name, "Ten of Hearts");
}

TEST_F(BoardViewTest, AMoveADrawATurnOverAndAWinAreSaid) {
    struct Case {
        const char* language;
        std::string draw, up, turned, turnedWaste, won;
    } cases[] = {
        {"EN", "Drew King of Clubs", "Ace of Hearts to Foundation of Hearts",
         "Turned over Two of Hearts", "Waste turned over: Stock, 24 cards",
         "All cards are home: you won!"},
        {"DE", "Gezogen: Kreuz König", "Herz Ass auf Zielstapel Herz", "Aufgedeckt: Herz Zwei",
         "Ablagestapel umgedreht: Nachziehstapel, 24 Karten", "Alle Karten abgelegt: gewonnen!"},
        {"NO", "Trakk Kløver konge", "Hjerter ess til Målbunke for hjerter", "Snudde Hjerter to",
         "Kastebunken snudd: Trekkbunke, 24 kort", "Kabalen gikk opp!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        PlayTable t;
        Game& game = t.g;
        game.settings.Language = c.language;
        LoadLanguageStrings(game);
        // Drops any news left from setting up, so that the next call returns the draw alone.
        TakeBoardNews(game);
        KeyDown(game, KeyReturn);
        EXPECT_EQ(TakeBoardNews(game), c.draw);
        EXPECT_EQ(TakeBoardNews(game), "");  // told once
        // Down reaches the ace on column 1 and Home sends it to its foundation. The focus stays on
        // column 1, so one step right later reaches column 2.
        for (int key : {KeyArrowDown, KeyHome}) KeyDown(game, key);
        EXPECT_EQ(TakeBoardNews(game), c.up);
        // Column 2 holds only a face-down two.
        t.SetColumn(2, {CardOf(2, 0)}, {});
        t.Repaint();
        for (int key : {KeyArrowRight, KeyReturn}) KeyDown(game, key);
        EXPECT_EQ(TakeBoardNews(game), c.turned);
        // The whole stock on the waste: the stock's press turns it over.
        MoveCards(t.pile(StockPile), t.pile(WastePile), t.pile(StockPile).Count);
        t.Repaint();
        for (int key : {KeyArrowUp, KeyArrowLeft, KeyReturn}) KeyDown(game, key);
        EXPECT_EQ(TakeBoardNews(game), c.turnedWaste);
        t.tk.answers.push_back(MsgResult::Yes);
        // Ends the win animation the first time it processes events.
        t.tk.onProcessEvents = [&] { game.play.AnimationDone = true; };
        MenuClick(game, mnuDebugWin);
        const std::string said = TakeBoardNews(game);
        // Searches rather than compares, because the win message may be joined to others in the
        // same news.
        EXPECT_NE(said.find(c.won), std::string::npos) << said;
    }
}

TEST_F(BoardViewTest, LiftsPutBacksRunsAndUndoAreSaid) {
    Speak("EN");
    ClearPiles();
    SetColumn(3, {CardOf(1, 3)}, {CardOf(9, 0), CardOf(8, 2)});
    SetPile(5, {CardOf(10, 3)});
    Repaint();
    // Empty columns 1 and 2 still count as stops on the way to column 3. Up then moves the focus
    // from the eight to the nine, so Return lifts both cards.
    for (int key : {KeyArrowDown, KeyArrowRight, KeyArrowRight, KeyArrowUp, KeyReturn}) {
        KeyDown(g, key);
    }
    EXPECT_EQ(TakeBoardNews(g), "2 cards from Nine of Hearts lifted");
    // A second Return on the pile the cards came from puts them back instead of moving them.
    KeyDown(g, KeyReturn);
    EXPECT_EQ(TakeBoardNews(g), "Nine of Hearts back on Column 3");
    for (int key : {KeyReturn, KeyArrowRight, KeyArrowRight, KeyReturn}) KeyDown(g, key);
    // The news was not taken between lift and drop, so both messages arrive as one text, in order.
    // The covered card left on column 3 adds none, as it is not turned over by the move.
    EXPECT_EQ(TakeBoardNews(g),
              "2 cards from Nine of Hearts lifted. 2 cards from Nine of Hearts to Column 5");
    MenuClick(g, mnuFileUndo);
    EXPECT_EQ(TakeBoardNews(g), "Undone: Nine of Hearts back to Column 3");
}

}  // namespace
}  // namespace vesk::test
