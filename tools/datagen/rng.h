// Deterministic random numbers and tileable noise, so every run produces the
// same bytes whatever the platform's standard library does.
#pragma once

#include <cstdint>
#include <vector>

namespace datagen {

// SplitMix64: tiny, fast and fully specified.
class Rng {
  public:
    explicit Rng(uint64_t seed) : state_(seed) {}
    uint64_t next();
    // Uniform in [0, 1).
    double uniform();
    // Uniform in [-1, 1).
    double signedUniform() { return 2.0 * uniform() - 1.0; }

  private:
    uint64_t state_;
};

// Value noise on a lattice that wraps after periodX x periodY cells, so a tile
// sampled over exactly one period joins seamlessly with its neighbours.
class TileNoise {
  public:
    TileNoise(int periodX, int periodY, uint64_t seed);
    // u, v in lattice cells; result in [-1, 1].
    double at(double u, double v) const;

  private:
    int px_, py_;
    std::vector<double> values_;
};

// Sum of `octaves` layers of TileNoise over a tile of w x h pixels; the
// coarsest layer has baseCellsX x baseCellsY cells. Result roughly in [-1, 1].
class TileFbm {
  public:
    TileFbm(int w, int h, int baseCellsX, int baseCellsY, int octaves, uint64_t seed);
    double at(double x, double y) const;

  private:
    int w_, h_;
    std::vector<TileNoise> layers_;
    std::vector<int> cellsX_, cellsY_;
};

}  // namespace datagen
