#pragma once
#include <string>

namespace vesk {

struct ShellGame;

inline constexpr int WindowOuterWidth = 646;
inline constexpr int WindowOuterHeight = 524;
inline constexpr int MinScreenWidth = 800;
inline constexpr int MinScreenHeight = 600;
inline constexpr const char* kDefaultSection = "$Default$";

// True when a screen of this size needs the start-up question.
bool ScreenTooSmall(int width, int height);
// The data directory with exactly one trailing separator.
std::string MakeDataPath(const std::string& programDirectory);
// The settings section for a login name: trimmed, or "$Default$" when empty.
std::string MakeSettingsSection(const std::string& userName);

// Start-up's resources: loads the sheets, creates the surfaces, counts styles, backgrounds and
// sounds, validates the settings, loads the background and the win sounds, and tiles the
// background.
void LoadResources(ShellGame& g);
// The entry procedure: checks the screen, places the window, loads everything and starts the
// first game. Returns false when the user declined to start on a small screen.
bool Main(ShellGame& g);
// Releases all pictures and surfaces, stops sound and saves the settings.
void CleanUp(ShellGame& g);
// The program's end, by every way out: CleanUp, then the toolkit ends the program at once. The
// ways out are the window's close box and File > Exit, a missing data file, and No to a new game
// after a win, which play asks for through the record (PlayGame::CleanUpAndEnd).
[[noreturn]] void CleanUpAndEnd(ShellGame& g);
// The window's Unload event (its close box).
[[noreturn]] void Unload(ShellGame& g);

}  // namespace vesk
