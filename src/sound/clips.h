#pragma once
// Sound clips held in memory, and playing one: the sound service that moves use. Loading the
// clips from the data directory and the Sounds menu are the shell's (shell/sound_files.h).
#include <cstdint>
#include <vector>

namespace vesk {

struct Game;

using Clip = std::vector<uint8_t>;

struct SoundState {
    int16_t SoundCount = 0;
    Clip MoveSound, GoalSound, WinSound, WinLoopSound;
};

// Plays a held clip in the background when sounds are on.
void PlaySoundClip(Game& g, const Clip& clip);

}  // namespace vesk
