#pragma once
// Picture sheets for tests and benchmarks in which every pixel names itself: an opaque pixel, and
// every pixel inside a masked shape, holds a colour made of its sheet and its (x, y) in that
// sheet, so a test reads off a drawn pixel exactly which sheet pixel was copied there. Masks are
// black where the shape is and white elsewhere; images hold their colours inside the shape and
// black outside it. A shape is its cell less a border of ShapeInset(k) pixels, where k counts the
// images within one group of image rows (upright 0, inverted 1), so a mask taken from the wrong
// row shows up at the border. A sheet's partner for a finer device scale is made the same way at
// that many times the size, so its pixels name their place in the partner: a card painted at
// scale 2 from the partners shows four different pixels where one doubled pixel would show one.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "game.h"
#include "model/card.h"
#include "model/piles.h"
#include "render/picture.h"
#include "render/surface.h"
#include "shell/picture_loading.h"
#include "support/fake_toolkit.h"

namespace vesk::test {

enum class Sheet : uint32_t {
    Pips = 1,
    Fronts = 2,
    Backs = 3,
    Index = 4,
    Court = 5,
    Goal = 6,
    Background = 7
};

// The colour of pixel (x, y) of a sheet; never black and never white.
inline uint32_t SheetPixel(Sheet sheet, int x, int y) {
    return kOpaque | static_cast<uint32_t>(sheet) << 21 | static_cast<uint32_t>(y) << 10 |
           static_cast<uint32_t>(x);
}

inline constexpr uint32_t kBlack = kOpaque;
inline constexpr uint32_t kWhite = kOpaque | kColourBits;

inline int ShapeInset(int imageInGroup) {
    return 2 + imageInGroup;
}

inline DecodedPicture OpaqueSheet(Sheet sheet, int width, int height) {
    DecodedPicture p;
    p.Width = width;
    p.Height = height;
    p.HasImage = true;
    p.Pixels.reserve(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) p.Pixels.push_back(SheetPixel(sheet, x, y));
    return p;
}

// Cells of cellW x cellH in `columns` columns; the rows come in groups of `imagesPerGroup` image
// rows followed by their masks in the same order.
inline DecodedPicture MaskedSheet(Sheet sheet, int columns, int cellW, int cellH, int groups,
                                  int imagesPerGroup) {
    DecodedPicture p;
    p.Width = columns * cellW;
    p.Height = groups * 2 * imagesPerGroup * cellH;
    p.HasImage = true;
    p.Pixels.resize(static_cast<size_t>(p.Width) * p.Height);
    for (int y = 0; y < p.Height; ++y) {
        const int rowInGroup = (y / cellH) % (2 * imagesPerGroup);
        const bool isMask = rowInGroup >= imagesPerGroup;
        const int inset = ShapeInset(rowInGroup % imagesPerGroup);
        const int cy = y % cellH;
        for (int x = 0; x < p.Width; ++x) {
            const int cx = x % cellW;
            const bool inShape =
                cx >= inset && cx < cellW - inset && cy >= inset && cy < cellH - inset;
            uint32_t colour = 0;
            if (isMask) {
                colour = inShape ? kBlack : kWhite;
            } else {
                colour = inShape ? SheetPixel(sheet, x, y) : kBlack;
            }
            p.Pixels[static_cast<size_t>(y) * p.Width + x] = colour;
        }
    }
    return p;
}

inline constexpr int kFixtureFrontStyles = 5;
inline constexpr int kFixtureBackStyles = 3;

// The six sheets at their real sizes, served by the fake toolkit below dataPath; with a scale
// above 1, their partners for that device scale instead (PartnerFileName).
inline void AddFixtureSheets(FakeToolkit& tk, const std::string& dataPath,
                             int frontStyles = kFixtureFrontStyles,
                             int backStyles = kFixtureBackStyles, int scale = 1) {
    const int s = scale;
    const auto put = [&](const char* name, DecodedPicture sheet) {
        tk.pictures[PartnerFileName(dataPath + name, s)] = std::move(sheet);
    };
    put("SORT.BMP", MaskedSheet(Sheet::Pips, SuitCount, PipSize * s, PipSize * s, 1, 2));
    put("FRONT.BMP", OpaqueSheet(Sheet::Fronts, CardWidth * s, frontStyles * CardHeight * s));
    put("BACK.BMP", OpaqueSheet(Sheet::Backs, 2 * CardWidth * s, backStyles * CardHeight * s));
    put("SIGN.BMP", MaskedSheet(Sheet::Index, RankCount, IndexSize * s, IndexSize * s, 2, 2));
    put("IMGCARD.BMP", OpaqueSheet(Sheet::Court, 3 * CourtWidth * s, CourtHeight * s));
    put("GOAL.BMP", MaskedSheet(Sheet::Goal, FoundationCount, CardWidth * s, CardHeight * s, 1, 1));
}

// A game with the fixture sheets loaded, the deck built, the piles laid out and empty, a
// background surface whose pixels name themselves (Sheet::Background), a board surface holding a
// stale colour, and a toolkit window that shows the game's layers. At a device scale above 1 the
// sheets are paired with their fixture partners and every surface is at that scale.
struct RenderRig {
    static constexpr uint32_t kStale = kOpaque | 0x00ABCDEFu;

