#include "platform/raw_bmp.h"

#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cerrno>

#include "platform/picture_checks.h"

namespace vesk {

namespace {

// The file header (14 bytes) and the fields of the info header that decide the form.
constexpr int kFileHeaderSize = 14;
constexpr int kInfoHeaderSize = 40;
constexpr int kHeadersSize = kFileHeaderSize + kInfoHeaderSize;
constexpr int kFileSizeAt = 2;
constexpr int kPixelOffsetAt = 10;
constexpr int kInfoSizeAt = 14;
constexpr int kWidthAt = 18;
constexpr int kHeightAt = 22;
constexpr int kPlanesAt = 26;
constexpr int kBitsAt = 28;
constexpr int kCompressionAt = 30;
constexpr int kImageSizeAt = 34;
constexpr int kXDensityAt = 38;
constexpr int kYDensityAt = 42;
constexpr uint32_t kBitsPerPixel = 32;
constexpr uint32_t kUncompressed = 0;  // BI_RGB
constexpr int64_t kBytesPerPixel = 4;
constexpr uint32_t kOpaqueTop = 0xFF000000u;
// 96 dots per inch, as dots per metre: what image tools assume for a picture that says nothing.
constexpr uint32_t kDotsPerMetre = 3780;

uint32_t Little32(const uint8_t* bytes) {
    return uint32_t{bytes[0]} | uint32_t{bytes[1]} << 8 | uint32_t{bytes[2]} << 16 |
           uint32_t{bytes[3]} << 24;
}

uint16_t Little16(const uint8_t* bytes) {
    return static_cast<uint16_t>(bytes[0] | bytes[1] << 8);
}

void PutLittle32(uint8_t* bytes, uint32_t value) {
    for (int k = 0; k < 4; ++k) bytes[k] = static_cast<uint8_t>(value >> (8 * k));
}

void PutLittle16(uint8_t* bytes, uint16_t value) {
    bytes[0] = static_cast<uint8_t>(value);
    bytes[1] = static_cast<uint8_t>(value >> 8);
}

// Reads `size` bytes at `offset`; false on an error or when the file ends first.
bool ReadAt(int fd, void* buffer, size_t size, int64_t offset) {
    auto* const start = static_cast<char*>(buffer);
    size_t total = 0;
    while (total < size) {
        const ssize_t n = pread(fd, start + total, size - total,
                                static_cast<off_t>(offset + static_cast<int64_t>(total)));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        total += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

RawBmpRead ReadRawBmp(int fd, DecodedPicture& picture) {
    uint8_t head[kHeadersSize];
    struct stat st {};
    if (fstat(fd, &st) != 0 || st.st_size < kHeadersSize || !ReadAt(fd, head, sizeof head, 0)) {
        return RawBmpRead::OtherForm;
    }
    const int64_t infoSize = Little32(head + kInfoSizeAt);
    const int64_t width = static_cast<int32_t>(Little32(head + kWidthAt));
    const int64_t height = -static_cast<int64_t>(static_cast<int32_t>(Little32(head + kHeightAt)));
    const int64_t pixelOffset = Little32(head + kPixelOffsetAt);
    if (head[0] != 'B' || head[1] != 'M' || !IsBmpInfoHeaderSize(static_cast<uint32_t>(infoSize)) ||
        Little16(head + kPlanesAt) != 1 || Little16(head + kBitsAt) != kBitsPerPixel ||
        Little32(head + kCompressionAt) != kUncompressed || !FitsDecodeLimits(width, height)) {
        return RawBmpRead::OtherForm;
    }
    // The pixels start after both headers and end inside the file.
    const int64_t pixelBytes = width * height * kBytesPerPixel;
    if (pixelOffset < kFileHeaderSize + infoSize || pixelOffset + pixelBytes > st.st_size) {
        return RawBmpRead::OtherForm;
    }

    std::vector<uint32_t> pixels(static_cast<size_t>(width * height));
    if (!ReadAt(fd, pixels.data(), static_cast<size_t>(pixelBytes), pixelOffset)) {
        return RawBmpRead::ReadFailed;
    }
    // Each pixel is stored blue, green, red, unused: 0x??RRGGBB read as a little-endian word.
    for (uint32_t& pixel : pixels) {
        if constexpr (std::endian::native == std::endian::big) {
            pixel = pixel >> 24 | (pixel >> 8 & 0xFF00u) | (pixel << 8 & 0xFF0000u) | pixel << 24;
        }
        pixel |= kOpaqueTop;
    }
    picture.Width = static_cast<int>(width);
    picture.Height = static_cast<int>(height);
    picture.Pixels = std::move(pixels);
    picture.HasImage = true;
    return RawBmpRead::Read;
}

std::vector<uint8_t> RawBmpBytes(const uint32_t* pixels, int width, int height) {
    const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
    const size_t pixelBytes = count * kBytesPerPixel;
    std::vector<uint8_t> bytes(kHeadersSize + pixelBytes);
    uint8_t* const head = bytes.data();
    head[0] = 'B';
    head[1] = 'M';
    PutLittle32(head + kFileSizeAt, static_cast<uint32_t>(bytes.size()));
    PutLittle32(head + kPixelOffsetAt, kHeadersSize);
    PutLittle32(head + kInfoSizeAt, kInfoHeaderSize);
    PutLittle32(head + kWidthAt, static_cast<uint32_t>(width));
    PutLittle32(head + kHeightAt, static_cast<uint32_t>(-height));  // negative: top-down
    PutLittle16(head + kPlanesAt, 1);
    PutLittle16(head + kBitsAt, kBitsPerPixel);
    PutLittle32(head + kCompressionAt, kUncompressed);
    PutLittle32(head + kImageSizeAt, static_cast<uint32_t>(pixelBytes));
    PutLittle32(head + kXDensityAt, kDotsPerMetre);
    PutLittle32(head + kYDensityAt, kDotsPerMetre);
    // The colour counts (used, important) stay 0.
    uint8_t* out = head + kHeadersSize;
    for (size_t k = 0; k < count; ++k, out += kBytesPerPixel) {
        PutLittle32(out, pixels[k] | kOpaqueTop);
    }
    return bytes;
}

}  // namespace vesk
