#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace Vexel {

class BeanManager;

// Decorations of the two areas that must be unlocked first: groups 2500 to 3400 stand in the
// therapeutic centre, 3500 to 4000 in the perfume research centre.
class AreaGate {
public:
    // The dialog text key ("title,message") telling which area to unlock, or none when the
    // group can be bought.
    static std::optional<std::string> LockedDialogKey(int32_t group, const BeanManager& beans);
};

}  // namespace Vexel
