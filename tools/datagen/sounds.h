// The game's sound effects, synthesised.
#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

namespace datagen {

// The short move sounds keep 44.1 kHz for the bright noise of the tap. The win sounds are
// seconds long and the game holds them for its whole run: 22.05 kHz halves their size, and every
// partial in them (up to about 7 kHz) lies well below the 11 kHz that rate carries.
constexpr int kMoveSoundRate = 44100;
constexpr int kWinSoundRate = 22050;

struct SoundFile {
    enum class Kind { kMove, kFanfare, kLoop };
    QString name;
    Kind kind;
    int sampleRate;
    std::vector<float> samples;
    QByteArray wav;
};

std::vector<SoundFile> makeSounds();

// Returns an empty string if the sound keeps to the rules for its kind
// (length, level, no clicks at the ends or at the loop point).
QString checkSound(const SoundFile& sound);

}  // namespace datagen
