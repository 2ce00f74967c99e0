/*
 * Turns the milliseconds since the game began into blank-padded text and puts it in the status
 * bar's clock panel at each TimerTick.
 */
#include "shell/game_clock.h"

#include "render/status_bar.h"
#include "shell/shell_state.h"

namespace vesk {
namespace {

constexpr uint32_t MsPerHour = 3600000;
constexpr uint32_t MsPerMinute = 60000;
constexpr uint32_t MsPerSecond = 1000;

// The three fields add up to ClockTextWidth, 6 + 5 + 5 = 16.
constexpr size_t HoursField = 6;
constexpr size_t MinutesField = 5;
constexpr size_t SecondsField = 5;
constexpr size_t ClockTextWidth = 16;

// Pads on the left with blanks; a longer text is kept whole.
std::string PadLeft(const std::string& text, size_t width) {
    return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

}  // namespace

std::string FormatElapsed(uint32_t elapsedMs) {
    const uint32_t hours = elapsedMs / MsPerHour;
    const uint32_t rest = elapsedMs % MsPerHour;
    const uint32_t minutes = rest / MsPerMinute;
    const uint32_t seconds = (rest % MsPerMinute) / MsPerSecond;

    const std::string hoursPiece = hours > 0 ? std::to_string(hours) + " h " : "";
    // Zero minutes are shown once there are hours: 3603000 ms gives 1 h, 0 m, 3 s.
    const std::string minutesPiece =
        (minutes > 0 || hours > 0) ? std::to_string(minutes) + " m " : "";
    const std::string secondsPiece = std::to_string(seconds) + " s ";
    // 1000 hours or more outgrow their field, and the whole text then grows with them.
    return PadLeft(PadLeft(hoursPiece, HoursField) + PadLeft(minutesPiece, MinutesField) +
                       PadLeft(secondsPiece, SecondsField),
                   ClockTextWidth);
}

void TimerTick(ShellGame& g) {
    // Kept modulo 2^32, so the time shown starts again from zero after about 49.7 days.
    const uint32_t elapsed = g.tk.TickCount() - g.model.GameStartTick;
    g.tk.SetStatusPanelText(ClockPanel, FormatElapsed(elapsed));
}

}  // namespace vesk
