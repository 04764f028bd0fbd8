#pragma once
#include <string>

namespace Vexel {

// The one countdown text of the game: whole hours in total (so a day and more reads 25:00:00,
// never 01:00:00), minutes and seconds, each at least two digits. Time already past reads 00:00:00.
class Countdown {
public:
    static std::string Format(double secondsLeft);
};

}  // namespace Vexel
