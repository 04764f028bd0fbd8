// Daily tasks, the main quest and appointments.
#include <algorithm>

#include "core/BeanBaseManager.h"
#include "core/DataManager.h"
#include "core/MainTaskType.h"
#include "core/NotFoundKeyException.h"
#include "core/Saturating.h"
#include "core/TextList.h"
#include "core/config/TextNumber.h"

namespace Vexel {

// The daily-task getters and setters by id go through this lookup, so an unknown id throws in each
// of them.
DailyTaskBean& BeanBaseManager::NeedDailyTask(const std::string& id) {
    DailyTaskBean* bean = dailyTaskBeans.Find(id);
    if (bean == nullptr) throw NotFoundKeyException("'" + id + "' is not in DailyTaskBean");
    return *bean;
}

// Below 35 prestige nothing is counted or saved. Above that, every task of the type that accepts
// the customer group advances, and a single save follows the loop.
void BeanBaseManager::AddDailyTaskFinishValue(int32_t type, int64_t value, int32_t customerGroup) {
    if (Currency.PlayerPrestige() < 35) return;
    const DataManager& data = DataManager::Instance();
    for (auto& [id, bean] : dailyTaskBeans) {
        if (bean.TaskType != type) continue;
        const DailyTasks& row = data.GetDailyTasks(bean.ID);
        // A row with Npc -1 counts for any group; another row needs its own group. A caller
        // passing -1, as the silver gain does, therefore reaches only the rows open to all.
        if (row.Npc != -1 && row.Npc != customerGroup) continue;
        // Saturating, because a 64-bit gain can exceed what the 32-bit progress field holds.
        bean.CurrentValue = SaturatingAdd(bean.CurrentValue, value);
        // Only the first crossing touches the flags. With target 10, progress 8 plus 5 gives 13
        // and finishes the task; a further 5 gives 18 and leaves a claimed reward claimed.
        if (bean.CurrentValue >= row.Target && !bean.Finished) {
            bean.Finished = true;
            bean.Geted = false;
        }
    }
    SaveDailyTaskBean();
}

// Changes memory only: Finished is not recomputed and nothing is saved here.
void BeanBaseManager::SetDailyTaskFinishValue(const std::string& id, int32_t value) { NeedDailyTask(id).CurrentValue = value; }

int32_t BeanBaseManager::GetDailyTaskFinishValue(const std::string& id) { return NeedDailyTask(id).CurrentValue; }

void BeanBaseManager::SetDailyTaskFinishGeted(const std::string& id, bool claimed) {
    NeedDailyTask(id).Geted = claimed;
    // Stored at once, so a paid reward is never claimable again after a crash.
    SaveDailyTaskBean();
}

bool BeanBaseManager::GetDailyTaskFinishGeted(const std::string& id) { return NeedDailyTask(id).Geted; }

bool BeanBaseManager::GetDailyTaskFinish(const std::string& id) { return NeedDailyTask(id).Finished; }

// Searches the configuration rows, not the saved beans, and needs both the id and the target type
// to match; nullptr when no row does.
const DailyTasks* BeanBaseManager::FindDailyTaskBean(int32_t id, int32_t type) const {
    for (const DailyTasks& row : DataManager::Instance().GetAllDailys())
        if (row.ID == id && row.TargetType == type) return &row;
    return nullptr;
}

void BeanBaseManager::SetCurrentMainTask(int32_t id) {
    CurrentTask = id;
    SaveMainTaskBean();
}

// Returns nullptr for an unknown id; NeedMainTask is the variant that throws.
MainTaskBean* BeanBaseManager::GetMainTaskBean(int32_t id) { return mainTaskBeans.Find(id); }

MainTaskBean* BeanBaseManager::GetMainTaskBean(const std::string& id) { return mainTaskBeans.Find(id); }

MainTaskBean& BeanBaseManager::NeedMainTask(int32_t id) {
    MainTaskBean* bean = GetMainTaskBean(id);
    if (bean == nullptr) throw NotFoundKeyException("'" + std::to_string(id) + "' is not in MainTaskBean");
    return *bean;
}

// Sets the flag directly, leaving progress and the claim flag as they are, whereas
// AddMainTaskProgress clears the claim when a task finishes.
void BeanBaseManager::SetMainTaskFinish(int32_t id, bool finished) {
    NeedMainTask(id).Finised = finished;
    SaveMainTaskBean();
}

bool BeanBaseManager::GetMainTaskFinish(int32_t id) { return NeedMainTask(id).Finised; }

void BeanBaseManager::SetMainTaskGetReward(int32_t id, bool claimed) {
    NeedMainTask(id).GetReward = claimed;
    SaveMainTaskBean();
}

bool BeanBaseManager::GetMainTaskGetReward(int32_t id) { return NeedMainTask(id).GetReward; }

// Tests the goal and, for the counting types, also adds to the bean's progress, so calling it
// twice counts the value twice. The type decides how the row's Finished text is read: a pair of
// target and level, a plain count, or a pair of area and count.
bool BeanBaseManager::MainTaskGoalReached(MainTaskBean& bean, const MainTask& row, int32_t value, int32_t type) {
    switch (TaskType(type)) {
        case TaskType::A:
        case TaskType::B:
        case TaskType::D: {
            const std::vector<int> goal = TextList::Ints(row.Finished);
            // Guards goal[1] below: a text with fewer than two numbers never counts as reached.
            if (goal.size() < 2) return false;
            // These types compare a current level and ignore both value and ProgressVal. A goal of
            // 3 and 5 is reached once item 3 is at level 5 or higher.
            const int32_t level = TaskType(type) == TaskType::A   ? GetAdornLv(goal[0])
                                  : TaskType(type) == TaskType::B ? GetHairLv(goal[0])
                                                                  : GetEmployeeLv(goal[0]);
            return level >= goal[1];
        }
        case TaskType::C:
        case TaskType::E:
        case TaskType::F:
            bean.ProgressVal = SaturatingAdd(bean.ProgressVal, value);
            return bean.ProgressVal >= TextNumber::ParseInt32(row.Finished);
        case TaskType::G: {
            const std::vector<int> goal = TextList::Ints(row.Finished);
            if (goal.size() < 2) return false;
            // While the area is locked the method leaves before the addition, so earlier progress
            // is not credited after the unlock.
            if (!AreaUnlocked(goal[0])) return false;
            bean.ProgressVal = SaturatingAdd(bean.ProgressVal, value);
            return bean.ProgressVal >= goal[1];
        }
        default: return false;
    }
}

// Advances every main task of the type, not just CurrentTask. The goal test comes before the
// finished test, so counters keep growing after a task is finished. The save runs once at the end,
// even when no task matched.
void BeanBaseManager::AddMainTaskProgress(int32_t value, int32_t type) {
    const DataManager& data = DataManager::Instance();
    for (auto& [id, bean] : mainTaskBeans) {
        const MainTask& row = data.GetMainTask(bean.ID);
        if (TextNumber::ParseInt32(row.FinishedType) != type) continue;
        // Only the step to finished clears the claim flag: a claimed task stays claimed.
        if (MainTaskGoalReached(bean, row, value, type) && !bean.Finised) {
            bean.Finised = true;
            bean.GetReward = false;
        }
    }
    SaveMainTaskBean();
}

// The saved beans are kept by group, so the configuration row is read first to learn the group of
// the id. The bean is returned whether or not the task was taken.
AppointmentTaskBean& BeanBaseManager::GetAppointmentTaskBean(int32_t id) {
    const AppointmentTask* row = DataManager::Instance().GetAppointmentTask(id);
    // An id without a row yields a null list as well, so one check covers both an unknown id and a
    // group with no beans.
    std::vector<AppointmentTaskBean>* list = row == nullptr ? nullptr : appointmentTaskBeans.Find(row->Group);
    if (list == nullptr) throw NotFoundKeyException("id: " + std::to_string(id) + "not fond in AppointmentTask");
    auto found = std::ranges::find(*list, id, &AppointmentTaskBean::ID);
    if (found == list->end()) throw NotFoundKeyException("'" + std::to_string(id) + "' is not in AppointmentTaskBean");
    return *found;
}

// An unknown group throws, while a task that is absent from the group or not taken gives nullptr.
AppointmentTaskBean* BeanBaseManager::GetRunningAppointmentTaskBean(int32_t group, int32_t id) {
    std::vector<AppointmentTaskBean>* list = appointmentTaskBeans.Find(group);
    if (list == nullptr) throw NotFoundKeyException("groud " + std::to_string(group) + " is not in AppointmentTaskBean");
    auto found = std::ranges::find_if(*list, [id](const AppointmentTaskBean& bean) { return bean.ID == id && bean.TaskGeted; });
    return found == list->end() ? nullptr : &*found;
}

// Searches all groups, for callers that know only the id. A task that exists but is not taken
// throws just like an unknown one.
AppointmentTaskBean& BeanBaseManager::GetRunningAppointmentTaskBean(int32_t id) {
    for (auto& [group, list] : appointmentTaskBeans)
        for (AppointmentTaskBean& bean : list)
            if (bean.ID == id && bean.TaskGeted) return bean;
    throw NotFoundKeyException("'" + std::to_string(id) + "' is not in AppointmentTaskBean");
}

// The pointers lead into the stored lists, so changes through them alter the saved beans; they
// must not be kept across a change to those lists' size.
std::vector<AppointmentTaskBean*> BeanBaseManager::GetRunningAppointmentTaskBeans() {
    std::vector<AppointmentTaskBean*> running;
    for (auto& [group, list] : appointmentTaskBeans)
        for (AppointmentTaskBean& bean : list)
            if (bean.TaskGeted) running.push_back(&bean);
    return running;
}

// Keeps the running tasks whose BeginTime has come; one equal to now is included. The clock is
// read once, so all tasks are measured against the same moment.
std::vector<AppointmentTaskBean*> BeanBaseManager::GetFinishedAppointmentTaskBeans() {
    std::vector<AppointmentTaskBean*> finished = GetRunningAppointmentTaskBeans();
    const platform::DateTime now = Now();
    std::erase_if(finished, [now](const AppointmentTaskBean* bean) { return bean->BeginTime > now; });
    return finished;
}

// Puts the task back to not taken. The search goes on through the remaining groups after a match,
// and an unknown id changes nothing, though the save still runs.
void BeanBaseManager::ResetAppointment(int32_t id) {
    for (auto& [group, list] : appointmentTaskBeans) {
        auto found = std::ranges::find(list, id, &AppointmentTaskBean::ID);
        if (found == list.end()) continue;
        found->TaskGeted = false;
        found->AwardShow = false;
        found->BeginTime = platform::DateTime::MinValue();
    }
    SaveAppointmentBean();
}

}  // namespace Vexel
