#pragma once
#include <vector>

namespace platform {
class GameObject;
}

namespace Vexel {

// Questions about the running platform and small object helpers.
class Tools {
public:
    static bool IsMobile();
    static bool IsiOS();
    static bool IsAndroid();
    // A phone build: the desktop program is not a phone.
    static bool IsPhone() { return IsMobile(); }
    // Whether the pointer is over an interface element: on a phone the first touch (false when no
    // finger is down), elsewhere the mouse.
    static bool IsPointerOverUI();

    // Activates every present object of the first list, then deactivates every present object of the second.
    static void ToggleGameObjects(const std::vector<platform::GameObject*>& activeList,
                                  const std::vector<platform::GameObject*>& deactiveList);
    // Activates `active`, then deactivates every other present object of the list.
    static void ToggleGameObjects(platform::GameObject* active, const std::vector<platform::GameObject*>& deactiveList);
};

}  // namespace Vexel
