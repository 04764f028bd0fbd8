// Advert boosts and the count of price-difference adverts watched today.
#include "core/BeanManager.h"
#include "core/DataManager.h"
#include "core/NotFoundKeyException.h"

namespace Vexel {

// Returns null for a group without a record. The getters below turn that into a default, while the
// setters go through NeedAdvertising and throw.
const AdvertisingBean* BeanBaseManager::FindAdvertising(int32_t group) const {
    return AdvertisingBeans.Find(group);
}

AdvertisingBean& BeanBaseManager::NeedAdvertising(int32_t group) {
    AdvertisingBean* bean = AdvertisingBeans.Find(group);
    if (bean == nullptr) throw NotFoundKeyException("'" + std::to_string(group) + "' is not in AdvertisingBean");
    return *bean;
}

// The zero date answers both for a missing record and for one whose TimeShow is unset, so a caller
// cannot tell the two apart.
platform::DateTime BeanBaseManager::GetShowTime(int32_t group) const {
    const AdvertisingBean* bean = FindAdvertising(group);
    return bean == nullptr ? platform::DateTime::MinValue() : bean->TimeShow;
}

void BeanBaseManager::SetShowTime(int32_t group, platform::DateTime time) {
    NeedAdvertising(group).TimeShow = time;
    // Stored at once with the boost flags: the advert that earned the boost has been watched.
    SaveAdvertisingBean();
}

// A group without a record counts as level 1, the lowest level, so configuration lookups by level
// still have a number to work with.
int32_t BeanBaseManager::GetAdvertisingLV(int32_t group) const {
    const AdvertisingBean* bean = FindAdvertising(group);
    return bean == nullptr ? 1 : bean->Level;
}

void BeanBaseManager::SetAdvertisingLV(int32_t group, int32_t level) { NeedAdvertising(group).Level = level; }

int32_t BeanBaseManager::GetAdvertisingClick(int32_t group) const {
    const AdvertisingBean* bean = FindAdvertising(group);
    return bean == nullptr ? 0 : bean->ClickNum;
}

// Adds clicks towards the next level and moves up at most one level per call. With LvUpdate 10 and
// ClickNum 8, adding 5 gives 13, so the level rises by one and ClickNum restarts at 0, not 3.
void BeanBaseManager::AddAdvertisingClick(int32_t group, int32_t clicks) {
    AdvertisingBean& bean = NeedAdvertising(group);
    const Advertising& row = DataManager::Instance().GetAdvertising(group, bean.Level);
    // A row with LvUpdate of 0 or less has no next level to work towards, so its clicks are not
    // counted.
    if (row.LvUpdate > 0) {
        bean.ClickNum += clicks;
        if (bean.ClickNum >= row.LvUpdate) {
            bean.ClickNum = 0;
            bean.Level += 1;
        }
    }
    SaveBean();
}

// The flag is chosen by a pointer to member, so the four named setters below share one lookup and
// one save. An unknown group throws.
void BeanBaseManager::SetAdvertisingFlag(int32_t group, bool AdvertisingBean::*flag, bool on) {
    NeedAdvertising(group).*flag = on;
    SaveAdvertisingBean();
}

// A missing record reads as a boost that is off.
bool BeanBaseManager::GetAdvertisingFlag(int32_t group, bool AdvertisingBean::*flag) const {
    const AdvertisingBean* bean = FindAdvertising(group);
    return bean != nullptr && bean->*flag;
}

void BeanBaseManager::SetAdvertisingCustomOpne(int32_t group, bool on) {
    SetAdvertisingFlag(group, &AdvertisingBean::AddCustomOpen, on);
}

bool BeanBaseManager::GetAdvertisingCustomOpne(int32_t group) const {
    return GetAdvertisingFlag(group, &AdvertisingBean::AddCustomOpen);
}

void BeanBaseManager::SetAdvertisingEarningsHair(int32_t group, bool on) {
    SetAdvertisingFlag(group, &AdvertisingBean::AddEarningsHair, on);
}

bool BeanBaseManager::GetAdvertisingEarningsHair(int32_t group) const {
    return GetAdvertisingFlag(group, &AdvertisingBean::AddEarningsHair);
}

void BeanBaseManager::SetAdvertisingEarningsMeijia(int32_t group, bool on) {
    SetAdvertisingFlag(group, &AdvertisingBean::AddEarningsMeijia, on);
}

bool BeanBaseManager::GetAdvertisingEarningsMeijia(int32_t group) const {
    return GetAdvertisingFlag(group, &AdvertisingBean::AddEarningsMeijia);
}

void BeanBaseManager::SetAdvertisingEarningsFood(int32_t group, bool on) {
    SetAdvertisingFlag(group, &AdvertisingBean::AddEarningsFood, on);
}

bool BeanBaseManager::GetAdvertisingEarningsFood(int32_t group) const {
    return GetAdvertisingFlag(group, &AdvertisingBean::AddEarningsFood);
}

void BeanManager::StartAdCountOfToday() {
    const platform::DateTime today = Now().Date();
    // A clock turned back gives an earlier date and leaves the count alone; only a later day
    // starts a new one.
    if (today <= usedCountDay) return;
    // Must move before the early return below. Otherwise the first advert added today would be
    // wiped by the next call, which would still see an old day.
    usedCountDay = today;
    // A count already at 0 needs no write.
    if (usedCount == 0) return;
    usedCount = 0;
    SaveAdUsedCount();
}

int32_t BeanManager::GetAdUsedCount() {
    StartAdCountOfToday();
    return usedCount;
}

// The day check comes first, so an advert watched just after midnight counts as 1 of the new day
// rather than being added to yesterday's total.
void BeanManager::AddAdusedCount() {
    StartAdCountOfToday();
    usedCount += 1;
    SaveAdUsedCount();
}

}  // namespace Vexel
