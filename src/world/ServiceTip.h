#pragma once
#include <cstdint>

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Routine.h"

namespace platform {
class GameObject;
}

namespace Vexel {

class Service;

// A seat that tips: every `interval` it throws a silver coin of its configured output into its
// own coin group (more while the "Meticulous" advert boost runs), serving or not.
class ServiceTip : public platform::Component {
public:
    static constexpr int32_t BoostGroup = 600;

    float interval = 30;
    platform::Handle<platform::GameObject> InitThrowTransform;
    platform::Handle<Service> service;
    int32_t groupId = 0;

    // The silver of one tip at the seat's level now; 0 throws nothing.
    int64_t TipAmount() const;

    void LoadFields(platform::FieldReader& fields) override;
    void OnStart() override;

private:
    platform::Routine TipRoutine();
};

}  // namespace Vexel
