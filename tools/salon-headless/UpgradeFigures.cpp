/*
 * Adds two objects to the run's report, one for decorations and one for hairstyles, by walking
 * each content table and asking BeanManager for the level of each group that has rows.
 */
#include "UpgradeFigures.h"

#include "core/BeanManager.h"
#include "core/DataManager.h"

namespace {

template <class Table, class Level>
nlohmann::ordered_json Levels(const Table& table, Level level) {
    nlohmann::ordered_json levels = nlohmann::ordered_json::object();
    for (const auto& group : table) {
        if (group.rows.empty()) continue;
        // The first row stands for its group, since the level is looked up by group number. Groups
        // below level 1 are left out.
        const int32_t reached = level(group.rows.front().Group);
        if (reached >= 1) levels[group.key] = reached;
    }
    return levels;
}

}  // namespace

void UpgradeFigures::Add(nlohmann::ordered_json& report) {
    const Vexel::BeanManager* beans = Vexel::BeanManager::Instance();
    if (!beans) return;
    const Vexel::DataManager& data = Vexel::DataManager::Instance();
    report["adornLevels"] = Levels(data.GetAllAdorns(), [beans](int32_t group) { return beans->GetAdornLv(group); });
    report["hairLevels"] = Levels(data.GetAllHairs(), [beans](int32_t group) { return beans->GetHairLv(group); });
}
