#include "platform/display_platform.h"

#include <gtest/gtest.h>

namespace vesk {
namespace {

TEST(DisplayPlatform, PrefersX11WhereItIsAtHandAndKeepsThePlayersChoice) {
    const struct {
        const char* chosen;
        const char* display;
        const char* expected;
    } cases[] = {
        {nullptr, ":0", "xcb;wayland"},  // X11 session, or XWayland in a Wayland session
        {"", ":1", "xcb;wayland"},       // an empty choice is no choice
        {nullptr, nullptr, ""},          // no X server: Qt's own choice (native Wayland)
        {nullptr, "", ""},
        {"wayland", ":0", ""},  // the player's choice stands
        {"offscreen", nullptr, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PreferredQtPlatform(c.chosen, c.display), c.expected)
            << (c.chosen ? c.chosen : "(unset)") << " / " << (c.display ? c.display : "(unset)");
    }
}

TEST(DisplayPlatform, OnlyWaylandLeavesPlacingWindowsToTheCompositor) {
    EXPECT_TRUE(CompositorPlacesWindows("wayland"));
    EXPECT_TRUE(CompositorPlacesWindows("wayland-egl"));
    EXPECT_FALSE(CompositorPlacesWindows("xcb"));
    EXPECT_FALSE(CompositorPlacesWindows("offscreen"));
}

}  // namespace
}  // namespace vesk
