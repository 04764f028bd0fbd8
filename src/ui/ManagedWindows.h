#pragma once
#include <any>
#include <string>
#include <string_view>

#include "core/links/WindowsLink.h"

namespace Vexel {

// The windows the salon opens (a station's purchase window, the first-visit window), reached
// through the window manager once it exists.
class ManagedWindows : public WindowsLink {
public:
    void ShowWindow(const std::string& calling, const std::string& called, std::any argument) override;
    std::string GetShowedWindow() const override;
    // Registered and really built: a shell whose contents are still to come does not count.
    bool HasWindow(std::string_view name) const override;
};

}  // namespace Vexel
