#pragma once
// The data directory's sound files: loading them into the held clips (a missing one ends the
// program), counting them for the Sounds menu, and the Sounds menu's commands.
#include <string>

#include "sound/clips.h"

namespace vesk {

struct ShellGame;

// The win sounds' files in the data directory.
inline constexpr const char* WinSoundFile = "Win.wav";
inline constexpr const char* WinLoopSoundFile = "Win2.wav";

// Reads the whole file into clip; a missing file is reported and ends the program.
void LoadFileBytes(ShellGame& g, const std::string& path, Clip& clip);
// Counts Snd1.wav, Snd2.wav, ... and adds the sound menu items from the second on.
void CountSoundFiles(ShellGame& g);
void LoadWinSounds(ShellGame& g);
void LoadMoveSounds(ShellGame& g);
std::string SoundFileName(const ShellGame& g, int number);  // "Snd<n>.wav" in the data directory

// Menu commands: choose a move sound, choose a goal sound, toggle Play Sounds.
void ChooseMoveSound(ShellGame& g, int index);
void ChooseGoalSound(ShellGame& g, int index);
void TogglePlaySounds(ShellGame& g);

}  // namespace vesk
