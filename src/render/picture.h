#pragma once
// Picture sheets and off-screen surfaces.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/card.h"
#include "model/piles.h"
#include "render/surface.h"

namespace vesk {

struct RenderGame;

// One picture sheet, off-screen surface or temporarily loaded picture. Its size is its surface's:
// a record that was never loaded, or was freed, has a null DC of 0 x 0; a surface that could not
// be made keeps the size it was asked for but has no pixels.
struct Picture {
    std::string Path;  // full path of the file it was loaded from; empty for a surface
    Surface DC;        // the pixels all painting reads from or writes to

    int Width() const { return DC.Width; }
    int Height() const { return DC.Height; }
};

// A new surface of the given size in board pixels, at the game's device scale; reports a failure
// and returns a record without pixels.
Picture CreateSurface(RenderGame& g, int width, int height);
// BoardSurface of the board's size, made anew at the game's device scale, and BackgroundSurface,
// plain felt until TileBackground. DragSurface is dropped, to be made at the first drag.
void CreateBoardSurfaces(RenderGame& g);
// Makes DragSurface at the game's device scale unless it was made, or its making was tried and
// reported, since the board's surfaces were made: a game that nobody drags in never holds it.
void MakeDragSurface(RenderGame& g);
// Releases the pixels; safe on a record that holds none.
void FreeImage(Picture& picture);
// Makes BackgroundPicture's pixels the tile in BackgroundSurface, cut to the board's size where it
// is larger, leaving the picture's record empty; without a picture the tile is plain felt. The
// board is erased by tiling it from the top-left (TileBlt).
void TileBackground(RenderGame& g);
// How many tiles of `tile` pixels cover `extent` pixels from 0: extent / tile rounded up.
int TilesToCover(int extent, int tile);
// Copies the whole of `tile` columns x rows times into target, row by row from the top, the first
// copy at (left, top) and the others side by side; never scaled, clipped at target's edges.
void TileSurface(Surface& target, const Surface& tile, int left, int top, int columns, int rows);
// "BG/BG<n>.JPG": background n, counted from 1, relative to the data directory.
std::string BackgroundFile(int number);
// The file of a picture's partner drawn for a finer device scale, beside it: "FRONT.BMP" at scale
// 2 is "FRONT@2x.BMP", "BG/BG1.JPG" is "BG/BG1@2x.JPG" (so the numbered files are counted as
// before). At scale 1 a picture is its own partner.
std::string PartnerFileName(const std::string& path, int scale);

// The files of the start-up sheets below dataPath, in the order start-up reads them; at a device
// scale above 1 each is followed by its partner for that scale.
std::vector<std::string> StartupSheetFiles(const std::string& dataPath, int scale);

// Cell layout of the picture sheets.
inline constexpr int PipSize = 15;
inline constexpr int PipImageRow = 0;
inline constexpr int PipInvertedImageRow = 15;
inline constexpr int PipMaskRow = 30;
inline constexpr int PipInvertedMaskRow = 45;
inline constexpr int IndexSize = 10;
inline constexpr int IndexBandHeight = 40;
inline constexpr int IndexInvertedImageOffset = 10;
inline constexpr int IndexMaskOffset = 20;
inline constexpr int IndexInvertedMaskOffset = 30;
inline constexpr int CourtWidth = 40;
inline constexpr int CourtHeight = 70;
inline constexpr int CourtLeft = 12;  // court picture's place on the face
inline constexpr int CourtTop = 17;
inline constexpr int IndexLeft = 4;  // upper-left corner index
inline constexpr int IndexTop = 4;
inline constexpr int InvertedIndexLeft = 50;  // lower-right corner index
inline constexpr int InvertedIndexTop = 88;
inline constexpr int EmptyStockCellLeft = 64;  // in the back sheet
inline constexpr int GoalImageTop = 0;         // a foundation's placeholder in the goal sheet
inline constexpr int GoalMaskTop = CardHeight;

// Each sheet's file and the smallest size that holds all its cells.
struct SheetLayout {
    const char* FileName;
    int Width, Height;
};
inline constexpr SheetLayout PipsSheet = {"SORT.BMP", (SuitCount * PipSize), 4 * PipSize};
inline constexpr SheetLayout FrontsSheet = {"FRONT.BMP", CardWidth, CardHeight};  // one style
inline constexpr SheetLayout BacksSheet = {"BACK.BMP", EmptyStockCellLeft + CardWidth, CardHeight};
inline constexpr SheetLayout IndexSheet = {"SIGN.BMP", (RankCount * IndexSize),
                                           2 * IndexBandHeight};
inline constexpr SheetLayout CourtSheet = {"IMGCARD.BMP", 3 * CourtWidth, CourtHeight};
inline constexpr SheetLayout GoalSheet = {"GOAL.BMP", (FoundationCount * CardWidth),
                                          2 * CardHeight};

// The picture sheets start-up loads from the data directory, in the order it loads them.
inline constexpr std::array<const SheetLayout*, 6> StartupSheets = {
    &PipsSheet, &FrontsSheet, &BacksSheet, &IndexSheet, &CourtSheet, &GoalSheet};

}  // namespace vesk
