#pragma once
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/ui/RectTransform.h"

namespace platform {

enum class CanvasRenderMode {
    ScreenSpaceOverlay,  // world units are screen pixels
    ScreenSpaceCamera,   // laid over the camera's view, so world and interface positions mix
};

// The root of an interface tree. It spans the screen in canvas units (pixels divided by its scale
// factor) and is placed in the world: over the screen in pixels, or in front of the camera so that
// its nodes have world positions in game units. Conversions between world, screen and canvas
// points are exact because every node's world position goes through this placement.
//
// A canvas inside another canvas is an ordinary node of it. Its object gets a rect transform.
class Camera;

class Canvas : public Component {
public:
    CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpaceOverlay;
    // Canvases draw in ascending order; the higher one is above and catches presses first.
    int sortingOrder = 0;
    // With a reference resolution, the scale follows the screen: the reference width (match 0),
    // height (match 1) or a blend maps to the screen. Without one, `scaleFactor` holds.
    Vec2 referenceResolution{};
    float matchWidthOrHeight = 0;
    float scaleFactor = 1;
    // Camera mode: the camera the canvas lies in front of (the main camera when none is set),
    // and the distance of the canvas plane in front of it. Without any camera the canvas lies
    // over the screen as in overlay mode.
    Handle<Camera> worldCamera;
    float planeDistance = 100;

    // The canvas whose tree holds `object` (the outermost), or none.
    static Canvas* RootOf(const GameObject& object);
    bool IsRootCanvas() const;

    RectTransform& rectTransform() const;
    // Pixels per canvas unit, as of the last refresh.
    float scale() const { return scale_; }
    Vec2 screenSize() const { return screen_; }

    // Follows the screen size and the camera now; the event system does it before the frame's
    // pointer events and again before drawing.
    void Refresh();

    Vec2 ScreenToCanvasPoint(Vec2 screenPoint) const;
    Vec2 CanvasToScreenPoint(Vec2 canvasPoint) const;
    // The point of the canvas plane under a screen point.
    Vec3 ScreenToWorldPoint(Vec2 screenPoint) const;
    Vec2 WorldToScreenPoint(Vec3 worldPoint) const;

    void LoadFields(FieldReader& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    float ComputeScale() const;
    const Camera* ViewCamera();

    Handle<Camera> mainCamera_;  // found once, looked up again when it goes away
    float scale_ = 1;
    Vec2 screen_{};
};

}  // namespace platform
