#pragma once
// Keys of the main window: Escape minimizes, P pauses (shell/pause.h), typed phrases show or hide
// the debug menu, and the keys of keyboard play (play/keyboard_play.h): the arrows move the focus,
// Return presses it, Home sends its card to its foundation.
#include <cstdint>

namespace vesk {

struct ShellGame;

inline constexpr int KeyEscape = 27;
inline constexpr int KeyP = 80;
// A key with no virtual-key code (a shifted symbol, a letter of another alphabet): it matches no
// phrase and no command, but is a key all the same.
inline constexpr int KeyNone = 0;
// Modifier keys pressed alone. They end an animation like any key but are not collected, so a
// phrase typed with Shift for a capital still matches.
inline constexpr int KeyShift = 16;
inline constexpr int KeyControl = 17;
inline constexpr int KeyAlt = 18;
// Keyboard play. None of them is a letter, a digit or the space bar, which the phrases use.
inline constexpr int KeyReturn = 13;
inline constexpr int KeyHome = 36;  // sends the focused card home, to its foundation
inline constexpr int KeyArrowLeft = 37;
inline constexpr int KeyArrowUp = 38;
inline constexpr int KeyArrowRight = 39;
inline constexpr int KeyArrowDown = 40;

// The window's KeyDown event with a virtual-key code (capital letters, space 32); the game reads
// no modifier state. Every key ends a running animation; a key of keyboard play that does so
// does nothing else, as a left press then does nothing else. A key held down repeats
// (`repeated`): the arrows go on moving the focus, but Return and Home act once for each press,
// so that a key held a little too long lifts or sends no more than one card.
void KeyDown(ShellGame& g, int keyCode, bool repeated = false);

}  // namespace vesk
