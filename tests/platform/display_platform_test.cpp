/*
 * Tables of inputs and expected answers pin how a Qt platform is picked from the display
 * environment, which platforms leave window placement to the compositor, what is said when no
 * window opens, and which log lines mean a lost display. The environment goes in as a plain
 * struct, not through the process's variables. No state passes between the tests, so they hold in
 * any order.
 */
#include "platform/display_platform.h"

#include <gtest/gtest.h>

#include <string>

namespace vesk {
namespace {

// Keeps an unset variable apart from an empty one in failure output: null prints as (unset), an
// empty string as nothing.
const char* Shown(const char* value) {
    return value ? value : "(unset)";
}

TEST(DisplayPlatform, PrefersX11WhereItIsAtHandWaylandWhereItIsNotAndKeepsThePlayersChoice) {
    const struct {
        // Initialised in the order chosen platform, X11 display, Wayland display, with null for
        // unset.
        DisplayEnvironment env;
        // A Qt platform list, tried from left to right; an empty string means no preference is
        // imposed.
        const char* expected;
    } cases[] = {
        {{nullptr, ":0", nullptr}, "xcb;wayland"},      // X11 session
        {{nullptr, ":0", "wayland-1"}, "xcb;wayland"},  // XWayland in a Wayland session
        {{"", ":1", nullptr}, "xcb;wayland"},           // an empty choice is no choice
        {{nullptr, nullptr, "wayland-1"}, "wayland"},   // Wayland without an X server
        {{nullptr, "", "wayland-1"}, "wayland"},
        {{nullptr, nullptr, nullptr}, ""},  // nothing at all: Qt's own choice, and its failure
        {{"wayland", ":0", nullptr}, ""},   // the player's choice stands
        {{"offscreen", nullptr, "wayland-1"}, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PreferredQtPlatform(c.env), c.expected)
            << Shown(c.env.ChosenPlatform) << " / " << Shown(c.env.X11Display) << " / "
            << Shown(c.env.WaylandDisplay);
    }
}

TEST(DisplayPlatform, OnlyWaylandLeavesPlacingWindowsToTheCompositor) {
    EXPECT_TRUE(CompositorPlacesWindows("wayland"));
    EXPECT_TRUE(CompositorPlacesWindows("wayland-egl"));
    EXPECT_FALSE(CompositorPlacesWindows("xcb"));
    EXPECT_FALSE(CompositorPlacesWindows("offscreen"));
}

TEST(DisplayPlatform, NoWindowIsOneLineNamingWhatIsMissing) {
    const struct {
        DisplayEnvironment env;
        // With false and a Wayland display set, the missing package is what the line names, even
        // when DISPLAY is set as well (the second case).
        bool waylandPlugin;
        const char* names;  // a part of the line
    } cases[] = {
        {{nullptr, nullptr, "wayland-1"}, false, "qt6-wayland"},
        {{nullptr, ":5", "wayland-1"}, false, "qt6-wayland"},
        {{nullptr, nullptr, nullptr}, false, "neither DISPLAY nor WAYLAND_DISPLAY"},
        {{nullptr, ":5", nullptr}, true, "the X display \":5\" could not be reached"},
        {{nullptr, nullptr, "wayland-9"}, true, "the Wayland display \"wayland-9\""},
        {{"eglfs", nullptr, nullptr}, true, "the chosen Qt platform \"eglfs\""},
    };
    for (const auto& c : cases) {
        const std::string line = NoWindowMessage(c.env, c.waylandPlugin);
        // Searching backwards from position 0 can match only at the very start, so 0 means the
        // line begins with this prefix.
        EXPECT_EQ(line.rfind("vesksol: cannot open a window: ", 0), 0u) << line;
        EXPECT_NE(line.find(c.names), std::string::npos) << line;
        EXPECT_EQ(line.find('\n'), std::string::npos) << line;
    }
    // The plugin is named only where it is the missing piece.
    EXPECT_EQ(NoWindowMessage({nullptr, nullptr, "wayland-1"}, true).find("qt6-wayland"),
              std::string::npos);
}

TEST(DisplayPlatform, QtsLinesOfABrokenConnectionAreKnown) {
    const struct {
        const char* line;
        bool lost;
    } cases[] = {
        {"The X11 connection broke (error 1). Did the X11 server die?", true},
        {"The X11 connection broke: I/O error (code 1)", true},
        {"The Wayland connection broke. Did the Wayland compositor die?", true},
        {"The Wayland connection experienced a fatal error: Protocol error", true},
        {"could not connect to display :55", false},
        {"This plugin does not support raise()", false},
        {"qt.qpa.xcb: The X11 connection broke", false},  // only at the start of the line
        {"", false},
    };
    // The empty line checks that the match copes with less text than the prefix it looks for.
    for (const auto& c : cases) EXPECT_EQ(IsDisplayLossMessage(c.line), c.lost) << c.line;
}

}  // namespace
}  // namespace vesk
