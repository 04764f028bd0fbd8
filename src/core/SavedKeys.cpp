/*
 * Collects the key names once, on the first call, and returns the same list by reference
 * afterwards.
 */
#include "core/SavedKeys.h"

#include "core/Bean.h"

namespace Vexel {

const std::vector<std::string>& SavedKeys() {
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> names;
        // Walking the enum's name table means that a new member joins the list unless it is
        // excluded below.
        for (const auto& [member, name] : EnumNames<Bean>::members) {
            // These name state changes only, never a saved value.
            if (member == Bean::Min || member == Bean::EmployeeADLock || member == Bean::Dialog || member == Bean::ADDialog)
                continue;
            names.emplace_back(name);
        }
        for (const char* name : {"LoginTimes", "AchieveBeanList", "LastGarbageSpawnTime"}) names.emplace_back(name);
        return names;
    }();
    return keys;
}

}  // namespace Vexel
