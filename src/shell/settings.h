#pragma once
// The nine settings: the player's choices, read from the settings store at start-up, checked
// against the data directory, and written back at shutdown. Each is kept by the layer that acts
// on it: the card styles by render (RenderState::Styles), the draw rule by the model
// (ModelState::DrawCount), whether sounds play by the sound layer (SoundState::PlaySounds), the
// others here.
#include <cstdint>
#include <string>

#include "shell/languages.h"

namespace vesk {

struct ShellGame;

inline constexpr const char* kSettingsApp = "VeskSol";

// The settings the shell acts on.
struct Settings {
    int16_t BackgroundIndex = 0;
    int16_t MoveSoundIndex = 0;
    int16_t GoalSoundIndex = 1;
    std::string Language = kDefaultLanguage;
    bool DebugMode = false;
};

void LoadSettings(ShellGame& g);
void ValidateSettings(ShellGame& g);
void SaveSettings(ShellGame& g);
// Debug > Reset Settings: first front, back and background, shown at once.
void ResetSettingsCommand(ShellGame& g);

}  // namespace vesk
