#pragma once
#include <vector>

#include "platform/Handle.h"
#include "ui/Windows.h"

namespace platform {
class GameObject;
}

namespace Vexel {

class CustomItem;

// The customer catalogue: one cell per customer group, built once and refreshed at each showing.
class CustomPanel : public Windows {
public:
    const std::vector<platform::Handle<CustomItem>>& Items() const { return CustomItems; }

protected:
    platform::Button* HideButton() override;
    void Init() override;
    void UpdateUI() override;

private:
    platform::Handle<platform::GameObject> CustomItemView;
    std::vector<platform::Handle<CustomItem>> CustomItems;
};

}  // namespace Vexel
