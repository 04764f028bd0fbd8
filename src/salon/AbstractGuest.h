#pragma once
#include <cstdint>
#include <functional>

#include "platform/Component.h"
#include "platform/Handle.h"
#include "core/links/FingerStyle.h"

namespace platform {
class GameObject;
}

namespace Vexel {

// Base of every guest in the salon: its customer group, the "exposed" flag whose setting marks
// the group as seen, and the finger marker shown over its head.
class AbstractGuest : public platform::Component {
public:
    int32_t groupId = 0;
    bool isExposed = false;
    platform::Handle<platform::GameObject> finger;

    virtual bool IsExposed() const { return isExposed; }
    // Stores the flag and marks the customer group as seen, whatever the value.
    virtual void SetIsExposed(bool exposed);

    // Shows the marker over the guest with a tap handler; a marker already shown keeps its handler.
    void ShowFingerTip(FingerStyle style, std::function<void()> handler);
    void HideFingerTip();

    void LoadFields(platform::FieldReader& fields) override;
};

}  // namespace Vexel
