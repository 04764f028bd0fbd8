#pragma once
#include <cstdint>

#include "platform/Handle.h"
#include "platform/Math.h"
#include "salon/TroubleGuest.h"
#include "world/IEmpolyee.h"

namespace Vexel {

// Defends the salon: runs to the thief (else the bully) and hits it at a fixed interval until it
// leaves. With nobody to chase it waits at its spot and looks again every 2 s, with one search
// pending at most.
class EmployeeGuard : public IEmpolyee {
public:
    static constexpr const char* da = "da";
    static constexpr double SearchAgain = 2;
    static constexpr float HitDistance = 1.0f;
    static constexpr float StandDistance = 0.7f;
    static constexpr float ReaimDistance = 1.1f;
    static constexpr int ReaimFrames = 61;

    platform::Vec2 RestPosition{};
    platform::Handle<TroubleGuest> thief;
    platform::Handle<TroubleGuest> gangster;
    int32_t targetType = 0;  // 0 none, 1 the thief, 2 the bully
    float AttackInterval = 4;
    float Damage = 0;
    double attackTime = 0;
    int32_t frameCount = 0;

    void StartWork() override;
    void StartRest() override;
    void TrackBadGuy();
    void Attack();

    void OnCreate() override;
    void OnUpdate() override;

private:
    TroubleGuest* Target() const;
    void ChaseTarget(TroubleGuest& target);
    void ClearTarget();
};

}  // namespace Vexel
