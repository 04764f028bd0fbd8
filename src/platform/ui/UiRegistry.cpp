/*
 * Keeps plain pointers that owners add and take back, so an entry must be removed before its
 * object dies. Canvases and layout groups stay in order of addition without duplicates, while
 * graphics are keyed by their object. Additions and removals raise one shared version, even when
 * the contents stay the same.
 */
#include "platform/ui/UiRegistry.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiEventSystem.h"

namespace platform {
namespace {
template <class T>
void AddOnce(std::vector<T*>& list, T& item) {
    if (std::find(list.begin(), list.end(), &item) == list.end()) list.push_back(&item);
}
}  // namespace

UiRegistry* UiRegistry::Of(Engine& engine) {
    auto* events = engine.Module<UiEventSystem>();
    return events ? &events->registry() : nullptr;
}

void UiRegistry::Add(Canvas& canvas) {
    AddOnce(canvases_, canvas);
    ++version_;
}

void UiRegistry::Remove(Canvas& canvas) {
    std::erase(canvases_, &canvas);
    ++version_;
}

void UiRegistry::Add(Graphic& graphic) {
    graphics_[&graphic.gameObject()] = &graphic;
    ++version_;
}

void UiRegistry::Remove(Graphic& graphic) {
    auto it = graphics_.find(&graphic.gameObject());
    // A graphic already replaced on its object must not take its successor's entry away.
    if (it != graphics_.end() && it->second == &graphic) graphics_.erase(it);
    ++version_;
}

void UiRegistry::Add(LayoutGroup& group) {
    AddOnce(layoutGroups_, group);
    ++version_;
}

void UiRegistry::Remove(LayoutGroup& group) {
    std::erase(layoutGroups_, &group);
    ++version_;
}

}  // namespace platform
