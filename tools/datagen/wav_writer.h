// Minimal RIFF/WAVE writer for 16-bit PCM mono sound.
#pragma once

#include <QByteArray>
#include <vector>

namespace datagen {

// Encodes samples in [-1, 1] (clamped) as a 16-bit mono PCM WAV file.
QByteArray encodeWavMono16(const std::vector<float>& samples, int sampleRate);

}  // namespace datagen
