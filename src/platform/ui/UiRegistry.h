#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace platform {

class Canvas;
class Engine;
class GameObject;
class Graphic;
class LayoutGroup;

// The enabled canvases, graphics and layout groups, which register themselves while enabled so
// that raycasts and layout passes need not search every object's components.
class UiRegistry {
public:
    // The registry of the engine's event system, or none without one.
    static UiRegistry* Of(Engine& engine);

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);
    // One graphic per object: a second one on the same object replaces the first.
    void Add(Graphic& graphic);
    void Remove(Graphic& graphic);
    void Add(LayoutGroup& group);
    void Remove(LayoutGroup& group);

    const std::vector<Canvas*>& canvases() const { return canvases_; }
    const std::vector<LayoutGroup*>& layoutGroups() const { return layoutGroups_; }
    const std::unordered_map<const GameObject*, Graphic*>& graphics() const { return graphics_; }
    Graphic* GraphicOn(const GameObject& object) const {
        auto it = graphics_.find(&object);
        return it == graphics_.end() ? nullptr : it->second;
    }
    // Changes with every addition and removal.
    uint64_t Version() const { return version_; }

private:
    uint64_t version_ = 0;
    std::vector<Canvas*> canvases_;
    std::unordered_map<const GameObject*, Graphic*> graphics_;
    std::vector<LayoutGroup*> layoutGroups_;
};

}  // namespace platform
