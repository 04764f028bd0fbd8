#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "platform/EngineModule.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/ui/InterfaceOrder.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/UiRegistry.h"

namespace platform {

class Canvas;
class Engine;
class GameObject;
class Graphic;
class Input;

// The interface's event system, an engine module. In the Input phase of every frame it lays the
// canvases out, then turns the mouse (left button) and every touch into pointer events on the
// interface: down, up, click, the start, steps and end of a drag, and the wheel; then it gives
// the typed keys to the object holding the keyboard focus. At the end of the frame it lays the
// canvases out again for drawing.
//
// One raycast rule serves taps and "is the pointer over the interface": the top-most active
// graphic, in draw order (canvas sorting order, then hierarchy and sibling order), that is a
// raycast target, contains the point and is accepted by its raycast filters. It blocks
// everything below it, even when nothing on it handles the event.
class UiEventSystem : public EngineModule {
public:
    // May veto a click on `target` (the tutorial lets only its highlighted target through).
    using ClickFilter = std::function<bool(GameObject& target, const PointerEventData& pointer)>;

    // Interface objects already enabled are registered at once.
    explicit UiEventSystem(Engine& engine);
    // The engine's event system; it is added on the first call.
    static UiEventSystem& Of(Engine& engine);
    UiEventSystem(const UiEventSystem&) = delete;
    UiEventSystem& operator=(const UiEventSystem&) = delete;

    // Pixels a pressed pointer may move before the press turns into a drag and is no click.
    float dragThreshold = 10;

    // Whether the pointer is over an interface element: -1 is the mouse, any other id a finger
    // (false when no touch has that id). Within a frame the answer is the one the frame's pointer
    // events were dispatched on, so what a click opens or closes does not change it for world taps
    // of the same frame.
    bool IsPointerOverInterface(int pointerId) const;
    // The graphic that would catch a press at this screen point now, or none.
    Graphic* Raycast(Vec2 screenPoint) const;

    // One filter at a time; an empty function removes it.
    void SetClickFilter(ClickFilter filter) { clickFilter_ = std::move(filter); }

    GameObject* KeyboardFocus() const { return focus_.Get(); }
    bool HasKeyboardFocus() const { return KeyboardFocus() != nullptr; }
    // Moves the keyboard focus to the object's focus target (none, or an object that does not
    // accept it, clears it).
    void SetKeyboardFocus(GameObject* object);

    // Active root canvases, bottom first.
    std::vector<Canvas*> CanvasesInDrawOrder() const;
    std::vector<Graphic*> GraphicsInDrawOrder() const;
    // Canvases follow the screen, then layout groups place their children, parents first.
    void UpdateLayout();

    UiRegistry& registry() { return registry_; }

    void Step(FramePhase phase, double deltaTime) override;

private:
    struct OverState {
        uint64_t frame = 0;
        Handle<GameObject> hit;
        bool over = false;
    };

    // Pointers (UiEventSystemPointers.cpp).
    void ProcessPointers(const Input& input);
    void ProcessPointer(int id, Vec2 position, bool down, bool up, bool canceled);
    GameObject* RecordHit(int id, Vec2 position) const;
    void Press(PointerEventData& pointer, GameObject* hit);
    void Move(PointerEventData& pointer, Vec2 position, GameObject* hit);
    void Release(PointerEventData& pointer, GameObject* hit, bool canceled);
    void Scroll(const Input& input);
    bool ClickAllowed(GameObject& target, const PointerEventData& pointer) const;
    template <class H, class Call>
    void Execute(GameObject* target, const char* name, Call&& call);
    template <class H, class Call>
    GameObject* ExecuteHierarchy(GameObject* from, const char* name, Call&& call);

    void ProcessKeyboard(const Input& input);

    Engine& engine_;
    UiRegistry registry_;
    mutable InterfaceOrder order_{engine_, registry_};
    std::map<int, PointerEventData> pressed_;
    mutable std::map<int, OverState> over_;
    ClickFilter clickFilter_;
    Handle<GameObject> focus_;
};

}  // namespace platform
