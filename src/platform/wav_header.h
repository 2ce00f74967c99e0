#pragma once
// Which sound clips the game plays, decided from a WAV (RIFF WAVE) file's header alone, before
// anything is decoded or converted: the encodings the sound player decodes, 1 to 8 channels,
// 1 000 to 768 000 sample frames a second, the format and the samples among the file's first
// 10 000 chunks. Everything else is silently not heard. The samples
// the file declares are counted only as far as the file holds them: a data chunk that claims more
// than the file has is played as far as it goes.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace vesk {

inline constexpr int MinClipChannels = 1;
inline constexpr int MaxClipChannels = 8;
inline constexpr uint32_t MinClipRate = 1000;
inline constexpr uint32_t MaxClipRate = 768000;

enum class WavEncoding {
    Pcm,       // integer samples of 8 (unsigned), 16, 24 or 32 bits
    Float,     // 32-bit IEEE floating point
    ALaw,      // 8-bit companded (G.711)
    MuLaw,     // 8-bit companded (G.711)
    MsAdpcm,   // 4-bit adaptive differential, Microsoft's, mono or stereo
    ImaAdpcm,  // 4-bit adaptive differential, IMA's
};

// How the ADPCM encodings lay out a block: a header for each channel, which holds the block's
// first sample frames, then the channels' 4-bit codes.
inline constexpr size_t MsAdpcmBlockHeaderBytes = 7;  // a channel's: predictor, delta, two samples
inline constexpr size_t MsAdpcmHeaderFrames = 2;
inline constexpr size_t ImaAdpcmBlockHeaderBytes = 4;  // a channel's: sample, step index, a spare
inline constexpr size_t ImaAdpcmHeaderFrames = 1;
// IMA ADPCM's codes come in 4-byte words of 8 frames each, the channels' words in turn.
inline constexpr size_t ImaAdpcmWordBytes = 4;
inline constexpr size_t ImaAdpcmGroupFrames = 8;

struct WavHeader {
    WavEncoding Encoding = WavEncoding::Pcm;
    int Channels = 0;
    uint32_t Rate = 0;                  // sample frames a second
    int BitsPerSample = 0;              // of the stored samples
    size_t BlockBytes = 0;              // bytes of one frame, or of one ADPCM block
    size_t BlockFrames = 1;             // sample frames one block decodes to
    size_t DataOffset = 0;              // where the samples start in the file
    size_t DataBytes = 0;               // the whole blocks of samples the file holds
    uint64_t Frames = 0;                // sample frames in all
    std::vector<int16_t> Coefficients;  // MS ADPCM: the predictor pairs, two values each
};

// The header of the WAV file image `bytes`, or nothing when it is not a clip the game plays (not
// a WAV file, an encoding, rate or channel count beyond the above, inconsistent block sizes, or
// no whole sample frame at all).
std::optional<WavHeader> ReadWavHeader(const uint8_t* bytes, size_t size);

}  // namespace vesk
