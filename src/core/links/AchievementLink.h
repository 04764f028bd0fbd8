#pragma once
#include <cstdint>
#include <string>

#include "core/links/LinkSlot.h"

namespace Vexel {

// What the player-state store tells the achievement book. Until the book installs itself no
// progress is counted.
class AchievementLink : public LinkSlot<AchievementLink> {
public:
    virtual ~AchievementLink() = default;
    // Adds to a counter group given as decimal text.
    virtual void UpdateAchieve(const std::string& group, int64_t value) {}
};

}  // namespace Vexel
