// The layout dialog: lists, captions, preview pixels, OK and Cancel, driven through the fake
// toolkit as the real dialog drives it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "dialogs/layout_controls.h"
#include "dialogs/layout_dialog.h"
#include "model/piles.h"
#include "support/fixture_sheets.h"
#include "support/shell_fixture.h"

namespace vesk::test {
namespace {

constexpr int kBgWidth = 50;  // background tiles that divide neither the board nor the preview
constexpr int kBgHeight = 40;

// Background n's pixel (x, y): each file and each place in it has its own colour.
uint32_t BgPixel(int n, int x, int y) {
    // x stays below 50 and y below 40, so each fits its 10 bits and no two fields overlap; n must
    // stay below 16 to keep out of the top byte. Background 2 at (7, 9) gives 0x202407 under the
    // opaque bits.
    return kOpaque | static_cast<uint32_t>(n) << 20 | static_cast<uint32_t>(y) << 10 |
           static_cast<uint32_t>(x);
}

DecodedPicture Background(int n) {
    DecodedPicture p;
    p.Width = kBgWidth;
    p.Height = kBgHeight;
    p.HasImage = true;
    // Pixels are appended row by row, the order DecodedPicture requires, so the y loop has to be
    // the outer one.
    for (int y = 0; y < kBgHeight; ++y)
        for (int x = 0; x < kBgWidth; ++x) p.Pixels.push_back(BgPixel(n, x, y));
    return p;
}

// Where the preview's two cards stand: a back, and the king touching it on the right.
constexpr int kBackX = PreviewWidth / 2 - CardWidth;
// Centres the cards vertically; the back's right edge lies on the preview's middle column, where
// the king begins.
constexpr int kCardY = PreviewHeight / 2 - CardHeight / 2;
constexpr int kKingX = kBackX + CardWidth;

// The right and bottom edges are exclusive, so the back's place and the king's, which touch, share
// no column.
bool InCard(int x, int y, int left) {
    return x >= left && x < left + CardWidth && y >= kCardY && y < kCardY + CardHeight;
}

// What the dialog showed, kept after it was unloaded.
struct Seen {
    // These are copies, so they can still be compared once the dialog itself is gone.
    LayoutListBox front, back, bg;
    std::string caption, frontLabel, backLabel, bgLabel, ok, cancel;
    Surface preview;
    void Take(const LayoutDialog& d) {
        front = d.lstFront;
        back = d.lstBack;
        bg = d.lstBG;
        caption = d.Caption;
        frontLabel = d.FrontLabel;
        backLabel = d.BackLabel;
        bgLabel = d.BackgroundLabel;
        ok = d.OkCaption;
        cancel = d.CancelCaption;
        preview = d.Preview;
    }
};

class LayoutDialogTest : public ShellFixture {
  protected:
    // Runs before the test body, so a test can still replace a sheet or clear the pictures before
    // it calls Start.
    LayoutDialogTest() {
        AddFixtureSheets(tk, kTestDataPath);
        AddStartupSounds();
    }
    // Takes file numbers, which count from 1. The BG setting and the list positions count from 0,
    // so BG2.JPG is index 1.
    void AddBackgrounds(std::initializer_list<int> numbers) {
        for (int n : numbers) tk.pictures[BackgroundFile(n)] = Background(n);
    }
    static std::string BackgroundFile(int n) {
        return std::string(kTestDataPath) + "BG/BG" + std::to_string(n) + ".JPG";
    }
    // Stored settings and picture files that startup should find must be in place before this
    // call.
    void Start() { ASSERT_TRUE(Main(g)); }

