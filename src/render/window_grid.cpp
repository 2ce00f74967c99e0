#include "render/window_grid.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "render/render_state.h"

namespace vesk {
namespace {

// Products of a ratio and a whole number that should be whole come out a hair off it.
constexpr double kSlack = 1e-6;

int FloorOf(double v) {
    return static_cast<int>(std::floor(v + kSlack));
}
int CeilOf(double v) {
    return static_cast<int>(std::ceil(v - kSlack));
}
bool IsWhole(double v) {
    return std::abs(v - std::round(v)) < kSlack;
}

// The board pixels whose device pixels at `scale` are [first, end) along one axis.
void BoardSpan(int first, int end, int scale, int& start, int& length) {
    start = first / scale;
    length = (end + scale - 1) / scale - start;
}

// Fills `count` device pixels of row `row` of the layers at `scale`, from column `first` on,
// from the pieces that show them; black where none does.
void ReadPiecesRow(const std::vector<ShownPiece>& pieces, int scale, int row, int first, int count,
                   uint32_t* out) {
    const int boardRow = row / scale;
    const int end = first + count;
    // The part of the row a piece shows: [left, right); false when it shows none of it.
    const auto partOf = [&](const ShownPiece& piece, int& left, int& right) {
        const BoardRect& at = piece.Rect;
        if (boardRow < at.Y || boardRow >= at.Y + at.Height) return false;
        left = std::max(first, at.X * scale);
        right = std::min(end, (at.X + at.Width) * scale);
        return left < right;
    };
    // The pieces do not overlap: where they cover less than the row, the rest is black.
    int covered = 0;
    for (const ShownPiece& piece : pieces) {
        int left, right;
        if (partOf(piece, left, right)) covered += right - left;
    }
    if (covered < count) std::fill_n(out, count, kOpaque);
    for (const ShownPiece& piece : pieces) {
        int left, right;
        if (!partOf(piece, left, right)) continue;
        const BoardRect& at = piece.Rect;
        const Surface& source = *piece.Source;
        const int sourceScale = source.Scale;
        // Device column and row of the piece's source at `left`, at the layers' scale.
        const int column = piece.SourceX * scale + left - at.X * scale;
        const int sourceRow = (piece.SourceY + boardRow - at.Y) * scale + row % scale;
        uint32_t* to = out + (left - first);
        if (sourceScale == scale) {
            const size_t from = static_cast<size_t>(sourceRow) * source.DeviceWidth() + column;
            std::memcpy(to, source.Pixels.data() + from,
                        static_cast<size_t>(right - left) * sizeof(uint32_t));
        } else {  // a coarser source: each of its pixels shows as a block, as BitBlt does
            const int y = sourceRow * sourceScale / scale;
            for (int i = 0; i < right - left; ++i) {
                to[i] = source.At((column + i) * sourceScale / scale, y);
            }
        }
    }
}

}  // namespace

bool ShowsOneToOne(const WindowGrid& grid, int scale) {
    return grid.Ratio == scale && IsWhole(grid.OriginX) && IsWhole(grid.OriginY);
}

DeviceRect DevicePixelsOf(const WindowGrid& grid, const BoardRect& rect) {
    if (rect.IsEmpty()) return {};
    const int left = FloorOf(grid.OriginX + grid.Ratio * rect.X);
    const int top = FloorOf(grid.OriginY + grid.Ratio * rect.Y);
    const int right = CeilOf(grid.OriginX + grid.Ratio * (rect.X + rect.Width));
    const int bottom = CeilOf(grid.OriginY + grid.Ratio * (rect.Y + rect.Height));
    return {left, top, right - left, bottom - top};
}

BoardRect RepaintRectOf(const WindowGrid& grid, int scale, const BoardRect& changed) {
    if (changed.IsEmpty() || ShowsOneToOne(grid, scale)) return changed;
    // The filter reaches kResampleRadius pixels of the coarser of the two grids from a device
    // pixel's middle; one board pixel more takes in the device pixels cut by the rectangle's
    // edges.
    const double coarser = std::min(grid.Ratio, static_cast<double>(scale));
    const int reach = CeilOf(kResampleRadius / coarser) + 1;
    return {changed.X - reach, changed.Y - reach, changed.Width + 2 * reach,
            changed.Height + 2 * reach};
}

int BoardPixelAt(double position, double ratio, double origin) {
    const int device = FloorOf(position * ratio + origin);
    return FloorOf((device + 0.5 - origin) / ratio);
}

void WindowComposer::FitAxes(int width, int height, int scale, const WindowGrid& grid) {
    const Key key{width, height, scale, grid.Ratio, grid.OriginX, grid.OriginY};
    if (key == key_) return;
    const DeviceRect all = DevicePixelsOf(grid, {0, 0, width, height});
    across_ = MakeResampleAxis(width * scale, scale, grid.Ratio, grid.OriginX, all.X, all.Width);
    down_ = MakeResampleAxis(height * scale, scale, grid.Ratio, grid.OriginY, all.Y, all.Height);
    key_ = key;
}

template <class PiecesOf>
void WindowComposer::ComposePieces(int width, int height, int scale, const WindowGrid& grid,
                                   const DeviceRect& rect, uint32_t* out, int stride,
                                   PiecesOf piecesOf) {
    const DeviceRect all = DevicePixelsOf(grid, {0, 0, width, height});
    const int left = std::max(rect.X, all.X);
    const int top = std::max(rect.Y, all.Y);
    const int right = std::min(rect.X + rect.Width, all.X + all.Width);
    const int bottom = std::min(rect.Y + rect.Height, all.Y + all.Height);
    if (left != rect.X || top != rect.Y || right != rect.X + rect.Width ||
        bottom != rect.Y + rect.Height) {  // partly beyond the board: black there
        for (int y = 0; y < rect.Height; ++y) {
            std::fill_n(out + static_cast<ptrdiff_t>(y) * stride, rect.Width, kOpaque);
        }
    }
    if (left >= right || top >= bottom) return;
    uint32_t* first = out + static_cast<ptrdiff_t>(top - rect.Y) * stride + (left - rect.X);

    // The layers' device pixels [c0, c1) x [r0, r1) are read; the pieces showing them.
    int c0, c1, r0, r1;
    const bool oneToOne = ShowsOneToOne(grid, scale);
    const int dx = static_cast<int>(std::lround(grid.OriginX));
    const int dy = static_cast<int>(std::lround(grid.OriginY));
    if (oneToOne) {
        c0 = left - dx, c1 = right - dx, r0 = top - dy, r1 = bottom - dy;
    } else {
        FitAxes(width, height, scale, grid);
        c0 = across_.FirstOf(left), c1 = across_.FirstOf(right - 1) + across_.Taps;
        r0 = down_.FirstOf(top), r1 = down_.FirstOf(bottom - 1) + down_.Taps;
    }
    BoardRect source;
    BoardSpan(c0, c1, scale, source.X, source.Width);
    BoardSpan(r0, r1, scale, source.Y, source.Height);
    const std::vector<ShownPiece> pieces = piecesOf(source);
    const auto readRow = [&](int row, int column, int count, uint32_t* to) {
        ReadPiecesRow(pieces, scale, row, column, count, to);
    };
    if (oneToOne) {
        for (int y = top; y < bottom; ++y) {
            readRow(y - dy, left - dx, right - left,
                    first + static_cast<ptrdiff_t>(y - top) * stride);
        }
    } else {
        resampler_.Resample(across_, down_, left, top, right, bottom, readRow, first, stride);
    }
}

void WindowComposer::Compose(const RenderState& r, const WindowGrid& grid, const DeviceRect& rect,
                             uint32_t* out, int stride) {
    ComposePieces(r.BoardWidth, r.BoardHeight, r.DeviceScale, grid, rect, out, stride,
                  [&r](const BoardRect& board) { return WindowPieces(r, board); });
}

void WindowComposer::Compose(const Surface& picture, const WindowGrid& grid, const DeviceRect& rect,
                             uint32_t* out, int stride) {
    const int width = picture.Width, height = picture.Height;
    ComposePieces(width, height, picture.Scale, grid, rect, out, stride,
                  [&picture, width, height](const BoardRect&) {
                      std::vector<ShownPiece> whole;
                      if (!picture.IsNull())
                          whole.push_back({&picture, {0, 0, width, height}, 0, 0});
                      return whole;
                  });
}

}  // namespace vesk
