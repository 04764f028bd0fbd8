#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class GameObject;
}

namespace Vexel {

// The cells of a list or grid inside a window, all made from the template "Prefabs/UI/<cell>".
class CellList {
public:
    // Destroys every cell under `content` and builds `count` new ones there, at scale 1 and
    // local position 0, in order. A missing template builds nothing and is logged.
    static std::vector<platform::GameObject*> Rebuild(platform::GameObject& content, std::string_view cellClass,
                                                      size_t count);
    // Makes a scrolling list's content as tall as its cells together and puts it back at the top.
    static void FitHeight(platform::GameObject& content, const std::vector<platform::GameObject*>& cells);
    static std::string TemplatePath(std::string_view cellClass);
};

}  // namespace Vexel
