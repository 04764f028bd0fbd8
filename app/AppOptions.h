#pragma once
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

namespace desktop {

struct WindowSize {
    int width = 0;
    int height = 0;
};

// What the command line asks of the desktop program.
struct AppOptions {
    bool help = false;
    std::filesystem::path data = SALON_DEFAULT_DATA_DIR;
    std::filesystem::path save;
    // The device language number; none takes it from the locale.
    std::optional<int> language;
    std::optional<WindowSize> window;
    bool debug = false;
    std::optional<std::filesystem::path> screenshot;
    // A fixed run: this many frames, one game frame per displayed frame, then exit.
    std::optional<long> frames;
    bool stats = false;
    // Where to write, at exit, the clips the sound device was asked to play.
    std::optional<std::filesystem::path> soundLog;
};

// A command line that cannot be run; the message says why.
class OptionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

AppOptions ParseAppOptions(int argc, const char* const* argv);
std::string UsageText();

}  // namespace desktop
