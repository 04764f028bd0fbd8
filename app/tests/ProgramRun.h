#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace apptest {

struct ProgramResult {
    int exitCode = -1;
    std::string output;  // standard output
    std::string errors;  // standard error
};

// Runs the desktop program with the arguments and waits for it. `fileModesHold`: even when the
// tests run as root, the program may not write where file modes forbid it.
ProgramResult RunSalon(const std::vector<std::string>& arguments, bool fileModesHold = false);
// The same in `folder`, which is also the player's data folder ($XDG_DATA_HOME): relative paths
// land there and the default save is its BeautySalon/.
ProgramResult RunSalonIn(const std::filesystem::path& folder, const std::vector<std::string>& arguments);

}  // namespace apptest
