#include "platform/wav_header.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "platform/little_endian.h"

namespace vesk {

namespace {

constexpr size_t kRiffHeaderBytes = 12;  // "RIFF", its length, "WAVE"
constexpr size_t kChunkHeaderBytes = 8;  // the chunk's name and its length
// No WAV writer puts this many chunks before the samples; looking further would make a file of
// tiny chunks cost its size in steps each time it is played.
constexpr int kMaxChunks = 10000;

// The format chunk's fields.
constexpr size_t kFormatTagAt = 0;
constexpr size_t kChannelsAt = 2;
constexpr size_t kRateAt = 4;
constexpr size_t kBlockAlignAt = 12;
constexpr size_t kBitsAt = 14;
constexpr size_t kExtensionSizeAt = 16;
constexpr size_t kSamplesPerBlockAt = 18;   // ADPCM; the extensible form's valid bits
constexpr size_t kCoefficientCountAt = 20;  // MS ADPCM
constexpr size_t kCoefficientsAt = 22;      // MS ADPCM
constexpr size_t kSubFormatAt = 24;         // the extensible form's GUID
constexpr size_t kMinFormatBytes = 16;
constexpr size_t kExtensibleFormatBytes = 40;
constexpr uint16_t kExtensibleExtensionBytes = 22;

constexpr uint16_t kTagPcm = 0x0001;
constexpr uint16_t kTagMsAdpcm = 0x0002;
constexpr uint16_t kTagFloat = 0x0003;
constexpr uint16_t kTagALaw = 0x0006;
constexpr uint16_t kTagMuLaw = 0x0007;
constexpr uint16_t kTagImaAdpcm = 0x0011;
constexpr uint16_t kTagExtensible = 0xFFFE;
// The extensible form names its encoding by a GUID: the format tag, then these 14 bytes.
constexpr std::array<uint8_t, 14> kSubFormatTail = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                                    0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

// MS ADPCM: the seven predictor pairs every file holds.
constexpr size_t kMsMaxCoefficientPairs = 256;  // a block names its pair in one byte
constexpr size_t kMsStandardPairs = 7;
constexpr std::array<int16_t, 2 * kMsStandardPairs> kMsStandardCoefficients = {
    256, 0, 512, -256, 0, 0, 192, 64, 240, 0, 460, -208, 392, -232};
constexpr int kAdpcmBits = 4;

struct Chunk {
    const uint8_t* Body = nullptr;
    size_t Bytes = 0;  // as much of it as the file holds
    bool Found = false;
};

// The format and data chunks, in the file's order (the format must come first).
bool FindChunks(const uint8_t* bytes, size_t size, Chunk& format, Chunk& data) {
    if (size < kRiffHeaderBytes || std::memcmp(bytes, "RIFF", 4) != 0 ||
        std::memcmp(bytes + 8, "WAVE", 4) != 0) {
        return false;
    }
    // The RIFF length is often wrong in files that were cut or written as a stream; the chunks
    // are looked for up to the end of the file instead.
    uint64_t at = kRiffHeaderBytes;
    for (int chunks = 0;
         chunks < kMaxChunks && at + kChunkHeaderBytes <= size && !(format.Found && data.Found);
         ++chunks) {
        const uint8_t* header = bytes + at;
        const uint32_t length = Le32(header + 4);
        const uint64_t body = at + kChunkHeaderBytes;
        const Chunk chunk{bytes + body,
                          static_cast<size_t>(std::min<uint64_t>(length, size - body)), true};
        if (std::memcmp(header, "fmt ", 4) == 0 && !format.Found) {
            if (data.Found) return false;  // the samples cannot be read before their format
            format = chunk;
        } else if (std::memcmp(header, "data", 4) == 0 && !data.Found) {
            data = chunk;
        }
        at = body + length + (length & 1);  // chunks are padded to an even length
    }
    return format.Found && data.Found;
}

// The encoding of the extensible form's GUID, or false for one not played.
bool SubFormatTag(const uint8_t* guid, uint16_t& tag) {
    if (std::memcmp(guid + 2, kSubFormatTail.data(), kSubFormatTail.size()) != 0) return false;
    tag = Le16(guid);
    return true;
}

bool ReadMsAdpcm(const Chunk& format, bool extensible, WavHeader& h) {
    const size_t headerBytes = MsAdpcmBlockHeaderBytes * h.Channels;
    if (extensible || h.Channels > 2 || h.BitsPerSample != kAdpcmBits ||
        h.BlockBytes < headerBytes || format.Bytes < kCoefficientsAt) {
        return false;
    }
    const uint16_t extension = Le16(format.Body + kExtensionSizeAt);
    const size_t pairs =
        std::min<size_t>(Le16(format.Body + kCoefficientCountAt), kMsMaxCoefficientPairs);
    if (pairs < kMsStandardPairs || format.Bytes < kCoefficientsAt + 4 * pairs ||
        extension < 4 + 4 * pairs) {
        return false;
    }
    h.Coefficients.resize(2 * pairs);
    for (size_t i = 0; i < 2 * pairs; ++i) {
        h.Coefficients[i] = static_cast<int16_t>(Le16(format.Body + kCoefficientsAt + 2 * i));
        if (i < kMsStandardCoefficients.size() && h.Coefficients[i] != kMsStandardCoefficients[i])
            return false;
    }
    const size_t dataFrames = (h.BlockBytes - headerBytes) * 8 / (kAdpcmBits * h.Channels);
    size_t blockFrames = Le16(format.Body + kSamplesPerBlockAt);
    if (blockFrames == 0) blockFrames = dataFrames + MsAdpcmHeaderFrames;  // a packed block
    if (blockFrames < MsAdpcmHeaderFrames || blockFrames - MsAdpcmHeaderFrames > dataFrames) {
        return false;
    }
    h.BlockFrames = blockFrames;
    return true;
}

bool ReadImaAdpcm(const Chunk& format, bool extensible, WavHeader& h) {
    const size_t headerBytes = ImaAdpcmBlockHeaderBytes * h.Channels;
    if (h.BitsPerSample != kAdpcmBits || h.BlockBytes < headerBytes ||
        h.BlockBytes % ImaAdpcmWordBytes != 0) {
        return false;
    }
    size_t blockFrames = 0;
    if (extensible ||
        (format.Bytes >= kSamplesPerBlockAt + 2 && Le16(format.Body + kExtensionSizeAt) >= 2)) {
        blockFrames = Le16(format.Body + kSamplesPerBlockAt);
    }
    // After the header, each channel's nibbles come in 4-byte words of 8 frames, the channels'
    // words in turn: the block must hold whole words for all its frames.
    const size_t groupBytes = ImaAdpcmWordBytes * h.Channels;
    const size_t groups = (h.BlockBytes - headerBytes) / groupBytes;
    if (blockFrames == 0)
        blockFrames = groups * ImaAdpcmGroupFrames + ImaAdpcmHeaderFrames;  // packed
    const size_t dataFrames = blockFrames - ImaAdpcmHeaderFrames;
    if ((dataFrames + ImaAdpcmGroupFrames - 1) / ImaAdpcmGroupFrames > groups) return false;
    h.BlockFrames = blockFrames;
    return true;
}

}  // namespace

std::optional<WavHeader> ReadWavHeader(const uint8_t* bytes, size_t size) {
    Chunk format, data;
    if (bytes == nullptr || !FindChunks(bytes, size, format, data) ||
        format.Bytes < kMinFormatBytes) {
        return std::nullopt;
    }
    WavHeader h;
    const uint8_t* f = format.Body;
    uint16_t tag = Le16(f + kFormatTagAt);
    h.Channels = Le16(f + kChannelsAt);
    h.Rate = Le32(f + kRateAt);
    h.BlockBytes = Le16(f + kBlockAlignAt);
    h.BitsPerSample = Le16(f + kBitsAt);
    const bool extensible = tag == kTagExtensible;
    if (extensible && (format.Bytes < kExtensibleFormatBytes ||
                       Le16(f + kExtensionSizeAt) < kExtensibleExtensionBytes ||
                       !SubFormatTag(f + kSubFormatAt, tag))) {
        return std::nullopt;
    }
    if (h.Channels < MinClipChannels || h.Channels > MaxClipChannels || h.Rate < MinClipRate ||
        h.Rate > MaxClipRate || h.BlockBytes == 0) {
        return std::nullopt;
    }

    const size_t frameBits = static_cast<size_t>(h.Channels) * h.BitsPerSample;
    bool known = true;
    switch (tag) {
        case kTagPcm:
            h.Encoding = WavEncoding::Pcm;
            known = (h.BitsPerSample == 8 || h.BitsPerSample == 16 || h.BitsPerSample == 24 ||
                     h.BitsPerSample == 32) &&
                    h.BlockBytes * 8 == frameBits;
            break;
        case kTagFloat:
            h.Encoding = WavEncoding::Float;
            known = h.BitsPerSample == 32 && h.BlockBytes * 8 == frameBits;
            break;
        case kTagALaw:
        case kTagMuLaw:
            h.Encoding = tag == kTagALaw ? WavEncoding::ALaw : WavEncoding::MuLaw;
            known = h.BitsPerSample == 8 && h.BlockBytes == static_cast<size_t>(h.Channels);
            break;
        case kTagMsAdpcm:
            h.Encoding = WavEncoding::MsAdpcm;
            known = ReadMsAdpcm(format, extensible, h);
            break;
        case kTagImaAdpcm:
            h.Encoding = WavEncoding::ImaAdpcm;
            known = ReadImaAdpcm(format, extensible, h);
            break;
        default:
            known = false;
    }
    if (!known) return std::nullopt;

    // Whole frames (PCM) or whole blocks (ADPCM) only: a cut last one is left out.
    const size_t blocks = data.Bytes / h.BlockBytes;
    h.DataOffset = static_cast<size_t>(data.Body - bytes);
    h.DataBytes = blocks * h.BlockBytes;
    h.Frames = static_cast<uint64_t>(blocks) * h.BlockFrames;
    if (h.Frames == 0) return std::nullopt;
    return h;
}

}  // namespace vesk
