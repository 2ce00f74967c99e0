/*
 * Turns a seed into a repeatable number stream, fills wrapping lattices from it, and sums lattices
 * of doubling fineness into tileable noise.
 */
#include "rng.h"

#include <cmath>

namespace datagen {

uint64_t Rng::next() {
    // The state only steps by a constant, wrapping modulo 2^64; the mixing below works on a copy.
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

double Rng::uniform() {
    // The top 53 bits fit a double exactly; divided by 2^53, the largest result stays below 1.
    return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0);
}

TileNoise::TileNoise(int periodX, int periodY, uint64_t seed) : px_(periodX), py_(periodY) {
    Rng rng(seed);
    values_.resize(static_cast<size_t>(px_) * py_);
    for (double& v : values_) v = rng.signedUniform();
}

double TileNoise::at(double u, double v) const {
    const double fu = std::floor(u);
    const double fv = std::floor(v);
    // C++ remainders keep the sign, so n is added: for i = -1 and n = 4, -1 becomes 3.
    const auto wrap = [](int i, int n) { return ((i % n) + n) % n; };
    const int x0 = wrap(static_cast<int>(fu), px_);
    const int y0 = wrap(static_cast<int>(fv), py_);
    // The last column's neighbour is column 0, which closes the seam.
    const int x1 = (x0 + 1) % px_;
    const int y1 = (y0 + 1) % py_;
    // The curve is flat at 0 and 1, so slopes don't jump at cell borders.
    const auto smooth = [](double t) { return t * t * t * (t * (t * 6 - 15) + 10); };
    const double tx = smooth(u - fu);
    const double ty = smooth(v - fv);
    const auto val = [this](int x, int y) { return values_[static_cast<size_t>(y) * px_ + x]; };
    const double a = val(x0, y0) + (val(x1, y0) - val(x0, y0)) * tx;
    const double b = val(x0, y1) + (val(x1, y1) - val(x0, y1)) * tx;
    return a + (b - a) * ty;
}

TileFbm::TileFbm(int w, int h, int baseCellsX, int baseCellsY, int octaves, uint64_t seed)
    : w_(w), h_(h) {
    for (int i = 0; i < octaves; ++i) {
        // Cell counts double per layer, for example 4, 8, 16, so each layer still repeats over the
        // whole tile.
        const int cx = baseCellsX << i;
        const int cy = baseCellsY << i;
        layers_.emplace_back(cx, cy, seed * 7919u + static_cast<uint64_t>(i) * 104729u + 1u);
        cellsX_.push_back(cx);
        cellsY_.push_back(cy);
    }
}

double TileFbm::at(double x, double y) const {
    double sum = 0.0, amp = 1.0, norm = 0.0;
    for (size_t i = 0; i < layers_.size(); ++i) {
        sum += amp * layers_[i].at(x * cellsX_[i] / w_, y * cellsY_[i] / h_);
        norm += amp;
        amp *= 0.5;
    }
    // Dividing by the summed weights, 1.75 for three octaves, keeps the range of a single layer;
    // at least one octave is needed.
    return sum / norm;
}

}  // namespace datagen
