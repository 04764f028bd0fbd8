#include "ui/EventPenetrate.h"

#include "platform/FieldReader.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Vexel {

void EventPenetrate::LoadFields(platform::FieldReader& fields) { fields.ReadComponent("target", target); }

bool EventPenetrate::IsRaycastLocationValid(platform::Vec2 screenPoint) const {
    const platform::Image* hole = target.Get();
    const platform::RectTransform* rect = hole ? hole->rectTransform() : nullptr;
    if (!rect) return true;
    return !rect->ContainsScreenPoint(screenPoint);
}

}  // namespace Vexel
