#include "render/resample.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "render/surface.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vesk {
namespace {

// The first pass (down) keeps this many bits below a colour step of its sums; the second
// (across) adds the weights' own. Both fit: 255 * 1.3 * 2^6 in 16 signed bits, and that times
// 2^12 * 1.3 in 31.
constexpr int kDownFractionBits = 6;
constexpr int kDownShift = kResampleWeightBits - kDownFractionBits;
constexpr int kAcrossShift = kDownFractionBits + kResampleWeightBits;
// Source rows kept at once: bounds the memory a large rectangle takes.
constexpr size_t kBandBudget = 1 << 16;  // pixels
constexpr int kLanes = 4;                // blue, green, red and the top byte, as 16-bit values

int16_t SaturateToInt16(int32_t v) {
    return static_cast<int16_t>(std::clamp<int32_t>(v, INT16_MIN, INT16_MAX));
}
uint32_t ClampToByte(int32_t v) {
    return static_cast<uint32_t>(std::clamp<int32_t>(v, 0, 255));
}
// Two neighbouring weights as one 32-bit value, the first in the low half.
int32_t WeightPair(const int16_t* w) {
    return static_cast<int32_t>(static_cast<uint16_t>(w[0]) |
                                static_cast<uint32_t>(static_cast<uint16_t>(w[1])) << 16);
}

// Each pair of the `taps` weights (an even number) as its 32-bit value four times over: one
// vector of them for each pair, as the multiply-adds take them.
void PairWeights(const int16_t* w, int taps, int32_t* out) {
    for (int t = 0; t + 1 < taps; t += 2) out = std::fill_n(out, 4, WeightPair(w + t));
}

// Filters `taps` source rows down into one row of 16-bit values, four per pixel: `bytes` bytes
// of each row, weighted by `w`. With `vectors`, and an even number of taps, two rows at a time
// where the processor can (the weights then come paired, PairWeights); the results are the
// same.
void FilterDown(const uint32_t* const* rows, const int16_t* w, int taps, int bytes, bool vectors,
                const int32_t* pairedWeights, int16_t* out) {
    int m = 0;
#if defined(__SSE2__)
    // Pairs of rows, 16 bytes at a time; the plain loop below takes the rest.
    const int vectorBytes = vectors && taps % 2 == 0 ? bytes : 0;
    const __m128i zero = _mm_setzero_si128();
    const __m128i round = _mm_set1_epi32(1 << (kDownShift - 1));
    for (; m + 16 <= vectorBytes; m += 16) {
        __m128i s0 = round, s1 = round, s2 = round, s3 = round;
        for (int t = 0; t < taps; t += 2) {
            const auto* a = reinterpret_cast<const uint8_t*>(rows[t]) + m;
            const auto* b = reinterpret_cast<const uint8_t*>(rows[t + 1]) + m;
            const __m128i pa = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a));
            const __m128i pb = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b));
            const __m128i weights =
                _mm_loadu_si128(reinterpret_cast<const __m128i*>(pairedWeights + 2 * t));
            const __m128i lo = _mm_unpacklo_epi8(pa, pb);  // a0 b0 a1 b1 ...
            const __m128i hi = _mm_unpackhi_epi8(pa, pb);
            s0 = _mm_add_epi32(s0, _mm_madd_epi16(_mm_unpacklo_epi8(lo, zero), weights));
            s1 = _mm_add_epi32(s1, _mm_madd_epi16(_mm_unpackhi_epi8(lo, zero), weights));
            s2 = _mm_add_epi32(s2, _mm_madd_epi16(_mm_unpacklo_epi8(hi, zero), weights));
            s3 = _mm_add_epi32(s3, _mm_madd_epi16(_mm_unpackhi_epi8(hi, zero), weights));
        }
        s0 = _mm_srai_epi32(s0, kDownShift);
        s1 = _mm_srai_epi32(s1, kDownShift);
        s2 = _mm_srai_epi32(s2, kDownShift);
        s3 = _mm_srai_epi32(s3, kDownShift);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + m), _mm_packs_epi32(s0, s1));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + m + 8), _mm_packs_epi32(s2, s3));
    }
#else
    (void)vectors;
#endif
    for (; m < bytes; ++m) {
        int32_t sum = 1 << (kDownShift - 1);
        for (int t = 0; t < taps; ++t) {
            sum += w[t] * reinterpret_cast<const uint8_t*>(rows[t])[m];
        }
        out[m] = SaturateToInt16(sum >> kDownShift);
    }
}

