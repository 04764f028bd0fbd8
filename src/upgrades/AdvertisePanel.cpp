/*
 * Lists the promotion levels, one cell per table row. Init builds the cells once and stores those
 * that have an AdvertiseItem, and UpdateUI refills them without rebuilding the list.
 */
#include "upgrades/AdvertisePanel.h"

#include "core/DataManager.h"
#include "core/Utils.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "upgrades/AdvertiseItem.h"
#include "upgrades/CellList.h"

namespace Vexel {

platform::Button* AdvertisePanel::HideButton() { return Utils::Find<platform::Button>(&transform(), "Close"); }

void AdvertisePanel::Init() {
    ContextView = Utils::Find<platform::GameObject>(&transform(), "Scroll View/Viewport/Content");
    if (!ContextView) return;
    const auto& rows = DataManager::Instance().GetAllAdvertise();
    const std::vector<platform::GameObject*> cells = CellList::Rebuild(*ContextView, "AdvertiseItem", rows.size());
    for (size_t i = 0; i < cells.size(); ++i) {
        // Cell i belongs to row i, so a cell without the component is skipped together with its
        // row but still counts in FitHeight.
        auto* item = cells[i]->GetComponent<AdvertiseItem>();
        if (!item) continue;
        item->SetData(rows[i]);
        advertiseItems.emplace_back(item);
    }
    CellList::FitHeight(*ContextView, cells);
}

void AdvertisePanel::UpdateUI() {
    // The row is unchanged; passing it again makes SetData reread the current level and move the
    // frames.
    for (const auto& item : advertiseItems)
        if (item) item->SetData(item->Row());
}

}  // namespace Vexel
