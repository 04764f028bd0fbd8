#pragma once
#include <string>

#include "core/config/Adorn.h"

namespace Vexel {

// Where a decoration level's picture lives: the row's Icon folder (written with "\" or "/"), then
// "/" and the picture number. The number is the row's level (1 at level 0); the train station
// (group 3500) has five pictures staged by level instead.
class IconPath {
public:
    static std::string Of(const Adorn& row);
    static int PictureNumber(int32_t group, int32_t level);
};

}  // namespace Vexel