// Filters one row of 16-bit values (four per pixel) across onto the output pixels [x0, x1),
// whose taps start at column `firstColumn` of the row.
void FilterAcrossPlainly(const ResampleAxis& across, int x0, int x1, int firstColumn,
                         const int16_t* row, uint32_t* out) {
    const int taps = across.Taps;
    const int* first = &across.First[static_cast<size_t>(x0 - across.OutputStart)];
    const int16_t* w = across.WeightsOf(x0);
    for (int x = x0; x < x1; ++x, ++first, w += taps) {
        const int16_t* from = row + (*first - firstColumn) * kLanes;
        uint32_t pixel = kOpaque;
        for (int c = 0; c < 3; ++c) {
            int32_t sum = 1 << (kAcrossShift - 1);
            for (int t = 0; t < taps; ++t) sum += w[t] * from[t * kLanes + c];
            pixel |= ClampToByte(SaturateToInt16(sum >> kAcrossShift)) << (8 * c);
        }
        *out++ = pixel;
    }
}

// The same, for `pixels` pixels and a zero pixel after them; `pairs` is room for 8 values per
// pixel. The same results, two taps at a time where the processor can (the weights of the
// output pixels then come paired, PairWeights, one after the other).
void FilterAcross(const ResampleAxis& across, int x0, int x1, int firstColumn, const int16_t* row,
                  int pixels, bool vectors, const int32_t* pairedWeights, int16_t* pairs,
                  uint32_t* out) {
#if defined(__SSE2__)
    const int taps = across.Taps;
    if (vectors && taps % 2 == 0) {
        // Each pixel with its right neighbour, channel by channel: b0 b1 g0 g1 r0 r1 a0 a1, so
        // that one multiply-add weighs two taps.
        for (int j = 0; j < pixels; ++j) {
            const __m128i two = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + j * kLanes));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(pairs + j * 2 * kLanes),
                             _mm_unpacklo_epi16(two, _mm_srli_si128(two, 8)));
        }
        const int* first = &across.First[static_cast<size_t>(x0 - across.OutputStart)];
        const auto* weights = reinterpret_cast<const __m128i*>(pairedWeights);
        const __m128i round = _mm_set1_epi32(1 << (kAcrossShift - 1));
        for (int x = x0; x < x1; ++x, ++first) {
            const int16_t* from = pairs + (*first - firstColumn) * 2 * kLanes;
            __m128i sum = round;
            for (int t = 0; t < taps; t += 2, from += 4 * kLanes) {
                const __m128i two = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
                sum = _mm_add_epi32(sum, _mm_madd_epi16(two, _mm_loadu_si128(weights++)));
            }
            sum = _mm_srai_epi32(sum, kAcrossShift);
            const __m128i packed = _mm_packs_epi32(sum, sum);
            const __m128i bytes = _mm_packus_epi16(packed, packed);
            *out++ = kOpaque | (static_cast<uint32_t>(_mm_cvtsi128_si32(bytes)) & kColourBits);
        }
        return;
    }
#endif
    (void)pixels;
    (void)vectors;
    (void)pairedWeights;
    (void)pairs;
    FilterAcrossPlainly(across, x0, x1, firstColumn, row, out);
}

}  // namespace

double ResampleKernel(double x) {
    // Catmull-Rom: the cubic through the neighbouring pixels, sharp and with little overshoot.
    x = std::abs(x);
    if (x < 1.0) return (1.5 * x - 2.5) * x * x + 1.0;
    if (x < 2.0) return ((-0.5 * x + 2.5) * x - 4.0) * x + 2.0;
    return 0.0;
}

