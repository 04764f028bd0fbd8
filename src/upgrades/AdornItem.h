#pragma once

#include "core/config/Adorn.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Handle.h"

namespace platform {
class Button;
class GameObject;
class Image;
}  // namespace platform

namespace Vexel {

class ImageText;
class Multilingual;
class RedDotNode;

// One cell of the decoration list: the group's name and level, the effects in force, its
// picture, the price of the next level and a badge while that level can be bought. A tap opens
// the purchase window, or tells which area to unlock first.
class AdornItem : public platform::Component {
public:
    // The row of the group's current level.
    const Adorn* adorn = nullptr;

    void OnCreate() override;
    void OnDestroy() override { click_.Reset(); }
    // Fills the cell from the row of its group's current level.
    void SetData(const Adorn& row);
    // The badge by the decoration rule of the badge system.
    void RefreshBadge();
    void Open();

private:
    platform::Handle<Multilingual> NameLV;
    platform::Handle<Multilingual> Attri_1;
    platform::Handle<platform::Image> AdornIcon;
    platform::Handle<ImageText> CostInfo;
    platform::Handle<RedDotNode> redDotNode;
    platform::Subscription click_;
};

}  // namespace Vexel
