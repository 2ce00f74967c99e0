#pragma once
// Checks of picture files from their bytes alone, beside the decoder: what the BMP headers
// allow, whether a BMP holds all the rows its header claims, and whether a JPEG holds its whole
// picture. Decoders fill in what a file lacks without a word; these tell such a file apart.
#include <cstddef>
#include <cstdint>

#include "platform/bmp_layout.h"

namespace vesk {

// The info header sizes BMP defines: BITMAPINFOHEADER (40), its versions with colour masks (52,
// 56), OS/2's second header (64), BITMAPV4HEADER (108) and BITMAPV5HEADER (124).
bool IsBmpInfoHeaderSize(uint32_t size);

// The file header and info header, as far as these checks read them.
inline constexpr size_t kBmpCheckedHeaderBytes = bmp::kHeadersSize;

// True for an uncompressed BMP (BI_RGB or BI_BITFIELDS) whose rows, as its headers claim them,
// do not all fit in a file of `fileSize` bytes. `head` holds the file's first `size` bytes; a
// file that is no such BMP, or too short to tell, is not truncated.
bool IsTruncatedBmp(const uint8_t* head, size_t size, uint64_t fileSize);

// Follows a JPEG file's markers and segments as its bytes come, to tell whether the file
// reaches its end-of-image marker: a file cut short does not, and its decoder fills the rest of
// the picture with grey. Bytes after that marker do not matter.
class JpegEndFinder {
  public:
    void Feed(const uint8_t* bytes, size_t size);
    bool FoundEnd() const { return state_ == State::End; }

  private:
    enum class State {
        Start,       // before the start-of-image marker's 0xFF
        StartCode,   // before its code
        Marker,      // looking for the next marker's 0xFF
        MarkerCode,  // after a marker's 0xFF
        LengthHigh,  // a segment's length, its high byte
        LengthLow,   // and its low byte
        Segment,     // skipping a segment's bytes
        Entropy,     // in a scan's coded data
        EntropyFF,   // after a 0xFF there
        End,         // the end-of-image marker was met
        NotJpeg,
    };
    void Code(uint8_t code);

    State state_ = State::Start;
    uint32_t left_ = 0;         // bytes of the segment still to skip
    bool scanFollows_ = false;  // the segment is a start of scan: coded data follow it
};

// Whether the JPEG file open as `fd` (a regular file) reaches its end-of-image marker. Reads at
// explicit offsets: the descriptor's position is left where it was.
bool JpegReachesItsEnd(int fd);

}  // namespace vesk
