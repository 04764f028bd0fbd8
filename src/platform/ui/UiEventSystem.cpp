#include "platform/ui/UiEventSystem.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/HierarchyOrder.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventDispatch.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/KeyboardFocusTarget.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/UiRaycaster.h"

namespace platform {
namespace {

size_t Depth(const GameObject& object) {
    size_t depth = 0;
    for (const GameObject* o = object.parent(); o; o = o->parent()) ++depth;
    return depth;
}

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

std::vector<Canvas*> UiEventSystem::CanvasesInDrawOrder() const {
    struct Entry {
        Canvas* canvas;
        std::vector<size_t> key;
    };
    HierarchyOrder hierarchy(engine_);
    std::vector<Entry> entries;
    for (Canvas* canvas : registry_.canvases()) {
        if (canvas->IsAlive() && canvas->IsActiveAndEnabled() && canvas->IsRootCanvas()) {
            entries.push_back({canvas, hierarchy.KeyOf(canvas->gameObject())});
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
    HierarchyOrder hierarchy(engine_);
    return UiRaycaster::DrawOrder(CanvasesInDrawOrder(), registry_, hierarchy);
}

Graphic* UiEventSystem::Raycast(Vec2 screenPoint) const {
    HierarchyOrder hierarchy(engine_);
    return UiRaycaster::Raycast(CanvasesInDrawOrder(), registry_, hierarchy, screenPoint);
}

bool UiEventSystem::IsPointerOverInterface(int pointerId) const {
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
    for (Canvas* canvas : CanvasesInDrawOrder()) canvas->Refresh();
    std::vector<std::pair<size_t, LayoutGroup*>> groups;
    for (LayoutGroup* group : registry_.layoutGroups()) {
        if (group->IsAlive() && group->IsActiveAndEnabled()) groups.emplace_back(Depth(group->gameObject()), group);
    }
    // Parents first: a group may size the children that are groups themselves.
    std::stable_sort(groups.begin(), groups.end(), [](auto& a, auto& b) { return a.first < b.first; });
    for (auto& [depth, group] : groups) group->SetLayout();
}

UiEventSystem& UiEventSystem::Of(Engine& engine) {
    if (auto* events = engine.Module<UiEventSystem>()) return *events;
    return engine.AddModule(std::make_unique<UiEventSystem>(engine));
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
