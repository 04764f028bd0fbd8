#pragma once
#include "platform/Handle.h"
#include "platform/Math.h"
#include "world/IEmpolyee.h"

namespace platform {
class GameObject;
}

namespace Vexel {

// The promoter: walks to its spot, promotes once (bonus guests come) and then starts its own rest.
class EmployeeXuanchuanyuan : public IEmpolyee {
public:
    static constexpr const char* xuanchuan = "xuanchuan";

    platform::Vec2 RestPosition{};
    platform::Handle<platform::GameObject> workPositionTran;

    void StartWork() override;
    void StartRest() override;

    void LoadFields(platform::FieldReader& fields) override;
    void OnCreate() override;
};

}  // namespace Vexel
