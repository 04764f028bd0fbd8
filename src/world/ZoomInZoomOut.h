#pragma once
#include <functional>
#include <optional>

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/tween/Tween.h"

namespace platform {
class Camera;
class GameObject;
class Input;
class PolygonCollider2D;
class Transform;
class VirtualCamera;
}  // namespace platform

namespace Vexel {

// The salon's pan-and-zoom camera: a drag pans the view, the wheel (or a pinch) zooms it, and
// other parts of the game fly it to a place. It moves the virtual camera of the engine's rig;
// the rig's confiner, on the virtual camera's object, keeps the view inside the salon's open areas.
// Input is read once per late frame, after the frame's taps, so a tap handler reading
// IsCameraMoved sees whether the press it handles dragged the view.
class ZoomInZoomOut : public platform::Component {
public:
    static ZoomInZoomOut* Instance() { return instance_; }
    // The current drag has moved the view: the tap that ends it is no tap.
    static inline bool IsCameraMoved = false;

    platform::Handle<platform::Camera> mainCamera;
    platform::Handle<platform::VirtualCamera> VirtualCamera;
    float moveFactor = 1;
    float scaleFactor = 0.03f;
    float maxViewSize = 14.5f;
    float minViewSize = 8;
    float defaultScale = 18;
    float resetDuration = 0.5f;
    float focusDuration = 0.5f;
    float focusViewSize = 12;
    platform::Handle<platform::PolygonCollider2D> smallBound;
    platform::Handle<platform::PolygonCollider2D> bigBound;
    platform::Handle<platform::GameObject> FocusTarget;

    // Flies the view onto the target over twice the focus duration, reading no input meanwhile,
    // then runs `action` (none: nothing). A flight still under way ends at its own target first
    // (its action runs), so the newer one decides where the view ends and when input comes back.
    // Without a target the view stays and `action` runs at once.
    void FocuseTransform(const platform::Transform* target, std::function<void()> action);
    // Flies onto the target and zooms to the focus size, both over the focus duration.
    void FocusPlatform(const platform::Transform* target, std::function<void()> action);
    // Resets the view and flies to `position` meanwhile; the flight decides where the view ends.
    void FocusePostion(const platform::Transform* target, platform::Vec3 position, std::function<void()> action);
    // Back to the start size at the salon's middle; input is read again at once.
    void ResetCam();
    // Input is read again at once; a flight under way goes on.
    void StopFocus() { focusing_ = false; }
    void TestFocus();
    // True while a focus flight runs.
    bool Focusing() const { return focusing_; }

    void SetSmallFOV();
    void SetBigFOV();
    // The big bounds once the back yard is open, else the small ones: the saved areas decide, so
    // the order in which the area locks start cannot shut a paid area out of view.
    void FitBoundsToOpenAreas();

    void LoadFields(platform::FieldReader& fields) override;
    void OnStart() override;
    void OnLateUpdate() override;
    void OnEndOfFrame() override;
    void OnDestroy() override;

private:
    void ReadMouse(const platform::Input& input);
    void ReadTouches(const platform::Input& input);
    // Moves the view so the content under the previous pointer position comes under `screen`;
    // false when the tutorial holds the view still.
    bool Pan(platform::Vec2 screen);
    void Zoom(float size);
    void Pinch(platform::Vec2 first, platform::Vec2 second);
    void SetBounds(const platform::Handle<platform::PolygonCollider2D>& bounds);
    // Whether a flight to the target can start; without a target (or a camera) the action runs at once.
    bool CanFly(const platform::Transform* target, const std::function<void()>& action) const;
    // A focus flight to `to`, with the size tweened too when one is given; `action` runs when it ends.
    void Fly(platform::Vec2 to, double seconds, std::optional<float> size, std::function<void()> action);
    void EndFlight();
    platform::Tween MoveView(platform::Vec2 to, double seconds);
    platform::Tween SizeView(float size, double seconds);

    static inline ZoomInZoomOut* instance_ = nullptr;

    platform::Vec2 oldPosition1;
    platform::Vec2 oldPosition2;
    platform::Vec2 lastSingleTouchPosition;
    platform::Vec2 firstSingleTouchPosition;
    bool isSingleFinger = false;
    bool isEver2Finger = false;
    bool focusing_ = false;
    bool clearMovedAtEndOfFrame_ = false;
    platform::Tween flightMove_;
    platform::Tween flightSize_;
};

}  // namespace Vexel
