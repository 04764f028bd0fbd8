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

}  // namespace

ProgramResult RunSalon(const std::vector<std::string>& arguments, bool fileModesHold) {
    testsupport::TempDir capture;
    std::string command = Quoted(SALON_BINARY);
    // Root passes over file modes through these two capabilities alone.
    if (fileModesHold && geteuid() == 0) command = "setpriv --bounding-set -dac_override,-dac_read_search " + command;
    for (const auto& argument : arguments) command += " " + Quoted(argument);
    command += " >" + Quoted((capture.path() / "out").string()) + " 2>" + Quoted((capture.path() / "err").string());
    const int status = std::system(command.c_str());
    ProgramResult result;
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.output = ReadAll(capture.path() / "out");
    result.errors = ReadAll(capture.path() / "err");
    return result;
}

}  // namespace apptest
