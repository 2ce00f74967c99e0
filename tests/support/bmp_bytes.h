#pragma once
// Small BMP files made byte by byte, in the forms the picture decoder must tell apart, with
// headers that may lie. Standard library only: used by the platform and the window tests.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace vesk::testing {

struct BmpLayout {
    int Width = 3;
    int Height = -2;           // negative: rows stored top-down
    int Bits = 32;             // 24 or 32
    uint32_t Compression = 0;  // 0 BI_RGB, 3 bit fields (the masks follow the info header)
    uint32_t InfoSize = 40;
    uint16_t Planes = 1;
    // Where the masks put red, green and blue in a stored 32-bit word (with bit fields, and in
    // an info header of 108 bytes or more, which also holds the alpha mask).
    uint32_t RedMask = 0x00FF0000u, GreenMask = 0x0000FF00u, BlueMask = 0x000000FFu;
    uint32_t AlphaMask = 0;
    uint8_t Unused = 0x5A;  // the top byte of each stored 32-bit word that the masks leave free
    std::optional<uint32_t> PixelOffset{};     // a lie about where the pixels start
    std::optional<uint32_t> FileSizeField{};   // a lie in the file header
    std::optional<uint32_t> ImageSizeField{};  // a lie in the info header
    size_t CutBytes = 0;                       // bytes cut off the end of the file
    bool HeadersOnly = false;                  // no pixels at all: the file ends after its headers
};

// The colour 0xRRGGBB of the pixel at (x, y) counted from the top: every pixel differs.
inline uint32_t BmpColour(int x, int y) {
    return static_cast<uint32_t>((x * 37 + 11) % 256) << 16 |
           static_cast<uint32_t>((y * 53 + 7) % 256) << 8 |
           static_cast<uint32_t>((x ^ y) * 29 % 256);
}

inline std::vector<uint8_t> BmpBytes(const BmpLayout& b) {
    const auto put = [](std::vector<uint8_t>& out, size_t at, uint32_t value, int size) {
        for (int k = 0; k < size; ++k) out[at + k] = static_cast<uint8_t>(value >> (8 * k));
    };
    const bool masksFollow = b.Compression == 3 && b.InfoSize < 108;
    const uint32_t headers = 14 + b.InfoSize + (masksFollow ? 12 : 0);
    const uint32_t offset = b.PixelOffset.value_or(headers);
    const int64_t rows = b.Height < 0 ? -int64_t{b.Height} : b.Height;
    const size_t rowBytes = (static_cast<size_t>(b.Width) * b.Bits + 31) / 32 * 4;
    std::vector<uint8_t> out(b.HeadersOnly ? headers
                                           : std::max<size_t>(headers, offset + rowBytes * rows));
    out[0] = 'B';
    out[1] = 'M';
    put(out, 2, b.FileSizeField.value_or(static_cast<uint32_t>(out.size() - b.CutBytes)), 4);
    put(out, 10, offset, 4);
    put(out, 14, b.InfoSize, 4);
    put(out, 18, static_cast<uint32_t>(b.Width), 4);
    put(out, 22, static_cast<uint32_t>(b.Height), 4);
    put(out, 26, b.Planes, 2);
    put(out, 28, static_cast<uint32_t>(b.Bits), 2);
    put(out, 30, b.Compression, 4);
    put(out, 34, b.ImageSizeField.value_or(static_cast<uint32_t>(rowBytes * rows)), 4);
    put(out, 38, 3780, 4);
    put(out, 42, 3780, 4);
    if (masksFollow || b.InfoSize >= 108) {
        put(out, 54, b.RedMask, 4);
        put(out, 58, b.GreenMask, 4);
        put(out, 62, b.BlueMask, 4);
    }
    if (b.InfoSize >= 108) {
        put(out, 66, b.AlphaMask, 4);
        put(out, 70, 0x73524742u, 4);  // "sRGB" colour space
    }
    // A channel of the colour placed under its mask.
    const auto place = [](uint32_t channel, uint32_t mask) {
        int shift = 0;
        while (mask && !(mask >> shift & 1u)) ++shift;
        return channel << shift & mask;
    };
    for (int64_t r = 0; r < (b.HeadersOnly ? 0 : rows); ++r) {
        const int y = static_cast<int>(b.Height < 0 ? r : rows - 1 - r);
        for (int x = 0; x < b.Width; ++x) {
            const uint32_t c = BmpColour(x, y);
            const size_t at = offset + r * rowBytes + static_cast<size_t>(x) * (b.Bits / 8);
            if (at + b.Bits / 8 > out.size()) continue;  // the pixel offset lies beyond the rows
            if (b.Bits == 24) {
                put(out, at, c, 3);
            } else {
                const uint32_t used = b.RedMask | b.GreenMask | b.BlueMask;
                uint32_t word = place(c >> 16 & 0xFF, b.RedMask) |
                                place(c >> 8 & 0xFF, b.GreenMask) | place(c & 0xFF, b.BlueMask);
                word |= (uint32_t{b.Unused} * 0x01010101u) & ~used;
                put(out, at, word, 4);
            }
        }
    }
    out.resize(out.size() - b.CutBytes);
    return out;
}

}  // namespace vesk::testing
