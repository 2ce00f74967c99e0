/*
 * Judges BMP and JPEG files by their headers and markers, without decoding pixels. The BMP check
 * is arithmetic on header bytes the caller has already read; the JPEG check is a state machine
 * that JpegReachesItsEnd feeds with chunks of the file. The machine keeps its whole progress in
 * its state, the bytes left to skip and the scan flag, so a chunk may end anywhere, even between a
 * 0xFF and its code. Its two final states are never left, so a finder serves one file.
 */
#include "platform/picture_checks.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "platform/bmp_layout.h"
#include "platform/little_endian.h"

namespace vesk {

namespace {

using namespace bmp;

constexpr uint32_t kInfoHeaderSizes[] = {40, 52, 56, 64, 108, 124};

// JPEG markers: a marker is 0xFF and a code; these codes stand alone, with no segment.
constexpr uint8_t kStartOfImage = 0xD8;
constexpr uint8_t kEndOfImage = 0xD9;
constexpr uint8_t kStartOfScan = 0xDA;
constexpr uint8_t kTemporary = 0x01;
constexpr uint8_t kFirstRestart = 0xD0, kLastRestart = 0xD7;
constexpr uint8_t kStuffed = 0x00;  // in coded data, 0xFF 0x00 is a 0xFF of the data
constexpr uint8_t kMarkerByte = 0xFF;
constexpr uint32_t kLengthBytes = 2;  // a segment's length counts its own two bytes

constexpr size_t kReadChunk = 64 * 1024;

bool IsRestart(uint8_t code) {
    return code >= kFirstRestart && code <= kLastRestart;
}

}  // namespace

bool IsBmpInfoHeaderSize(uint32_t size) {
    for (const uint32_t defined : kInfoHeaderSizes) {
        if (size == defined) return true;
    }
    return false;
}

bool IsTruncatedBmp(const uint8_t* head, size_t size, uint64_t fileSize) {
    // The size is tested first: the reads below rely on all the checked header bytes being there.
    if (size < kBmpCheckedHeaderBytes || head[0] != 'B' || head[1] != 'M') return false;
    if (Le32(head + kInfoSizeAt) < kInfoHeaderSize) return false;
    const uint32_t compression = Le32(head + kCompressionAt);
    if (compression != kUncompressed && compression != kBitFields) return false;
    // Widened to 64 bits before the sign is dropped, as the absolute value of -2^31 does not fit
    // in 32 bits. A negative height means rows stored top-down and takes as much room.
    const uint64_t width = std::abs(int64_t{static_cast<int32_t>(Le32(head + kWidthAt))});
    const uint64_t height = std::abs(int64_t{static_cast<int32_t>(Le32(head + kHeightAt))});
    const uint64_t bits = Le16(head + kBitsAt);
    const uint64_t offset = Le32(head + kPixelOffsetAt);
    // At most 2^31 x 65535 bits: the row's bytes fit; the rows' bytes are checked before they
    // are multiplied, since a damaged header may claim more than any file holds.
    const uint64_t rowBytes = (width * bits + 31) / 32 * 4;
    // Dividing tells whether the sum below would pass 64 bits without computing it. A row of 0
    // bytes must not become the divisor.
    if (rowBytes != 0 && height > (std::numeric_limits<uint64_t>::max() - offset) / rowBytes) {
        return true;
    }
    // For 3 x 2 pixels of 24 bits a row has 72 bits, padded to (72 + 31) / 32 * 4 = 12 bytes; with
    // the pixels at 54, a file of 77 bytes is truncated and one of 78 is not.
    return fileSize < offset + rowBytes * height;
}

void JpegEndFinder::Feed(const uint8_t* bytes, size_t size) {
    const uint8_t* p = bytes;
    const uint8_t* const end = bytes + size;
    while (p < end && state_ != State::End && state_ != State::NotJpeg) {
        switch (state_) {
            case State::Start:
                state_ = *p++ == kMarkerByte ? State::StartCode : State::NotJpeg;
                break;
            case State::StartCode:
                state_ = *p++ == kStartOfImage ? State::Marker : State::NotJpeg;
                break;
            case State::Marker:
                // Anything before the next marker is damage the decoder skips.
                if (*p++ == kMarkerByte) state_ = State::MarkerCode;
                break;
            case State::MarkerCode: {
                const uint8_t code = *p++;
                if (code == kStuffed) {
                    state_ = State::Marker;
                } else if (code != kMarkerByte) {  // 0xFF may pad before a marker's code
                    Code(code);
                }
                break;
            }
            case State::LengthHigh:
                left_ = uint32_t{*p++} << 8;
                state_ = State::LengthLow;
                break;
            case State::LengthLow:
                left_ |= *p++;
                // The bytes 00 10 give 16, so 14 are left to skip. A length of 0 or 1 cannot even
                // count itself; it is taken as an empty segment, since the subtraction would wrap
                // round.
                left_ = left_ >= kLengthBytes ? left_ - kLengthBytes : 0;
                state_ =
                    left_ > 0 ? State::Segment : (scanFollows_ ? State::Entropy : State::Marker);
                break;
            case State::Segment: {
                // A segment may outlast the chunk: with 100 bytes left and 30 at hand, 70 remain
                // for the next call. Skipping by length also keeps an end marker inside the
                // segment, such as that of an embedded thumbnail, from passing for the picture's
                // own.
                const size_t skip = std::min<size_t>(left_, static_cast<size_t>(end - p));
                p += skip;
                left_ -= static_cast<uint32_t>(skip);
                if (left_ == 0) state_ = scanFollows_ ? State::Entropy : State::Marker;
                break;
            }
            case State::Entropy: {
                const void* found = std::memchr(p, kMarkerByte, static_cast<size_t>(end - p));
                if (found == nullptr) {
                    p = end;
                } else {
                    p = static_cast<const uint8_t*>(found) + 1;
                    state_ = State::EntropyFF;
                }
                break;
            }
            case State::EntropyFF: {
                const uint8_t code = *p++;
                // Neither a stuffed zero nor a restart marker ends the scan. After another 0xFF
                // the state stays, so that the next byte is tried as the code.
                if (code == kStuffed || IsRestart(code)) {
                    state_ = State::Entropy;
                } else if (code != kMarkerByte) {
                    Code(code);
                }
                break;
            }
            case State::End:
            case State::NotJpeg:
                break;
        }
    }
}

// A marker's code, met where a marker may stand.
void JpegEndFinder::Code(uint8_t code) {
    if (code == kEndOfImage) {
        state_ = State::End;
    } else if (code == kStartOfImage || code == kTemporary || IsRestart(code)) {
        // No length follows these codes; reading one would swallow the next marker.
        state_ = State::Marker;
    } else {
        // Set anew for each segment, so that tables between two scans lead back to the marker
        // search and a scan's header leads into coded data.
        scanFollows_ = code == kStartOfScan;
        state_ = State::LengthHigh;
    }
}

bool JpegReachesItsEnd(int fd) {
    JpegEndFinder finder;
    uint8_t buffer[kReadChunk];
    off_t at = 0;
    while (!finder.FoundEnd()) {
        const ssize_t n = pread(fd, buffer, sizeof buffer, at);
        if (n < 0 && errno == EINTR) continue;
        // The file's end and a read error both stop the loop, and the answer is then false.
        if (n <= 0) break;
        finder.Feed(buffer, static_cast<size_t>(n));
        at += n;
    }
    return finder.FoundEnd();
}

}  // namespace vesk
