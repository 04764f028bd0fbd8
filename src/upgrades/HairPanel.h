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

class HairItem;

// The scrolling list of every hairstyle, built once and kept current by the
// hairstyle-level event, shown or not; it carries the tutorial from step 11 to 17.
class HairPanel : public Windows {
public:
    const std::vector<platform::Handle<HairItem>>& Items() const { return HairItems; }

protected:
    platform::Button* HideButton() override;
    void Init() override;
    void WindowsDestroy() override { dataChange_.Reset(); }
    void WindowShowed() override;
    void WindowHided() override;

private:
    void HairDataChange(Bean bean, const std::string& value);
    void RefreshBadges();

    platform::Handle<platform::ScrollRect> scrollRect;
    platform::Handle<platform::GameObject> HairItemView;
    std::vector<platform::Handle<HairItem>> HairItems;
    platform::Subscription dataChange_;
};

}  // namespace Vexel
