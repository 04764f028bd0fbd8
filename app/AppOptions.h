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
    // A scenario's keys are written into the save before start-up, so without --save it plays
    // in a temporary folder and leaves the player's own save alone.
    bool temporarySave = false;
    // A named save of tests/scenarios/ or the path of a scenario file.
    std::optional<std::string> scenario;
    // A script played from the first frame of the salon; the run ends with it.
    std::optional<std::filesystem::path> script;
    // The device language number; none takes it from the locale.
    std::optional<int> language;
    std::optional<WindowSize> window;
    bool debug = false;
    std::optional<std::filesystem::path> screenshot;
    // A fixed run: this many frames, one game frame per displayed frame, then exit.
    std::optional<long> frames;
    bool stats = false;
    // The emoji art set's folder; none draws placeholders for everything without a file.
    std::optional<std::filesystem::path> art;
    // With --stats: every other frame is drawn without the art, and both frame times are printed.
    bool compareArt = false;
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
