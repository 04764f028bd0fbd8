/*
 * Fits the outermost canvas to the screen and converts points between screen, canvas and world
 * space. Refresh stores the screen size and the scale, then writes pivot, size, local scale and
 * position to the rect transform. The conversions read those stored values and that transform, so
 * they are only as current as the last Refresh. While enabled, the canvas is also listed in the
 * engine's UiRegistry, if there is one.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/FieldReader.h"
#include "platform/camera/Camera.h"
#include "platform/ui/UiRegistry.h"
#include "platform/ui/UiFields.h"

namespace platform {
namespace {
constexpr std::pair<std::string_view, CanvasRenderMode> RenderModeNames[] = {
    {"ScreenSpaceOverlay", CanvasRenderMode::ScreenSpaceOverlay},
    {"ScreenSpaceCamera", CanvasRenderMode::ScreenSpaceCamera},
};
}  // namespace

Canvas* Canvas::RootOf(const GameObject& object) {
    Canvas* found = nullptr;
    for (const GameObject* o = &object; o; o = o->parent()) {
        // Keeps overwriting the result on the way up, so the last canvas met, the outermost, wins.
        if (auto* c = o->GetComponent<Canvas>()) found = c;
    }
    return found;
}

bool Canvas::IsRootCanvas() const { return RootOf(gameObject()) == this; }

RectTransform& Canvas::rectTransform() const { return RectTransform::Of(gameObject()); }

float Canvas::ComputeScale() const {
    // Callers divide by the scale, so a zero or negative scaleFactor is replaced by 1.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return scaleFactor > 0 ? scaleFactor : 1;
    // The logarithm of a zero screen size would not be finite.
    if (screen_.x <= 0 || screen_.y <= 0) return 1;
    const float logWidth = std::log2(screen_.x / referenceResolution.x);
    const float logHeight = std::log2(screen_.y / referenceResolution.y);
    // Blending logarithms makes opposite ratios cancel out. With a width ratio of 2, a height
    // ratio of 0.5 and match 0.5, the logs 1 and -1 blend to 0 and the scale is 1, where a plain
    // average would give 1.25.
    return std::exp2(Lerp(logWidth, logHeight, std::clamp(matchWidthOrHeight, 0.0f, 1.0f)));
}

const Camera* Canvas::ViewCamera() {
    if (renderMode != CanvasRenderMode::ScreenSpaceCamera) return nullptr;
    if (const Camera* camera = worldCamera.Get()) return camera;
    // The main camera is cached, and searched for again once it is gone, inactive or disabled.
    if (!mainCamera_ || !mainCamera_->IsActiveAndEnabled()) mainCamera_ = Camera::Main(engine());
    return mainCamera_.Get();
}

void Canvas::Refresh() {
    // A nested canvas is placed by the tree around it, so its rectangle must not be overwritten
    // here.
    if (!IsRootCanvas()) return;
    const DeviceInfo& device = engine().device();
    screen_ = {float(device.screenWidth), float(device.screenHeight)};
    scale_ = ComputeScale();
    RectTransform& rect = rectTransform();
    // A centred pivot makes the position set below the middle of the canvas, which the half-screen
    // offset in the point conversions relies on.
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta(screen_ / scale_);
    Vec3 center{screen_.x / 2, screen_.y / 2, 0};
    float worldPerUnit = scale_;
    if (const Camera* camera = ViewCamera(); camera && screen_.y > 0) {
        center = camera->transform().position() + Vec3{0, 0, planeDistance};
        // The orthographic size is half the view height. With size 5, a screen 1000 pixels high
        // and scale 2, one canvas unit is 2 * 5 / 1000 * 2 = 0.02 world units.
        worldPerUnit = 2 * camera->orthographicSize() / screen_.y * scale_;
    }
    // Dividing by the parent's world scale cancels it, so the canvas gets the intended world scale
    // under a scaled parent. A zero parent scale gives 0 instead of a division by zero.
    const Vec3 parentScale = rect.parent() ? rect.parent()->lossyScale() : Vec3::One();
    auto safeDiv = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
    rect.localScale = {safeDiv(worldPerUnit, parentScale.x), safeDiv(worldPerUnit, parentScale.y),
                       safeDiv(worldPerUnit, parentScale.z)};
    rect.SetPosition(center);
}

// Canvas points are measured from the screen centre: at scale 2 on an 800 x 600 screen, pixel
// (600, 300) becomes (100, 0).
Vec2 Canvas::ScreenToCanvasPoint(Vec2 screenPoint) const { return (screenPoint - screen_ / 2) / scale_; }

Vec2 Canvas::CanvasToScreenPoint(Vec2 canvasPoint) const { return canvasPoint * scale_ + screen_ / 2; }

Vec3 Canvas::ScreenToWorldPoint(Vec2 screenPoint) const {
    return rectTransform().TransformPoint(Vec3(ScreenToCanvasPoint(screenPoint)));
}

Vec2 Canvas::WorldToScreenPoint(Vec3 worldPoint) const {
    return CanvasToScreenPoint(rectTransform().InverseTransformPoint(worldPoint).xy());
}

void Canvas::LoadFields(FieldReader& fields) {
    ReadEnum(fields, "renderMode", renderMode, RenderModeNames);
    fields.Read("sortingOrder", sortingOrder);
    fields.Read("referenceResolution", referenceResolution);
    fields.Read("matchWidthOrHeight", matchWidthOrHeight);
    fields.Read("scaleFactor", scaleFactor);
    fields.ReadComponent("worldCamera", worldCamera);
    fields.Read("planeDistance", planeDistance);
}

void Canvas::OnCreate() { Refresh(); }

void Canvas::OnEnable() {
    // Registration comes and goes with the enabled state, and is skipped when the engine has no
    // registry.
    if (auto* registry = UiRegistry::Of(engine())) registry->Add(*this);
    Refresh();
}

void Canvas::OnDisable() {
    if (auto* registry = UiRegistry::Of(engine())) registry->Remove(*this);
}

}  // namespace platform
