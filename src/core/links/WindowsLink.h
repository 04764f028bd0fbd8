#pragma once
#include <any>
#include <string>
#include <string_view>

#include "core/links/LinkSlot.h"

namespace Vexel {

// What the salon asks of the window manager. Until the window framework installs itself no
// window exists: nothing opens and nothing is showing.
class WindowsLink : public LinkSlot<WindowsLink> {
public:
    virtual ~WindowsLink() = default;
    // Opens the window `called` over `calling` (the empty text: none) with an argument.
    virtual void ShowWindow(const std::string& calling, const std::string& called, std::any argument) {}
    // The name of the window shown now, or the empty text.
    virtual std::string GetShowedWindow() const { return {}; }
    // Whether a window of that name is registered and can be opened.
    virtual bool HasWindow(std::string_view name) const { return false; }
};

}  // namespace Vexel
