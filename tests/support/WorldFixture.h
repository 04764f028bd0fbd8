#pragma once
#include "platform/WorldComponents.h"
#include "platform/camera/Camera.h"
#include "platform/input/InputDriver.h"
#include "support/EngineFixture.h"

namespace testsupport {

// An engine with the world modules and a main camera at (0, 0, -10) of orthographic size 5 on
// the default 1080 x 1920 screen: 192 pixels per world unit, world (0, 0) at pixel (540, 960).
class WorldFixture : public EngineFixture {
protected:
    WorldFixture() {
        platform::AddWorldModules(engine());
        platform::RegisterWorldComponents(engine().registry());
        auto& object = engine().CreateObject("Main Camera");
        object.tag = "MainCamera";
        object.transform().localPosition = {0, 0, -10};
        camera_ = &object.AddComponent<platform::Camera>();
        driver_ = std::make_unique<platform::InputDriver>(engine());
    }

    platform::Vec2 Screen(platform::Vec2 world) const { return camera_->WorldToScreenPoint(world).xy(); }
    platform::InputDriver& driver() { return *driver_; }

    platform::Camera* camera_;
    std::unique_ptr<platform::InputDriver> driver_;
};

}  // namespace testsupport
