// The BMP form read without decoding: exactly which files take that way, what their pixels
// become, and the files the game writes in it.
#include "platform/raw_bmp.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/safe_file.h"
#include "support/bmp_bytes.h"

namespace fs = std::filesystem;

namespace vesk {
namespace {

using testing::BmpBytes;
using testing::BmpColour;
using testing::BmpLayout;

// All reads go through one file on disk that each call to Read rewrites, since ReadRawBmp works on
// a descriptor. The tests of one process share its name and so rely on running one after another.
class RawBmpTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test programs running at the same time off each other's file.
        path = fs::temp_directory_path() / ("vesk_raw_bmp_" + std::to_string(getpid()) + ".bmp");
    }
    void TearDown() override { fs::remove(path); }

    // Reads `bytes` as a file, made `size` bytes long (with a hole) when that is larger.
    RawBmpRead Read(const std::vector<uint8_t>& bytes, DecodedPicture& picture,
                    uintmax_t size = 0) {
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file; the resize and the open below need all its bytes to be there already.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        if (size > bytes.size()) fs::resize_file(path, size);
        const int fd = OpenRegularFile(path.string());
        EXPECT_GE(fd, 0);
        const RawBmpRead result = ReadRawBmp(fd, picture);
        // Checked after refusals as well as reads: whoever reads the same descriptor next has to
        // start at the first byte.
        EXPECT_EQ(lseek(fd, 0, SEEK_CUR), 0) << "the descriptor's position moved";
        close(fd);
        return result;
    }

    fs::path path;
};

TEST_F(RawBmpTest, TopDown32BitPixelsAreReadOpaqueWhateverTheirTopByte) {
    for (const int width : {1, 3, 7}) {
        for (const uint8_t unused : {0x00, 0x5A, 0xFF}) {
            DecodedPicture picture;
            ASSERT_EQ(Read(BmpBytes({.Width = width, .Height = -5, .Unused = unused}), picture),
                      RawBmpRead::Read);
            ASSERT_TRUE(picture.HasImage);
            ASSERT_EQ(picture.Width, width);
            ASSERT_EQ(picture.Height, 5);
            ASSERT_EQ(picture.Pixels.size(), size_t(width) * 5);
            for (int y = 0; y < 5; ++y) {
                for (int x = 0; x < width; ++x) {
                    ASSERT_EQ(picture.Pixels[y * width + x], 0xFF000000u | BmpColour(x, y))
                        << x << "," << y << " top byte " << int(unused);
                }
            }
        }
    }
}

