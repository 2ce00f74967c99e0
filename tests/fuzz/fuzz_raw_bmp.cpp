// The raw BMP reader: whatever a file holds, it is read into exactly the pixels its headers
// describe, all opaque and within the decode limits, or left to the decoder; the descriptor's
// position never moves; and what it reads is what Qt decodes of the same file.
#include <QImage>
#include <cstdint>
#include <cstdio>

#include "fuzz/memory_file.h"
#include "platform/bmp_layout.h"
#include "platform/little_endian.h"
#include "platform/raw_bmp.h"

using namespace vesk;
using vesk::fuzz::Require;

namespace {

// Qt 6.4 refuses BMP's info headers with colour masks (52 and 56 bytes), which the reader takes.
bool QtKnowsItsInfoHeader(const uint8_t* data, size_t size) {
    if (size < bmp::kInfoSizeAt + 4) return false;
    const uint32_t infoSize = Le32(data + bmp::kInfoSizeAt);
    return infoSize != 52 && infoSize != 56;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const vesk::fuzz::MemoryFile file(data, size);
    DecodedPicture picture;
    const RawBmpRead read = ReadRawBmp(file.Fd(), picture);
    Require(lseek(file.Fd(), 0, SEEK_CUR) == 0, "the descriptor's position moved");
    if (read != RawBmpRead::Read) {
        Require(!picture.HasImage, "a picture from a file not read");
        return 0;
    }
    Require(picture.HasImage && FitsDecodeLimits(picture.Width, picture.Height),
            "a picture beyond the limits");
    Require(picture.Pixels.size() == size_t(picture.Width) * size_t(picture.Height),
            "pixels and size disagree");
    for (const uint32_t pixel : picture.Pixels) Require(pixel >> 24 == 0xFF, "a pixel not opaque");

    if (!QtKnowsItsInfoHeader(data, size)) return 0;
    QImage qt = QImage::fromData(data, static_cast<int>(size), "BMP");
    Require(!qt.isNull(), "read raw, refused by Qt");
    qt = qt.convertToFormat(QImage::Format_RGB32);
    Require(qt.width() == picture.Width && qt.height() == picture.Height, "Qt's size differs");
    for (int y = 0; y < qt.height(); ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(qt.constScanLine(y));
        for (int x = 0; x < qt.width(); ++x) {
            Require((row[x] | 0xFF000000u) == picture.Pixels[size_t(y) * picture.Width + x],
                    "Qt's pixels differ");
        }
    }
    return 0;
}
