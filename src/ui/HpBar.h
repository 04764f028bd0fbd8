#pragma once

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"

namespace platform {
class Image;
class Transform;
}  // namespace platform

namespace Vexel {

// A bar drawn by its fill amount that follows an object (a special guest's health).
class HpBar : public platform::Component {
public:
    platform::Handle<platform::Image> fill;
    platform::Vec2 offset;

    // Follows `follow`, full.
    void InitHpBar(platform::Transform& follow);
    void SyncPosition();
    // Clamped to 0..1.
    void SetFill(float v);

    void OnUpdate() override { SyncPosition(); }
    // Fields: "fill" (the bar image), "offset".
    void LoadFields(platform::FieldReader& fields) override;

private:
    platform::Handle<platform::GameObject> follow_;
};

}  // namespace Vexel
