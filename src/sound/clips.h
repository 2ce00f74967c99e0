#pragma once
// Sound clips held in memory.
#include <cstdint>
#include <string>
#include <vector>

namespace vesk {

struct Game;

using Clip = std::vector<uint8_t>;

// The win sounds' files in the data directory.
inline constexpr const char* WinSoundFile = "Win.wav";
inline constexpr const char* WinLoopSoundFile = "Win2.wav";

struct SoundState {
    int16_t SoundCount = 0;
    Clip MoveSound, GoalSound, WinSound, WinLoopSound;
};

// Reads the whole file into clip; a missing file is reported and ends the program.
void LoadFileBytes(Game& g, const std::string& path, Clip& clip);
// Plays a held clip in the background when sounds are on.
void PlaySoundClip(Game& g, const Clip& clip);
// Counts Snd1.wav, Snd2.wav, ... and adds the sound menu items from the second on.
void CountSoundFiles(Game& g);
void LoadWinSounds(Game& g);
void LoadMoveSounds(Game& g);
std::string SoundFileName(const Game& g, int number);  // "Snd<n>.wav" in the data directory

// Menu commands: choose a move sound, choose a goal sound, toggle Play Sounds.
void ChooseMoveSound(Game& g, int index);
void ChooseGoalSound(Game& g, int index);
void TogglePlaySounds(Game& g);

}  // namespace vesk