    // Opens the dialog through the Layout command; `act` runs while it is shown.
    Seen Open(const std::function<void(LayoutDialog&)>& act = {}) {
        Seen seen;
        // The callback refers to this call's locals, so it is good only until Open returns; the
        // next Open puts its own in its place.
        tk.onLayoutDialog = [&](LayoutDialog& d) {
            // Taken before `act` runs, so the result describes the dialog as it opened, whatever
            // `act` goes on to choose.
            seen.Take(d);
            if (act) act(d);
        };
        // The dialog is modal: the command returns only after it has closed, and by then `seen` is
        // filled.
        MenuClick(g, mnuOptionsLayout);
        return seen;
    }
    // The surface the game paints on, as a copy. Shown() gives what the fake's window displays, so
    // comparing the two tells whether a repaint also reached the window.
    std::vector<uint32_t> Board() const { return g.render.BoardSurface.DC.Pixels; }
    std::vector<uint32_t> Shown() { return tk.Screen().Pixels; }

    // The preview's background is background n tiled from the top-left, outside the cards.
    static bool PreviewShowsBackground(const Surface& preview, int n) {
        for (int y = 0; y < preview.Height; ++y)
            for (int x = 0; x < preview.Width; ++x) {
                if (InCard(x, y, kBackX) || InCard(x, y, kKingX)) continue;
                // Background 0 stands for no picture, which must show as black. Otherwise the tile
                // repeats from the corner: preview column 57 shows tile column 7.
                const uint32_t want = n == 0 ? kBlack : BgPixel(n, x % kBgWidth, y % kBgHeight);
                if (preview.At(x, y) != want) return false;
            }
        return true;
    }
    // A back of the style at the left card place, and a king's face of the front style at the
    // right one.
    static bool PreviewShowsCards(const Surface& preview, int backStyle, int frontStyle) {
        // Styles are stacked in a sheet, one card height each: with cards 104 rows high, style 2
        // starts at row 208.
        const int backRow = backStyle * CardHeight;
        const int frontRow = frontStyle * CardHeight;
        // The back is probed at two opposite corners, so a wrong style row or a card cut short
        // shows up. The king needs two probes from different sheets, because its face follows the
        // front style while its court picture does not.
        return preview.At(kBackX, kCardY) == SheetPixel(Sheet::Backs, 0, backRow) &&
               preview.At(kBackX + 63, kCardY + 103) ==
                   SheetPixel(Sheet::Backs, 63, backRow + 103) &&
               preview.At(kKingX + 1, kCardY + 1) == SheetPixel(Sheet::Fronts, 1, frontRow + 1) &&
               // the king's court picture
               preview.At(kKingX + CourtLeft, kCardY + CourtTop) ==
                   SheetPixel(Sheet::Court, 2 * CourtWidth, 0);
    }
    // Pixels that differ between two previews, as (x, y) bounds; empty when none.
    static std::vector<int> Changed(const Surface& a, const Surface& b) {
        // The bounds start inside out, so the first differing pixel sets all four. The right and
        // bottom bounds are inclusive.
        int left = a.Width, top = a.Height, right = -1, bottom = -1;
        for (int y = 0; y < a.Height; ++y)
            for (int x = 0; x < a.Width; ++x)
                if (a.At(x, y) != b.At(x, y)) {
                    left = std::min(left, x);
                    top = std::min(top, y);
                    right = std::max(right, x);
                    bottom = std::max(bottom, y);
                }
        // right is still -1 only if no pixel differed.
        if (right < 0) return {};
        return {left, top, right, bottom};
    }
};

TEST_F(LayoutDialogTest, ListsOfferEachStyleAndTheBackgroundsUpToTheFirstGap) {
    tk.pictures[std::string(kTestDataPath) + "FRONT.BMP"] =
        OpaqueSheet(Sheet::Fronts, CardWidth, 5 * CardHeight - 1);  // 519 rows: four whole
    // With file 4 absent the search ends at 3, so file 5 is not offered although it exists.
    AddBackgrounds({1, 2, 3, 5});
    Start();
    const Seen seen = Open();
    using Items = std::vector<std::string>;
    EXPECT_EQ(seen.front.Items, (Items{"Front 1", "Front 2", "Front 3", "Front 4"}));
    EXPECT_EQ(seen.back.Items, (Items{"Back 1", "Back 2", "Back 3"}));
    EXPECT_EQ(seen.bg.Items, (Items{"Background 1", "Background 2", "Background 3"}));

    MenuClick(g, mnuOptionsLanguageNorwegian);  // the next opening speaks Norwegian
    const Seen norwegian = Open();
    EXPECT_EQ(norwegian.front.Items[3], "Forside 4");
    EXPECT_EQ(norwegian.back.Items[0], "Bakside 1");
    EXPECT_EQ(norwegian.bg.Items[2], "Bakgrunn 3");
}

TEST_F(LayoutDialogTest, CaptionsFollowTheLanguageOfTheMoment) {
    AddBackgrounds({1});
    Start();
    const struct {
        const char* command;
        const char* caption;
        const char* front;
        const char* back;
        const char* bg;
        const char* cancel;
    } cases[] = {
        {mnuOptionsLanguageEnglish, "Layout Options", "Card Front", "Card Back", "Background",
         "Cancel"},
        {mnuOptionsLanguageNorwegian, "Utseende", "Forside", "Bakside", "Bakgrunn", "Avbryt"},
        {mnuOptionsLanguageGerman, "Graphik", "Vorderseite", "Rückseite", "Hintergrund", "Nein"},
    };
    // The game keeps running between the cases, so each opening has to pick up the language chosen
    // just before it, not the one at startup.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        MenuClick(g, c.command);
        const Seen seen = Open();
        EXPECT_EQ(seen.caption, c.caption);
        EXPECT_EQ(seen.frontLabel, c.front);
        EXPECT_EQ(seen.backLabel, c.back);
        EXPECT_EQ(seen.bgLabel, c.bg);
        EXPECT_EQ(seen.ok, "OK");
        EXPECT_EQ(seen.cancel, c.cancel);
    }
}

TEST_F(LayoutDialogTest, OpeningSelectsAndPreviewsTheStoredChoices) {
    AddBackgrounds({1, 2, 3});
    // These are zero-based indices, as text, and startup reads them. BG "1" therefore means the
    // second file, which is why the preview below is checked against background 2.
    StoreSetting("Front", "2");
    StoreSetting("Deck", "1");
    StoreSetting("BG", "1");
    Start();
    const Seen seen = Open();
    EXPECT_EQ(seen.front.Selected, 2);
    EXPECT_EQ(seen.back.Selected, 1);
    EXPECT_EQ(seen.bg.Selected, 1);
    EXPECT_EQ(seen.preview.Width, PreviewWidth);
    EXPECT_EQ(seen.preview.Height, PreviewHeight);
    EXPECT_TRUE(PreviewShowsBackground(seen.preview, 2));
    EXPECT_TRUE(PreviewShowsCards(seen.preview, 1, 2));
    EXPECT_EQ(g.render.Styles.FrontStyle, 2);  // lent to the painter, then put back
    EXPECT_EQ(g.render.Styles.BackStyle, 1);
}

TEST_F(LayoutDialogTest, ChoosingAStyleRepaintsOnlyItsCardAndDecodesNothing) {
    AddBackgrounds({1, 2});
    Start();
    const std::vector<uint32_t> board = Board();
    Open([&](LayoutDialog& d) {
        // A copy, since the click repaints d.Preview in place.
        const Surface before = d.Preview;
        const size_t decodes = tk.decoded.size();
        LayoutListClick(d, LayoutList::Front, 3);
        // The bounds are inclusive, so this is exactly one 64 by 104 card at the king's place:
        // neither the back nor the background was touched.
        EXPECT_EQ(Changed(before, d.Preview),
                  (std::vector<int>{kKingX, kCardY, kKingX + 63, kCardY + 103}));
        EXPECT_TRUE(PreviewShowsCards(d.Preview, 0, 3));

        const Surface withFront = d.Preview;
        LayoutListClick(d, LayoutList::Back, 2);
        EXPECT_EQ(Changed(withFront, d.Preview),
                  (std::vector<int>{kBackX, kCardY, kBackX + 63, kCardY + 103}));
        // The front chosen earlier has to survive the choice of a back.
        EXPECT_TRUE(PreviewShowsCards(d.Preview, 2, 3));
        EXPECT_EQ(tk.decoded.size(), decodes);
        // While the dialog is open a choice lives in the dialog alone; the game's own styles and
        // its board must not move before OK.
        EXPECT_EQ(g.render.Styles.FrontStyle, 0);
        EXPECT_EQ(g.render.Styles.BackStyle, 0);
        EXPECT_EQ(Board(), board);

        LayoutListClick(d, LayoutList::Background, 1);
        // Must hold before decoded.back() is read. One click costs one decode, that of the newly
        // chosen file.
        ASSERT_EQ(tk.decoded.size(), decodes + 1);
        EXPECT_EQ(tk.decoded.back(), BackgroundFile(2));
        EXPECT_TRUE(PreviewShowsBackground(d.Preview, 2));
        // Tiling covers the whole preview, so the cards must be painted again on top, in the
        // styles chosen so far.
        EXPECT_TRUE(PreviewShowsCards(d.Preview, 2, 3));
        EXPECT_TRUE(d.PreviewPicture.DC.IsNull());  // freed again after tiling
    });
}

TEST_F(LayoutDialogTest, OkAppliesTheChoiceToTheBoardAtOnceAndSavesNothing) {
    AddBackgrounds({1, 2, 3});
    Start();
    // Copies every pile's cards before the dialog opens, to show later that a new look deals or
    // moves nothing.
    const std::vector<std::vector<uint8_t>> piles = [&] {
        std::vector<std::vector<uint8_t>> all;
        for (const Pile& p : g.model.Piles) all.emplace_back(p.Cards.begin(), p.Cards.end());
        return all;
    }();
    const int writes = tk.settingsWrites;
    Open([&](LayoutDialog& d) {
        LayoutListClick(d, LayoutList::Front, 4);
        LayoutListClick(d, LayoutList::Back, 2);
        LayoutListClick(d, LayoutList::Background, 2);
        LayoutOkClick(d);
        EXPECT_TRUE(d.Closed);
    });
    EXPECT_EQ(g.render.Styles.FrontStyle, 4);
    EXPECT_EQ(g.render.Styles.BackStyle, 2);
    EXPECT_EQ(g.settings.BackgroundIndex, 2);
    // Ten pixels wider than one tile, so the second probe falls into the repeat: column 57 must
    // equal tile column 7. Index 2 is file BG3.
    Surface background = MakeSurface(kBgWidth + 10, 10);
    TileBlt(background, 0, 0, background.Width, background.Height, g.render.BackgroundSurface.DC);
    EXPECT_EQ(background.At(0, 0), BgPixel(3, 0, 0));
    EXPECT_EQ(background.At(kBgWidth + 7, 9), BgPixel(3, 7, 9));
    // The stock shows the new back at once; the game is the same.
    const Pile& stock = g.model.Piles[StockPile];
    // Back style 2 starts at sheet row 208, so the stock's pixel (5, 6) comes from row 214.
    EXPECT_EQ(tk.Screen().At(stock.X + 5, stock.Y + 6),
              SheetPixel(Sheet::Backs, 5, 2 * CardHeight + 6));
    EXPECT_EQ(Shown(), Board());
    // PileCount is itself a valid pile index, hence the inclusive bound.
    for (int p = 0; p <= PileCount; ++p) {
        const Pile& pile = g.model.Piles[p];
        EXPECT_EQ(std::vector<uint8_t>(pile.Cards.begin(), pile.Cards.end()), piles[p]) << p;
    }
    // OK changes only the running game. No write happened, and the Deck key, never stored by this
    // test, is still missing.
    EXPECT_EQ(tk.settingsWrites, writes);
    EXPECT_EQ(StoredSetting("Deck"), "<missing>");
}

TEST_F(LayoutDialogTest, OkWithoutAChangeKeepsTheLookAndReloadsTheBackground) {
    AddBackgrounds({1, 2});
    StoreSetting("BG", "1");
    Start();
    const std::vector<uint32_t> board = Board();
    // Counted after startup, so that only the decodes caused by the dialog and by OK are measured.
    const size_t decodes = tk.decoded.size();
    Open([](LayoutDialog& d) { LayoutOkClick(d); });
    EXPECT_EQ(Board(), board);
    EXPECT_EQ(Shown(), board);
    EXPECT_EQ(g.settings.BackgroundIndex, 1);
    // The preview's background and the board's, both BG2.
    ASSERT_EQ(tk.decoded.size(), decodes + 2);
    EXPECT_EQ(tk.decoded.back(), BackgroundFile(2));
}

TEST_F(LayoutDialogTest, CancelOrCloseAfterTryingSeveralStylesChangesNothing) {
    AddBackgrounds({1, 2, 3});
    StoreSetting("Front", "1");
    for (bool close : {false, true}) {
        SCOPED_TRACE(close ? "close" : "cancel");
        // Each pass starts its own game from the same stored settings, so the second way of
        // closing is not judged on what the first left behind.
        Game game(tk);
        // The fake has to display this game instead of the fixture's g, or the screen comparison
        // below would look at the wrong board.
        tk.shows = &game.render;
        ASSERT_TRUE(Main(game));
        const std::vector<uint32_t> board = game.render.BoardSurface.DC.Pixels;
        const std::vector<uint32_t> shown = tk.Screen().Pixels;
        const std::vector<uint32_t> background = game.render.BackgroundSurface.DC.Pixels;
        // A copy of the whole store, so a changed value under any key is noticed.
        const auto stored = tk.settings;
        tk.onLayoutDialog = [&](LayoutDialog& d) {
            // The clicks end on front 4 and back 2, both unlike the stored 1 and 0, so a choice
            // that leaked out would be seen.
            for (int i : {2, 0, 4}) LayoutListClick(d, LayoutList::Front, i);
            for (int i : {1, 2}) LayoutListClick(d, LayoutList::Back, i);
            for (int i : {2, 0}) LayoutListClick(d, LayoutList::Background, i);
            if (!close) LayoutCancelClick(d);  // else the fake closes it with the close button
        };
        MenuClick(game, mnuOptionsLayout);
        EXPECT_EQ(game.render.Styles.FrontStyle, 1);
        EXPECT_EQ(game.render.Styles.BackStyle, 0);
        EXPECT_EQ(game.settings.BackgroundIndex, 0);
        EXPECT_EQ(game.render.BoardSurface.DC.Pixels, board);
        EXPECT_EQ(tk.Screen().Pixels, shown);
        EXPECT_EQ(game.render.BackgroundSurface.DC.Pixels, background);
        EXPECT_EQ(tk.settings, stored);
    }
}

TEST_F(LayoutDialogTest, AStoredBackgroundBeyondAGapIsKeptWithNoItemSelected) {
    // The list stops at BG2, before the gap, while the stored index 3 means BG4. That file exists,
    // so the setting is valid although no list item stands for it.
    AddBackgrounds({1, 2, 4});
    StoreSetting("BG", "3");
    Start();
    ASSERT_EQ(g.settings.BackgroundIndex, 3);
    const Seen seen = Open([&](LayoutDialog& d) {
        EXPECT_TRUE(PreviewShowsBackground(d.Preview, 4));
        LayoutListClick(d, LayoutList::Front, 1);  // the background stays the stored one
        // The dialog keeps the background's index apart from the list selection, which is -1 here.
        // OK must apply this 3 and not the -1.
        EXPECT_EQ(d.PreviewBackground, 3);
        EXPECT_TRUE(PreviewShowsBackground(d.Preview, 4));
        LayoutOkClick(d);
    });
    EXPECT_EQ(seen.bg.Items.size(), 2u);
    EXPECT_EQ(seen.bg.Selected, -1);
    EXPECT_EQ(g.settings.BackgroundIndex, 3);
    EXPECT_EQ(g.render.Styles.FrontStyle, 1);
    // OK loaded BG4 for the board too, not just the index into the settings.
    EXPECT_EQ(g.render.BackgroundSurface.DC.At(1, 2), BgPixel(4, 1, 2));

    // Choosing a listed background still works.
    Open([](LayoutDialog& d) {
        LayoutListClick(d, LayoutList::Background, 0);
        LayoutOkClick(d);
    });
    EXPECT_EQ(g.settings.BackgroundIndex, 0);
}

TEST_F(LayoutDialogTest, WithoutSheetsOrBackgroundsTheListsAreEmptyAndOkStillWorks) {
    // This also removes the card sheets that the constructor added.
    tk.pictures.clear();  // no picture file at all
    Start();
    const Seen seen = Open([](LayoutDialog& d) {
        LayoutListClick(d, LayoutList::Front, 0);  // no such item: ignored
        LayoutOkClick(d);
    });
    EXPECT_TRUE(seen.front.Items.empty());
    EXPECT_TRUE(seen.back.Items.empty());
    EXPECT_TRUE(seen.bg.Items.empty());
    EXPECT_EQ(seen.bg.Selected, -1);
    // 0 asks for plain black outside the cards.
    EXPECT_TRUE(PreviewShowsBackground(seen.preview, 0));
    EXPECT_EQ(g.render.Styles.FrontStyle, 0);  // an empty list keeps the stored choice
    EXPECT_EQ(g.render.Styles.BackStyle, 0);
    EXPECT_EQ(g.settings.BackgroundIndex, 0);
    EXPECT_TRUE(tk.messageBoxes.empty());
}

TEST_F(LayoutDialogTest, ABackgroundFileThatVanishedPreviewsBlack) {
    AddBackgrounds({1, 2});
    Start();
    Open([&](LayoutDialog& d) {
        // The list was filled when the dialog opened, so it still offers this file after it is
        // gone.
        tk.pictures.erase(BackgroundFile(2));
        LayoutListClick(d, LayoutList::Background, 1);
        // A file that no longer exists is previewed as black without a message, and the cards are
        // still painted over it. A file that exists but holds no picture asks the player instead,
        // as the next test shows.
        EXPECT_TRUE(PreviewShowsBackground(d.Preview, 0));
        EXPECT_TRUE(PreviewShowsCards(d.Preview, 0, 0));
    });
    EXPECT_TRUE(tk.messageBoxes.empty());
}

TEST_F(LayoutDialogTest, EndingOnABrokenBackgroundSavesTheStoredStylesNotThePreviewed) {
    AddBackgrounds({1});
    // Only raw bytes are registered and no decoded picture, so the file is found but decoding it
    // fails.
    tk.files[BackgroundFile(2)] = {'J', 'P', 'G'};  // there, but no picture in it
    StoreSetting("Front", "1");
    Start();
    // The answer has to be queued before the click that raises the question; No ends the program.
    tk.answers = {MsgResult::No};
    // The fake ends the program by throwing, which leaves the click handler, the dialog and Open
    // in one go. No OK or Cancel ever runs.
    EXPECT_THROW(Open([](LayoutDialog& d) {
                     LayoutListClick(d, LayoutList::Front, 3);
                     LayoutListClick(d, LayoutList::Background, 1);
                 }),
                 ProgramEnded);
    ASSERT_EQ(tk.messageBoxes.size(), 1u);
    EXPECT_EQ(tk.messageBoxes[0].Title, "Resource Missing");
    // Ending the program saves the settings. Front 3 was only being previewed, so the stored 1
    // must be written back, and BG stays at index 0 although the broken file was index 1.
    EXPECT_EQ(StoredSetting("Front"), "1");
    EXPECT_EQ(StoredSetting("BG"), "0");
}

}  // namespace
}  // namespace vesk::test
