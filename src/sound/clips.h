#pragma once
// Sound clips held in memory, and playing one: the sound service that moves use. Loading the
// clips from the data directory and the Sounds menu are the shell's (shell/sound_files.h).
#include <cstdint>
#include <vector>

#include "toolkit.h"

namespace vesk {

using Clip = std::vector<uint8_t>;

// The sound layer's part of the game's state: the held clips, how many move sounds the data
// directory numbers, and whether sounds are played at all (the player's choice, a setting).
struct SoundState {
    int16_t SoundCount = 0;
    Clip MoveSound, GoalSound, WinSound, WinLoopSound;
    bool PlaySounds = true;
};

// Plays a held clip in the background when sounds are on.
void PlaySoundClip(Toolkit& tk, const SoundState& sound, const Clip& clip);

}  // namespace vesk
