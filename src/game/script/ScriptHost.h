#pragma once
#include <filesystem>
#include <stdexcept>

namespace Vexel {

// The program a script plays in: the headless runner or the desktop program.
class ScriptHost {
public:
    // Thrown by Frame when the program is asked to stop (its window closed).
    class Stopped : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    virtual ~ScriptHost() = default;
    // Plays one frame of the game (and shows it, where there is a screen).
    virtual void Frame() = 0;
    // Writes what the screen shows now as a PNG; false where there is no screen.
    virtual bool Screenshot(const std::filesystem::path& file) = 0;
};

}  // namespace Vexel