TEST_F(RawBmpTest, EveryOtherFileIsLeftToTheDecoder) {
    struct Case {
        const char* name;
        BmpLayout layout;
        // 0 leaves the file at the length of its bytes; a larger size extends it with zeros,
        // without building some 64 MiB in memory.
        uintmax_t size = 0;  // the file's size, when more than the bytes made
    };
    // Over the limits, the pixels are all there (as a hole), so only the limits refuse them.
    const uintmax_t tooManyPixels = 54 + uintmax_t{4097} * 4097 * 4;
    // Offsets are judged against the headers the file declares. These end at 14 + 40 = 54 in the
    // plain form, so 40 falls inside; with a 124-byte info header they end at 138, so 66 is
    // refused though it is past 54. At 0xFFFFFFF0, adding 16 or more pixel bytes in 32 bits would
    // wrap round to a small, plausible end.
    const Case cases[] = {
        {"bottom-up", {.Height = 2}},
        {"24 bits", {.Bits = 24}},
        {"bit fields", {.Compression = 3}},
        {"two planes", {.Planes = 2}},
        {"an OS/2 info header", {.InfoSize = 12}},
        {"no width", {.Width = 0}},
        {"no rows", {.Height = 0}},
        {"wider than a picture can be", {.Width = MaxPictureSide + 1, .Height = -1}},
        {"more pixels than a picture can have",
         {.Width = 4097, .Height = -4097, .HeadersOnly = true},
         tooManyPixels},
        {"pixels inside the headers", {.PixelOffset = 40}},
        {"pixels inside a longer info header", {.InfoSize = 124, .PixelOffset = 66}},
        {"one byte short", {.CutBytes = 1}},
        {"rows missing", {.Height = -200, .CutBytes = 4 * 3 * 100}},
        {"pixels past the end", {.PixelOffset = 0xFFFFFFF0u, .HeadersOnly = true}},
        {"a negative width", {.Width = -3, .HeadersOnly = true}},
        // Info headers of sizes no BMP writer uses, which Qt refuses too.
        {"a 41-byte info header", {.InfoSize = 41}},
        {"a 63-byte info header", {.InfoSize = 63}},
        {"a 65-byte info header", {.InfoSize = 65}},
        {"a 107-byte info header", {.InfoSize = 107}},
        {"a 109-byte info header", {.InfoSize = 109}},
        {"a 123-byte info header", {.InfoSize = 123}},
        {"a 125-byte info header", {.InfoSize = 125}},
        {"a 1000-byte info header", {.InfoSize = 1000}},
    };
    for (const Case& c : cases) {
        DecodedPicture picture;
        EXPECT_EQ(Read(BmpBytes(c.layout), picture, c.size), RawBmpRead::OtherForm) << c.name;
        EXPECT_FALSE(picture.HasImage) << c.name;
    }
    DecodedPicture picture;
    // The signature alone: the length has to be checked before any header field is used.
    EXPECT_EQ(Read({'B', 'M'}, picture), RawBmpRead::OtherForm);
    std::vector<uint8_t> notBmp = BmpBytes({});
    notBmp[1] = 'A';
    EXPECT_EQ(Read(notBmp, picture), RawBmpRead::OtherForm);
}

// The pixels' position comes from the offset field and their extent from width and height, so
// wrong file and image sizes do not matter, and a gap between headers and pixels is skipped.
TEST_F(RawBmpTest, LongerInfoHeadersAndLiesInTheSizeFieldsAreRead) {
    for (const BmpLayout& layout :
         {BmpLayout{.InfoSize = 52}, BmpLayout{.InfoSize = 56}, BmpLayout{.InfoSize = 64},
          BmpLayout{.InfoSize = 108}, BmpLayout{.InfoSize = 124}, BmpLayout{.FileSizeField = 9},
          BmpLayout{.ImageSizeField = 0}, BmpLayout{.PixelOffset = 100}}) {
        DecodedPicture picture;
        ASSERT_EQ(Read(BmpBytes(layout), picture), RawBmpRead::Read);
        // Index 5 is x 2, y 1 in rows of three pixels (1 * 3 + 2), so a wrong start or row order
        // shows here.
        EXPECT_EQ(picture.Pixels[5], 0xFF000000u | BmpColour(2, 1));
    }
}

TEST_F(RawBmpTest, WrittenFilesAreReadBackAsTheyWere) {
    const std::vector<uint32_t> pixels = {0x00102030u, 0x12FFFFFFu, 0xFF000000u,
                                          0x80ABCDEFu, 0x00000001u, 0x7F654321u};
    const std::vector<uint8_t> bytes = RawBmpBytes(pixels.data(), 3, 2);
    // 14 + 40 header bytes and six pixels of four bytes, 78 in all, with no row padding.
    ASSERT_EQ(bytes.size(), 54u + 6 * 4);
    DecodedPicture picture;
    ASSERT_EQ(Read(bytes, picture), RawBmpRead::Read);
    EXPECT_EQ(picture.Width, 3);
    EXPECT_EQ(picture.Height, 2);
    for (size_t k = 0; k < pixels.size(); ++k) {
        EXPECT_EQ(picture.Pixels[k], pixels[k] | 0xFF000000u) << k;
        // Pixels are stored lowest byte first, so the top byte is the fourth; it is written as
        // 0xFF whatever the source held, 0x00 in the first pixel for example.
        EXPECT_EQ(bytes[54 + 4 * k + 3], 0xFF) << "stored top byte of pixel " << k;
    }
}

}  // namespace
}  // namespace vesk
