#pragma once
// Resampling a picture to a grid of device pixels of another density: a separable cubic filter
// (Catmull-Rom) in fixed point, widened by the reduction when the grid is coarser than the
// picture. It serves the window on a screen whose device pixel ratio is not the whole scale the
// board is painted at (1.25, 1.5, 1.75, 2.5, ...).
#include <cstdint>
#include <functional>
#include <vector>

namespace vesk {

// Weights are whole numbers: kResampleOne is a weight of 1.
inline constexpr int kResampleWeightBits = 12;
inline constexpr int kResampleOne = 1 << kResampleWeightBits;
// How far the filter reaches from a pixel's middle, in the coarser grid's pixels.
inline constexpr double kResampleRadius = 2.0;

// The filter: weight of a source pixel `x` pixels away from where an output pixel samples.
// 1 at 0 and 0 at every other whole number, so a grid that meets the picture's pixels one to
// one gets them unchanged.
double ResampleKernel(double x);

// One axis of a resampling: for each output pixel, the first of `Taps` neighbouring source
// pixels and their weights, summing to kResampleOne. Taps beyond the picture's edge are folded
// onto its edge pixel, so every index lies inside the picture. Taps is even (the last weight may
// be 0) unless the picture has fewer pixels, so taps can be weighed in pairs.
struct ResampleAxis {
    int Taps = 0;
    int OutputStart = 0;           // the first output pixel held
    std::vector<int> First;        // per output pixel
    std::vector<int16_t> Weights;  // per output pixel, Taps of them

    int OutputEnd() const { return OutputStart + static_cast<int>(First.size()); }
    int FirstOf(int output) const { return First[static_cast<size_t>(output - OutputStart)]; }
    const int16_t* WeightsOf(int output) const {
        return &Weights[static_cast<size_t>(output - OutputStart) * Taps];
    }
};

// The axis of a picture of `sourcePixels` pixels, `sourceDensity` of them per unit, shown on a
// grid of `outputDensity` pixels per unit whose pixel 0 starts `outputOrigin` output pixels
// before the picture's start: output pixel i samples the unit at (i + 0.5 - outputOrigin) /
// outputDensity. Holds the output pixels outputStart .. outputStart + outputCount - 1.
ResampleAxis MakeResampleAxis(int sourcePixels, double sourceDensity, double outputDensity,
                              double outputOrigin, int outputStart, int outputCount);

// Fills `out` with `count` source pixels of row `row`, from column `first` on.
using SourceRowReader = std::function<void(int row, int first, int count, uint32_t* out)>;

// Resamples the picture read through `rows` (pixels 0xFFRRGGBB) onto the output pixels
// [x0, x1) x [y0, y1) of the two axes, which must hold them; row y - y0 of the result starts at
// out + (y - y0) * stride. Every output pixel depends only on the picture and its place on the
// axes, never on the rectangle asked for, so neighbouring rectangles join without a seam.
// Reuses its buffers from call to call.
class Resampler {
  public:
    // Whether the processor's vector instructions may be used where there are any; the results
    // are the same either way.
    bool UseVectors = true;

    void Resample(const ResampleAxis& across, const ResampleAxis& down, int x0, int y0, int x1,
                  int y1, const SourceRowReader& rows, uint32_t* out, int stride);

  private:
    std::vector<uint32_t> band_;             // the source rows under a band of output rows
    std::vector<const uint32_t*> bandRows_;  // the rows of band_ one output row weighs
    std::vector<int16_t> downRow_;           // one output row filtered down, four values per pixel
    std::vector<int16_t> pairs_;             // that row, each pixel with its right neighbour
    // The weights in pairs, as the processor's vector instructions take them.
    std::vector<int32_t> acrossWeights_, downWeights_;
};

}  // namespace vesk
