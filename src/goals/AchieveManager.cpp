/*
 * Builds the achievement groups from the table rows, keeps a counter and a claimed-tier index for
 * each, and writes the progress map to the preference store. AchieveDataList (tiers) and
 * AchieveBeanList (progress) share the group's decimal text as key. InitData fills both before
 * LoadBean lays the saved values over the fresh ones. Queries compare the counter with the
 * threshold at the claimed-tier index, which GetRewarde moves on. The static update calls act on
 * the current instance.
 */
#include "goals/AchieveManager.h"

#include <algorithm>

#include "core/BeanManager.h"
#include "core/DataManager.h"
#include "core/NotFoundKeyException.h"
#include "core/RecordJson.h"
#include "core/Saturating.h"
#include "core/SaveRepair.h"

namespace Vexel {
namespace {

bool LevelGroup(int32_t taskType) { return taskType == 13 || taskType == 14 || taskType == 19; }

std::string Missing(const std::string& group) { return "'" + group + "' is not in AchieveBeanList"; }

}  // namespace

// The order matters: LoadBean checks saved groups against the tiers InitData builds, and the link
// is installed last, so counts fed through it reach a loaded book.
AchieveManager::AchieveManager(platform::PreferenceStore& store, SaveCopy& copy) : store_(store), reader_(store, copy) {
    instance_ = this;
    InitData();
    LoadBean();
    AchievementLink::Install(&storeFeed_);
}

// Both steps first check that this book is still the current one, so a newer book that has taken
// over keeps its place and its link.
AchieveManager::~AchieveManager() {
    if (instance_ == this) instance_ = nullptr;
    if (&AchievementLink::Get() == &storeFeed_) AchievementLink::Install(nullptr);
}

void AchieveManager::InitData() {
    AchieveDataList.Clear();
    AchieveBeanList.Clear();
    for (const Achieve& row : DataManager::Instance().GetAchieves()) {
        AchieveData& data = AchieveDataList.TryAdd(std::to_string(row.Group), AchieveData{});
        // Thresholds and rewards are appended together, so one index picks both: rows with
        // thresholds 10, 50 and 100 become tiers 0, 1 and 2.
        data.Task.push_back(row.Task);
        data.reward.push_back(row.Reward);
        data.ID = row.ID;
        data.Group = row.Group;
        data.Description = row.Description;
        data.OtherGroup = row.OtherGroup;
        data.TaskType = row.TaskType;
        data.type = row.RewardType;
    }
    // A bean for every group lets Progress find each group that Data knows, even one the save has
    // never held.
    for (const auto& [group, data] : AchieveDataList) AchieveBeanList.TryAdd(group, AchieveBean{});
}

void AchieveManager::LoadBean() {
    std::optional<OrderedMap<AchieveBean>> saved = reader_.StoredMap<AchieveBean>(SaveKey);
    if (!saved) {
        Save();
        return;
    }
    // Progress of groups the table no longer has would be asked about and fail; it is left out.
    SaveRepair::DropUnknown(*saved, reader_, SaveKey,
                            [this](int32_t group) { return AchieveDataList.Contains(group); });
    for (auto& [group, bean] : *saved) {
        // Data cannot miss here, since the unknown groups were dropped above. The upper limit is
        // the tier count itself, not the last index: with three tiers, 3 means all are claimed.
        const int32_t tiers = int32_t(Data(group).Task.size());
        bean.taskProgress =
            SaveRepair::Clamp(reader_, SaveKey, "tiers claimed of group " + group, bean.taskProgress, 0, tiers);
        AchieveBeanList.Put(group, bean);
    }
}

void AchieveManager::Save() {
    // The write commits at once; the store is checkpointed on pause, at quit and on a timer.
    store_.SetString(SaveKey, RecordJson::WriteMap(AchieveBeanList));
}

void AchieveManager::Reset() {
    InitData();
    Save();
}

const AchieveData& AchieveManager::Data(const std::string& group) const {
    const AchieveData* data = AchieveDataList.Find(group);
    if (data == nullptr) throw NotFoundKeyException("'" + group + "' is not in AchieveDataList");
    return *data;
}

AchieveBean& AchieveManager::Progress(const std::string& group) {
    AchieveBean* bean = AchieveBeanList.Find(group);
    if (bean == nullptr) throw NotFoundKeyException(Missing(group));
    return *bean;
}

const AchieveBean& AchieveManager::Progress(const std::string& group) const {
    // The cast is harmless because the other overload only looks the bean up and changes nothing.
    return const_cast<AchieveManager*>(this)->Progress(group);
}

// The range test comes first because it guards the index. With thresholds 10 and 50 and one tier
// claimed, a value of 49 gives false and 50 gives true; with both claimed the answer is false at
// any value.
bool AchieveManager::Claimable(const AchieveData& data, const AchieveBean& bean) const {
    return bean.taskProgress >= 0 && size_t(bean.taskProgress) < data.Task.size() &&
           bean.value >= data.Task[size_t(bean.taskProgress)];
}

bool AchieveManager::CanGetReward(int32_t group) const {
    // Found by number: the HUD asks for every group each frame.
    const AchieveData* data = AchieveDataList.Find(group);
    const AchieveBean* bean = AchieveBeanList.Find(group);
    if (data && bean) return Claimable(*data, *bean);
    // The text key is built only on this failing path, which keeps the usual lookup free of string
    // work.
    const std::string key = std::to_string(group);
    return Claimable(Data(key), Progress(key));  // throws for the one missing
}

int32_t AchieveManager::GetTaskProgress(const std::string& group) const { return Progress(group).taskProgress; }

bool AchieveManager::GetAchieveDone(const std::string& group) const {
    return size_t(Progress(group).taskProgress) >= Data(group).Task.size();
}

std::array<int32_t, 2> AchieveManager::GetRewarde(const std::string& group) {
    const AchieveData& data = Data(group);
    AchieveBean& bean = Progress(group);
    // Only the presence of a further tier is checked here; whether its threshold is reached is
    // answered by CanGetReward, which callers ask beforehand.
    if (size_t(bean.taskProgress) >= data.reward.size())
        throw NotFoundKeyException("every tier of achievement " + group + " is claimed");
    // Read before the index moves: with type 1, rewards 5 and 20 and nothing claimed, this gives
    // {1, 5} and leaves the index at 1. The claim is saved before the caller receives the reward.
    const std::array<int32_t, 2> reward{data.type, data.reward[size_t(bean.taskProgress)]};
    bean.taskProgress += 1;
    Save();
    return reward;
}

size_t AchieveManager::ShownTier(const std::string& group) const {
    const size_t tiers = Data(group).Task.size();
    // With three tiers, an index of 3 (all claimed) shows tier 2. The test for zero tiers keeps
    // the unsigned subtraction from wrapping.
    return std::min(size_t(std::max(0, Progress(group).taskProgress)), tiers == 0 ? 0 : tiers - 1);
}

std::string AchieveManager::GetAchieveProgressTxt(const std::string& group) const {
    return std::to_string(Progress(group).value) + "/" + std::to_string(GetAchieveTask(group));
}

float AchieveManager::GetAchieveFillAmount(const std::string& group) const {
    const int32_t threshold = GetAchieveTask(group);
    // A threshold of 0 is reached from the start.
    if (threshold <= 0) return 1.0f;
    // The fill is capped at full: 30 of 120 gives 0.25, and 150 of 120 gives 1.
    return std::min(float(Progress(group).value) / float(threshold), 1.0f);
}

// A group without tiers has no tier 0 either, so at() throws std::out_of_range.
int32_t AchieveManager::GetAchieveTask(const std::string& group) const { return Data(group).Task.at(ShownTier(group)); }

const std::string& AchieveManager::GetAchieveName(const std::string& group) const { return Data(group).Description; }

std::string AchieveManager::GetAchieveInfor(const std::string& group) const {
    return Data(group).Description + std::to_string(GetAchieveTask(group));
}

int32_t AchieveManager::GetAchieveGroupFinishNum(const std::string& group) const {
    const std::vector<Achieve>* rows = DataManager::Instance().GetAchieves(group);
    if (rows == nullptr) return 0;
    const int32_t value = Progress(group).value;
    // Counts the reached tiers whether claimed or not: a value of 50 against 10, 50 and 100 gives
    // 2.
    return int32_t(std::ranges::count_if(*rows, [value](const Achieve& row) { return row.Task <= value; }));
}

// Counts groups, not tiers: a group with two reached, unclaimed tiers adds one.
int32_t AchieveManager::GetAchieveFinishNum() const {
    int32_t count = 0;
    for (const auto& [group, data] : AchieveDataList)
        if (Claimable(data, Progress(group))) ++count;
    return count;
}

void AchieveManager::UpdateAchieve(const std::string& group, int64_t value) {
    AchieveManager* book = instance_;
    if (book == nullptr) return;
    const AchieveData& data = book->Data(group);
    AchieveBean& bean = book->Progress(group);
    // Level groups take their value from the saved level in the sync calls below; adding here
    // would distort it.
    if (LevelGroup(data.TaskType)) return;
    // Counters stop at their largest value instead of wrapping to negative.
    bean.value = SaturatingAdd(bean.value, value);
    book->Save();
}

// The group here is the number of the decoration or hairstyle, matched against OtherGroup, not the
// achievement's own key. The level is read from BeanManager, so it must be up to date there before
// this call.
void AchieveManager::UpdateAchieveAdornEx(const std::string& group, int32_t value) {
    AchieveManager* book = instance_;
    if (book == nullptr) return;
    const std::optional<int32_t> other = SaveRepair::IdOf(group);
    const BeanManager& beans = *BeanManager::Instance();
    for (const auto& [key, data] : book->AchieveDataList) {
        // Text that is not a number matches no group.
        if (!other || data.OtherGroup != *other) continue;
        if (data.TaskType == 13) book->Progress(key).value = beans.GetAdornLv(*other);
        else if (data.TaskType == 19) book->Progress(key).value = beans.GetHairLv(*other);
    }
    book->Save();
}

void AchieveManager::UpdateAchieveEmployee(const std::string& group, int32_t value) {
    AchieveManager* book = instance_;
    if (book == nullptr) return;
    const std::optional<int32_t> other = SaveRepair::IdOf(group);
    const BeanManager& beans = *BeanManager::Instance();
    // Writing progress inside the loop is fine because it touches only AchieveBeanList, not the
    // map being walked.
    for (const auto& [key, data] : book->AchieveDataList)
        if (other && data.OtherGroup == *other && data.TaskType == 14) book->Progress(key).value = beans.GetEmployeeLv(*other);
    // Saved like the other syncs, so a reached employee tier is not lost at the next start.
    book->Save();
}

void AchieveManager::UpdateAchieveAdorn(const std::string& group, int32_t value) {
    AchieveManager* book = instance_;
    if (book == nullptr) return;
    const AchieveData& data = book->Data(group);
    // Here the group is the achievement's own key, and OtherGroup leads to the decoration. If the
    // first tier is 5 and the decoration stands at level 4, nothing is added or saved.
    if (data.Task.empty() || BeanManager::Instance()->GetAdornLv(data.OtherGroup) < data.Task.front()) return;
    AchieveBean& bean = book->Progress(group);
    bean.value = SaturatingAdd(bean.value, int64_t(value));
    book->Save();
}

}  // namespace Vexel
