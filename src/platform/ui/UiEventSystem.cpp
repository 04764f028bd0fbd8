#include "platform/ui/UiEventSystem.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventDispatch.h"
#include "platform/ui/KeyboardFocusTarget.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/UiRaycaster.h"

namespace platform {
namespace {

// Sibling indices from the root down: the hierarchy order of two objects is the order of these.
std::vector<size_t> HierarchyKey(const GameObject& object) {
    std::vector<size_t> key;
    for (const GameObject* o = &object; o; o = o->parent()) key.push_back(o->transform().GetSiblingIndex());
    std::reverse(key.begin(), key.end());
    return key;
}

void LayOut(GameObject& node) {
    for (auto* group : node.GetComponents<LayoutGroup>()) {
        if (group->enabled()) group->SetLayout();
    }
    for (size_t i = 0; i < node.children().size(); ++i) {
        GameObject& child = *node.children()[i];
        if (child.IsAlive() && child.activeSelf()) LayOut(child);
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

void UiEventSystem::AddCanvas(Canvas& canvas) {
    if (std::find(canvases_.begin(), canvases_.end(), &canvas) == canvases_.end()) canvases_.push_back(&canvas);
}

void UiEventSystem::RemoveCanvas(Canvas& canvas) { std::erase(canvases_, &canvas); }

std::vector<Canvas*> UiEventSystem::CanvasesInDrawOrder() const {
    struct Entry {
        Canvas* canvas;
        std::vector<size_t> key;
    };
    std::vector<Entry> entries;
    for (Canvas* canvas : canvases_) {
        if (canvas->IsAlive() && canvas->IsActiveAndEnabled() && canvas->IsRootCanvas()) {
            entries.push_back({canvas, HierarchyKey(canvas->gameObject())});
        }
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.canvas->sortingOrder != b.canvas->sortingOrder) return a.canvas->sortingOrder < b.canvas->sortingOrder;
        return a.key < b.key;
    });
    std::vector<Canvas*> ordered;
    for (auto& entry : entries) ordered.push_back(entry.canvas);
    return ordered;
}

std::vector<Graphic*> UiEventSystem::GraphicsInDrawOrder() const {
    return UiRaycaster::DrawOrder(CanvasesInDrawOrder());
}

Graphic* UiEventSystem::Raycast(Vec2 screenPoint) const {
    return UiRaycaster::Raycast(CanvasesInDrawOrder(), screenPoint);
}

bool UiEventSystem::IsPointerOverInterface(int pointerId) const {
    auto it = over_.find(pointerId);
    if (it != over_.end() && it->second.frame == engine_.FrameCount()) return it->second.over;
    const Input* input = engine_.Module<Input>();
    if (!input) return false;
    if (pointerId == PointerEventData::MousePointerId) return Raycast(input->mousePosition()) != nullptr;
    for (const Touch& touch : input->touches()) {
        if (touch.fingerId == pointerId) return Raycast(touch.position) != nullptr;
    }
    return false;
}

void UiEventSystem::UpdateLayout() {
    const auto canvases = CanvasesInDrawOrder();
    for (Canvas* canvas : canvases) canvas->Refresh();
    for (Canvas* canvas : canvases) LayOut(canvas->gameObject());
}

void UiEventSystem::SetKeyboardFocus(GameObject* object) {
    KeyboardFocusTarget* next = FocusTargetOn(object);
    if (next && !next->AcceptsKeyboardFocus()) next = nullptr;
    GameObject* previous = focus_.Get();
    if (previous == (next ? object : nullptr)) return;
    focus_ = next ? Handle<GameObject>(object) : Handle<GameObject>();
    if (auto* lost = FocusTargetOn(previous)) lost->OnKeyboardFocusLost();
    if (next) next->OnKeyboardFocus();
}

void UiEventSystem::ProcessKeyboard(const Input& input) {
    GameObject* focused = focus_.Get();
    if (!focused) return;
    KeyboardFocusTarget* target = FocusTargetOn(focused);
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
    UpdateLayout();
    if (const Input* input = engine_.Module<Input>()) {
        ProcessPointers(*input);
        ProcessKeyboard(*input);
    }
}

}  // namespace platform
