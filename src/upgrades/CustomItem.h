#pragma once

#include "core/config/Customer.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Handle.h"

namespace platform {
class GameObject;
class Image;
}  // namespace platform

namespace Vexel {

class Multilingual;
class RedDotNode;

// One cell of the customer catalogue: the group's picture and name once it has visited (a
// placeholder before), and a badge while its first-visit reward waits. A tap opens the details.
class CustomItem : public platform::Component {
public:
    const Customer* CurrCustomer = nullptr;

    void OnCreate() override;
    void OnDestroy() override { click_.Reset(); }
    void SetData(const Customer& row);

private:
    platform::Handle<RedDotNode> redDotNode;
    platform::Handle<platform::Image> Icon;
    platform::Handle<platform::GameObject> Lock;
    platform::Handle<Multilingual> Name;
    platform::Subscription click_;
};

}  // namespace Vexel
