#pragma once
// What the window shows: BoardSurface, and over it what the game shows there without painting it
// into the board (the keyboard's focus ring, render/focus_ring.h, and over it the held cards on
// the board under them). The window keeps no copy of its own:
// the game marks the rectangles whose look changed, and the toolkit composes the layers into
// them when it updates the window.
#include <vector>

#include "render/surface.h"

namespace vesk {

struct RenderGame;
struct RenderState;

// A rectangle in board pixels; one of no width or height is empty.
struct BoardRect {
    int X = 0, Y = 0, Width = 0, Height = 0;
    bool IsEmpty() const { return Width <= 0 || Height <= 0; }
    bool operator==(const BoardRect&) const = default;
};

// One piece of what the window shows: the board pixels of Rect show Source's pixels from
// (SourceX, SourceY) on, one for one.
struct ShownPiece {
    const Surface* Source = nullptr;
    BoardRect Rect;
    int SourceX = 0, SourceY = 0;
};

// What the window shows in `rect`: the window's layers, the held cards, the focus ring and the
// whole board, each where no layer over it hides it, as pieces that do not overlap. A part that no
// layer covers (there is no board surface) has no piece: it shows black.
std::vector<ShownPiece> WindowPieces(const RenderState& r, const BoardRect& rect);
// Composes what the window shows in the rectangle into target, a surface of the board's size and
// device scale (the tests' and benchmarks' stand-in for the window).
void ComposeWindowRect(const RenderState& r, Surface& target, const BoardRect& rect);

// Marks a rectangle of the board, clipped to it, as changed for the window.
void MarkBoardRect(RenderGame& g, int x, int y, int w, int h);
// Shows the top-left w x h board pixels of DragSurface at (x, y) over the board, in place of
// whatever was shown over it, and marks that rectangle.
void ShowOverBoard(RenderGame& g, int x, int y, int w, int h);
// Shows nothing over the board any more; marks nothing (the caller shows what it uncovers).
void ClearOverBoard(RenderGame& g);

}  // namespace vesk
