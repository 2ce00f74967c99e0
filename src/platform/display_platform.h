#pragma once
// How the game meets the display server. On X11 the game places its window at the top centre of
// the screen and moves it itself while the player drags the empty board. A native Wayland
// session allows neither: the compositor alone places and moves windows. So where X11 is at
// hand (XWayland in a Wayland session) the game asks Qt for it, with native Wayland as the
// fallback; a platform the player chose is kept.
#include <string>

namespace vesk {

inline constexpr const char* kPreferredQtPlatforms = "xcb;wayland";

// The Qt platform list to ask for, or "" to leave Qt's own choice: `chosen` is the value of
// QT_QPA_PLATFORM (or the -platform argument), `x11Display` that of DISPLAY (null when unset).
std::string PreferredQtPlatform(const char* chosen, const char* x11Display);

// Whether windows on this Qt platform are placed and moved by the compositor alone.
bool CompositorPlacesWindows(const std::string& qtPlatformName);

}  // namespace vesk
