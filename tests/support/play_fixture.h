#pragma once
// A ready-to-play table for tests and benchmarks: a Game over the FakeToolkit with small
// in-memory picture sheets of the real sizes, all surfaces created, the deck built in order
// (no shuffle) and dealt, and the board painted and shown. Every sheet cell has its own colour,
// so a pixel tells which cell was copied where. Free of GoogleTest, so benchmarks can use it.
// At a device scale above 1 every surface is at that scale and the sheets, which have no finer
// partners, are shown doubled: the board is then exactly the scale-1 board, pixel for pixel
// doubled.
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "game.h"
#include "model/card.h"
#include "model/piles.h"
#include "play/play.h"
#include "render/board_painter.h"
#include "render/picture.h"
#include "render/surface.h"
#include "shell/window_events.h"
#include "support/fake_toolkit.h"

namespace vesk::test {

inline constexpr int kBoardWidth = 646;
inline constexpr int kBoardHeight = 486;

// Colours of the fixture's sheets. Masks are all black, so every pip and index is drawn as a
// solid square of its image colour.
inline constexpr uint32_t kFrontColour = 0xFFF0F0E0;
inline constexpr uint32_t kBackColour = 0xFF2040A0;
inline constexpr uint32_t kEmptyStockColour = 0xFF206020;
inline uint32_t PipColour(int suit) {
    return 0xFF800000u | static_cast<uint32_t>(suit + 1) << 4;
}
inline uint32_t IndexColour(int rank, int colourGroup) {
    return 0xFF008000u | static_cast<uint32_t>(rank) << 16 | static_cast<uint32_t>(colourGroup);
}
inline uint32_t CourtColour(int rank) {
    return 0xFF00C000u | static_cast<uint32_t>(rank);
}
inline uint32_t GoalColour(int k) {
    return 0xFF000080u | static_cast<uint32_t>(k) << 16;
}
// The background differs at every pixel, so an erase from the wrong place shows.
inline uint32_t BackgroundColour(int x, int y) {
    return 0xFF400000u | static_cast<uint32_t>(y & 0xFF) << 8 | static_cast<uint32_t>(x & 0xFF);
}

// Deck index of a card in the unshuffled deck: suit 0 ace..king, then suit 1, ...
inline uint8_t CardOf(int rank, int suit) {
    return static_cast<uint8_t>(suit * RankCount + rank);
}

struct PlayTable {
    FakeToolkit tk;
    Game g{tk};

    explicit PlayTable(int scale = 1) {
        tk.shows = &g.render;
        tk.devicePixelRatio = scale;
        g.render.DeviceScale = scale;
        tk.clientWidth = kBoardWidth;
        tk.clientHeight = kBoardHeight;
        g.render.BoardWidth = kBoardWidth;
        g.render.BoardHeight = kBoardHeight;
        g.shell.DataPath = "/opt/vesk/";
        g.shell.Menus = BuildMenuTree();
        tk.menus = g.shell.Menus;
        MakeSheets();
        g.sound.MoveSound = {'m', 'o', 'v', 'e'};
        g.sound.GoalSound = {'g', 'o', 'a', 'l'};
        g.sound.PlaySounds = true;
        BuildDeck(g.model);
        DealCards(g.model, g.model.Piles);
        Repaint();
    }

    Pile& pile(int number) { return g.model.Piles[number]; }
    Surface& board() { return g.render.BoardSurface.DC; }
    Surface& window() { return tk.Screen(); }

    // Empties every pile (the piles keep their places).
    void ClearPiles() {
        for (int p = 1; p <= PileCount; ++p) {
            pile(p).Count = 0;
            pile(p).Cards = {};
        }
    }
    // Sets a pile to the given deck indices, bottom first; all of them face up.
    void SetPile(int number, std::initializer_list<uint8_t> cards) { SetColumn(number, {}, cards); }
    // Sets a pile to face-down cards, then face-up cards, both bottom first.
    void SetColumn(int number, std::initializer_list<uint8_t> down,
                   std::initializer_list<uint8_t> up) {
        Pile& p = pile(number);
        p.Cards = {};
        p.Count = 0;
        for (uint8_t c : down) {
            p.Cards[++p.Count] = c;
            g.model.Deck[c].Face = FaceDown;
        }
        for (uint8_t c : up) {
            p.Cards[++p.Count] = c;
            g.model.Deck[c].Face = FaceUp;
        }
    }
    std::vector<uint8_t> CardsOf(int number) {
        const Pile& p = pile(number);
        return std::vector<uint8_t>(p.Cards.begin() + 1, p.Cards.begin() + 1 + p.Count);
    }

