/*
 * Lets a script drive the window through DesktopApp's public parts, one game frame for each
 * displayed frame.
 */
#include "ScriptedFrames.h"

#include "DesktopApp.h"

namespace desktop {

void ScriptedFrames::Frame() {
    if (!app_.HandleEvents()) throw Stopped("the program was asked to quit before the script ended");
    app_.StepFrames(1);
    app_.Draw();
    app_.window().Present();
}

bool ScriptedFrames::Screenshot(const std::filesystem::path& file) {
    // Draws again without stepping, so taking a picture uses no game time.
    app_.Draw();
    app_.window().SavePng(file);
    app_.window().Present();
    return true;
}

}  // namespace desktop
