/*
 * Builds a shell command line for the desktop program, runs it with std::system and hands back its
 * exit code and both output streams. The two public functions differ in the prefix they put before
 * the quoted program path; the shared Run sends the streams to files in a temporary folder and
 * reads them once the program has ended.
 */
#include "ProgramRun.h"

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/TempDir.h"

namespace apptest {
namespace {

// A quote inside the text closes the string, adds an escaped quote and opens it again: it's
// becomes 'it'\''s'.
std::string Quoted(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

ProgramResult Run(const std::string& prefix, const std::vector<std::string>& arguments) {
    testsupport::TempDir capture;
    std::string command = prefix + Quoted(SALON_BINARY);
    // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on " " + Quoted(...) when optimising.
    for (const auto& argument : arguments) command.append(" ").append(Quoted(argument));
    command.append(" >").append(Quoted((capture.path() / "out").string()));
    command.append(" 2>").append(Quoted((capture.path() / "err").string()));
    const int status = std::system(command.c_str());
    ProgramResult result;
    // Real exit statuses run from 0 to 255, so -1 can only mean no normal exit.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.output = ReadAll(capture.path() / "out");
    result.errors = ReadAll(capture.path() / "err");
    return result;
}

}  // namespace

ProgramResult RunSalon(const std::vector<std::string>& arguments, bool fileModesHold) {
    // Root passes over file modes through these two capabilities alone.
    return Run(fileModesHold && geteuid() == 0 ? "setpriv --bounding-set -dac_override,-dac_read_search " : "", arguments);
}

ProgramResult RunSalonIn(const std::filesystem::path& folder, const std::vector<std::string>& arguments) {
    // The && keeps the program from starting elsewhere when cd fails.
    return Run("cd " + Quoted(folder.string()) + " && XDG_DATA_HOME=" + Quoted(folder.string()) + " ", arguments);
}

}  // namespace apptest
