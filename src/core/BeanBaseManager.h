#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <ranges>
#include <string>
#include <vector>

#include "core/AdornBean.h"
#include "core/AdvertiseBean.h"
#include "core/AdvertisingBean.h"
#include "core/AppointmentTaskBean.h"
#include "core/BagBean.h"
#include "core/Bean.h"
#include "core/Currency.h"
#include "core/CustomerBean.h"
#include "core/DailyTaskBean.h"
#include "core/EmployeeBean.h"
#include "core/HairBean.h"
#include "core/MainTaskBean.h"
#include "core/OrderedMap.h"
#include "core/ProductBean.h"
#include "core/SaveCopy.h"
#include "core/SaveReader.h"
#include "core/config/DailyTasks.h"
#include "core/config/MainTask.h"
#include "platform/DateTime.h"
#include "platform/PreferenceStore.h"

namespace Vexel {

// The player-state store's base: the wallet, the tutorial step, the collections, the goals, the
// promotion and advert boosts, the appointments, the bag, the display shelf and the lucky-bag
// plays. Every change reaches the preference store through the rules of each operation; writes
// that belong together go in one preference transaction.
class BeanBaseManager {
public:
    virtual ~BeanBaseManager() = default;
    BeanBaseManager(const BeanBaseManager&) = delete;
    BeanBaseManager& operator=(const BeanBaseManager&) = delete;

    // The full load and the full save (the save ends with a flush).
    virtual void LoadBean();
    virtual void SaveBean();

    // Settings and counters kept outside any record.
    static int32_t Language() { return language_; }
    // Raises the language change, also for the language in force; writes nothing.
    static void SetLanguage(int32_t language);
    static bool IsMute() { return isMute_; }
    static void SetIsMute(bool mute) { isMute_ = mute; }
    static platform::DateTime DailyTaskTime() { return dailyTaskTime_; }
    static void SetDailyTaskTime(platform::DateTime time) { dailyTaskTime_ = time; }
    // Reads and writes "LoginTimes" directly.
    int32_t LoginTimes();
    void SetLoginTimes(int32_t times);

    // Runs `change` in one preference transaction: its writes reach storage together or not at all.
    void Atomically(const std::function<void()>& change);
    // Pays `price` (currency type 0 silver, 1 gold, 2 prestige) and, in the same transaction, runs
    // `receive`, which tells whether the player got what was paid for. False, with nothing changed,
    // when the balance is short, the type unknown or nothing was received.
    bool PayAnd(int32_t currencyType, int64_t price, const std::function<bool()>& receive);

    // Wallet.
    int64_t GetPlayerSilver() const { return Currency.PlayerSilver(); }
    int64_t GetPlayerGold() const { return Currency.PlayerGold(); }
    int64_t GetPlayerPrestige() const { return Currency.PlayerPrestige(); }
    int32_t GetPlayerLoginDays() const { return Currency.PlayerLoginDay; }
    bool GetplayerNewDay() const { return Currency.PlayerNewDay; }
    // A negative amount spends; false and no change when it is more than the balance.
    bool AddPlayerSilver(int64_t amount);
    bool AddPlayerGold(int64_t amount);
    bool AddPlayerPrestige(int64_t amount);
    bool AddPlayerCurrency(int32_t type, int64_t amount);
    int64_t TipBalance();
    void SetTipBalance(int64_t balance);
    // Today at midnight when never written.
    platform::DateTime TipTimestamp();
    void SetTipTimestamp(platform::DateTime time);
    // When garbage last fell; now when never written or unreadable.
    platform::DateTime LastGarbageSpawnTime();
    void SetLastGarbageSpawnTime(platform::DateTime time);

    // Decorations and stations.
    AdornBean::Adorn& GetAdornBean(int32_t group);
    int32_t GetAdornLv(int32_t group) const;
    bool AdornUnLocked(int32_t group) const;
    void SetAdornLv(int32_t group, int32_t level);
    void SetAdornProductTime(int32_t group, platform::DateTime time);
    platform::DateTime GetAdornProductTime(int32_t group);

