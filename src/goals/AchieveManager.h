#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "core/OrderedMap.h"
#include "core/SaveCopy.h"
#include "core/SaveReader.h"
#include "core/links/AchievementLink.h"
#include "goals/AchieveBean.h"
#include "goals/AchieveData.h"
#include "platform/PreferenceStore.h"

namespace Vexel {

// The achievement book: the tiers of every group from the Achieve table and the player's progress,
// saved by the book itself under "AchieveBeanList" at every change. Groups are given
// as decimal text; a group the table lacks is a NotFoundKeyException.
class AchieveManager {
public:
    static constexpr const char* SaveKey = "AchieveBeanList";

    // Publishes itself, builds the groups and loads the saved progress.
    AchieveManager(platform::PreferenceStore& store, SaveCopy& copy);
    ~AchieveManager();
    AchieveManager(const AchieveManager&) = delete;
    AchieveManager& operator=(const AchieveManager&) = delete;

    static AchieveManager* Instance() { return instance_; }

    void InitData();
    void LoadBean();
    void Save();
    // Fresh progress for every group, saved (a new game).
    void Reset();

    bool CanGetReward(int32_t group) const;
    int32_t GetTaskProgress(const std::string& group) const;
    bool GetAchieveDone(const std::string& group) const;
    // The reward (currency type, amount) of the next tier, which counts as claimed from now on.
    std::array<int32_t, 2> GetRewarde(const std::string& group);
    std::string GetAchieveProgressTxt(const std::string& group) const;
    float GetAchieveFillAmount(const std::string& group) const;
    int32_t GetAchieveTask(const std::string& group) const;
    const std::string& GetAchieveName(const std::string& group) const;
    std::string GetAchieveInfor(const std::string& group) const;
    int32_t GetAchieveGroupFinishNum(const std::string& group) const;
    int32_t GetAchieveFinishNum() const;
    OrderedMap<AchieveBean>& GetAchieveBeans() { return AchieveBeanList; }

    // Adds to a counter group (level groups are left alone); nothing happens without a book.
    static void UpdateAchieve(const std::string& group, int64_t value);
    // Copies the saved level of a decoration or hairstyle into the groups that follow it.
    static void UpdateAchieveAdornEx(const std::string& group, int32_t value);
    // Copies the saved level of an employee into the groups that follow it.
    static void UpdateAchieveEmployee(const std::string& group, int32_t value);
    // Adds to the group once its decoration has reached the first tier's level.
    static void UpdateAchieveAdorn(const std::string& group, int32_t value);

    OrderedMap<AchieveData> AchieveDataList;
    OrderedMap<AchieveBean> AchieveBeanList;

private:
    const AchieveData& Data(const std::string& group) const;
    AchieveBean& Progress(const std::string& group);
    const AchieveBean& Progress(const std::string& group) const;
    // The tier shown: the next one, or the last when all are claimed.
    size_t ShownTier(const std::string& group) const;
    bool Claimable(const AchieveData& data, const AchieveBean& bean) const;

    // Lets the player-state store count silver and prestige into the book while it exists.
    class StoreFeed : public AchievementLink {
    public:
        void UpdateAchieve(const std::string& group, int64_t value) override { AchieveManager::UpdateAchieve(group, value); }
    };

    static inline AchieveManager* instance_ = nullptr;

    StoreFeed storeFeed_;
    platform::PreferenceStore& store_;
    SaveReader reader_;
};

}  // namespace Vexel
