#pragma once
// Starting Qt's display platform. Where none can be started, Qt ends the program with an abort
// and a page of advice; the player gets one line naming what is missing instead, and status 1.
#include "platform/display_platform.h"

namespace vesk {

// Watches Qt's messages from construction until Started(): a fatal one (no platform could be
// started) prints NoWindowMessage and ends the program with status 1. The others are held back
// and passed on by Started(), so a failed start prints that one line alone.
class PlatformStartWatch {
  public:
    explicit PlatformStartWatch(const DisplayEnvironment& env);
    ~PlatformStartWatch();
    PlatformStartWatch(const PlatformStartWatch&) = delete;
    PlatformStartWatch& operator=(const PlatformStartWatch&) = delete;

    // The platform is up: Qt's messages go their usual way again.
    void Started();
};

// Whether Qt's Wayland platform plugin is where Qt looks for platform plugins.
bool WaylandPluginInstalled();

}  // namespace vesk
