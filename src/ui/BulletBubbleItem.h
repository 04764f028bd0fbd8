#pragma once
#include <cstdint>
#include <string>

#include "platform/Component.h"

namespace Vexel {

// One scrolling comment; its child "BulletBubbleTxt" shows the line (a text key or a text).
class BulletBubbleItem : public platform::Component {
public:
    void SetInfo(const std::string& info);
    // A line drawn from a comment set.
    void SetInfo(int32_t odds);
};

}  // namespace Vexel
