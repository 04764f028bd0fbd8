/*
 * Builds a decoration's picture path from its folder and level: folder "a\b" at level 0 gives
 * "a/b/1", unless the group has its own stages.
 */
#include "upgrades/IconPath.h"

#include <algorithm>

namespace Vexel {

// For group 3500, level 5 gives picture 1, level 6 gives 2 and level 20 gives 5.
int IconPath::PictureNumber(int32_t group, int32_t level) {
    if (group == 3500) {
        if (level <= 5) return 1;
        if (level <= 9) return 2;
        if (level <= 14) return 3;
        if (level <= 19) return 4;
        return 5;
    }
    return level == 0 ? 1 : level;
}

std::string IconPath::Of(const Adorn& row) {
    std::string folder = row.Icon;
    std::replace(folder.begin(), folder.end(), '\\', '/');
    return folder + "/" + std::to_string(PictureNumber(row.Group, row.Level));
}

}  // namespace Vexel
