/*
 * Runs the interface once per frame: layout, pointers and keys in the input phase, then layout
 * again at the end of the frame. Raycasts and draw lists both read one shared order of canvases
 * and graphics, built on the registry. The hit recorded per pointer and frame lets events and
 * queries agree, and the focus handle decides who gets the keys.
 */
#include "platform/ui/UiEventSystem.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventDispatch.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/KeyboardFocusTarget.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/UiRaycaster.h"

namespace platform {
namespace {

// Catches up on objects enabled before this system existed; disabled ones are left out.
template <class T>
void RegisterEnabled(Engine& engine, UiRegistry& registry) {
    for (T* item : engine.FindObjectsOfType<T>()) {
        if (item->enabled()) registry.Add(*item);
    }
}

// The focus target on an object; one that is being deactivated or destroyed still hears that it lost the focus.
KeyboardFocusTarget* FocusTargetOn(GameObject* object) {
    if (!object) return nullptr;
    for (auto& component : object->components()) {
        if (auto* target = dynamic_cast<KeyboardFocusTarget*>(component.get())) return target;
    }
    return nullptr;
}

}  // namespace

UiEventSystem::UiEventSystem(Engine& engine) : engine_(engine) {
    RegisterEnabled<Canvas>(engine, registry_);
    RegisterEnabled<Graphic>(engine, registry_);
    RegisterEnabled<LayoutGroup>(engine, registry_);
}

std::vector<Canvas*> UiEventSystem::CanvasesInDrawOrder() const { return order_.Canvases(); }

std::vector<Graphic*> UiEventSystem::GraphicsInDrawOrder() const {
    std::vector<Graphic*> graphics;
    for (const UiRaycaster::Drawn& drawn : order_.Graphics()) graphics.push_back(drawn.graphic);
    return graphics;
}

Graphic* UiEventSystem::Raycast(Vec2 screenPoint) const { return UiRaycaster::Raycast(order_.Graphics(), screenPoint); }

bool UiEventSystem::IsPointerOverInterface(int pointerId) const {
    // A record from an earlier frame is ignored. The raycast below then stores a new one, so a
    // second query in the same frame gets the same answer.
    auto it = over_.find(pointerId);
    if (it != over_.end() && it->second.frame == engine_.FrameCount()) return it->second.over;
    const Input* input = engine_.Module<Input>();
    if (!input) return false;
    if (pointerId == PointerEventData::MousePointerId) return RecordHit(pointerId, input->mousePosition()) != nullptr;
    for (const Touch& touch : input->touches()) {
        if (touch.fingerId == pointerId) return RecordHit(pointerId, touch.position) != nullptr;
    }
    return false;
}

void UiEventSystem::UpdateLayout() {
    for (Canvas* canvas : order_.Canvases()) canvas->Refresh();
    for (LayoutGroup* group : order_.LayoutGroups()) group->SetLayout();
}

UiEventSystem& UiEventSystem::Of(Engine& engine) {
    if (auto* events = engine.Module<UiEventSystem>()) return *events;
    return engine.AddModule(std::make_unique<UiEventSystem>(engine));
}

void UiEventSystem::SetKeyboardFocus(GameObject* object) {
    KeyboardFocusTarget* next = FocusTargetOn(object);
    if (next && !next->AcceptsKeyboardFocus()) next = nullptr;
    GameObject* previous = focus_.Get();
    // Setting the focus where it already is, or clearing it when there is none, calls nobody.
    if (previous == (next ? object : nullptr)) return;
    // Stored before the callbacks, so they see the new focus, and one that moves it again is not
    // overwritten afterwards.
    focus_ = next ? Handle<GameObject>(object) : Handle<GameObject>();
    if (auto* lost = FocusTargetOn(previous)) lost->OnKeyboardFocusLost();
    if (next) next->OnKeyboardFocus();
}

void UiEventSystem::ProcessKeyboard(const Input& input) {
    GameObject* focused = focus_.Get();
    if (!focused) return;
    KeyboardFocusTarget* target = FocusTargetOn(focused);
    // A target that stopped accepting the focus loses it here and gets none of this frame's keys.
    if (!target || !target->AcceptsKeyboardFocus()) {
        SetKeyboardFocus(nullptr);
        return;
    }
    try {
        target->OnKeyboardInput(input);
    } catch (const std::exception& error) {
        engine_.ReportError("keyboard input on '" + focused->Path() + "'", error.what());
    }
}

void UiEventSystem::Step(FramePhase phase, double) {
    if (phase == FramePhase::EndOfFrame) {
        UpdateLayout();
        return;
    }
    if (phase != FramePhase::Input) return;
    // Layout comes first so that the raycasts meet this frame's positions. Pointers come before
    // keys, so a press that moves the focus sends this frame's keys to the new target.
    UpdateLayout();
    if (const Input* input = engine_.Module<Input>()) {
        ProcessPointers(*input);
        ProcessKeyboard(*input);
    }
}

}  // namespace platform
