/*
 * Places a bar at its followed object's position plus a fixed offset on each update, and passes a
 * clamped value to the image as its fill.
 */
#include "ui/HpBar.h"

#include <algorithm>

#include "platform/FieldReader.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/ui/Image.h"

namespace Vexel {

void HpBar::LoadFields(platform::FieldReader& fields) {
    fields.ReadComponent("fill", fill);
    fields.Read("offset", offset);
}

void HpBar::InitHpBar(platform::Transform& follow) {
    follow_ = follow.gameObject();
    SetFill(1);
    SyncPosition();
}

void HpBar::SyncPosition() {
    platform::GameObject* target = follow_.Get();
    // With nothing left to follow, the bar stays where it last was.
    if (!target) return;
    transform().SetPosition(target->transform().position() + platform::Vec3{offset.x, offset.y, 0});
}

void HpBar::SetFill(float v) {
    if (platform::Image* bar = fill.Get()) bar->SetFillAmount(std::clamp(v, 0.0f, 1.0f));
}

}  // namespace Vexel
