#pragma once
// How the game meets the display server. On X11 the game places its window at the top centre of
// the screen, and a bare X server leaves moving it to the game. A native Wayland session allows
// neither: the compositor alone places and moves windows. So where X11 is at hand (XWayland in a
// Wayland session) the game asks Qt for it, with native Wayland as the fallback; a Wayland session
// without an X server gets native Wayland; a platform the player chose is kept.
#include <string>

namespace vesk {

inline constexpr const char* kPreferredQtPlatforms = "xcb;wayland";
inline constexpr const char* kWaylandQtPlatform = "wayland";

// What the environment says of the display, each value null when unset: the Qt platform the
// player chose (QT_QPA_PLATFORM or the -platform argument), DISPLAY and WAYLAND_DISPLAY.
struct DisplayEnvironment {
    const char* ChosenPlatform = nullptr;
    const char* X11Display = nullptr;
    const char* WaylandDisplay = nullptr;
};

// The Qt platform list to ask for, or "" to leave Qt's own choice.
std::string PreferredQtPlatform(const DisplayEnvironment& env);

// Whether windows on this Qt platform are placed and moved by the compositor alone.
bool CompositorPlacesWindows(const std::string& qtPlatformName);

// The one line the program prints when no display platform could be started: what is missing.
// `waylandPluginFound` tells whether Qt's Wayland platform plugin is installed.
std::string NoWindowMessage(const DisplayEnvironment& env, bool waylandPluginFound);

// Whether a message of Qt's says that the connection to the display server broke under the
// running program: Qt ends the program right after it (qt/display_loss.h).
bool IsDisplayLossMessage(const std::string& qtMessage);

}  // namespace vesk
