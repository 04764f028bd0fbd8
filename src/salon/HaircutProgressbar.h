#pragma once
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/ui/Image.h"

namespace platform {
class GameObject;
class Transform;
}  // namespace platform

namespace Vexel {

// The bar over a guest whose haircut runs: it fills over the haircut's duration, follows the
// guest and removes itself when full.
class HaircutProgressbar : public platform::Component {
public:
    platform::Handle<platform::Image> fill;
    platform::Vec2 offset{};
    float duration = 0;
    platform::Handle<platform::GameObject> followTran;

    void Init(platform::Transform& follow, float time);

    void LoadFields(platform::FieldReader& fields) override;
    void OnStart() override;
    void OnUpdate() override;

private:
    void Follow();
};

}  // namespace Vexel
