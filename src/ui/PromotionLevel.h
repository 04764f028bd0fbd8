#pragma once
#include <cstdint>
#include <string_view>

namespace Vexel {

struct Advertise;

// The player's promotion level as every promotion screen reads it: held within the levels the
// Advertise table has, so a saved 0 or a level past the last row still finds a row and a skin.
class PromotionLevel {
public:
    // The saved level, at least 1 and at most the number of rows.
    static int32_t Current();
    // The row of the current level.
    static const Advertise& Row();
    // The skin of the promotion animations for a level: "chuandan", "zhaopai", "dianshi",
    // "wangluo" for levels 1 to 4, the nearest of them for any other level.
    static std::string_view Skin(int32_t level);
};

}  // namespace Vexel
