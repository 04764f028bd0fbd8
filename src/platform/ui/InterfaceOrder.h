#pragma once
#include <cstdint>
#include <vector>

#include "platform/ui/UiRaycaster.h"

namespace platform {

class Canvas;
class Engine;
class LayoutGroup;
class UiRegistry;

// The interface's canvases, graphics and layout groups in the order the event system's passes
// visit them. Ordering them walks the scene tree, so each list is worked out again only when the
// scene, the registry or the sorting order of a registered canvas changed since it was last.
class InterfaceOrder {
public:
    InterfaceOrder(const Engine& engine, const UiRegistry& registry) : engine_(engine), registry_(registry) {}

    // Active root canvases, bottom first.
    const std::vector<Canvas*>& Canvases();
    // The active graphics under them, bottom first.
    const std::vector<UiRaycaster::Drawn>& Graphics();
    // Active layout groups, parents before the groups below them.
    const std::vector<LayoutGroup*>& LayoutGroups();

private:
    // What a list was worked out from.
    struct Stamp {
        bool taken = false;
        uint64_t scene = 0;
        uint64_t registry = 0;
        std::vector<int> sortingOrders;  // of the registered canvases, in registry order
    };
    bool Holds(const Stamp& stamp) const;
    void Take(Stamp& stamp) const;

    const Engine& engine_;
    const UiRegistry& registry_;
    Stamp canvasesStamp_, graphicsStamp_, groupsStamp_;
    std::vector<Canvas*> canvases_;
    std::vector<UiRaycaster::Drawn> graphics_;
    std::vector<LayoutGroup*> groups_;
};

}  // namespace platform
