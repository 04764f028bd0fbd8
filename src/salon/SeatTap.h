#pragma once
#include <string>

namespace Vexel {

// The tap rules shared by skeletal seats and seat placeholders.
class SeatTap {
public:
    // Whether a released press on the seat of this decoration group counts: not during the
    // step-by-step tutorial, through the interface or after a camera drag, and not for a group
    // of an area still locked (logged). A counted tap is logged and hides the hint finger on
    // the first chair.
    static bool Accept(const std::string& groupId);
    // The buy and upgrade window of the group at its saved level, with the click sound.
    static void OpenAdornInfo(const std::string& groupId);
};

}  // namespace Vexel
