// The rules that depend on the passing of days, applied while the store loads.
#include <algorithm>
#include <cstdlib>

#include "core/BeanBaseManager.h"
#include "core/CollectionExtensions.h"
#include "core/DataManager.h"
#include "core/Saturating.h"

namespace Vexel {

void BeanBaseManager::ApplyLoginDay() {
    const platform::DateTime now = Now();
    Currency.PlayerNewDay = false;
    // The latest login is a high-water mark: a clock turned back leaves it where it is, and no day
    // is new until the clock passes it again, so turning the clock back and forth gains nothing.
    const int64_t days = (now.Date().Ticks() - Currency.PlayerLoginTime.Date().Ticks()) / platform::DateTime::TicksPerDay;
    if (days < 1) return;
    Currency.PlayerNewDay = true;
    Currency.PlayerLoginDay = Currency.PlayerLoginTime == platform::DateTime::MinValue()
                                  ? 1
                                  : SaturatingAdd(Currency.PlayerLoginDay, days);
    Currency.PlayerLoginTime = now;
}

void BeanBaseManager::BuildDailyTasks() {
    const DataManager& data = DataManager::Instance();
    dailyTaskBeans.Clear();
    dailyTaskTime_ = Now();
    std::vector<const DailyTasks*> pool = data.GetAllCanUseDailysExLast();
    if (pool.size() < 5) return;
    CollectionExtensions::Shuffle(pool);
    const auto add = [this](const DailyTasks& row) {
        DailyTaskBean bean;
        bean.ID = row.ID;
        bean.TaskType = row.TargetType;
        dailyTaskBeans.TryAdd(std::to_string(row.ID), bean);
    };
    for (size_t i = 0; i < 5; ++i) add(*pool[i]);
    add(data.GetAllDailys().back());
}

void BeanBaseManager::ExpireAdvertising() {
    const platform::DateTime now = Now();
    for (auto& [group, bean] : AdvertisingBeans) {
        // A boost without end keeps the zero date as its end; only a boost whose end has come stops.
        if (bean.TimeShow == platform::DateTime::MinValue() || bean.TimeShow > now) continue;
        bean.TimeShow = platform::DateTime::MinValue();
        bean.AddCustomOpen = false;
        bean.AddEarningsHair = false;
        bean.AddEarningsFood = false;
        bean.AddEarningsMeijia = false;
    }
}

void BeanBaseManager::ReturnSachetPlays() {
    // One play comes back for every whole five minutes since the return time; the time then moves
    // on by those minutes, so the same plays do not come back at the next start.
    const int64_t minutes = (Now().Ticks() - refreshTime.Ticks()) / platform::DateTime::TicksPerMinute;
    if (minutes < 0) return;
    const int64_t back = minutes / 5;
    if (back == 0) return;
    if (back > timesNum) {
        timesNum = 0;
        refreshTime = platform::DateTime::MinValue();
        return;
    }
    timesNum -= int32_t(back);
    refreshTime = refreshTime.AddMinutes(double(back * 5));
}

}  // namespace Vexel
