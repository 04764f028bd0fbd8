#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/config/GroupedTable.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"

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

    // One cell per group of a levelled table, in table order, each filled (`Item::SetData`) from
    // the row of the group's saved level; the content is fitted to the cells.
    template <class Item, class Row>
    static std::vector<platform::Handle<Item>> BuildForGroups(platform::GameObject& content, std::string_view cellClass,
                                                              const GroupedTable<Row>& table,
                                                              const std::function<int32_t(int32_t group)>& savedLevel) {
        const std::vector<platform::GameObject*> cells = Rebuild(content, cellClass, table.size());
        std::vector<platform::Handle<Item>> items;
        size_t index = 0;
        for (const auto& group : table) {
            if (index >= cells.size()) break;
            Item* item = cells[index++]->GetComponent<Item>();
            if (!item || group.rows.empty()) continue;
            const int32_t level = savedLevel(group.rows.front().Group);
            const bool known = level >= 0 && static_cast<size_t>(level) < group.rows.size();
            item->SetData(known ? group.rows[static_cast<size_t>(level)] : group.rows.front());
            items.emplace_back(item);
        }
        FitHeight(content, cells);
        return items;
    }
};

}  // namespace Vexel
