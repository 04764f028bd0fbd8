// The desktop program: the game in a window.
#include <cstdio>
#include <exception>

#include "AppOptions.h"
#include "DesktopApp.h"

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
        desktop::DesktopApp app(options);
        return app.Run();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "salon: %s\n", error.what());
        return 1;
    }
}
