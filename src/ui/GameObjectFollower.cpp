/*
 * Keeps a finger marker at a fixed offset from another object. LoadFields fills the looks, Init
 * shows one of them and picks the offset, and FollowTarget then copies the position on every
 * update.
 */
#include "ui/GameObjectFollower.h"

#include "platform/FieldReader.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"

namespace Vexel {

void GameObjectFollower::LoadFields(platform::FieldReader& fields) {
    const nlohmann::json* looks = fields.Raw("fingers");
    if (!looks) return;
    if (!looks->is_array() || looks->size() != fingers.size()) fields.Fail("fingers", "expected three object paths");
    // The order matters: Init uses the FingerStyle value as the index into this array.
    for (size_t i = 0; i < fingers.size(); ++i) fingers[i] = fields.ResolveReference("fingers", (*looks)[i]);
}

void GameObjectFollower::Init(platform::Transform& follow, platform::Vec2 _offset, FingerStyle fingerStyle) {
    for (auto& finger : fingers) {
        if (finger) finger->SetActive(false);
    }
    // The salon creates markers on its scene interface panel; the newest is drawn in front.
    transform().SetAsLastSibling();
    transform().localScale = platform::Vec3::One();
    followTran = follow.gameObject();
    offset = _offset;
    if (auto& look = fingers[size_t(fingerStyle)]) look->SetActive(true);
    // Bang and Down replace the caller's offset; it counts for the remaining style only.
    if (fingerStyle == FingerStyle::Bang) offset = {0, 2};
    if (fingerStyle == FingerStyle::Down) offset = {0, 1.8f};
    FollowTarget();
}

void GameObjectFollower::FollowTarget() {
    platform::GameObject* target = followTran.Get();
    // Once the followed object is gone, the marker stays at its last position.
    if (!target) return;
    transform().SetPosition(target->transform().position() + platform::Vec3{offset.x, offset.y, 0});
}

void GameObjectFollower::OnPointerDown(platform::PointerEventData&) {
    if (PointerDownAction) PointerDownAction();
}

}  // namespace Vexel
