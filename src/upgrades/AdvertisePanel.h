#pragma once
#include <vector>

#include "platform/Handle.h"
#include "ui/Windows.h"

namespace platform {
class GameObject;
}

namespace Vexel {

class AdvertiseItem;

// The promotion list: every promotion level, read-only, with the current level and the levels
// already passed framed. Built once; each opening refills the cells from the saved level.
class AdvertisePanel : public Windows {
protected:
    platform::Button* HideButton() override;
    void Init() override;
    void UpdateUI() override;

private:
    platform::Handle<platform::GameObject> ContextView;
    std::vector<platform::Handle<AdvertiseItem>> advertiseItems;
};

}  // namespace Vexel
