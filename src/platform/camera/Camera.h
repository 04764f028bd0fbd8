#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace platform {

class Engine;

// An orthographic camera looking along +z from its transform's position, filling the device's
// screen. Screen points are pixels with the origin at the bottom-left and y up; their z is the
// distance in front of the camera. Scene field: "orthographicSize" (half the visible height in
// world units).
class Camera : public Component {
public:
    float orthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size) { orthographicSize_ = size; }
    // Screen width over height.
    float aspect() const;
    // Half the visible width and height in world units.
    Vec2 ViewHalfExtents() const;

    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;

    // The active, enabled camera tagged "MainCamera", else the first active, enabled camera (in
    // creation order).
    static Camera* Main(const Engine& engine);

    void LoadFields(FieldReader& fields) override;
    void OnCreate() override;
    void OnDestroy() override;

private:
    float orthographicSize_ = 5;
    // Every created camera, in creation order, so that finding the main one walks no scene.
    static inline std::vector<Camera*> cameras_;
};

}  // namespace platform
