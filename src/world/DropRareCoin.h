#pragma once
#include "world/Drop.h"

namespace Vexel {

// One gold drop (the rare currency); collected on its own.
class DropRareCoin : public Drop {
public:
    void Init(int64_t price, platform::Vec3 spawnPosition, platform::Vec2 direction) {
        Place(price, spawnPosition, direction);
    }

protected:
    platform::Vec2 JumpRange() const override { return {1.4f, 1.7f}; }
    void OnTap() override;
};

}  // namespace Vexel
