#include "platform/display_platform.h"

namespace vesk {

namespace {

bool IsSet(const char* value) {
    return value != nullptr && *value != '\0';
}

}  // namespace

std::string PreferredQtPlatform(const char* chosen, const char* x11Display) {
    if (IsSet(chosen) || !IsSet(x11Display)) return {};
    return kPreferredQtPlatforms;
}

bool CompositorPlacesWindows(const std::string& qtPlatformName) {
    return qtPlatformName.rfind("wayland", 0) == 0;
}

}  // namespace vesk
