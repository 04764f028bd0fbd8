#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "game/script/ScriptLine.h"

namespace Vexel {

// A script of the scripted player: one command a line, blank lines and lines starting with "#"
// skipped. Arguments are separated by blanks; one with blanks is written in double quotes
// (\" and \\ inside them stand for " and \). Every line is checked when the script is read, so a
// mistake near the end shows before anything runs.
//
//   wait SECONDS             game time          clock SECONDS       the device clock forward
//   tap PATH [N]             tap-point PATH [N]  drag PATH DX DY     back      text STRING
//   scroll STEPS             the mouse wheel at the screen's middle (up, positive, zooms in)
//   open-window NAME         expect-window NAME  expect-no-window    expect-text PATH [N] TEXT
//   expect-active PATH [N]   expect-inactive PATH [N]                screenshot FILE
class Script {
public:
    // Throws ScriptError naming the file and line of the first mistake, or when the file cannot be read.
    static Script Load(const std::filesystem::path& file);
    // `name` stands for the file in messages.
    static Script Parse(std::string_view text, std::string name);

    const std::string& name() const { return name_; }
    const std::vector<ScriptLine>& lines() const { return lines_; }

private:
    std::string name_;
    std::vector<ScriptLine> lines_;
};

}  // namespace Vexel
