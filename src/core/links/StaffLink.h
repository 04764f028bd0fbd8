#pragma once
#include "core/links/LinkSlot.h"

namespace Vexel {

// What the salon asks of the staff clock. Until the staff subsystem installs itself nobody works.
class StaffLink : public LinkSlot<StaffLink> {
public:
    virtual ~StaffLink() = default;
    // The director (employee group 1000) is at work: haircuts are shorter.
    virtual bool IsZongjianWorking() const { return false; }
    // The apprentice is at work: hairstyle bubbles confirm themselves.
    virtual bool IsApprenticeWorking() const { return false; }
};

}  // namespace Vexel
