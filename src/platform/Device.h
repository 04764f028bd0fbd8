#pragma once
#include "platform/Math.h"

namespace platform {

enum class PlatformKind { Desktop, Android, IOS };

struct ScreenRect {
    float x = 0, y = 0, width = 0, height = 0;
};

// Facts about the device the game runs on; the desktop program and tests fill them in.
struct DeviceInfo {
    PlatformKind platform = PlatformKind::Desktop;
    // The device language as the game's language number (English 10 by default).
    int language = 10;
    int screenWidth = 1080;
    int screenHeight = 1920;
    ScreenRect safeArea{0, 0, 1080, 1920};
};

}  // namespace platform