    FakeToolkit tk;
    Game g{tk};

    explicit RenderRig(int boardWidth = 646, int boardHeight = 486, int scale = 1) {
        g.shell.DataPath = "/data/";
        g.render.BoardWidth = boardWidth;
        g.render.BoardHeight = boardHeight;
        g.render.DeviceScale = scale;
        tk.devicePixelRatio = scale;
        AddFixtureSheets(tk, g.shell.DataPath);
        if (scale > 1) {
            AddFixtureSheets(tk, g.shell.DataPath, kFixtureFrontStyles, kFixtureBackStyles, scale);
        }
        RenderState& r = g.render;
        for (auto [picture, name] : {std::pair{&r.PipsPicture, "SORT.BMP"},
                                     {&r.FrontsPicture, "FRONT.BMP"},
                                     {&r.BacksPicture, "BACK.BMP"},
                                     {&r.IndexPicture, "SIGN.BMP"},
                                     {&r.CourtPicture, "IMGCARD.BMP"},
                                     {&r.GoalPicture, "GOAL.BMP"}}) {
            picture->Path = g.shell.DataPath + name;
            LoadImageFile(g, *picture);
        }
        Surface& background = r.BackgroundSurface.DC;
        background = MakeSurface(boardWidth, boardHeight, scale);
        for (int y = 0; y < background.DeviceHeight(); ++y)
            for (int x = 0; x < background.DeviceWidth(); ++x)
                background.At(x, y) = SheetPixel(Sheet::Background, x, y);
        r.BoardSurface.DC = MakeSurface(boardWidth, boardHeight, scale);
        r.BoardSurface.DC.Fill(kStale);
        tk.shows = &r;

        BuildDeck(g.model);
        DealCards(g.model, g.model.Piles);
        for (int p = 1; p <= PileCount; ++p) g.model.Piles[p].Count = 0;
    }

    Surface& Board() { return g.render.BoardSurface.DC; }

    // Fills a pile bottom first; every card listed face up unless faceDown says how many of the
    // bottom cards lie face down.
    void SetPile(int pile, const std::vector<int>& cards, int faceDown = 0) {
        Pile& p = g.model.Piles[pile];
        p.Cards = {};
        p.Count = 0;
        for (int card : cards) {
            p.Cards[++p.Count] = static_cast<uint8_t>(card);
            g.model.Deck[card].Face = p.Count <= faceDown ? FaceDown : FaceUp;
        }
    }

    // A pile of `count` cards taken in deck order from `first`, all face up.
    void SetPileRun(int pile, int first, int count) {
        std::vector<int> cards;
        for (int i = 0; i < count; ++i) cards.push_back(first + i);
        SetPile(pile, cards);
    }
};

// Deck index of a card: suit 0..3, rank 1..13.
inline int CardIndex(int suit, int rank) {
    return suit * RankCount + rank;
}

}  // namespace vesk::test
