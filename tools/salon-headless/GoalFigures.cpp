/*
 * Copies the goals' progress from the two managers into the report. Each key is written only if
 * its manager exists, so a missing key means no manager, while an empty array means a manager with
 * nothing to list.
 */
#include "GoalFigures.h"

#include "core/BeanManager.h"
#include "goals/AchieveManager.h"

void GoalFigures::Add(nlohmann::ordered_json& report) {
    if (Vexel::AchieveManager* book = Vexel::AchieveManager::Instance()) {
        nlohmann::ordered_json achievements = nlohmann::ordered_json::array();
        for (const auto& [group, progress] : book->GetAchieveBeans()) {
            // The tier is asked for by group, since the bean itself supplies only the counter
            // here.
            achievements.push_back(
                {{"group", group}, {"tier", book->GetAchieveGroupFinishNum(group)}, {"progress", progress.value}});
        }
        report["achievements"] = achievements;
    }
    if (const Vexel::BeanManager* beans = Vexel::BeanManager::Instance()) {
        nlohmann::ordered_json daily = nlohmann::ordered_json::array();
        for (const auto& [id, task] : beans->dailyTaskBeans)
            daily.push_back({{"id", id}, {"progress", task.CurrentValue}});
        report["dailyTasks"] = daily;
    }
}
