#pragma once
#include <string>
#include <vector>

#include "core/Bean.h"
#include "platform/Event.h"
#include "platform/Handle.h"
#include "ui/Windows.h"

namespace platform {
class GameObject;
}

namespace Vexel {

class EmployeeItem;

// The staff list: one cell per employee group, built once; a level change moves its cell to the
// new row at once, and every cell is refreshed once a second while the list is shown.
class EmployeePanel : public Windows {
public:
    static constexpr float RefillInterval = 1;

    const std::vector<platform::Handle<EmployeeItem>>& Items() const { return EmployeeItems; }
    void OnUpdate() override;

protected:
    platform::Button* HideButton() override;
    void Init() override;
    void WindowsDestroy() override { dataChange_.Reset(); }
    void WindowShowed() override { RefreshBadges(); }

private:
    void EmployeeDataChange(Bean bean, const std::string& value);
    void Refill();
    void RefreshBadges();

    platform::Handle<platform::GameObject> EmployeeItemView;
    std::vector<platform::Handle<EmployeeItem>> EmployeeItems;
    float Delta = RefillInterval;
    platform::Subscription dataChange_;
};

}  // namespace Vexel
