// The checks made of picture files beside the decoder: the BMP info header sizes, a BMP whose
// rows do not fit its file (with headers that claim more than any file holds), and a JPEG that
// does not reach its end.
#include "platform/picture_checks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "support/bmp_bytes.h"

namespace vesk {
namespace {

using testing::BmpBytes;
using testing::BmpLayout;

TEST(PictureChecksTest, OnlyTheInfoHeaderSizesBmpDefinesAreBmpHeaders) {
    for (uint32_t size = 0; size < 300; ++size) {
        const bool defined =
            size == 40 || size == 52 || size == 56 || size == 64 || size == 108 || size == 124;
        EXPECT_EQ(IsBmpInfoHeaderSize(size), defined) << size;
    }
    EXPECT_FALSE(IsBmpInfoHeaderSize(0xFFFFFFFFu));
}

TEST(PictureChecksTest, ABmpIsTruncatedWhenItsRowsDoNotFitItsFile) {
    struct Case {
        const char* name;
        BmpLayout layout;
        bool truncated;
    };
    const Case cases[] = {
        {"whole", {}, false},
        {"a byte short", {.CutBytes = 1}, true},
        {"bottom-up, 24 bits, a row short",
         {.Width = 5, .Height = 4, .Bits = 24, .CutBytes = 16},
         true},
        {"bit fields, whole", {.Compression = 3}, false},
        {"run-length coded: not this check's", {.Compression = 1, .CutBytes = 8}, false},
        {"an OS/2 core header: not this check's", {.InfoSize = 12, .CutBytes = 8}, false},
        // Row bytes times rows beyond what 64 bits hold, and just within.
        {"rows claimed near 2^31",
         {.Width = 0x7FFFFFFF, .Height = 0x7FFFFFFF, .HeadersOnly = true},
         true},
        {"the most negative height", {.Width = 1, .Height = INT32_MIN, .HeadersOnly = true}, true},
        {"the most negative width and height",
         {.Width = INT32_MIN, .Height = INT32_MIN, .Bits = 0xFFFF, .HeadersOnly = true},
         true},
        {"no bits: no rows to miss", {.Bits = 0, .HeadersOnly = true}, false},
        {"pixels past the end", {.PixelOffset = 0xFFFFFFFFu, .HeadersOnly = true}, true},
    };
    for (const Case& c : cases) {
        const std::vector<uint8_t> file = BmpBytes(c.layout);
        EXPECT_EQ(IsTruncatedBmp(file.data(), file.size(), file.size()), c.truncated) << c.name;
    }
    const std::vector<uint8_t> file = BmpBytes({});
    EXPECT_FALSE(IsTruncatedBmp(file.data(), kBmpCheckedHeaderBytes - 1, 0));  // too short to tell
    std::vector<uint8_t> notBmp = file;
    notBmp[0] = 'X';
    EXPECT_FALSE(IsTruncatedBmp(notBmp.data(), notBmp.size(), 10));
}

// A JPEG's structure, byte for byte: its markers, segments and coded data (the coded data
// holding stuffed 0xFF bytes and restart markers, a segment holding the end marker's bytes).
std::vector<uint8_t> JpegStructure() {
    return {
        0xFF, 0xD8,                                            // start of image
        0xFF, 0xE1, 0x00, 0x06, 0xFF, 0xD9, 0xFF, 0xD9,        // a segment holding 0xFF 0xD9
        0xFF, 0xFF, 0xDB, 0x00, 0x03, 0x01,                    // fill byte, a table
        0xFF, 0xDA, 0x00, 0x04, 0x01, 0x02,                    // start of scan
        0x12, 0xFF, 0x00, 0x34, 0xFF, 0xD0, 0x56, 0xFF, 0x00,  // coded data, a restart
        0xFF, 0xC4, 0x00, 0x03, 0x07,                          // a table between scans
        0xFF, 0xDA, 0x00, 0x02,                                // a second scan
        0x9A, 0xFF, 0x00, 0xD9, 0xBC,                          // 0xFF 0x00 0xD9 is data
        0xFF, 0xD9,                                            // end of image
    };
}

bool ReachesEnd(const std::vector<uint8_t>& bytes, size_t chunk) {
    JpegEndFinder finder;
    for (size_t at = 0; at < bytes.size(); at += chunk) {
        finder.Feed(bytes.data() + at, std::min(chunk, bytes.size() - at));
    }
    return finder.FoundEnd();
}

TEST(PictureChecksTest, AJpegIsWholeOnlyWhenItReachesItsEndMarker) {
    const std::vector<uint8_t> whole = JpegStructure();
    for (const size_t chunk : {size_t{1}, size_t{2}, size_t{3}, size_t{7}, whole.size()}) {
        EXPECT_TRUE(ReachesEnd(whole, chunk)) << chunk;
        // Cut anywhere before the end: not whole, however the bytes come.
        for (size_t cut = 0; cut < whole.size(); ++cut) {
            const std::vector<uint8_t> part(whole.begin(), whole.begin() + cut);
            EXPECT_FALSE(ReachesEnd(part, chunk)) << "cut at " << cut << ", chunks of " << chunk;
        }
    }
    std::vector<uint8_t> trailing = whole;
    trailing.insert(trailing.end(), {'m', 'o', 'r', 'e'});
    EXPECT_TRUE(ReachesEnd(trailing, 5));
    std::vector<uint8_t> notJpeg = whole;
    notJpeg[1] = 0xD9;  // no start of image
    EXPECT_FALSE(ReachesEnd(notJpeg, 1));
}

}  // namespace
}  // namespace vesk
