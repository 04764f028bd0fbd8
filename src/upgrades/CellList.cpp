/*
 * Rebuilds the cells of a list from a prefab and sizes the scrolling content around them. Rebuild
 * comes first, as FitHeight measures the cells it returned.
 */
#include "upgrades/CellList.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/RectTransform.h"

namespace Vexel {

std::string CellList::TemplatePath(std::string_view cellClass) { return "Prefabs/UI/" + std::string(cellClass); }

// The result holds either count cells or none, so callers may pair cell i with row i. Old cells go
// before the template is loaded, so a missing template leaves the list empty.
std::vector<platform::GameObject*> CellList::Rebuild(platform::GameObject& content, std::string_view cellClass,
                                                     size_t count) {
    platform::Engine& engine = content.engine();
    for (const auto& child : content.children()) engine.Destroy(*child);
    std::vector<platform::GameObject*> cells;
    if (count == 0) return cells;
    const auto prefab = engine.resources().LoadPrefab(TemplatePath(cellClass));
    if (!prefab) {
        platform::Log::Error("no cell template " + TemplatePath(cellClass));
        return cells;
    }
    cells.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        cells.push_back(&engine.Instantiate(*prefab, &content));
    }
    return cells;
}

// Adds plain cell heights without spacing: three cells of 120 give 360, and no cells give 0. Only
// y is reset; x keeps its value.
void CellList::FitHeight(platform::GameObject& content, const std::vector<platform::GameObject*>& cells) {
    float height = 0;
    for (platform::GameObject* cell : cells) height += platform::RectTransform::Of(*cell).size().y;
    platform::RectTransform& rect = platform::RectTransform::Of(content);
    rect.SetSizeWithCurrentAnchors(platform::RectTransform::Axis::Vertical, height);
    rect.SetAnchoredPosition({rect.anchoredPosition().x, 0});
}

}  // namespace Vexel
