#pragma once
#include <cstdint>

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Routine.h"

namespace platform {
class Image;
class RandomSource;
}  // namespace platform

namespace Vexel {

// One currency icon of a reward burst: after a short pause it flies along a curve to its HUD
// counter, sounds its arrival and disappears.
class IconFlyControl : public platform::Component {
public:
    // The member names are also the resource keys of the icon pictures.
    enum class ResType { Silver = 0, Gold = 1, Prestige = 2 };

    static constexpr double PauseSeconds = 0.15;
    static constexpr double FlightSeconds = 0.5;

    void OnCreate() override;
    void SetData(ResType _type, platform::Vec3 endPos, int32_t idx);

    // A point drawn uniformly inside the unit ball.
    static platform::Vec3 InsideUnitBall(platform::RandomSource& random);

    ResType type = ResType::Silver;
    platform::Vec3 TargetPos;

private:
    platform::Routine StartMove(int32_t idx);

    platform::Handle<platform::Image> Icon;
};

}  // namespace Vexel
