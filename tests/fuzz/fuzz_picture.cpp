// The picture decoder as the game uses it, with its own checks: whatever a file holds, it gives
// a picture within the decode limits with every pixel opaque, or none; only a JPEG can be cut
// short; and the checks give the same answer however the bytes come.
#include <QCoreApplication>
#include <algorithm>
#include <cstdint>

#include "fuzz/memory_file.h"
#include "platform/picture_checks.h"
#include "qt/picture_file.h"

using namespace vesk;
using vesk::fuzz::Require;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // The image plugins (JPEG among them) are found through the application.
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The checks on their own.
    (void)IsTruncatedBmp(data, size, size);
    (void)IsTruncatedBmp(data, size, size / 2);
    JpegEndFinder whole, pieces;
    whole.Feed(data, size);
    const size_t piece = size > 0 ? 1 + data[0] % 17 : 1;
    for (size_t at = 0; at < size; at += piece) pieces.Feed(data + at, std::min(piece, size - at));
    Require(whole.FoundEnd() == pieces.FoundEnd(), "the JPEG end depends on how bytes come");

    // The decoder, on the file.
    const vesk::fuzz::MemoryFile file(data, size);
    const DecodedPicture picture = DecodePictureFile(file.Path());
    if (!picture.HasImage) return 0;
    Require(FitsDecodeLimits(picture.Width, picture.Height), "a picture beyond the limits");
    Require(picture.Pixels.size() == size_t(picture.Width) * size_t(picture.Height),
            "pixels and size disagree");
    for (const uint32_t pixel : picture.Pixels) Require(pixel >> 24 == 0xFF, "a pixel not opaque");
    const bool jpeg = size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF;
    Require(picture.Whole || jpeg, "cut short, but no JPEG");
    Require(picture.Whole == (!jpeg || whole.FoundEnd()), "whole, but its end not found");
    return 0;
}