    // Hairstyles.
    int32_t GetHairLv(int32_t group) const;
    void SetHairLv(int32_t group, int32_t level);
    // Every hairstyle record above level 0, in map order, checked as it is walked: a level set
    // after the call counts.
    auto GetUnlockedHair() const {
        return HairBeans | std::views::filter([](const auto& entry) { return entry.second.HairLevel() > 0; }) |
               std::views::transform([](const auto& entry) { return &entry.second; });
    }

    // Employees.
    int32_t GetEmployeeLv(int32_t group) const;
    void SetEmployeeLv(int32_t group, int32_t level);
    bool GetEmployeeADLock(int32_t group) const;
    void SetEmployeeADLock(int32_t group, bool locked);
    platform::DateTime GetEmployeeUnlockCD(int32_t group) const;
    void SetEmployeeUnlockCD(int32_t group, platform::DateTime time);
    int32_t GetEmployeeState(int32_t group) const;
    void SetEmployeeState(int32_t group, int32_t state);
    platform::DateTime GetEmployeeDueTime(int32_t group) const;
    void SetEmployeeDueTime(int32_t group, platform::DateTime time);

    // Customers.
    void SetCustomerUnlock(int32_t group, bool unlocked);
    bool GetCustomerUnlock(int32_t group) const;
    void SetCustomerAttended(int32_t group);
    bool GetCustomerAttended(int32_t group) const;
    std::vector<int32_t> GetUnlockedCustomers() const;
    void SetCustomerBeanProp(int32_t group, const std::function<void(CustomerBean&)>& setter);
    template <class Reader>
    auto GetCustomerProp(int32_t group, Reader reader) const -> decltype(reader(std::declval<const CustomerBean&>())) {
        const CustomerBean* bean = Customers.Find(group);
        if (bean == nullptr) return {};
        return reader(*bean);
    }
    void SetCustomerGetedReward(int32_t group, bool claimed);
    bool GetCustomerGetedReward(int32_t group) const;
    void SetCustomerGuideFirst(int32_t group, bool due);
    bool GetCustomerGuideFirst(int32_t group) const;

    // Daily tasks (ids as decimal text).
    OrderedMap<DailyTaskBean>& GetTodayTaskBean() { return dailyTaskBeans; }
    OrderedMap<DailyTaskBean>& GetToadyDailyTaskBeans() { return dailyTaskBeans; }
    void AddDailyTaskFinishValue(int32_t type, int64_t value, int32_t customerGroup);
    void SetDailyTaskFinishValue(const std::string& id, int32_t value);
    int32_t GetDailyTaskFinishValue(const std::string& id);
    void SetDailyTaskFinishGeted(const std::string& id, bool claimed);
    bool GetDailyTaskFinishGeted(const std::string& id);
    bool GetDailyTaskFinish(const std::string& id);
    const DailyTasks* FindDailyTaskBean(int32_t id, int32_t type) const;

    // Main quest.
    int32_t GetCurrentMainTask() const { return CurrentTask; }
    void SetCurrentMainTask(int32_t id);
    MainTaskBean* GetMainTaskBean(int32_t id);
    MainTaskBean* GetMainTaskBean(const std::string& id);
    void SetMainTaskFinish(int32_t id, bool finished);
    bool GetMainTaskFinish(int32_t id);
    void SetMainTaskGetReward(int32_t id, bool claimed);
    bool GetMainTaskGetReward(int32_t id);
    void AddMainTaskProgress(int32_t value, int32_t type);

