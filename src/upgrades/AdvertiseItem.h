#pragma once
#include <memory>
#include <vector>

#include "core/config/Advertise.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Resources.h"

namespace platform {
class GameObject;
class Image;
}  // namespace platform

namespace Vexel {

class ImageText;
class Multilingual;

// One promotion level in the promotion list: its name, what it needs and brings, and a frame for
// the current level or for a level already passed.
class AdvertiseItem : public platform::Component {
public:
    void LoadFields(platform::FieldReader& fields) override;
    void OnCreate() override;

    void SetData(const Advertise& row);
    const Advertise& Row() const { return advertise; }

private:
    std::vector<std::shared_ptr<const platform::Sprite>> Icons;
    std::vector<std::shared_ptr<const platform::Sprite>> DesIcons;
    platform::Handle<Multilingual> Name;
    platform::Handle<Multilingual> Describe;
    platform::Handle<ImageText> UnlcokInf;
    platform::Handle<platform::GameObject> Used;
    platform::Handle<platform::GameObject> Finished;
    platform::Handle<platform::Image> Icon;
    std::vector<platform::Handle<Multilingual>> Information;
    Advertise advertise;
};

}  // namespace Vexel
