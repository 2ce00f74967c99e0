#pragma once
// Small WAV files made byte by byte, with headers that may lie, and the crafted clips that once
// crashed or froze the game. Standard library only: used by the platform, sound and window tests.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vesk::testing {

// WAV format tags.
inline constexpr uint16_t kWavPcm = 0x0001;
inline constexpr uint16_t kWavMsAdpcm = 0x0002;
inline constexpr uint16_t kWavFloat = 0x0003;
inline constexpr uint16_t kWavALaw = 0x0006;
inline constexpr uint16_t kWavMuLaw = 0x0007;
inline constexpr uint16_t kWavImaAdpcm = 0x0011;
inline constexpr uint16_t kWavExtensible = 0xFFFE;

struct WavLayout {
    uint16_t Tag = kWavPcm;
    uint16_t Channels = 1;
    uint32_t Rate = 22050;
    uint16_t Bits = 16;
    std::optional<uint16_t> BlockAlign{};  // default: a frame of the channels' samples
    std::vector<uint8_t> FormatTail{};     // what follows the 16 common bytes of the format
    std::vector<uint8_t> Samples{};        // the data chunk's bytes
    std::optional<uint32_t> DataLength{};  // a lie about the data chunk's length
    std::vector<std::pair<std::string, std::vector<uint8_t>>> ChunksBefore{};  // before "fmt "
    bool DataFirst = false;  // the data chunk before the format chunk
};

inline void PutLe(std::vector<uint8_t>& out, uint32_t value, int bytes) {
    for (int k = 0; k < bytes; ++k) out.push_back(static_cast<uint8_t>(value >> (8 * k)));
}

inline void PutChunk(std::vector<uint8_t>& out, const std::string& name,
                     const std::vector<uint8_t>& body, std::optional<uint32_t> length = {}) {
    out.insert(out.end(), name.begin(), name.end());
    PutLe(out, length.value_or(static_cast<uint32_t>(body.size())), 4);
    out.insert(out.end(), body.begin(), body.end());
    if (body.size() % 2 == 1) out.push_back(0);  // chunks are padded to an even length
}

inline std::vector<uint8_t> WavBytes(const WavLayout& w) {
    std::vector<uint8_t> format;
    const uint16_t align = w.BlockAlign.value_or(static_cast<uint16_t>(w.Channels * w.Bits / 8));
    PutLe(format, w.Tag, 2);
    PutLe(format, w.Channels, 2);
    PutLe(format, w.Rate, 4);
    PutLe(format, w.Rate * align, 4);
    PutLe(format, align, 2);
    PutLe(format, w.Bits, 2);
    format.insert(format.end(), w.FormatTail.begin(), w.FormatTail.end());
    std::vector<uint8_t> body = {'W', 'A', 'V', 'E'};
    for (const auto& [name, bytes] : w.ChunksBefore) PutChunk(body, name, bytes);
    if (w.DataFirst) PutChunk(body, "data", w.Samples, w.DataLength);
    PutChunk(body, "fmt ", format);
    if (!w.DataFirst) PutChunk(body, "data", w.Samples, w.DataLength);
    std::vector<uint8_t> file = {'R', 'I', 'F', 'F'};
    PutLe(file, static_cast<uint32_t>(body.size()), 4);
    file.insert(file.end(), body.begin(), body.end());
    return file;
}

// The tail of an MS ADPCM format: its extension's size, the frames a block, the standard
// predictor pairs (the first value perhaps changed), then pairs of the file's own.
inline std::vector<uint8_t> MsAdpcmTail(uint16_t blockFrames, int pairs = 7, int firstValue = 256) {
    std::vector<uint8_t> tail;
    PutLe(tail, static_cast<uint32_t>(4 + 4 * pairs), 2);
    PutLe(tail, blockFrames, 2);
    PutLe(tail, static_cast<uint32_t>(pairs), 2);
    const int standard[] = {256, 0, 512, -256, 0, 0, 192, 64, 240, 0, 460, -208, 392, -232};
    for (int i = 0; i < 2 * pairs; ++i) {
        const int value = i == 0 ? firstValue : i < 14 ? standard[i] : (i * 97) % 700 - 300;
        PutLe(tail, static_cast<uint16_t>(value), 2);
    }
    return tail;
}

// The tail of an IMA ADPCM format: its extension's size and the frames a block.
inline std::vector<uint8_t> ImaAdpcmTail(uint16_t blockFrames) {
    std::vector<uint8_t> tail;
    PutLe(tail, 2, 2);
    PutLe(tail, blockFrames, 2);
    return tail;
}

// The clips that crashed or froze the game through the audio library's reader and converter:
// `dataBytes` of 8-bit mono PCM at `rate` frames a second, the bytes 0..255 over and over, with
// a data chunk that may claim more than it holds.
inline std::vector<uint8_t> CraftedWav(uint32_t rate, size_t dataBytes,
                                       std::optional<uint32_t> claimed = {}) {
    std::vector<uint8_t> samples(dataBytes);
    for (size_t i = 0; i < dataBytes; ++i) samples[i] = static_cast<uint8_t>(i);
    return WavBytes({.Rate = rate, .Bits = 8, .Samples = samples, .DataLength = claimed});
}

inline constexpr uint32_t kOneHertz = 1;
inline constexpr uint32_t kOverflowingRate = 4194304;  // 2^22: SDL's resampler set-up overflows
inline constexpr uint32_t kClaimedDataBytes = 0xF0000000u;  // 3.75 GiB

}  // namespace vesk::testing
