#pragma once
// The window's device pixels: where they lie over the board, and what each of them shows. On a
// screen of device pixel ratio r the window has r x r device pixels for each board pixel, and
// the board's top-left corner may fall inside a device pixel (the menu bar above it is a whole
// number of board pixels, times r). Where r is the scale the layers are painted at and the board
// starts on a whole device pixel, each device pixel is one of the layers' own; anywhere else the
// layers are resampled to the device pixels (render/resample.h), so that every card, pip and
// outline keeps its shape at any ratio.
#include <cstdint>
#include <vector>

#include "render/resample.h"
#include "render/shown_window.h"
#include "render/surface.h"

namespace vesk {

struct RenderState;

// How a window's device pixels lie over the board: Ratio of them per board pixel, across and
// down, and where the board's top-left corner lies among them (in device pixels, counted from
// the window's own top-left).
struct WindowGrid {
    double Ratio = 1.0;
    double OriginX = 0.0;
    double OriginY = 0.0;
};

// A rectangle of device pixels, counted from the window's top-left.
struct DeviceRect {
    int X = 0, Y = 0, Width = 0, Height = 0;
    bool IsEmpty() const { return Width <= 0 || Height <= 0; }
};

// True when the layers, painted at `scale`, are the grid's device pixels one for one.
bool ShowsOneToOne(const WindowGrid& grid, int scale);
// The device pixels that show any part of the board rectangle.
DeviceRect DevicePixelsOf(const WindowGrid& grid, const BoardRect& rect);
// The board rectangle to show anew when `changed` changed: itself where the grid shows the
// layers one for one; elsewhere grown by the filter's reach, since a device pixel then mixes
// the board pixels around it.
BoardRect RepaintRectOf(const WindowGrid& grid, int scale, const BoardRect& changed);
// The board pixel (across or down) that a pointer at `position` (in board pixels, as the
// toolkit reports it: the top-left corner of the device pixel under it) points at: the one under
// that device pixel's middle, so that a press on the last device row of a card is on that card.
// `origin` is the grid's origin along the same axis.
int BoardPixelAt(double position, double ratio, double origin);

// Composes the window's device pixels: what the game's layers show there, at any grid. Keeps the
// filter's weights for the grid last asked for.
class WindowComposer {
  public:
    // The device pixels of `rect` of a window showing the game's layers (WindowPieces), into
    // `out`: rect.Width x rect.Height pixels, row by row `stride` pixels apart. Device pixels
    // beyond the board show black.
    void Compose(const RenderState& r, const WindowGrid& grid, const DeviceRect& rect,
                 uint32_t* out, int stride);
    // The same for a window showing one surface over its whole extent.
    void Compose(const Surface& picture, const WindowGrid& grid, const DeviceRect& rect,
                 uint32_t* out, int stride);
    // Never uses the processor's vector instructions (the results are the same).
    void UsePlainCode() { resampler_.UseVectors = false; }

  private:
    // Gives the pieces that show the board rectangle asked for.
    template <class PiecesOf>
    void ComposePieces(int width, int height, int scale, const WindowGrid& grid,
                       const DeviceRect& rect, uint32_t* out, int stride, PiecesOf piecesOf);
    // Makes the axes for a picture of width x height board pixels at `scale` on `grid`, unless
    // they are those already held.
    void FitAxes(int width, int height, int scale, const WindowGrid& grid);

    struct Key {
        int Width = 0, Height = 0, Scale = 0;
        double Ratio = 0.0, OriginX = 0.0, OriginY = 0.0;
        bool operator==(const Key&) const = default;
    };
    Key key_;
    ResampleAxis across_, down_;
    Resampler resampler_;
};

}  // namespace vesk
