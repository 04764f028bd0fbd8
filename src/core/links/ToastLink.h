#pragma once
#include <string>

#include "core/links/LinkSlot.h"

namespace Vexel {

// What core shows through the interface's toasts. Until the interface installs itself nothing
// is shown.
class ToastLink : public LinkSlot<ToastLink> {
public:
    virtual ~ToastLink() = default;
    // One toast of a text key.
    virtual void ShowTips(const std::string& key) {}
};

}  // namespace Vexel