ResampleAxis MakeResampleAxis(int sourcePixels, double sourceDensity, double outputDensity,
                              double outputOrigin, int outputStart, int outputCount) {
    ResampleAxis axis;
    axis.OutputStart = outputStart;
    if (sourcePixels <= 0 || outputCount <= 0) return axis;
    const double step = sourceDensity / outputDensity;  // source pixels per output pixel
    const double widen = std::max(1.0, step);           // a coarser grid averages more pixels
    const double reach = kResampleRadius * widen;
    // Whole numbers strictly inside an open interval of 2 * reach.
    int taps = static_cast<int>(std::ceil(2.0 * reach - 1e-9));
    taps = std::min(sourcePixels, taps + taps % 2);
    axis.Taps = taps;
    axis.First.resize(static_cast<size_t>(outputCount));
    axis.Weights.assign(static_cast<size_t>(outputCount) * taps, 0);
    std::vector<double> weights(static_cast<size_t>(taps));
    for (int i = 0; i < outputCount; ++i) {
        // Where the output pixel's middle falls, in source pixels (whose middles are at j + 0.5).
        const double at = (outputStart + i + 0.5 - outputOrigin) / outputDensity * sourceDensity;
        const double s = at - 0.5;
        const int lowest = static_cast<int>(std::floor(s - reach)) + 1;
        const int first = std::clamp(lowest, 0, sourcePixels - taps);
        std::fill(weights.begin(), weights.end(), 0.0);
        double total = 0.0;
        for (int t = 0; t < taps; ++t) {
            const double w = ResampleKernel((lowest + t - s) / widen);
            const int j = std::clamp(lowest + t, 0, sourcePixels - 1);  // folded onto the edge
            weights[static_cast<size_t>(j - first)] += w;
            total += w;
        }
        // Whole-number weights that sum to exactly one, so a plain area stays exactly its colour.
        int16_t* q = &axis.Weights[static_cast<size_t>(i) * taps];
        int sum = 0;
        int largest = 0;
        for (int t = 0; t < taps; ++t) {
            q[t] = static_cast<int16_t>(
                std::lround(weights[static_cast<size_t>(t)] / total * kResampleOne));
            sum += q[t];
            if (std::abs(q[t]) > std::abs(q[largest])) largest = t;
        }
        q[largest] = static_cast<int16_t>(q[largest] + kResampleOne - sum);
        axis.First[static_cast<size_t>(i)] = first;
    }
    return axis;
}

void Resampler::Resample(const ResampleAxis& across, const ResampleAxis& down, int x0, int y0,
                         int x1, int y1, const SourceRowReader& rows, uint32_t* out, int stride) {
    const int width = x1 - x0;
    const int height = y1 - y0;
    if (width <= 0 || height <= 0 || across.Taps <= 0 || down.Taps <= 0) return;
    const int tapsDown = down.Taps;
    const int firstColumn = across.FirstOf(x0);
    const int columns = across.FirstOf(x1 - 1) + across.Taps - firstColumn;
    downRow_.assign(static_cast<size_t>(columns + 1) * kLanes, 0);  // and a zero pixel after
    pairs_.resize(static_cast<size_t>(columns) * 2 * kLanes);
    acrossWeights_.resize(static_cast<size_t>(width) * across.Taps * 2);
    downWeights_.resize(static_cast<size_t>(tapsDown) * 2);
    for (int x = x0; x < x1; ++x) {
        PairWeights(across.WeightsOf(x), across.Taps,
                    &acrossWeights_[static_cast<size_t>(x - x0) * across.Taps * 2]);
    }
    bandRows_.resize(static_cast<size_t>(tapsDown));

    // Output rows in bands, each reading the source rows under it once.
    const double sourceRowsPerRow =
        std::max(1.0, static_cast<double>(down.FirstOf(y1 - 1) - down.FirstOf(y0) + 1) / height);
    const int budgetRows = std::max(tapsDown + 1, static_cast<int>(kBandBudget / columns));
    const int band =
        std::clamp(static_cast<int>((budgetRows - tapsDown) / sourceRowsPerRow), 1, height);
    for (int bandTop = y0; bandTop < y1; bandTop += band) {
        const int bandBottom = std::min(y1, bandTop + band);
        const int firstRow = down.FirstOf(bandTop);
        const int sourceRows = down.FirstOf(bandBottom - 1) + tapsDown - firstRow;
        band_.resize(static_cast<size_t>(sourceRows) * columns);
        for (int r = 0; r < sourceRows; ++r) {
            rows(firstRow + r, firstColumn, columns, &band_[static_cast<size_t>(r) * columns]);
        }
        for (int y = bandTop; y < bandBottom; ++y) {
            const int top = down.FirstOf(y) - firstRow;
            for (int t = 0; t < tapsDown; ++t) {
                bandRows_[static_cast<size_t>(t)] = &band_[static_cast<size_t>(top + t) * columns];
            }
            PairWeights(down.WeightsOf(y), tapsDown, downWeights_.data());
            FilterDown(bandRows_.data(), down.WeightsOf(y), tapsDown, columns * kLanes, UseVectors,
                       downWeights_.data(), downRow_.data());
            FilterAcross(across, x0, x1, firstColumn, downRow_.data(), columns, UseVectors,
                         acrossWeights_.data(), pairs_.data(),
                         out + static_cast<ptrdiff_t>(y - y0) * stride);
        }
    }
}

}  // namespace vesk
