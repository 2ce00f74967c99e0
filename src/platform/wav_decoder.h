#pragma once
// Decoding a WAV clip's samples piece by piece, straight from the file image held in memory:
// each call decodes as many sample frames as asked and no more, so a clip of any length costs
// the same small work per piece, and nothing is decoded or held whole. The samples come out in
// one of four plain forms, in the machine's byte order, ready for the audio library's converter.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/wav_header.h"

namespace vesk {

enum class SampleForm {
    U8,   // unsigned 8-bit (8-bit PCM)
    S16,  // signed 16-bit (16-bit PCM, the companded and ADPCM encodings)
    S32,  // signed 32-bit (24-bit PCM in the top three bytes, 32-bit PCM)
    F32,  // 32-bit float
};

class WavDecoder {
  public:
    // `file` is the whole WAV image the header was read from; it must stay valid and unchanged
    // while the decoder is used.
    WavDecoder(const uint8_t* file, WavHeader header);

    SampleForm Form() const { return form_; }
    int Channels() const { return header_.Channels; }
    uint32_t Rate() const { return header_.Rate; }
    size_t FrameBytes() const;  // of a decoded sample frame

    // Decodes up to `frames` sample frames at the current place into `out` (room for that many
    // frames of FrameBytes each) and moves on; returns how many it decoded, 0 at the end. An MS
    // ADPCM block that names a predictor the file lacks ends the clip there.
    size_t Decode(void* out, size_t frames);
    // Back to the first sample frame.
    void Rewind();
    // Whether every sample frame has been decoded (or a damaged block met).
    bool AtEnd() const { return damaged_ || frame_ >= header_.Frames; }

  private:
    // Decodes the next ADPCM block into block_; false at the end or at a damaged block.
    bool DecodeBlock();
    void DecodeMsAdpcmBlock(const uint8_t* in);
    void DecodeImaAdpcmBlock(const uint8_t* in);
    void DecodePlain(const uint8_t* in, size_t samples, uint8_t* out) const;

    const uint8_t* data_;
    WavHeader header_;
    SampleForm form_;
    uint64_t frame_ = 0;          // the next frame to decode
    std::vector<int16_t> block_;  // ADPCM: the decoded block, BlockFrames frames
    size_t blockFrame_ = 0;       // the next of its frames to hand out
    size_t blockFrames_ = 0;      // how many it holds
    bool damaged_ = false;        // a damaged block was met: the clip ends there
};

}  // namespace vesk
