/*
 * Flies one icon to a target point and destroys it there. SetData stores the type and target, sets
 * the picture and starts StartMove, which waits, builds a curved path and hands it to a tween; the
 * tween's completion plays the sound and destroys the object.
 */
#include "ui/IconFlyControl.h"

#include "core/DataManager.h"
#include "core/SoundManager.h"
#include "core/Utils.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/RandomSource.h"
#include "platform/tween/ObjectTweens.h"
#include "platform/ui/Image.h"

namespace Vexel {
namespace {
const char* ResKey(IconFlyControl::ResType type) {
    switch (type) {
        case IconFlyControl::ResType::Gold: return "Gold";
        case IconFlyControl::ResType::Prestige: return "Prestige";
        default: return "Silver";
    }
}
}  // namespace

void IconFlyControl::OnCreate() { Icon = gameObject().GetComponent<platform::Image>(); }

// Draws points in the cube from -1 to 1 until one lies within radius 1, which keeps the spread
// even. For example (0.9, 0.9, 0) has squared length 1.62 and is drawn again.
platform::Vec3 IconFlyControl::InsideUnitBall(platform::RandomSource& random) {
    for (;;) {
        const platform::Vec3 point{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
        if (point.x * point.x + point.y * point.y + point.z * point.z <= 1) return point;
    }
}

void IconFlyControl::SetData(ResType _type, platform::Vec3 endPos, int32_t idx) {
    type = _type;
    TargetPos = endPos;
    if (Icon) {
        Icon->sprite = Utils::GetRes<platform::Sprite>(DataManager::Instance().GetResPath(ResKey(type)));
        Icon->SetNativeSize();
    }
    StartRoutine(StartMove(idx));
}

platform::Routine IconFlyControl::StartMove(int32_t) {
    co_await platform::WaitSeconds{PauseSeconds};
    auto& random = engine().random();
    const auto scaled = [&random] {
        const float scale = float(random.Range(-2, 2));
        return InsideUnitBall(random) * scale;
    };
    // Read after the pause, so the curve begins wherever the icon is by then.
    const platform::Vec3 start = transform().position();
    const platform::Vec3 control1 = start + scaled();
    const platform::Vec3 control2 = TargetPos + scaled();
    // The completion callback captures a handle and a copy of the type instead of this, because
    // the icon can be gone before the flight ends.
    platform::Handle<platform::GameObject> self = gameObject();
    const ResType kind = type;
    platform::ObjectTweens::Path(transform(), {{control1, control2, TargetPos}}, FlightSeconds, TargetPos)
        .OnComplete([self, kind] {
            if (!self) return;
            if (auto* sound = SoundManager::Instance()) sound->PlaySound(kind == ResType::Gold ? "Gold" : "Silver");
            self->engine().Destroy(*self);
        });
}

}  // namespace Vexel
