/*
 * Moves pictures between 32-bit top-down BMP files and pixel words in memory. Reading checks the
 * header fields first, then reads the pixels in one block into the vector that the picture takes
 * over; writing lays out the same fields and pixels in a byte buffer. The picture is changed after
 * the last read has succeeded, so any result but Read leaves it as it was.
 */
#include "platform/raw_bmp.h"

#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cerrno>

#include "platform/bmp_layout.h"
#include "platform/little_endian.h"
#include "platform/picture_checks.h"

namespace vesk {

namespace {

using namespace bmp;

constexpr uint32_t kBitsPerPixel = 32;
constexpr int64_t kBytesPerPixel = 4;
constexpr uint32_t kOpaqueTop = 0xFF000000u;
// 96 dots per inch, as dots per metre: what image tools assume for a picture that says nothing.
constexpr uint32_t kDotsPerMetre = 3780;

// Reads `size` bytes at `offset`; false on an error or when the file ends first.
bool ReadAt(int fd, void* buffer, size_t size, int64_t offset) {
    auto* const start = static_cast<char*>(buffer);
    size_t total = 0;
    while (total < size) {
        const ssize_t n = pread(fd, start + total, size - total,
                                static_cast<off_t>(offset + static_cast<int64_t>(total)));
        // An interrupted read is repeated, and a short one continues from where it stopped.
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
    if (fstat(fd, &st) != 0 || st.st_size < static_cast<off_t>(kHeadersSize) ||
        !ReadAt(fd, head, sizeof head, 0)) {
        return RawBmpRead::OtherForm;
    }
    const int64_t infoSize = Le32(head + kInfoSizeAt);
    const int64_t width = static_cast<int32_t>(Le32(head + kWidthAt));
    // Negated in 64 bits, where -2^31 has a positive counterpart. A stored -480 gives 480 rows; a
    // bottom-up file's 480 gives -480, which FitsDecodeLimits is relied on to refuse.
    const int64_t height = -static_cast<int64_t>(static_cast<int32_t>(Le32(head + kHeightAt)));
    const int64_t pixelOffset = Le32(head + kPixelOffsetAt);
    if (head[0] != 'B' || head[1] != 'M' || !IsBmpInfoHeaderSize(static_cast<uint32_t>(infoSize)) ||
        Le16(head + kPlanesAt) != 1 || Le16(head + kBitsAt) != kBitsPerPixel ||
        Le32(head + kCompressionAt) != kUncompressed || !FitsDecodeLimits(width, height)) {
        return RawBmpRead::OtherForm;
    }
    // The pixels start after both headers and end inside the file.
    const int64_t pixelBytes = width * height * kBytesPerPixel;
    // With a 40-byte info header the pixels may start at 14 + 40 = 54; a 2 x 2 picture takes 16
    // bytes, so a file of 70 just holds it.
    if (pixelOffset < static_cast<int64_t>(kFileHeaderSize) + infoSize ||
        pixelOffset + pixelBytes > st.st_size) {
        return RawBmpRead::OtherForm;
    }

    // Allocated after the checks above, so a header claiming more pixels than the file holds costs
    // no memory.
    std::vector<uint32_t> pixels(static_cast<size_t>(width * height));
    if (!ReadAt(fd, pixels.data(), static_cast<size_t>(pixelBytes), pixelOffset)) {
        return RawBmpRead::ReadFailed;
    }
    // Each pixel is stored blue, green, red, unused: 0x??RRGGBB read as a little-endian word.
    for (uint32_t& pixel : pixels) {
        if constexpr (std::endian::native == std::endian::big) {
            // Swaps the bytes: 11 22 33 00 in the file reads as 0x11223300 here and becomes
            // 0x00332211.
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

// `pixels` must hold width x height words, and neither size may be negative. Rows need no padding,
// as 4-byte pixels always fill BMP's 4-byte row units.
std::vector<uint8_t> RawBmpBytes(const uint32_t* pixels, int width, int height) {
    const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
    const size_t pixelBytes = count * kBytesPerPixel;
    // The vector starts out zeroed, which supplies the header fields not set below.
    std::vector<uint8_t> bytes(kHeadersSize + pixelBytes);
    uint8_t* const head = bytes.data();
    head[0] = 'B';
    head[1] = 'M';
    PutLe32(head + kFileSizeAt, static_cast<uint32_t>(bytes.size()));
    PutLe32(head + kPixelOffsetAt, kHeadersSize);
    PutLe32(head + kInfoSizeAt, kInfoHeaderSize);
    PutLe32(head + kWidthAt, static_cast<uint32_t>(width));
    // 480 rows are stored as 0xFFFFFE20, which ReadRawBmp turns back into 480.
    PutLe32(head + kHeightAt, static_cast<uint32_t>(-height));  // negative: top-down
    PutLe16(head + kPlanesAt, 1);
    PutLe16(head + kBitsAt, kBitsPerPixel);
    PutLe32(head + kCompressionAt, kUncompressed);
    PutLe32(head + kImageSizeAt, static_cast<uint32_t>(pixelBytes));
    PutLe32(head + kXDensityAt, kDotsPerMetre);
    PutLe32(head + kYDensityAt, kDotsPerMetre);
    // The colour counts (used, important) stay 0.
    uint8_t* out = head + kHeadersSize;
    for (size_t k = 0; k < count; ++k, out += kBytesPerPixel) {
        // Written byte by byte, blue first, so the file is the same whatever the machine's byte
        // order.
        PutLe32(out, pixels[k] | kOpaqueTop);
    }
    return bytes;
}

}  // namespace vesk
