/*
 * Carries the player's choices between the toolkit's text store and the game's state. Loading
 * turns stored text into typed values, with defaults for text it cannot use. Validation compares
 * indexes with the style and sound counts and with the background files, so it must wait until the
 * data directory has been examined. Saving writes back the same keys that loading reads. The
 * shell's SettingsSection must be set before any of this touches the store.
 */
#include "shell/settings.h"

#include <charconv>
#include <optional>
#include <string>

#include "render/board_painter.h"
#include "render/picture.h"
#include "shell/languages.h"
#include "shell/menus.h"
#include "shell/picture_loading.h"
#include "shell/shell_state.h"

namespace vesk {
namespace {

constexpr const char* kReleaseVersion = "Release";
constexpr const char* kDebugVersion = "Debug";

std::string Read(ShellGame& g, const char* key, const std::string& fallback) {
    return g.tk.ReadSetting(kSettingsApp, g.shell.SettingsSection, key, fallback);
}

void Write(ShellGame& g, const char* key, const std::string& value) {
    g.tk.WriteSetting(kSettingsApp, g.shell.SettingsSection, key, value);
}

// A whole decimal integer, blanks around it allowed; anything else is not a number.
std::optional<long long> ParseInteger(const std::string& text) {
    // std::from_chars skips no blanks and takes no plus sign, so " 12 " gives 12 only after
    // trimming, and "+5" is refused. "12a" stops before the end and is refused too, as is a number
    // too large for long long.
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return std::nullopt;
    const size_t last = text.find_last_not_of(' ');
    const char* begin = text.data() + first;
    const char* end = text.data() + last + 1;
    long long value = 0;
    const auto [stop, error] = std::from_chars(begin, end, value);
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

// Reads a number; text that is not a number, or does not fit [low, high], reads as the default.
template <typename T>
T ReadNumber(ShellGame& g, const char* key, T fallback, long long low, long long high) {
    // The default is handed over as text, so a missing key parses back to it. The range is checked
    // before the cast: "40000" for an int16_t reads as the default instead of wrapping.
    const std::optional<long long> value = ParseInteger(Read(g, key, std::to_string(fallback)));
    if (!value || *value < low || *value > high) return fallback;
    return static_cast<T>(*value);
}

int16_t ReadInt16(ShellGame& g, const char* key, int16_t fallback) {
    return ReadNumber<int16_t>(g, key, fallback, INT16_MIN, INT16_MAX);
}

bool InRange(int16_t value, int16_t count) {
    // With a count of 3, 0 to 2 pass; a count of 0 or -1 lets nothing pass. The sum is made in
    // int, so 32767 does not overflow.
    return value >= 0 && value + 1 <= count;
}

}  // namespace

void LoadSettings(ShellGame& g) {
    Settings& s = g.settings;
    CardStyles& styles = g.render.Styles;
    uint8_t& drawCount = g.model.DrawCount;
    styles.FrontStyle = ReadInt16(g, "Front", 0);
    styles.BackStyle = ReadInt16(g, "Deck", 0);
    s.BackgroundIndex = ReadInt16(g, "BG", 0);
    drawCount = ReadNumber<uint8_t>(g, "Draw", DrawOneCount, 0, UINT8_MAX);
    s.MoveSoundIndex = ReadInt16(g, "OrdinaryMove", 0);
    s.GoalSoundIndex = ReadInt16(g, "GoalMove", 1);
    // The read above only proves that the number fits a byte; the model decides whether it is a
    // draw rule.
    if (!IsDrawCount(drawCount)) drawCount = DrawOneCount;

    // Unlike the numbers above, unreadable text here means off, not the default: an empty optional
    // never equals 1.
    g.sound.PlaySounds = ParseInteger(Read(g, "PlaySounds", "1")) == 1;

    // Exactly "Release" keeps debug mode off; any other text, even "release", turns it on.
    s.DebugMode = Read(g, "Version", kReleaseVersion) != kReleaseVersion;
    SetMenuVisible(g, mnuTopDebug, -1, s.DebugMode);

    s.Language = Read(g, "Language", kDefaultLanguage);
    if (!LanguageOfCode(s.Language)) s.Language = kDefaultLanguage;
}

void ValidateSettings(ShellGame& g) {
    Settings& s = g.settings;
    CardStyles& styles = g.render.Styles;
    if (!InRange(styles.FrontStyle, g.render.FrontStyleCount)) styles.FrontStyle = 0;
    if (!InRange(styles.BackStyle, g.render.BackStyleCount)) styles.BackStyle = 0;
    if (!InRange(s.MoveSoundIndex, g.sound.SoundCount)) s.MoveSoundIndex = 0;
    if (!InRange(s.GoalSoundIndex, g.sound.SoundCount)) s.GoalSoundIndex = 0;
    // The background only needs its file; a gap in the numbering does not matter. A negative
    // index names no background at all.
    if (s.BackgroundIndex < 0 || !g.tk.FileExists(BackgroundFileName(g, s.BackgroundIndex + 1))) {
        s.BackgroundIndex = 0;
    }
}

void SaveSettings(ShellGame& g) {
    const Settings& s = g.settings;
    Write(g, "Front", std::to_string(g.render.Styles.FrontStyle));
    Write(g, "Deck", std::to_string(g.render.Styles.BackStyle));
    Write(g, "BG", std::to_string(s.BackgroundIndex));
    Write(g, "Draw", std::to_string(g.model.DrawCount));
    Write(g, "OrdinaryMove", std::to_string(s.MoveSoundIndex));
    Write(g, "GoalMove", std::to_string(s.GoalSoundIndex));
    Write(g, "Language", s.Language);
    Write(g, "PlaySounds", g.sound.PlaySounds ? "1" : "0");
    Write(g, "Version", s.DebugMode ? kDebugVersion : kReleaseVersion);
}

// Leaves the sounds, language and draw rule alone. The background must be reloaded before the
// redraw, or the board would show the old tile.
void ResetSettingsCommand(ShellGame& g) {
    g.render.Styles = {};
    g.settings.BackgroundIndex = 0;
    ReloadBackground(g);
    RedrawBoard(g);
}

}  // namespace vesk
