/*
 * Runs the headless program as a separate process and hands back its exit code, JSON report and
 * error text, in builds that define SALON_HEADLESS_BINARY.
 */
#pragma once
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "support/TempDir.h"

#ifdef SALON_HEADLESS_BINARY
namespace testsupport {

struct RunResult {
    int exitCode;
    nlohmann::json report;
    std::string errors;  // standard error
};

// Runs the headless runner on the packaged content and reads the JSON object on the last line of
// its output.
inline RunResult Headless(const std::string& arguments) {
    TempDir capture;
    const std::string errorFile = (capture.path() / "err").string();
    // Standard error goes to a file of its own, so it cannot mix with the report on the pipe.
    const std::string command =
        std::string(SALON_HEADLESS_BINARY) + " --data " SALON_TEST_DATA_DIR " " + arguments + " 2>'" + errorFile + "'";
    FILE* pipe = popen(command.c_str(), "r");
    EXPECT_NE(pipe, nullptr);
    std::string output, line;
    std::array<char, 4096> buffer;
    while (fgets(buffer.data(), int(buffer.size()), pipe)) output += buffer.data();
    const int status = pclose(pipe);
    // The search starts before the closing newline: in "a\n{}\n" it begins at index 3, finds the
    // break at 1 and leaves "{}".
    auto lastLine = output.find_last_of('\n', output.size() - 2);
    line = output.substr(lastLine == std::string::npos ? 0 : lastLine + 1);
    std::ostringstream errors;
    errors << std::ifstream(errorFile).rdbuf();
    // Text that is not JSON gives a discarded value here instead of an exception.
    return {WEXITSTATUS(status), nlohmann::json::parse(line, nullptr, false), errors.str()};
}

}  // namespace testsupport
#endif
