#pragma once
// Where a BMP file keeps what its readers look at: the file header (14 bytes) and the fields of
// the info header that follows it (BITMAPINFOHEADER and every longer version begin alike).
#include <cstddef>
#include <cstdint>

namespace vesk::bmp {

inline constexpr size_t kFileHeaderSize = 14;
inline constexpr uint32_t kInfoHeaderSize = 40;  // the shortest of the versions read here
inline constexpr size_t kHeadersSize = kFileHeaderSize + kInfoHeaderSize;
inline constexpr size_t kFileSizeAt = 2;
inline constexpr size_t kPixelOffsetAt = 10;
inline constexpr size_t kInfoSizeAt = 14;
inline constexpr size_t kWidthAt = 18;
inline constexpr size_t kHeightAt = 22;
inline constexpr size_t kPlanesAt = 26;
inline constexpr size_t kBitsAt = 28;
inline constexpr size_t kCompressionAt = 30;
inline constexpr size_t kImageSizeAt = 34;
inline constexpr size_t kXDensityAt = 38;
inline constexpr size_t kYDensityAt = 42;
inline constexpr uint32_t kUncompressed = 0;  // BI_RGB
inline constexpr uint32_t kBitFields = 3;     // BI_BITFIELDS

}  // namespace vesk::bmp
