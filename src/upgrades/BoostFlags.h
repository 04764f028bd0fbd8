#pragma once
#include <cstdint>
#include <string>

namespace Vexel {

class BeanBaseManager;

// The saved switches of the advert boosts, by group (100 to 600): which flag each group's advert
// turns on, whether a group's boost runs, and its end.
class BoostFlags {
public:
    // Whether any of the group's four flags is set.
    static bool AnyOn(const BeanBaseManager& beans, int32_t group);
    // The one flag the group's advert turns on: more guests for 200 and 400, haircut prices for
    // 300, beauty prices for 500, station tips for 600; false for any other group.
    static bool IsOn(const BeanBaseManager& beans, int32_t group);
    static void SwitchOn(BeanBaseManager& beans, int32_t group);
    // The end time back to the zero date and all four flags off.
    static void End(BeanBaseManager& beans, int32_t group);
    // The rewarded-advert placement of a group; empty for an unknown group.
    static std::string Placement(int32_t group);
};

}  // namespace Vexel
