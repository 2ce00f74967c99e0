#pragma once
// Reading the one BMP form that needs no decoding: 32-bit pixels without bit fields, rows stored
// top-down, which is the layout of the game's surfaces byte for byte. The finer pictures the game
// ships are written in this form so that start-up reads them straight into place.
#include <cstdint>
#include <vector>

#include "toolkit.h"

namespace vesk {

enum class RawBmpRead {
    OtherForm,   // not exactly this form (or too short for its pixels): decode it another way
    Read,        // the pixels are in the picture
    ReadFailed,  // this form, but reading its pixels failed
};

// Reads the open file `fd` (a regular file) into `picture` when it is a BMP of this form: the
// "BM" signature, an info header of a size BMP defines (IsBmpInfoHeaderSize: 40, 52, 56, 64, 108
// or 124 bytes), 1 plane, 32 bits per pixel, compression 0
// (BI_RGB), a negative height (top-down), a width and height within FitsDecodeLimits and every
// pixel inside the file. Each pixel becomes 0xFFRRGGBB whatever its unused top byte held. Reads
// at explicit offsets: the descriptor's position is left where it was.
RawBmpRead ReadRawBmp(int fd, DecodedPicture& picture);

// The bytes of such a file holding `pixels` (0x??RRGGBB, row by row, `width` x `height`), with
// 0xFF in the unused top byte of each.
std::vector<uint8_t> RawBmpBytes(const uint32_t* pixels, int width, int height);

}  // namespace vesk
