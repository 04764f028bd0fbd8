#pragma once
#include <string>

#include "game/script/ObjectPath.h"
#include "platform/Math.h"

namespace Vexel {

enum class ScriptCommand {
    Wait,
    Clock,
    Tap,
    TapPoint,
    Drag,
    Scroll,
    Back,
    Text,
    OpenWindow,
    ExpectWindow,
    ExpectNoWindow,
    ExpectText,
    ExpectPicture,
    ExpectActive,
    ExpectInactive,
    ExpectOver,
    Screenshot,
};

// One command of a script with its arguments read.
struct ScriptLine {
    int number = 0;       // in the file, from 1
    std::string source;   // the line as written, without surrounding blanks
    ScriptCommand command = ScriptCommand::Wait;
    ObjectPath path;
    int index = 0;        // the N-th match of the path
    double seconds = 0;   // wait, clock
    platform::Vec2 move;  // drag: screen points, x to the right, y downwards as written
    float wheel = 0;      // scroll: wheel steps, up (positive) zooms in
    std::string text;     // typed text, window name, expected text, target path or screenshot file
};

}  // namespace Vexel
