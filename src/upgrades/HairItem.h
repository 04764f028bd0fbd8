#pragma once
#include <memory>
#include <vector>

#include "core/config/Hair.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Handle.h"
#include "platform/Resources.h"

namespace platform {
class Button;
class GameObject;
class Image;
}  // namespace platform

namespace Vexel {

class ImageText;
class Multilingual;
class RedDotNode;

// One cell of the hairstyle list: name, picture, the price of the next level (or a placeholder
// while an unresearched hairstyle's claims are missing), a padlock for story hairstyles and a
// badge while the next level can be bought.
class HairItem : public platform::Component {
public:
    // Background pictures: 0 researched, 1 not yet.
    std::vector<std::shared_ptr<const platform::Sprite>> ItemBgImg;
    const Hair* CurrHair = nullptr;

    void LoadFields(platform::FieldReader& fields) override;
    void OnCreate() override;
    void OnDestroy() override { click_.Reset(); }
    void SetData(const Hair& row);
    // The badge by the hairstyle rule of the badge system.
    void RefreshBadge();
    void Open();

private:
    platform::Handle<platform::Image> Background;
    platform::Handle<Multilingual> Name;
    platform::Handle<platform::Image> Icon;
    platform::Handle<platform::GameObject> Lock;
    platform::Handle<ImageText> CostNum;
    platform::Handle<RedDotNode> redDotNode;
    platform::Subscription click_;
};

}  // namespace Vexel
