#include "ui/EventPenetrate.h"

#include "platform/FieldReader.h"
#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Vexel {

void EventPenetrate::LoadFields(platform::FieldReader& fields) { fields.ReadComponent("target", target); }

bool EventPenetrate::IsRaycastLocationValid(platform::Vec2 screenPoint) const {
    const platform::Image* hole = target.Get();
    // A hidden target (its window closed) is no way through either.
    const platform::RectTransform* rect = hole && hole->gameObject().activeInHierarchy() ? hole->rectTransform() : nullptr;
    if (!rect) return true;
    return !rect->ContainsScreenPoint(screenPoint);
}

}  // namespace Vexel
