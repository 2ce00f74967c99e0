/*
 * Builds a whole WAV file in memory, a 44-byte header followed by the samples, writing numbers low
 * byte first through put16 and put32 so the result does not depend on the host's byte order.
 */
#include "wav_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace datagen {
namespace {

void put16(QByteArray& out, uint16_t v) {
    out.append(static_cast<char>(v & 0xFF));
    out.append(static_cast<char>(v >> 8));
}

void put32(QByteArray& out, uint32_t v) {
    put16(out, static_cast<uint16_t>(v & 0xFFFF));
    put16(out, static_cast<uint16_t>(v >> 16));
}

}  // namespace

QByteArray encodeWavMono16(const std::vector<float>& samples, int sampleRate) {
    constexpr uint16_t kChannels = 1;
    constexpr uint16_t kBits = 16;
    constexpr uint16_t kBlockAlign = kChannels * kBits / 8;
    const auto dataBytes = static_cast<uint32_t>(samples.size() * kBlockAlign);

    QByteArray out;
    out.reserve(static_cast<qsizetype>(44 + dataBytes));
    out.append("RIFF", 4);
    // Counts what follows this field: the 44 header bytes less the 8 written so far, plus the
    // data.
    put32(out, 36 + dataBytes);
    out.append("WAVE", 4);
    out.append("fmt ", 4);
    put32(out, 16);  // PCM format chunk size
    put16(out, 1);   // PCM
    put16(out, kChannels);
    put32(out, static_cast<uint32_t>(sampleRate));
    put32(out, static_cast<uint32_t>(sampleRate) * kBlockAlign);
    put16(out, kBlockAlign);
    put16(out, kBits);
    out.append("data", 4);
    put32(out, dataBytes);
    for (float s : samples) {
        const float clamped = std::clamp(s, -1.0f, 1.0f);
        // Scaling by 32767 keeps both extremes within int16_t; 0.5 becomes 16384 and -1 becomes
        // -32767.
        const auto v = static_cast<int16_t>(std::lround(clamped * 32767.0f));
        put16(out, static_cast<uint16_t>(v));
    }
    return out;
}

}  // namespace datagen
