#pragma once
#include <cstdint>
#include <string>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/RandomSource.h"

namespace Vexel {

// The layer of comments that scroll across the salon from right to left, like an audience's
// remarks over a video: one line of a group's comment set, once or twice, at random heights
// and speeds. Any number may scroll at once.
class BulletBubblePanel : public platform::Component {
public:
    static constexpr const char* ItemTemplate = "Prefabs/UI/BulletBubbleItem";
    static constexpr float EndX = -500;
    static constexpr double RemoveDelaySeconds = 0.1;

    static BulletBubblePanel* Instance() { return instance_; }

    void LoadFields(platform::FieldReader& fields) override;
    void OnCreate() override;
    void OnDestroy() override;

    // A group without comments, or a line shorter than two characters, shows nothing.
    void SpawnBubbleAdron(int32_t group);
    void SpawnBubble(const std::string& info);

private:
    static inline BulletBubblePanel* instance_ = nullptr;
    // Where new comments start, in the layer's own space.
    platform::Vec3 startV3{600, 400, 0};
    // The places and speeds of the comments come from a generator of their own, so that a
    // comment shifts the salon's shared draws (who comes, what they choose) by its line alone.
    // Seeded in seeded runs.
    platform::RandomSource random_{0};
};

}  // namespace Vexel