    // Puts cards straight into the hand, as if lifted from `source` and last drawn with their
    // top-left corner at (x, y), grabbed at that corner. The cards are made face up.
    void Hold(std::initializer_list<uint8_t> cards, uint8_t kind, uint8_t source, int x = 0,
              int y = 0) {
        PlayState& play = g.play;
        play.DragCount = 0;
        for (uint8_t c : cards) {
            play.DragCards[play.DragCount++] = c;
            g.model.Deck[c].Face = FaceUp;
        }
        play.DragKind = kind;
        play.DragSource = source;
        play.PressedButton = ButtonLeft;
        play.DragX = x;
        play.DragY = y;
        play.DoubleClickX = x;
        play.DoubleClickY = y;
        play.GrabDX = 0;
        play.GrabDY = 0;
    }

    // Repaints the whole board into BoardSurface and shows it, as a fresh deal does.
    void Repaint() {
        TileBlt(board(), 0, 0, kBoardWidth, kBoardHeight, g.render.BackgroundSurface.DC);
        PaintTableau(g, board());
        PaintFoundations(g, board());
        PaintStockAndWaste(g, board());
        PresentBoard(g);
        tk.Screen();
        tk.markedRects.clear();
    }

    // Left-button gestures in client pixels.
    void Press(int x, int y) { MouseDown(g, ButtonLeft, float(x), float(y)); }
    void Move(int x, int y) { MouseMove(g, ButtonLeft, float(x), float(y)); }
    void Release(int x, int y) { MouseUp(g, ButtonLeft, float(x), float(y)); }
    void Click(int x, int y) {
        Press(x, y);
        Release(x, y);
    }

    // True when a face of the given card has its top-left corner at (x, y) of the surface.
    static bool ShowsFace(const Surface& s, int x, int y, const Card& card) {
        return s.At(x, y) == kFrontColour &&
               s.At(x + IndexLeft, y + IndexTop) == IndexColour(card.Rank, ColourOf(card));
    }
    bool ShowsFace(const Surface& s, int x, int y, uint8_t deckIndex) const {
        return ShowsFace(s, x, y, g.model.Deck[deckIndex]);
    }
    static bool ShowsBack(const Surface& s, int x, int y) { return s.At(x, y) == kBackColour; }
    static bool ShowsBackground(const Surface& s, int x, int y) {
        return s.At(x, y) == BackgroundColour(x, y);
    }

  private:
    static Picture Sheet(int width, int height) {
        Picture p;
        p.DC = MakeSurface(width, height);
        return p;
    }
    void MakeSheets() {
        RenderState& r = g.render;
        r.FrontsPicture = Sheet(CardWidth, CardHeight);
        r.FrontsPicture.DC.Fill(kFrontColour);
        r.BacksPicture = Sheet(2 * CardWidth, CardHeight);
        FillRect(r.BacksPicture.DC, 0, 0, CardWidth, CardHeight, kBackColour);
        FillRect(r.BacksPicture.DC, CardWidth, 0, CardWidth, CardHeight, kEmptyStockColour);
        // Pips: image rows in the suit's colour, mask rows black (MakeSurface's fill).
        r.PipsPicture = Sheet(SuitCount * PipSize, 4 * PipSize);
        for (int suit = 0; suit < SuitCount; ++suit)
            FillRect(r.PipsPicture.DC, suit * PipSize, 0, PipSize, 2 * PipSize, PipColour(suit));
        r.IndexPicture = Sheet(RankCount * IndexSize, 2 * IndexBandHeight);
        for (int group = 0; group < 2; ++group)
            for (int rank = 1; rank <= RankCount; ++rank)
                FillRect(r.IndexPicture.DC, (rank - 1) * IndexSize, group * IndexBandHeight,
                         IndexSize, 2 * IndexSize, IndexColour(rank, group));
        r.CourtPicture = Sheet(3 * CourtWidth, CourtHeight);
        for (int rank = 11; rank <= RankCount; ++rank)
            FillRect(r.CourtPicture.DC, (rank - 11) * CourtWidth, 0, CourtWidth, CourtHeight,
                     CourtColour(rank));
        r.GoalPicture = Sheet(FoundationCount * CardWidth, 2 * CardHeight);
        for (int k = 1; k <= FoundationCount; ++k)
            FillRect(r.GoalPicture.DC, (k - 1) * CardWidth, 0, CardWidth, CardHeight,
                     GoalColour(k));
        r.FrontStyleCount = 1;
        r.BackStyleCount = 1;

        const int s = r.DeviceScale;
        r.BackgroundSurface.DC = MakeSurface(kBoardWidth, kBoardHeight, s);
        for (int y = 0; y < r.BackgroundSurface.DC.DeviceHeight(); ++y)
            for (int x = 0; x < r.BackgroundSurface.DC.DeviceWidth(); ++x)
                r.BackgroundSurface.DC.At(x, y) = BackgroundColour(x / s, y / s);
        r.BoardSurface.DC = MakeSurface(kBoardWidth, kBoardHeight, s);
        r.DragSurface.DC = MakeSurface(DragSurfaceWidth, DragSurfaceHeight, s);
    }
};

}  // namespace vesk::test
