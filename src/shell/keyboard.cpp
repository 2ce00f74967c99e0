/*
 * Takes each key through a fixed order: it ends a running animation, then Escape and pausing are
 * dealt with, then the key joins the typed text that is searched for the two phrases, and last it
 * may act on the board. The typed text lives in the game's shell state between calls.
 */
#include "shell/keyboard.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "play/keyboard_play.h"
#include "play/play.h"
#include "shell/menus.h"
#include "shell/pause.h"
#include "shell/shell_state.h"

namespace vesk {
namespace {

// Both phrases must be in lower case, since only the typed text is lowered, and no longer than
// TypedKeysKept: this one takes up all 16 characters.
constexpr const char* kUnlockPhrase = "reveal the tools";
constexpr const char* kLockPhrase = "close the tools";
// Only this many typed characters can complete a phrase; older ones are dropped.
constexpr size_t TypedKeysKept = 16;

bool ContainsIgnoringCase(const std::string& text, const std::string& phrase) {
    std::string lower = text;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower.find(phrase) != std::string::npos;
}

bool IsModifierKey(int keyCode) {
    return keyCode == KeyShift || keyCode == KeyControl || keyCode == KeyAlt;
}

void SetDebugMode(ShellGame& g, bool on) {
    // Left in place, a phrase just completed could match again at the next key.
    g.shell.TypedKeys.clear();
    SetMenuVisible(g, mnuTopDebug, -1, on);
    g.settings.DebugMode = on;
}

// Runs a key of keyboard play; any other key does nothing here.
void PlayBoardKey(ShellGame& g, int keyCode, bool repeated) {
    switch (keyCode) {
        case KeyArrowLeft:
            MoveFocus(g, FocusStep::Left);
            break;
        case KeyArrowRight:
            MoveFocus(g, FocusStep::Right);
            break;
        case KeyArrowUp:
            MoveFocus(g, FocusStep::Up);
            break;
        case KeyArrowDown:
            MoveFocus(g, FocusStep::Down);
            break;
        case KeyReturn:
            if (!repeated) PressFocus(g);
            break;
        case KeyHome:
            if (!repeated) SendFocusHome(g);
            break;
        default:
            break;
    }
}

void HandleKey(ShellGame& g, int keyCode, bool repeated) {
    // Read before StopAnimation, so that the key which ends an animation can be kept from the
    // board below.
    const bool animating = AnimationRuns(g.play);
    StopAnimation(g.play);
    if (keyCode == KeyEscape) {
        // A minimized window loses the pointer, and with it the release of a held button.
        EndGesture(g);
        g.tk.MinimizeWindow();
    }
    // While paused, keys are not collected either, so a phrase cannot be typed then.
    if (g.shell.Paused) {
        if (keyCode == KeyP) HandlePause(g, PauseResume, 0, 0);
        return;
    }
    if (keyCode == KeyP) HandlePause(g, PauseStart, 0, 0);
    if (IsModifierKey(keyCode)) return;

    std::string& typed = g.shell.TypedKeys;
    typed.push_back(static_cast<char>(keyCode));
    if (typed.size() > TypedKeysKept) typed.erase(0, typed.size() - TypedKeysKept);
    if (ContainsIgnoringCase(typed, kUnlockPhrase)) SetDebugMode(g, true);
    if (ContainsIgnoringCase(typed, kLockPhrase)) SetDebugMode(g, false);
    if (!animating) PlayBoardKey(g, keyCode, repeated);
}

}  // namespace

void KeyDown(ShellGame& g, int keyCode, bool repeated) {
    HandleKey(g, keyCode, repeated);
    // Done here rather than in HandleKey, whose early returns would skip it.
    FollowBoardWithFocus(g);
}

}  // namespace vesk