    // Appointments.
    AppointmentTaskBean& GetAppointmentTaskBean(int32_t id);
    AppointmentTaskBean* GetRunningAppointmentTaskBean(int32_t group, int32_t id);
    AppointmentTaskBean& GetRunningAppointmentTaskBean(int32_t id);
    std::vector<AppointmentTaskBean*> GetRunningAppointmentTaskBeans();
    std::vector<AppointmentTaskBean*> GetFinishedAppointmentTaskBeans();
    void ResetAppointment(int32_t id);

    // Advert boosts.
    platform::DateTime GetShowTime(int32_t group) const;
    void SetShowTime(int32_t group, platform::DateTime time);
    int32_t GetAdvertisingLV(int32_t group) const;
    void SetAdvertisingLV(int32_t group, int32_t level);
    int32_t GetAdvertisingClick(int32_t group) const;
    void AddAdvertisingClick(int32_t group, int32_t clicks);
    void SetAdvertisingCustomOpne(int32_t group, bool on);
    bool GetAdvertisingCustomOpne(int32_t group) const;
    void SetAdvertisingEarningsHair(int32_t group, bool on);
    bool GetAdvertisingEarningsHair(int32_t group) const;
    void SetAdvertisingEarningsMeijia(int32_t group, bool on);
    bool GetAdvertisingEarningsMeijia(int32_t group) const;
    void SetAdvertisingEarningsFood(int32_t group, bool on);
    bool GetAdvertisingEarningsFood(int32_t group) const;

    // Promotion.
    void SetAdvertiseLV(int32_t level) { advertise.SetAdvertiseLv(level); }
    int32_t GetAdvertiseLV() const { return advertise.AdvertiseLv(); }
    void SetAdvertiseCDTime(platform::DateTime time) { advertise.CDTime = time; }
    platform::DateTime GetAdvertiseCDTime() const { return advertise.CDTime; }

    // Bag.
    BagBean& GetBagBean(int32_t group, int32_t level);
    int32_t GetBagBeanNum(int32_t group, int32_t level);
    // False, with nothing changed, when the units are short or would pass the entry's cap.
    bool AddBagBeanNum(int32_t group, int32_t level, int32_t count, int32_t source);
    bool AddBagBeanNumByProduct(int32_t group, int32_t level, int32_t count);

    // Display shelf.
    std::vector<ProductBean>& GetAllProductBeans() { return productBeans; }
    bool AddProductToPlatform(int32_t slot, const Product& product);
    bool SetProductUsedNum(int32_t slot, int32_t count, int32_t maxUsedNum);
    bool AddProductUsedNum(int32_t slot, int32_t count, int32_t maxUsedNum);
    int32_t GetProductUsedNum(int32_t slot) const;
    bool RemoveProductInPlatform(int32_t slot);

    // Lucky-bag plays.
    int32_t GetSachetTimesNum() const { return timesNum; }
    void AddSachetTimesNum();
    void SubSachetTimesNum();
    platform::DateTime GetSachetTimer() const { return refreshTime; }
    void SetSachetTimer(platform::DateTime time) { refreshTime = time; }

    // What the player has done beyond a new game: the decoration and hairstyle levels bought above
    // a new game's, counted together, and whether any employee is hired.
    int32_t LevelsBought() const;
    bool AnyStaffHired() const;

    // The save file kept aside when a saved value could not be read.
    SaveCopy& KeptSave() { return copy_; }
    platform::PreferenceStore& Store() { return store_; }

    // Family writers and loaders: each writer writes its keys from memory without flushing.
    void SaveSystemCfg();
    void LoadSystemCfg();
    void SavePlayerCurrency();
    void LoadPlayerCurrency();
    void SaveGuideBean();
    void LoadGuideBean();
    void SaveAdornBean();
    void LoadAdornBean();
    void SaveHairBean();
    void LoadHairBean();
    void SaveEmployeeBean();
    void LoadEmployeeBean();
    void SaveCustomerBean();
    void LoadCustomerBean();
    void SaveMainTaskBean();
    void LoadMainTaskBean();
    void SaveDailyTaskBean();
    void LoadDailyTaskBean();
    void SaveAdvertiseBean();
    void LoadAdvertiseBean();
    void SaveAdvertisingBean();
    void LoadAdvertisingBean();
    void SaveAppointmentBean();
    void LoadAppointmentBean();
    void SaveBagBean();
    void LoadBagBean();
    void SaveProductBean();
    void LoadProductBean();
    // Also flushes.
    void SaveSachetBean();
    void LoadSachetBean();

