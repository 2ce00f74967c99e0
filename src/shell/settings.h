#pragma once
#include <cstdint>
#include <string>

namespace vesk {

struct Game;

inline constexpr const char* kSettingsApp = "VeskSol";

struct Settings {
    int16_t FrontStyle = 0;
    int16_t BackStyle = 0;
    int16_t BackgroundIndex = 0;
    uint8_t DrawCount = 1;
    int16_t MoveSoundIndex = 0;
    int16_t GoalSoundIndex = 1;
    std::string Language = "EN";
    bool PlaySounds = true;
    bool DebugMode = false;
};

void LoadSettings(Game& g);
void ValidateSettings(Game& g);
void SaveSettings(Game& g);
// Debug > Reset Settings: first front, back and background, shown at once.
void ResetSettingsCommand(Game& g);

}  // namespace vesk
