/*
 * Draws a salon seat as a skeletal animation and lets the decoration level decide whether a tap
 * goes to the object's own handlers or opens the purchase window.
 */
#include "salon/SpineService.h"

#include "core/BeanManager.h"
#include "core/config/TextNumber.h"
#include "platform/FieldReader.h"
#include "platform/GameObject.h"
#include "salon/SeatTap.h"

namespace Vexel {

void SpineService::LoadFields(platform::FieldReader& fields) {
    Service::LoadFields(fields);
    fields.ReadComponent("skAnimation", skAnimation);
}

void SpineService::SetLevel(int level) {
    currentLevel = level;
    // Level 2 selects "daiji2"; a seat without a skeleton still sends Init.
    if (skAnimation) skAnimation->SetAnimationName("daiji" + std::to_string(level));
    gameObject().SendMessage("Init");
}

void SpineService::OnColliderRelease() {
    if (!SeatTap::Accept(serviceId)) return;
    if (BeanManager::Instance()->GetAdornLv(TextNumber::ParseInt32(serviceId)) >= 1) {
        gameObject().SendMessage("OnTargetClick");
        return;
    }
    SeatTap::OpenAdornInfo(serviceId);
}

}  // namespace Vexel