    // The state, as the game reads it; change it through the operations above.
    Vexel::Currency Currency;
    OrderedMap<DailyTaskBean> dailyTaskBeans;
    int32_t GuideStep = 0;
    int32_t FirstAD15 = 0;  // 100 once the promotion button was first tapped
    OrderedMap<std::vector<AppointmentTaskBean>> appointmentTaskBeans;
    std::vector<BagBean> bagBeans;
    OrderedMap<AdvertisingBean> AdvertisingBeans;
    AdvertiseBean advertise;
    OrderedMap<AdornBean::Adorn> AdornBeans;
    OrderedMap<HairBean::Hair> HairBeans;
    OrderedMap<EmployeeBean::Employee> employeeBeans;
    OrderedMap<CustomerBean> Customers;
    OrderedMap<MainTaskBean> mainTaskBeans;
    int32_t CurrentTask = 0;
    std::vector<ProductBean> productBeans;
    int32_t platformNum = 0;
    platform::DateTime refreshTime;  // when the next lucky-bag play comes back
    int32_t timesNum = 0;  // lucky-bag plays used

protected:
    explicit BeanBaseManager(platform::PreferenceStore& store) : store_(store), copy_(store), reader_(store, copy_) {}

    SaveReader& reader() { return reader_; }
    // Whether an area is unlocked: 0 the therapeutic centre, 1 the perfume research centre.
    virtual bool AreaUnlocked(int32_t area) const = 0;
    static platform::DateTime Now();
    // The latest a stored wait of that length can end: later times are repaired to it.
    platform::DateTime LatestEnd(double waitSeconds) const;

private:
    // A spending of more than the balance.
    bool Refused(int64_t amount, int64_t balance) const;
    // Writes the five wallet keys with the given amounts.
    void WriteWallet(int64_t gold, int64_t prestige, int64_t silver);
    bool AddAmount(Bean id, int64_t amount);
    // The record of a group, or NotFoundKeyException with `message`.
    EmployeeBean::Employee& NeedEmployee(int32_t group, const std::string& message);
    const EmployeeBean::Employee& NeedEmployee(int32_t group, const std::string& message) const;
    CustomerBean& NeedCustomer(int32_t group);
    const CustomerBean& NeedCustomer(int32_t group) const;
    DailyTaskBean& NeedDailyTask(const std::string& id);
    MainTaskBean& NeedMainTask(int32_t id);
    AdvertisingBean& NeedAdvertising(int32_t group);
    const AdvertisingBean* FindAdvertising(int32_t group) const;
    void SetAdvertisingFlag(int32_t group, bool AdvertisingBean::*flag, bool on);
    bool GetAdvertisingFlag(int32_t group, bool AdvertisingBean::*flag) const;
    ProductBean* FindShelfSlot(int32_t slot);
    bool SettleShelfUse(int32_t slot, int32_t usedNum, int32_t maxUsedNum);
    bool MainTaskGoalReached(MainTaskBean& bean, const MainTask& row, int32_t value, int32_t type);

    // Day rules applied while loading.
    void ApplyLoginDay();
    void BuildDailyTasks();
    void ExpireAdvertising();
    void ReturnSachetPlays();

    static inline int32_t language_ = 10;
    static inline bool isMute_ = false;
    static inline platform::DateTime dailyTaskTime_;

    platform::PreferenceStore& store_;
    SaveCopy copy_;
    SaveReader reader_;
};

}  // namespace Vexel
