/*
 * Turns the samples of a WAV image into plain ones, a piece at a time. Decode converts PCM, float
 * and companded samples straight into the caller's buffer. ADPCM samples are computed from the
 * ones before them, so a whole block is decoded into block_ and handed out from there over as many
 * calls as it takes. frame_ is the place in the clip and blockFrame_ the place in the block; they
 * advance together, because the next block is located from frame_. Sizes and offsets are taken
 * from the header as they are, so it must belong to the same image.
 */
#include "platform/wav_decoder.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

#include "platform/little_endian.h"

namespace vesk {

namespace {

constexpr int kSampleMin = -32768;
constexpr int kSampleMax = 32767;

int16_t Clamp16(int64_t value) {
    return static_cast<int16_t>(std::clamp<int64_t>(value, kSampleMin, kSampleMax));
}

int16_t Le16s(const uint8_t* p) {
    return static_cast<int16_t>(Le16(p));
}

// G.711 expansion of one companded byte to a 16-bit sample.
constexpr int16_t ExpandALaw(uint8_t code) {
    // A-law bytes are stored with every other bit inverted; this undoes it.
    const int a = code ^ 0x55;
    const int segment = (a & 0x70) >> 4;
    int magnitude = (a & 0x0F) << 4;
    // The 0x08 puts the result in the middle of its interval, and segments above 0 add an implied
    // leading bit, 0x100. Code 0xD5 gives a = 0x80 and so 8; code 0x2A gives a = 0x7F, (240 + 264)
    // << 6 = 32256, and so -32256.
    magnitude += segment == 0 ? 0x08 : 0x108;
    if (segment > 1) magnitude <<= segment - 1;
    return static_cast<int16_t>((a & 0x80) ? magnitude : -magnitude);
}

constexpr int16_t ExpandMuLaw(uint8_t code) {
    constexpr int kBias = 0x84;
    // Mu-law bytes are stored inverted. 0xFF gives u = 0 and a magnitude equal to the bias, so 0;
    // 0x00 gives u = 0xFF, (120 + 132) << 7 = 32256, and so 132 - 32256 = -32124.
    const int u = ~code & 0xFF;
    const int magnitude = (((u & 0x0F) << 3) + kBias) << ((u & 0x70) >> 4);
    return static_cast<int16_t>((u & 0x80) ? kBias - magnitude : magnitude - kBias);
}

template <int16_t (*Expand)(uint8_t)>
constexpr std::array<int16_t, 256> ExpansionTable() {
    std::array<int16_t, 256> table{};
    for (int code = 0; code < 256; ++code) table[code] = Expand(static_cast<uint8_t>(code));
    return table;
}

// Both tables are built at compile time, so expanding a sample is one lookup.
constexpr std::array<int16_t, 256> kALaw = ExpansionTable<ExpandALaw>();
constexpr std::array<int16_t, 256> kMuLaw = ExpansionTable<ExpandMuLaw>();

// MS ADPCM: how the step size adapts to each nibble.
constexpr std::array<int, 16> kMsAdaptation = {230, 230, 230, 230, 307, 409, 512, 614,
                                               768, 614, 512, 409, 307, 230, 230, 230};
constexpr int kMsMinDelta = 16;
constexpr int kMsMaxDelta = 65535;

// IMA ADPCM: the step sizes, and how a nibble moves through them.
constexpr std::array<int, 89> kImaSteps = {
    7,     8,     9,     10,    11,    12,    13,    14,    16,    17,    19,   21,    23,
    25,    28,    31,    34,    37,    41,    45,    50,    55,    60,    66,   73,    80,
    88,    97,    107,   118,   130,   143,   157,   173,   190,   209,   230,  253,   279,
    307,   337,   371,   408,   449,   494,   544,   598,   658,   724,   796,  876,   963,
    1060,  1166,  1282,  1411,  1552,  1707,  1878,  2066,  2272,  2499,  2749, 3024,  3327,
    3660,  4026,  4428,  4871,  5358,  5894,  6484,  7132,  7845,  8630,  9493, 10442, 11487,
    12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767};
constexpr std::array<int, 16> kImaIndexMoves = {-1, -1, -1, -1, 2, 4, 6, 8,
                                                -1, -1, -1, -1, 2, 4, 6, 8};
constexpr int kImaMaxIndex = static_cast<int>(kImaSteps.size()) - 1;

SampleForm FormOf(const WavHeader& h) {
    switch (h.Encoding) {
        case WavEncoding::Pcm:
            if (h.BitsPerSample == 8) return SampleForm::U8;
            return h.BitsPerSample == 16 ? SampleForm::S16 : SampleForm::S32;
        case WavEncoding::Float:
            return SampleForm::F32;
        default:
            return SampleForm::S16;
    }
}

// Must agree with the types DecodePlain writes, as callers size their buffers by it.
size_t SampleBytes(SampleForm form) {
    switch (form) {
        case SampleForm::U8:
            return 1;
        case SampleForm::S16:
            return 2;
        default:
            return 4;
    }
}

// Copies bytewise because out need not be aligned for T, then steps past the value.
template <typename T>
void Put(uint8_t*& out, T value) {
    std::memcpy(out, &value, sizeof value);
    out += sizeof value;
}

bool IsAdpcm(WavEncoding encoding) {
    return encoding == WavEncoding::MsAdpcm || encoding == WavEncoding::ImaAdpcm;
}

}  // namespace

// The order of the members matters: data_ takes its offset before header is moved from, and form_
// reads header_ once that is filled.
WavDecoder::WavDecoder(const uint8_t* file, WavHeader header)
    : data_(file + header.DataOffset), header_(std::move(header)), form_(FormOf(header_)) {
    if (IsAdpcm(header_.Encoding)) block_.resize(header_.BlockFrames * header_.Channels);
}

// Differs from the file's own frame size for 24-bit PCM: a stereo frame takes 6 bytes in the file
// and 8 here.
size_t WavDecoder::FrameBytes() const {
    return SampleBytes(form_) * header_.Channels;
}

void WavDecoder::Rewind() {
    frame_ = 0;
    // Equal counts mark the block as used up, so the next Decode starts again with the first
    // block.
    blockFrame_ = blockFrames_ = 0;
    damaged_ = false;
}

size_t WavDecoder::Decode(void* out, size_t frames) {
    auto* to = static_cast<uint8_t*>(out);
    const size_t channels = header_.Channels;
    if (!IsAdpcm(header_.Encoding)) {
        // The minimum is taken in 64 bits, before narrowing; frame_ never passes Frames, so the
        // difference cannot wrap.
        const size_t n = static_cast<size_t>(std::min<uint64_t>(frames, header_.Frames - frame_));
        DecodePlain(data_ + frame_ * header_.BlockBytes, n * channels, to);
        frame_ += n;
        return n;
    }
    size_t done = 0;
    while (done < frames) {
        // Also true before the first block, when both counts are 0. A break here returns the
        // frames already copied, which may be fewer than asked.
        if (blockFrame_ == blockFrames_ && !DecodeBlock()) break;
        // A request may span blocks: with 100 frames left in this one, asking for 300 copies 100,
        // decodes the next block and goes on from there.
        const size_t n = std::min(frames - done, blockFrames_ - blockFrame_);
        std::memcpy(to + done * FrameBytes(), &block_[blockFrame_ * channels],
                    n * channels * sizeof(int16_t));
        blockFrame_ += n;
        frame_ += n;
        done += n;
    }
    return done;
}

// Here samples counts the values of all channels together, not frames.
void WavDecoder::DecodePlain(const uint8_t* in, size_t samples, uint8_t* out) const {
    switch (header_.Encoding) {
        case WavEncoding::Pcm:
            if (header_.BitsPerSample == 8) {
                std::memcpy(out, in, samples);
            } else if (header_.BitsPerSample == 16) {
                for (size_t i = 0; i < samples; ++i, in += 2) Put(out, Le16s(in));
            } else if (header_.BitsPerSample == 24) {
                // In the top three bytes of 32: the same scale as 32-bit samples.
                for (size_t i = 0; i < samples; ++i, in += 3) {
                    // Widened to unsigned first, so that the top byte can be shifted into the sign
                    // bit. Bytes 00 00 80 become 0x80000000, the lowest sample, and 01 00 00
                    // becomes 256.
                    const uint32_t bits =
                        uint32_t{in[0]} << 8 | uint32_t{in[1]} << 16 | uint32_t{in[2]} << 24;
                    Put(out, static_cast<int32_t>(bits));
                }
            } else {
                for (size_t i = 0; i < samples; ++i, in += 4) {
                    Put(out, static_cast<int32_t>(Le32(in)));
                }
            }
            break;
        case WavEncoding::Float:
            for (size_t i = 0; i < samples; ++i, in += 4) {
                const uint32_t bits = Le32(in);
                float value;
                std::memcpy(&value, &bits, sizeof value);
                Put(out, value);
            }
            break;
        case WavEncoding::ALaw:
            for (size_t i = 0; i < samples; ++i) Put(out, kALaw[in[i]]);
            break;
        case WavEncoding::MuLaw:
            for (size_t i = 0; i < samples; ++i) Put(out, kMuLaw[in[i]]);
            break;
        default:
            break;
    }
}

bool WavDecoder::DecodeBlock() {
    // Called only once the previous block is used up, so frame_ is a multiple of BlockFrames and
    // the division is exact.
    const uint64_t block = frame_ / header_.BlockFrames;
    if (damaged_ || frame_ >= header_.Frames) return false;
    const uint8_t* in = data_ + block * header_.BlockBytes;
    if (header_.Encoding == WavEncoding::MsAdpcm) {
        DecodeMsAdpcmBlock(in);
    } else {
        DecodeImaAdpcmBlock(in);
    }
    // The block counts are left equal, so no frame of the damaged block is handed out.
    if (damaged_) return false;
    blockFrame_ = 0;
    blockFrames_ = header_.BlockFrames;
    return true;
}

void WavDecoder::DecodeMsAdpcmBlock(const uint8_t* in) {
    const size_t channels = header_.Channels;
    const size_t frames = header_.BlockFrames;
    // Two entries are enough: the header reader refuses MS ADPCM with more than two channels.
    int first[2] = {}, second[2] = {}, delta[2] = {};
    for (size_t c = 0; c < channels; ++c) {
        const size_t pair = in[c];
        // The pair number is a byte from the file and may exceed the table. With 7 pairs, 14
        // values, pair 6 ends at index 13 and passes, while pair 7 would need index 15.
        if (2 * pair + 1 >= header_.Coefficients.size()) {
            damaged_ = true;
            return;
        }
        first[c] = header_.Coefficients[2 * pair];
        second[c] = header_.Coefficients[2 * pair + 1];
        // The fields are grouped by kind, not by channel. In stereo the pair numbers are bytes
        // 0-1, the deltas 2-5, the later samples 6-9 and the earlier ones 10-13. The cast keeps a
        // delta above 32767 from turning negative.
        delta[c] = static_cast<uint16_t>(Le16s(in + channels + 2 * c));
        // The header holds the block's first two samples, the later one first.
        block_[channels + c] = Le16s(in + 3 * channels + 2 * c);
        block_[c] = Le16s(in + 5 * channels + 2 * c);
    }
    const uint8_t* nibbles = in + MsAdpcmBlockHeaderBytes * channels;
    size_t nibble = 0;  // high nibble first
    for (size_t f = MsAdpcmHeaderFrames; f < frames; ++f) {
        for (size_t c = 0; c < channels; ++c, ++nibble) {
            // The channels take nibbles in turn with no padding between frames, so in stereo a
            // byte holds one frame.
            const int code = nibble % 2 == 0 ? nibbles[nibble / 2] >> 4 : nibbles[nibble / 2] & 0xF;
            const int64_t predicted = (int64_t{block_[(f - 1) * channels + c]} * first[c] +
                                       int64_t{block_[(f - 2) * channels + c]} * second[c]) /
                                      256;
            // The nibble is a signed 4-bit number: 15 means -1 and 8 means -8.
            const int error = code >= 8 ? code - 16 : code;
            block_[f * channels + c] = Clamp16(predicted + int64_t{delta[c]} * error);
            // The factors are in 256ths and looked up by the raw nibble. A delta of 100 with code
            // 7 grows to 100 * 614 / 256 = 239; a delta of 16 with code 0 would fall to 14 and is
            // held at 16, since a delta that reached 0 could not grow again.
            delta[c] = std::clamp(delta[c] * kMsAdaptation[code] / 256, kMsMinDelta, kMsMaxDelta);
        }
    }
}

void WavDecoder::DecodeImaAdpcmBlock(const uint8_t* in) {
    const size_t channels = header_.Channels;
    const size_t frames = header_.BlockFrames;
    const uint8_t* words = in + ImaAdpcmBlockHeaderBytes * channels;
    // Each channel is decoded through the whole block before the next, as its sample and index
    // depend on no other channel.
    for (size_t c = 0; c < channels; ++c) {
        const uint8_t* head = in + ImaAdpcmBlockHeaderBytes * c;
        int sample = Le16s(head);
        // The starting index comes from the file, so it is brought into the step table's range:
        // 0xFF reads as -1 and becomes 0, 100 becomes 88.
        int index = std::clamp(int{static_cast<int8_t>(head[2])}, 0, kImaMaxIndex);
        block_[c] = static_cast<int16_t>(sample);
        for (size_t f = ImaAdpcmHeaderFrames; f < frames; ++f) {
            // The frame's nibble: in its group's word for this channel, low nibble first.
            const size_t k = f - ImaAdpcmHeaderFrames;
            // For k = 9 in stereo, group is 1 and inGroup 1; the second channel's word is then 1 *
            // 2 + 1 = 3, and the nibble is the high half of byte 12.
            const size_t group = k / ImaAdpcmGroupFrames, inGroup = k % ImaAdpcmGroupFrames;
            const uint8_t byte = words[(group * channels + c) * ImaAdpcmWordBytes + inGroup / 2];
            const int code = inGroup % 2 == 0 ? byte & 0xF : byte >> 4;
            const int step = kImaSteps[index];
            // Adds up to about (2 * magnitude + 1) / 8 of the step: step 16 with code 5 gives 2 +
            // 16 + 4 = 22. The shifts round down one by one, so a single multiplication would give
            // other samples: step 7 with code 3 gives 0 + 3 + 1 = 4, not 6.
            int difference = step >> 3;
            if (code & 4) difference += step;
            if (code & 2) difference += step >> 1;
            if (code & 1) difference += step >> 2;
            if (code & 8) difference = -difference;
            // The clamped value is carried on as the base of the next sample.
            sample = Clamp16(int64_t{sample} + difference);
            // Moves only after the step has been used, so a nibble sets the step of the one after
            // it.
            index = std::clamp(index + kImaIndexMoves[code], 0, kImaMaxIndex);
            block_[f * channels + c] = static_cast<int16_t>(sample);
        }
    }
}

}  // namespace vesk
