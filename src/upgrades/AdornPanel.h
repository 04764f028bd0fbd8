#pragma once
#include <vector>

#include "core/Bean.h"
#include "platform/Event.h"
#include "platform/Handle.h"
#include "ui/Windows.h"

namespace platform {
class GameObject;
class ScrollRect;
}  // namespace platform

namespace Vexel {

class AdornItem;

// The scrolling list of every decoration and station group, built once and kept current by the
// decoration-level event, shown or not.
class AdornPanel : public Windows {
public:
    const std::vector<platform::Handle<AdornItem>>& Items() const { return AdornItems; }

protected:
    platform::Button* HideButton() override;
    void Init() override;
    void WindowsDestroy() override { dataChange_.Reset(); }
    void WindowShowed() override;

private:
    void AdornDataChange(Bean bean, const std::string& value);
    void RefreshBadges();

    platform::Handle<platform::ScrollRect> scrollRect;
    platform::Handle<platform::GameObject> AdornItemView;
    std::vector<platform::Handle<AdornItem>> AdornItems;
    platform::Subscription dataChange_;
};

}  // namespace Vexel
