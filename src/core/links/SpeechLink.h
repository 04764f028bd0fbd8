#pragma once
#include "core/links/LinkSlot.h"

namespace platform {
class Transform;
}

namespace Vexel {

class Tourist;

// What the salon asks of the speech bubbles. Until they install themselves nobody speaks.
class SpeechLink : public LinkSlot<SpeechLink> {
public:
    virtual ~SpeechLink() = default;
    // Maybe a line of the employee group's lines for the condition, over the employee.
    virtual void EmployeeDialogTrigger(platform::Transform& employee, int groupId, int condition) {}
    // Maybe the guest's line after a haircut.
    virtual void BarberServiceCompleteTrigger(Tourist& guest) {}
};

}  // namespace Vexel
