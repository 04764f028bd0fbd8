#pragma once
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

}  // namespace apptest
