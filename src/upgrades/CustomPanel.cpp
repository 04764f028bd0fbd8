/*
 * Fills the catalogue with a cell for each customer row. Init builds the cells, and UpdateUI feeds
 * each its own row again, so visits and collected rewards since the last showing appear without a
 * rebuild.
 */
#include "upgrades/CustomPanel.h"

#include "core/DataManager.h"
#include "core/Utils.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "upgrades/CellList.h"
#include "upgrades/CustomItem.h"

namespace Vexel {

platform::Button* CustomPanel::HideButton() { return Utils::Find<platform::Button>(&transform(), "Close"); }

void CustomPanel::Init() {
    CustomItemView = Utils::Find<platform::GameObject>(&transform(), "CustomItemsView/Viewport/Content");
    if (!CustomItemView) return;
    const std::vector<Customer>& rows = DataManager::Instance().GetAllCustomer();
    const std::vector<platform::GameObject*> cells = CellList::Rebuild(*CustomItemView, "CustomItem", rows.size());
    CustomItems.clear();
    // Rebuild returns rows.size() cells or none, so rows[i] is in range. Skipping a cell without a
    // CustomItem shifts later positions in CustomItems, which is why UpdateUI relies on each
    // item's own row pointer.
    for (size_t i = 0; i < cells.size(); ++i) {
        if (auto* item = cells[i]->GetComponent<CustomItem>()) {
            item->SetData(rows[i]);
            CustomItems.emplace_back(item);
        }
    }
}

void CustomPanel::UpdateUI() {
    for (const auto& item : CustomItems)
        if (item && item->CurrCustomer) item->SetData(*item->CurrCustomer);
}

}  // namespace Vexel
