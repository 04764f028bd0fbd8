#pragma once
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

namespace platform {

// A row: children from left to right.
class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

}  // namespace platform
