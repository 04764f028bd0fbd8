/*
 * Converts between world units and screen pixels for an orthographic view and finds an engine's
 * main camera. Both conversions scale by the ratio of screen height to twice the orthographic
 * size, around the camera's position at the middle of the screen. Cameras of all engines share one
 * list, joined on creation and left on destruction, so Main has to filter it by engine.
 */
#include "platform/camera/Camera.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/FieldReader.h"

namespace platform {

float Camera::aspect() const {
    const DeviceInfo& device = engine().device();
    // A screen without height counts as square, which avoids a division by zero.
    return device.screenHeight > 0 ? float(device.screenWidth) / float(device.screenHeight) : 1.0f;
}

Vec2 Camera::ViewHalfExtents() const { return {orthographicSize_ * aspect(), orthographicSize_}; }

// Worked in double so that a round trip through the screen comes back to the same float.
Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const DeviceInfo& device = engine().device();
    const Vec3 eye = transform().position();
    // A size of 5 on a screen 1000 pixels high gives 1000 / 10 = 100 pixels per unit, so a point 2
    // units right of the eye lands 200 pixels right of the middle.
    const double pixelsPerUnit = double(device.screenHeight) / (2.0 * orthographicSize_);
    return {float((double(world.x) - eye.x) * pixelsPerUnit + device.screenWidth / 2.0),
            float((double(world.y) - eye.y) * pixelsPerUnit + device.screenHeight / 2.0), world.z - eye.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    const DeviceInfo& device = engine().device();
    const Vec3 eye = transform().position();
    const double unitsPerPixel = (2.0 * orthographicSize_) / double(device.screenHeight);
    return {float(eye.x + (double(screen.x) - device.screenWidth / 2.0) * unitsPerPixel),
            float(eye.y + (double(screen.y) - device.screenHeight / 2.0) * unitsPerPixel), eye.z + screen.z};
}

Camera* Camera::Main(const Engine& engine) {
    Camera* first = nullptr;
    for (Camera* camera : cameras_) {
        if (&camera->engine() != &engine || !camera->IsAlive() || !camera->IsActiveAndEnabled()) continue;
        if (camera->gameObject().tag == "MainCamera") return camera;
        // An untagged camera is only remembered, since a tagged one may come later in the list.
        if (!first) first = camera;
    }
    return first;
}

void Camera::OnCreate() { cameras_.push_back(this); }

void Camera::OnDestroy() { std::erase(cameras_, this); }

void Camera::LoadFields(FieldReader& fields) { fields.Read("orthographicSize", orthographicSize_); }

}  // namespace platform
