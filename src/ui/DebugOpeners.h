#pragma once
#include <string>

namespace Vexel {

// The debug commands that open windows and slide-in panels, as their own openers in the salon
// would but without the salon's conditions. Each window opens over the window shown now (the
// debug panel, which comes back when it closes). The message says when a window is still an
// empty shell, is missing from the scene, or a panel is not built yet.
class DebugOpeners {
public:
    // Gives the wishing pool's decoration its first level when it has none, then opens the pool
    // window with a wish that is only written to the log.
    static std::string Pary();
    static std::string TherapeuticCentre();
    // The product picker with a pick that is written to the log and then taken out of the bag.
    static std::string MiniBig();
    // The production window of line 2800 while it is idle, else the product picker with no pick.
    static std::string Produce();
    static std::string PostMan();
    // The card-game dialog with the offer the special guests make for it, never with a hostess
    // that is not in the salon.
    static std::string MailBox();
};

}  // namespace Vexel
