#pragma once
#include "game/script/ScriptHost.h"

namespace desktop {

class DesktopApp;

// A script's frames in the window: each handles the window's events, plays one game frame and
// shows it; pictures are what the window shows.
class ScriptedFrames : public Vexel::ScriptHost {
public:
    explicit ScriptedFrames(DesktopApp& app) : app_(app) {}

    // Throws Stopped once the window is closed or the program is asked to quit.
    void Frame() override;
    bool Screenshot(const std::filesystem::path& file) override;

private:
    DesktopApp& app_;
};

}  // namespace desktop
