#pragma once
#include <string>
#include <vector>

#include "AppOptions.h"
#include "SdlLibraries.h"
#include "Window.h"
#include "render/DrawSurface.h"
#include "render/FontLibrary.h"

namespace desktop {

// The window a game that cannot save shows instead of the game: the message, until the player
// closes the window or presses a key (or, in a fixed run, for its frames).
class SaveProblemScreen {
public:
    static constexpr int ExitCode = 3;

    SaveProblemScreen(const AppOptions& options, std::string message);

    // Shows the message; returns ExitCode.
    int Run();
    void Draw();
    // The lines the last Draw wrote, top to bottom.
    const std::vector<std::string>& DrawnLines() const { return drawn_; }
    Window& window() { return window_; }

private:
    std::vector<std::string> Lines(int width, float pixelSize) const;

    AppOptions options_;
    std::string message_;
    SdlLibraries sdl_;
    Window window_;
    FontLibrary fonts_;
    DrawSurface surface_;
    std::vector<std::string> drawn_;
};

}  // namespace desktop
