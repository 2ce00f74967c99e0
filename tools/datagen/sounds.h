// The game's sound effects, synthesised.
#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

namespace datagen {

constexpr int kSampleRate = 44100;

struct SoundFile {
    enum class Kind { kMove, kFanfare, kLoop };
    QString name;
    Kind kind;
    std::vector<float> samples;
    QByteArray wav;
};

std::vector<SoundFile> makeSounds();

// Returns an empty string if the sound keeps to the rules for its kind
// (length, level, no clicks at the ends or at the loop point).
QString checkSound(const SoundFile& sound);

}  // namespace datagen
