#pragma once
#include <string>

#include "world/Drop.h"

namespace Vexel {

// One silver coin. Coins carry the group of their payer; collecting one collects the group.
class DropCoin : public Drop {
public:
    std::string group;

    void Init(int64_t price, const std::string& coinGroup, platform::Vec3 spawnPosition, platform::Vec2 direction);
    // Collects the coin, as a tap would, unless it is collected already.
    void TutorialClick();
    // Plays the pick-up animation once and removes the coin.
    void PlayPickAnim();

protected:
    platform::Vec2 JumpRange() const override { return {1.2f, 1.5f}; }
    void OnTap() override;
    void OnLanded() override;
};

}  // namespace Vexel
