#include "platform/display_platform.h"

namespace vesk {

namespace {

// An empty variable counts as unset, so DISPLAY="" means no X server.
bool IsSet(const char* value) {
    return value != nullptr && *value != '\0';
}

constexpr const char* kNoWindow = "vesksol: cannot open a window: ";
constexpr const char* kNoWaylandPlugin =
    "Qt's Wayland platform plugin is not installed (Debian package qt6-wayland)";

}  // namespace

std::string PreferredQtPlatform(const DisplayEnvironment& env) {
    if (IsSet(env.ChosenPlatform)) return {};
    // X11 is tested before Wayland because a Wayland session with XWayland sets both variables.
    if (IsSet(env.X11Display)) return kPreferredQtPlatforms;
    // Qt's own default is X11 unless the session's type says Wayland, which a compositor
    // started by hand does not always set.
    if (IsSet(env.WaylandDisplay)) return kWaylandQtPlatform;
    return {};
}

bool CompositorPlacesWindows(const std::string& qtPlatformName) {
    // A search backwards from position 0 can match only at the start: "wayland-egl" passes, "xcb"
    // does not.
    return qtPlatformName.rfind("wayland", 0) == 0;
}

std::string NoWindowMessage(const DisplayEnvironment& env, bool waylandPluginFound) {
    const std::string start = kNoWindow;
    if (IsSet(env.ChosenPlatform)) {
        return start + "the chosen Qt platform \"" + env.ChosenPlatform + "\" could not be started";
    }
    const bool x11 = IsSet(env.X11Display);
    const bool wayland = IsSet(env.WaylandDisplay);
    if (!x11 && !wayland) {
        return start + "no display server is set (neither DISPLAY nor WAYLAND_DISPLAY)";
    }
    // At least one display is set from here on, so when X11 is missing, Wayland is present.
    const std::string noX11 =
        x11 ? "the X display \"" + std::string(env.X11Display) + "\" could not be reached"
            : std::string("there is no X server (DISPLAY is unset)");
    if (!wayland) return start + noX11;
    if (!waylandPluginFound) return start + noX11 + ", and " + kNoWaylandPlugin;
    return start + noX11 + ", and the Wayland display \"" + env.WaylandDisplay +
           "\" could not be reached";
}

bool IsDisplayLossMessage(const std::string& qtMessage) {
    // The lines of Qt 6's xcb plugin (its own check of the connection, and Xlib's I/O error
    // handler) and of its Wayland plugin (the compositor gone, or a fatal protocol error).
    for (const char* start : {"The X11 connection broke", "The Wayland connection broke",
                              "The Wayland connection experienced a fatal error"}) {
        if (qtMessage.rfind(start, 0) == 0) return true;
    }
    return false;
}

}  // namespace vesk
