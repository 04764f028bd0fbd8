// The desktop program: the game in a window.
#include <cstdio>
#include <exception>

#include "AppOptions.h"
#include "DesktopApp.h"
#include "SaveProblemScreen.h"
#include "core/SaveUnwritable.h"

int main(int argc, char** argv) {
    desktop::AppOptions options;
    try {
        options = desktop::ParseAppOptions(argc, argv);
    } catch (const desktop::OptionError& error) {
        std::fprintf(stderr, "salon: %s\n%s", error.what(), desktop::UsageText().c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(desktop::UsageText().c_str(), stdout);
        return 0;
    }
    try {
        try {
            desktop::DesktopApp app(options);
            return app.Run();
        } catch (const Vexel::SaveUnwritable& problem) {
            // The game's own window is gone by now; a window of its own tells the player.
            std::fprintf(stderr, "salon: %s\n", problem.what());
            return desktop::SaveProblemScreen(options, problem.what()).Run();
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "salon: %s\n", error.what());
        return 1;
    }
}
