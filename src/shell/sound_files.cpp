/*
 * Finds the numbered sound files, offers them in the menu and keeps the chosen ones in memory as
 * clips. Settings and menu items count from 0 while file names count from 1, so each lookup adds
 * 1. Counting comes first, since the stored indexes are checked against its result before the move
 * sounds are loaded.
 */
#include "shell/sound_files.h"

#include <optional>
#include <vector>

#include "shell/menus.h"
#include "shell/shell_state.h"
#include "shell/startup.h"

namespace vesk {
namespace {

constexpr int MaxSoundCount = 255;
constexpr int16_t NoSoundFiles = -1;

}  // namespace

std::string SoundFileName(const ShellGame& g, int number) {
    return g.shell.DataPath + "Snd" + std::to_string(number) + ".wav";
}

void LoadFileBytes(ShellGame& g, const std::string& path, Clip& clip) {
    std::optional<std::vector<uint8_t>> bytes;
    if (g.tk.FileExists(path)) bytes = g.tk.ReadFileBytes(path);
    if (!bytes) {
        // A missing file and a failed read end here alike. CleanUpAndEnd does not return, so bytes
        // holds a value below.
        g.tk.MessageBox("Unable to load file " + path, kApplicationTitle, MsgButtons::Ok,
                        MsgIcon::None);
        CleanUpAndEnd(g);
    }
    // The player reads a held clip's own bytes while it plays, so stop it before replacing them.
    if (!clip.empty()) g.tk.StopSound();
    clip = std::move(*bytes);
}

void CountSoundFiles(ShellGame& g) {
    int count = 0;
    while (count < MaxSoundCount && g.tk.FileExists(SoundFileName(g, count + 1))) ++count;
    // With no files the count becomes -1, so the loop below adds nothing and every stored index
    // fails validation and falls back to 0.
    g.sound.SoundCount = count == 0 ? NoSoundFiles : static_cast<int16_t>(count);
    // Three files add items 1 and 2, captioned with numbers 2 and 3. The captions come from the
    // string table, which must be loaded by now.
    for (int i = 2; i <= g.sound.SoundCount; ++i) {
        const std::string number = std::to_string(i);
        AddMenuArrayItem(g, mnuOptionsSoundsDefsndSnd, i - 1,
                         g.shell.Text.MoveSoundItemPrefix + number);
        AddMenuArrayItem(g, mnuOptionsSoundsGoalsndSnd, i - 1,
                         g.shell.Text.GoalSoundItemPrefix + number);
    }
}

void LoadWinSounds(ShellGame& g) {
    LoadFileBytes(g, g.shell.DataPath + WinSoundFile, g.sound.WinSound);
    LoadFileBytes(g, g.shell.DataPath + WinLoopSoundFile, g.sound.WinLoopSound);
}

// Needs validated indexes: a stored index past the last file would end the program here.
void LoadMoveSounds(ShellGame& g) {
    LoadFileBytes(g, SoundFileName(g, g.settings.MoveSoundIndex + 1), g.sound.MoveSound);
    LoadFileBytes(g, SoundFileName(g, g.settings.GoalSoundIndex + 1), g.sound.GoalSound);
}

void ChooseMoveSound(ShellGame& g, int index) {
    g.tk.ProcessEvents();
    // The index is kept for the next save; the clip is replaced at once, so the next play uses the
    // new sound.
    g.settings.MoveSoundIndex = static_cast<int16_t>(index);
    LoadFileBytes(g, SoundFileName(g, index + 1), g.sound.MoveSound);
}

void ChooseGoalSound(ShellGame& g, int index) {
    g.tk.ProcessEvents();
    g.settings.GoalSoundIndex = static_cast<int16_t>(index);
    LoadFileBytes(g, SoundFileName(g, index + 1), g.sound.GoalSound);
}

void TogglePlaySounds(ShellGame& g) {
    // Only the flag changes; the clips stay loaded, so turning sounds on again reads no file.
    g.sound.PlaySounds = !g.sound.PlaySounds;
}

}  // namespace vesk
