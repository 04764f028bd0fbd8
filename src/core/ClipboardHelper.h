#pragma once
#include <string>

namespace Vexel {

// Puts a text on the device clipboard through the host application; nothing without a host.
class ClipboardHelper {
public:
    static void Copy(const std::string& text);
};

}  // namespace Vexel
